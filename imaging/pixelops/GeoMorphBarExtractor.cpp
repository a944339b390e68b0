#include "velmo/imaging/pixelops/GeoMorphBarExtractor.h"

#include "imaging/pixelops/GeoMorphologicalRows.h"
#include "velmo/imaging/image/Geometricexception.h"
#include "velmo/imaging/pixelops/GeoMorphological.h"

namespace geometric {

void GeoMorphBarExtractor::thin_structures(Geoimage const& in, Geoimage& out) const {
    if (&in == &out)
        throw Geometricexception("bar extraction needs an output apart from its input");
    require_bitonal(in);
    GeoMorphological morph;
    out = in;
    morph.open_x(out, bar_para.opening_length);
    morph.open_y(out, bar_para.opening_length);
    morph.xor2(out, in);
}

void GeoMorphBarExtractor::obtain_horizontal_bar(Geoimage const& in, Geoimage& out) const {
    GeoMorphological morph;
    thin_structures(in, out);
    morph.dilate_y(out, bar_para.joining_length);
    morph.open_x(out, bar_para.minimum_bar_length);
}

void GeoMorphBarExtractor::obtain_vertical_bar(Geoimage const& in, Geoimage& out) const {
    GeoMorphological morph;
    thin_structures(in, out);
    morph.dilate_x(out, bar_para.joining_length);
    morph.open_y(out, bar_para.minimum_bar_length);
}

void GeoMorphBarExtractor::obtain_bars(Geoimage const& in, Geoimage& out) const {
    Geoimage horizontal;
    obtain_horizontal_bar(in, horizontal);
    obtain_vertical_bar(in, out);
    GeoMorphological().or2(out, horizontal);
}

void GeoMorphBarExtractor::obtain_image_without_bars(Geoimage const& in, Geoimage& out) const {
    Geoimage bars;
    obtain_bars(in, bars);
    out = in;
    GeoMorphological().remove_denotation(out, bars);
}

}  // namespace geometric
