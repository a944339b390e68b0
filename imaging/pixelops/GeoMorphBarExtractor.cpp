/*
 * Finds long thin bars in a bitonal image, or removes them, by chaining GeoMorphological steps.
 * Each public method passes one step function and bar_para to extract; the step functions build on
 * one another, from thin_structures up to without_bars.
 */
#include "velmo/imaging/pixelops/GeoMorphBarExtractor.h"

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "velmo/imaging/pixelops/GeoMorphological.h"

namespace geometric {

namespace {

using BarPara = GeoMorphBarExtractor::BarPara;

// The steps below read in after they have written out; produce_apart keeps
// an out that shares in's pixels from changing what they read.

// out = the thin or short structures of in that the openings remove.
void thin_structures(BarPara const& para, Geoimage const& in, Geoimage& out) {
    detail::require_bitonal(in);
    GeoMorphological morph;
    out = in;
    morph.open_x(out, para.opening_length);
    morph.open_y(out, para.opening_length);
    // The openings only clear pixels, so the xor leaves exactly what they cleared. With
    // opening_length 5, a bar of 100 by 3 fails open_y and appears here, while a 20 by 20 block
    // survives both openings and drops out.
    morph.xor2(out, in);
}

void horizontal_bars(BarPara const& para, Geoimage const& in, Geoimage& out) {
    GeoMorphological morph;
    thin_structures(para, in, out);
    // Thickening must come before the length test: pieces of 30 columns end to end in adjacent
    // rows become one run of 60 once joining_length is 1 or more.
    morph.dilate_y(out, para.joining_length);
    morph.open_x(out, para.minimum_bar_length);
}

void vertical_bars(BarPara const& para, Geoimage const& in, Geoimage& out) {
    GeoMorphological morph;
    thin_structures(para, in, out);
    morph.dilate_x(out, para.joining_length);
    morph.open_y(out, para.minimum_bar_length);
}

void all_bars(BarPara const& para, Geoimage const& in, Geoimage& out) {
    Geoimage horizontal;
    horizontal_bars(para, in, horizontal);
    vertical_bars(para, in, out);
    GeoMorphological().or2(out, horizontal);
}

void without_bars(BarPara const& para, Geoimage const& in, Geoimage& out) {
    Geoimage bars;
    all_bars(para, in, bars);
    out = in;
    // The bars were thickened by joining_length, so page pixels that close beside a bar are
    // cleared with it.
    GeoMorphological().remove_denotation(out, bars);
}

template <class Steps>
void extract(BarPara const& para, Geoimage const& in, Geoimage& out, Steps steps) {
    detail::produce_apart(in, out, [&](Geoimage const& page, Geoimage& result) { steps(para, page, result); });
}

}  // namespace

void GeoMorphBarExtractor::obtain_horizontal_bar(Geoimage const& in, Geoimage& out) const {
    extract(bar_para, in, out, horizontal_bars);
}

void GeoMorphBarExtractor::obtain_vertical_bar(Geoimage const& in, Geoimage& out) const {
    extract(bar_para, in, out, vertical_bars);
}

void GeoMorphBarExtractor::obtain_bars(Geoimage const& in, Geoimage& out) const { extract(bar_para, in, out, all_bars); }

void GeoMorphBarExtractor::obtain_image_without_bars(Geoimage const& in, Geoimage& out) const {
    extract(bar_para, in, out, without_bars);
}

}  // namespace geometric
