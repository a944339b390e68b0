#ifndef VELMO_IMAGING_PIXELOPS_GEOMORPHBAREXTRACTOR_H
#define VELMO_IMAGING_PIXELOPS_GEOMORPHBAREXTRACTOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Long thin horizontal and vertical bars (rules, table lines) of a bitonal
// page: what two openings remove, joined across by a small dilation and kept
// where it runs on for at least the minimum bar length. out may share in's
// pixels (or be in).
class VELMO_API GeoMorphBarExtractor {
public:
    struct BarPara {
        int opening_length = 16;
        int joining_length = 1;
        int minimum_bar_length = 128;
    };

    GeoMorphBarExtractor() = default;
    explicit GeoMorphBarExtractor(BarPara const& para) : bar_para(para) {}

    void obtain_horizontal_bar(Geoimage const& in, Geoimage& out) const;
    void obtain_vertical_bar(Geoimage const& in, Geoimage& out) const;
    // Both kinds of bars.
    void obtain_bars(Geoimage const& in, Geoimage& out) const;
    // The page with its bars removed.
    void obtain_image_without_bars(Geoimage const& in, Geoimage& out) const;

    BarPara bar_para;
};

}  // namespace geometric

#endif
