#include "velmo/imaging/pixelops/EnhanceStretchLinear.h"

#include <array>

#include "imaging/detail/Aliasing.h"
#include "imaging/pixelops/HistogramChannel.h"
#include "velmo/imaging/pixelops/ColorTransform.h"
#include "velmo/imaging/pixelops/GeoHistogram.h"

namespace geometric {

namespace {

bool same_shape(Geoimage const& a, Geoimage const& b) {
    return a.obtain_type() == b.obtain_type() && a.Width() == b.Width() && a.Height() == b.Height() &&
           a.size() == b.size() && !b.Empty();
}

std::array<unsigned char, 256> stretch_table(int low, int high, int range) {
    // An empty or crossed range leaves no level strictly between low and
    // high, so the scale is only needed (and only defined) for range > 0.
    int const scale = range > 0 ? 255 / range : 0;
    std::array<unsigned char, 256> table{};
    for (int v = 0; v < 256; ++v) {
        if (v <= low)
            table[v] = 0;
        else if (v >= high)
            table[v] = 255;
        else
            table[v] = static_cast<unsigned char>((v - low) * scale);
    }
    return table;
}

// The channel's bytes of out from those of in at the same offsets.
void stretch_channel(std::array<unsigned char, 256> const& table, Geoimage const& in, Geoimage& out) {
    HistogramChannel const channel = HistogramChannel::of(in);
    // No pixel to change: there is no channel byte to point at either.
    if (channel.count == 0)
        return;
    unsigned char const* src = in.begin() + channel.offset;
    unsigned char* dst = out.begin() + channel.offset;
    for (std::size_t i = 0; i < channel.count; ++i)
        dst[i * channel.step] = table[src[i * channel.step]];
}

}  // namespace

void EnhanceStretchLinear::perform_linear_stretch(Geoimage const& in, Geoimage& out, double fraction) {
    if (in.obtain_type() != Geoimage::COLOR) {
        linear_stretch_single_band_image(in, out, fraction);
        return;
    }
    // The stretch works in place on out, which starts as in's pixels; the
    // copy assignment reads in's pixels also where out shares some of them.
    if (!detail::same_pixels(in, out))
        out = in;
    ColorTransform::trans_RGB2YUV(out);
    linear_stretch_single_band_image(out, out, fraction);
    ColorTransform::trans_YUV2RGB(out);
}

void EnhanceStretchLinear::linear_stretch_single_band_image(Geoimage const& in, Geoimage& out, double fraction) {
    unsigned char low = 0;
    unsigned char high = 0;
    int const range = GeoHistogram::calculate_range(in, &low, &high, fraction);
    std::array<unsigned char, 256> const table = stretch_table(low, high, range);

    if (detail::same_pixels(in, out)) {
        stretch_channel(table, in, out);
        return;
    }
    // An out of another shape starts as a copy, so that the bytes the stretch
    // does not write are in's.
    detail::produce_apart(in, out, [&table](Geoimage const& page, Geoimage& stretched) {
        if (!same_shape(page, stretched))
            stretched = page;
        stretch_channel(table, page, stretched);
    });
}

}  // namespace geometric
