#ifndef VELMO_IMAGING_BINARIZATION_FASTSAUVOLAENGINE_H
#define VELMO_IMAGING_BINARIZATION_FASTSAUVOLAENGINE_H

#include <cstdint>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "velmo/imaging/binarization/SauvolaPara.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Integral rows of grey values and of their squares, in ring order.
template <class Sum>
struct IntegralRing {
    std::vector<Sum> sums;
    std::vector<Sum> squares;
};

// What a fast Sauvola binarizer keeps between runs.
class SauvolaWorkspace {
public:
    // 32-bit sums serve windows whose sums fit 31 bits: integral rows then
    // wrap around, but window sums come out exact.
    IntegralRing<std::uint32_t> narrow;
    IntegralRing<std::uint64_t> wide;
    std::vector<unsigned char> flags;       // one row, 1 for black
    std::vector<std::uint16_t> row_sums;    // the smoothing's three rows of sums
    boost::shared_ptr<Geoimage> smoothed;
};

// The window of a run on a page: side w, half h = w / 2, ring depth D (4 w
// with the border flag, else w), ring rows R = D + 1 and border bands of
// B = D / 2 rows and columns.
struct SauvolaWindow {
    int side;
    int half;
    int depth;
    int ring_rows;
    int band;
};

// The window side is the parameter, reduced to min(width, height) / 11 on
// small pages and raised to even without the border flag; never below 2,
// the smallest side whose window divisors are never 0.
SauvolaWindow sauvola_window(int width, int height, SauvolaPara const& para);

// Sets the black pixels of the white bitonal output from the packed grey
// page. Throws Geometricexception " The window size is too large" when the
// ring is deeper than half the shorter side.
void run_fast_sauvola(Geoimage const& grey, Geoimage& output, SauvolaPara const& para, SauvolaWorkspace& workspace);

}  // namespace geometric

#endif
