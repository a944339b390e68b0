#ifndef VELMO_IMAGING_COMPONENTS_BINARYCONNECTEDCOMPONENT_H
#define VELMO_IMAGING_COMPONENTS_BINARYCONNECTEDCOMPONENT_H

#include <memory_resource>
#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/components/BinaryStroke.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

class ConnectedComponentCalculator;

// One piece of a connected component: a vertical stroke of runs. The pieces
// of a component form a doubly linked chain; the root (the piece without a
// previous one) stands for the component. Chain-wide operations that walk
// "this piece and those after it" cover the whole component when called on
// the root. Pixel-level operations read the run entries, so they need a
// labelling that kept its runs.
class VELMO_API BinaryConnectedComponent {
public:
    BinaryConnectedComponent() = default;
    explicit BinaryConnectedComponent(std::pmr::memory_resource* entries_memory) : stroke_(entries_memory) {}

    bool is_top_level() const { return previous_ == nullptr; }
    BinaryConnectedComponent* previous() const { return previous_; }
    BinaryConnectedComponent* next() const { return next_; }
    BinaryStroke& stroke() { return stroke_; }
    BinaryStroke const& stroke() const { return stroke_; }

    // Root and last piece of the chain; the pieces passed on the way remember
    // the answer for the next lookup.
    BinaryConnectedComponent* get_first_element();
    BinaryConnectedComponent* get_last_element();
    // Appends the chain of `other` after the last piece of this chain.
    void merge(BinaryConnectedComponent& other);
    // Same component: the same root.
    bool operator==(BinaryConnectedComponent& other);

    // Over the whole chain, both directions from this piece.
    unsigned int count_pixel() const;
    Geobox<int> get_bounding_box() const;
    // Over this piece and the pieces after it.
    int count_stroke() const;
    void get_element_coordinates(std::vector<int>& xs, std::vector<int>& ys) const;
    // The first run's start of the piece whose first run lies highest (the
    // earlier piece on ties). Throws Geometricexception when no piece holds
    // runs.
    void get_top_point(Geocoordinate<int>& point) const;
    // Sets / clears the pixels in a bitonal image; throws Geometricexception
    // when the image is not bitonal or does not hold the pixels.
    void draw_blob_image(Geoimage& image) const;
    void undraw_blob_image(Geoimage& image) const;
    // Writes `value` into the zoom x zoom block of every pixel of a grey
    // image; throws Geometricexception when the blocks do not fit.
    void draw_blob_image(Geoimage& image, int value, int zoom) const;

    // Grey means of a component: over its interior pixels (those not on its
    // contour), over all its pixels, and over the background averages found
    // around its contour pixels. Integer quotients; 0 over no pixels.
    struct BlobNeighborForeBack {
        int interior_mean = 0;
        int whole_mean = 0;
        int background_mean = 0;
    };
    // What a component costs to encode; the caller passes it zeroed, and the
    // neighbour cost only ever grows.
    struct BlobNeighborCost {
        double neighbor_cost = 0.0;
        double foreground_cost = 0.0;
        double background_cost = 0.0;
        double background_count = 0.0;  // contour pixels with a background average
    };

    // Appends the outer contour of this piece and the pieces after it, traced
    // clockwise from the top point. Cells passed twice (thin parts) are
    // reported twice. Without all points, points with x == 1 or y == 1 are
    // left out. Nothing is appended when the pieces hold no run entries.
    void get_boundary(std::vector<int>& xs, std::vector<int>& ys, bool all_points) const;
    // True when a run of this piece or those after it covers a black pixel of
    // the bitonal image. Throws Geometricexception when the image does not
    // hold the component.
    bool is_thick_blob(Geoimage const& image) const;
    // Grey means over the pixels of this piece and those after it. binary is
    // the bitonal image the component was found in, background_mask a bitonal
    // image of its size (set = not background), grey a grey image of its
    // size; background averages look window / 2 around each contour pixel.
    // Throws Geometricexception for images of other types or sizes, a
    // component outside them, or a negative window.
    void fore_back_neighbor(Geoimage const& binary, Geoimage const& background_mask, Geoimage const& grey, int window,
                            BlobNeighborForeBack& out) const;
    // The encoding cost of the same pixels against the means that
    // fore_back_neighbor found; the same images and failures.
    void compression_cost(Geoimage const& binary, Geoimage const& background_mask, Geoimage const& grey, int window,
                          BlobNeighborForeBack const& means, BlobNeighborCost& out) const;

private:
    friend class ConnectedComponentCalculator;
    using Link = BinaryConnectedComponent* BinaryConnectedComponent::*;

    static BinaryConnectedComponent* chain_end(BinaryConnectedComponent* start, Link link, Link cache);

    Geobox<int> box_of_tail() const;
    void paint_bitonal(Geoimage& image, bool set) const;

    BinaryConnectedComponent* previous_ = nullptr;
    BinaryConnectedComponent* next_ = nullptr;
    BinaryConnectedComponent* last_cache_ = nullptr;
    BinaryConnectedComponent* first_cache_ = nullptr;
    BinaryStroke stroke_;
};

}  // namespace geometric

#endif
