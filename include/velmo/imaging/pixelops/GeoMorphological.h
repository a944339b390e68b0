#ifndef VELMO_IMAGING_PIXELOPS_GEOMORPHOLOGICAL_H
#define VELMO_IMAGING_PIXELOPS_GEOMORPHOLOGICAL_H

#include "velmo/export.h"
#include "velmo/imaging/components/RunsInLine.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Line-wise morphology of bitonal images in place, on runs of rows (along x)
// and of row-to-row transitions (along y). L is a length in pixels.
// The raw forms work on rows y0 ... y1 - 1 and columns x0 ... x1 - 1 of packed
// rows of `bytes_per_row` bytes (a multiple of 4). A negative L, or a raw
// window that does not fit its rows, throws Geometricexception.
class VELMO_API GeoMorphological {
public:
    // Every run grows by L at each end, clipped to the window.
    void dilate_x(Geoimage& image, int L);
    void dilate_x(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1);
    // Every run longer than 2L loses L pixels at each end; shorter runs vanish.
    void erode_x(Geoimage& image, int L);
    void erode_x(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1);
    // Runs shorter than L vanish, the others stay.
    void open_x(Geoimage& image, int L);
    void open_x(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1);

    // The same along the columns. The transitions of a row are read from the
    // rows as this operation has left them so far.
    void dilate_y(Geoimage& image, int L);
    void dilate_y(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1);
    void erode_y(Geoimage& image, int L);
    void erode_y(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1);
    void open_y(Geoimage& image, int L);
    void open_y(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1);

    // ORs into out every pixel that has a black 8-neighbour in `in` (the pixel
    // itself does not count; outside the rows is white). out becomes a white
    // bitonal image of in's size unless it already is one. out may share in's
    // pixels: the neighbours are those of in as it was.
    static void dilate_xy(Geoimage const& in, Geoimage& out);
    static void dilate_xy(unsigned char const* in, unsigned char* out, int rows, int bytes_per_row);

    // a |= b, a ^= b, a &= ~b over a's rows; b must have a's layout (throws
    // Geometricexception otherwise) and may share a's pixels.
    void or2(Geoimage& a, Geoimage const& b);
    void xor2(Geoimage& a, Geoimage const& b);
    void remove_denotation(Geoimage& a, Geoimage const& b);

private:
    void set_pixel_based_on_runs_for_erode(RunsInLine const& runs, unsigned char* row, int L, int x0);
    void set_pixel_based_on_runs_for_open(RunsInLine const& runs, unsigned char* row, int L, int x0);
};

}  // namespace geometric

#endif
