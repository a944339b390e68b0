#ifndef VELMO_IMAGING_COMPONENTS_CONNECTEDCOMPONENTCALCULATOR_H
#define VELMO_IMAGING_COMPONENTS_CONNECTEDCOMPONENTCALCULATOR_H

#include <cstdint>
#include <list>
#include <memory>
#include <memory_resource>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "velmo/export.h"
#include "velmo/imaging/components/BinaryConnectedComponent.h"
#include "velmo/imaging/components/BinaryConnectedComponentIterator.h"
#include "velmo/imaging/components/NoDeletePoolAllocator.h"
#include "velmo/imaging/components/RunsInImage.h"
#include "velmo/imaging/components/TextBlob.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// One piece per run of the row just labelled; `index` is the piece's place
// in creation order.
struct BeingProcessedStroke {
    BinaryConnectedComponent* piece;
    BinaryRun const* run;
    std::uint32_t index;
};

// Labels the foreground of a bitonal image (or of an 8-bit image, non-zero
// being foreground) into 4- or 8-connected components in one pass over the
// rows' runs, and answers queries on them. Components ("roots") are numbered
// in pool order. A calculator holds the components of one image: labelling
// again first releases the earlier components, so pointers into them (text
// blobs, iterators, pieces) end there. The queries that take an image label it
// only when the calculator holds no components yet, and otherwise answer for
// the image labelled before.
class VELMO_API ConnectedComponentCalculator {
public:
    ConnectedComponentCalculator();
    // Copies the components; the copy's pieces are linked among themselves and
    // share the source's runs.
    ConnectedComponentCalculator(ConnectedComponentCalculator const& other);
    ConnectedComponentCalculator& operator=(ConnectedComponentCalculator const& other);
    ~ConnectedComponentCalculator();

    // Keep the runs of the labelled image and each piece's run entries
    // (default true; pixel-level queries need them).
    void set_keep_runs(bool keep) { keep_runs_ = keep; }
    bool keep_runs() const { return keep_runs_; }
    // 8-neighbourhood (default true) or 4-neighbourhood.
    void set_eight_neighborhood(bool eight) { eight_neighborhood_ = eight; }
    bool eight_neighborhood() const { return eight_neighborhood_; }

    // Throws Geometricexception for an image whose rows do not hold its width.
    void formulate_connected_components(Geoimage const& image);

    BinaryConnectedComponentIterator begin();
    BinaryConnectedComponentIterator end();
    // The number of components.
    int size();
    bool isemptyblob() const { return pool_.first_block_empty(); }

    // Null when runs are not kept.
    boost::shared_ptr<RunsInImage> obtain_runs_in_image(Geoimage const& image);

    // Per component in order: box height and width (max - min + 1), appended.
    void calculate_blob_dimensions(Geoimage const& image, std::vector<int>& heights, std::vector<int>& widths);
    void calculate_blob_heights(Geoimage const& image, std::vector<int>& heights);
    void calculate_blob_widths(Geoimage const& image, std::vector<int>& widths);
    // Per component in order: TextBlob(box, pixel count, root), appended.
    void calculate_feature_blobs(Geoimage const& image, std::list<TextBlob>& blobs);
    // Resizes labels to (width + 2 border) x (height + 2 border) and writes k
    // into the pixels of the k-th component (from 1), shifted by the border.
    // Throws Geometricexception for a negative border, components that lie
    // outside the given image, or a label image of more than INT_MAX labels.
    void calculate_label_image(Geoimage const& image, std::vector<int>& labels, int border);
    // Appends each component's top point.
    void obtain_blob_top_points(Geoimage const& image, std::vector<Geocoordinate<int>>& points);
    // Appends the contour of each component in order (all points), one
    // directly after the other.
    void obtain_blob_contours_one_by_one(Geoimage const& image, std::vector<Geocoordinate<int>>& points);

    // The largest box area (ties keep the earlier component; saturated at
    // INT_MAX) and its box; 0 and an empty box without components. Labels
    // nothing.
    int calculate_largest_blob_bounding_box(Geobox<int>& box);
    // Labels the point set on this calculator (replacing its components) and
    // returns the pixel count of its largest component (ties keep the
    // earlier), with that component's box and pixels in the point set's
    // coordinates (appended). An empty set gives 0 and an empty box; xs and ys
    // must have the same length. A set whose box the image container cannot
    // hold as a grey image throws Geometricexception.
    int calculate_largest_blob_bounding_box(std::vector<int> const& xs, std::vector<int> const& ys,
                                            Geobox<int>& box, std::vector<int>& out_xs, std::vector<int>& out_ys);
    // Draws, without clearing, the components whose 0-based positions are
    // listed into a bitonal image that holds them.
    void create_images_formulated_with_selected_blobs(std::vector<int> indices, Geoimage& image);

private:
    void ensure_labelled(Geoimage const& image);
    struct Labelling;
    void reset();
    BeingProcessedStroke new_piece(BinaryRun const& run, int row, Labelling& labelling);
    void label_row(RunsInLine const& runs, int row, Labelling& labelling);
    void record_run_entries(Labelling const& labelling);
    void relink_from(ConnectedComponentCalculator const& source);

    bool keep_runs_ = true;
    bool eight_neighborhood_ = true;
    // Run entries of the pieces come from here; declared before the pool,
    // which must be gone before it is.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> entries_memory_;
    NoDeletePoolAllocator<BinaryConnectedComponent> pool_;
    boost::shared_ptr<RunsInImage> runs_image_;
    int extension_ = 1;
};

}  // namespace geometric

#endif
