/*
 * Labels the connected components of an image by matching the runs of each row to the strokes of
 * the row above. formulate_connected_components drives the pass: label_row extends, creates and
 * merges pieces in pool_, and with keep_runs_ set record_run_entries then gives the pieces their
 * runs. Pieces of one component are linked, and begin() to end() visits one head piece per
 * component. Queries that take an image label it only while the pool is empty, so a labelling
 * answers them until reset() or the next formulate_connected_components.
 */
#include "velmo/imaging/components/ConnectedComponentCalculator.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

#include "imaging/detail/Checks.h"

namespace geometric {

// The state of one labelling pass: the strokes of the row above and of this
// row, every piece in creation order and, when runs are kept, the piece of
// every run in row-major order.
struct ConnectedComponentCalculator::Labelling {
    std::vector<BeingProcessedStroke> above;
    std::vector<BeingProcessedStroke> current;
    std::vector<BinaryConnectedComponent*> pieces;
    // Holds indices into pieces, one per run, in the order label_row meets the runs.
    std::vector<std::uint32_t> run_piece;
};

ConnectedComponentCalculator::ConnectedComponentCalculator()
    : entries_memory_(std::make_unique<std::pmr::monotonic_buffer_resource>()) {}

// The copy shares the runs image, so run pointers stay valid in both objects, but has its own pool
// and arena. The links between pieces need relink_from before the copy can be walked.
ConnectedComponentCalculator::ConnectedComponentCalculator(ConnectedComponentCalculator const& other)
    : keep_runs_(other.keep_runs_),
      eight_neighborhood_(other.eight_neighborhood_),
      entries_memory_(std::make_unique<std::pmr::monotonic_buffer_resource>()),
      pool_(other.pool_),
      runs_image_(other.runs_image_),
      extension_(other.extension_) {
    relink_from(other);
}

// Everything that can fail happens while the local copy is built, so a throw leaves this object as
// it was. The swaps then hand the old state to the local, which frees it on return.
ConnectedComponentCalculator& ConnectedComponentCalculator::operator=(ConnectedComponentCalculator const& other) {
    if (this == &other)
        return *this;
    ConnectedComponentCalculator copy(other);
    keep_runs_ = copy.keep_runs_;
    eight_neighborhood_ = copy.eight_neighborhood_;
    // Swapping the pointers leaves each arena at its address, which the pieces created from it
    // were given.
    entries_memory_.swap(copy.entries_memory_);
    pool_.swap(copy.pool_);
    runs_image_.swap(copy.runs_image_);
    extension_ = copy.extension_;
    return *this;
}

ConnectedComponentCalculator::~ConnectedComponentCalculator() = default;

// Copied links still refer to pieces of the source pool; each is replaced by the piece at the same
// place in this pool.
void ConnectedComponentCalculator::relink_from(ConnectedComponentCalculator const& source) {
    for (auto it = pool_.begin(); !it.is_end(); ++it) {
        it->previous_ = pool_.counterpart(source.pool_, it->previous_);
        it->next_ = pool_.counterpart(source.pool_, it->next_);
        it->last_cache_ = pool_.counterpart(source.pool_, it->last_cache_);
        it->first_cache_ = pool_.counterpart(source.pool_, it->first_cache_);
    }
}

// Pieces go before the runs and the arena, because their entry arrays live in the arena and their
// entries point at runs.
void ConnectedComponentCalculator::reset() {
    pool_.clear();
    runs_image_.reset();
    entries_memory_->release();
}

// The returned stroke keeps the address of the run, so the run must stay in place until the next
// row has been labelled. Its index is the place of the piece in labelling.pieces.
BeingProcessedStroke ConnectedComponentCalculator::new_piece(BinaryRun const& run, int row, Labelling& labelling) {
    BinaryConnectedComponent* piece = pool_.create(entries_memory_.get());
    piece->stroke_.init(run, row, false);
    labelling.pieces.push_back(piece);
    return {piece, &run, static_cast<std::uint32_t>(labelling.pieces.size() - 1)};
}

void ConnectedComponentCalculator::formulate_connected_components(Geoimage const& image) {
    // Checked before reset(), so a refused image leaves the earlier labelling intact.
    RunsInImage::check_readable(image);
    reset();
    extension_ = eight_neighborhood_ ? 1 : 0;
    Labelling labelling;
    if (keep_runs_) {
        // Entries point at runs inside this object, so it is kept as a member for as long as the
        // pieces are.
        runs_image_ = boost::make_shared<RunsInImage>(image);
        std::size_t runs = 0;
        for (int y = 0; y < runs_image_->size(); ++y)
            runs += static_cast<std::size_t>((*runs_image_)[y].size());
        // The arena is replaced while the pool is empty, since new_piece hands its address to each
        // piece. One block is sized for an entry per run; the lower bound of 1 is there because
        // the resource needs an initial size above zero.
        entries_memory_ = std::make_unique<std::pmr::monotonic_buffer_resource>(
            std::max<std::size_t>(runs, 1) * sizeof(BinaryStroke::RunEntry));
        labelling.run_piece.reserve(runs);
        for (int y = 0; y < image.Height(); ++y)
            label_row((*runs_image_)[y], y, labelling);
        record_run_entries(labelling);
        return;
    }
    // Two buffers in turn keep the row above valid while this one is labelled.
    RunsInLine scanned[2];
    for (int y = 0; y < image.Height(); ++y) {
        RunsInImage::scan_row(image, y, scanned[y % 2]);
        label_row(scanned[y % 2], y, labelling);
    }
}

// Entries are recorded after the pass, so that every piece's array is
// allocated once, at its final size, from one arena.
void ConnectedComponentCalculator::record_run_entries(Labelling const& labelling) {
    std::vector<std::uint32_t> counts(labelling.pieces.size(), 0);
    for (std::uint32_t piece : labelling.run_piece)
        ++counts[piece];
    for (std::size_t i = 0; i < labelling.pieces.size(); ++i)
        labelling.pieces[i]->stroke_.reserve_entries(counts[i]);
    // Walks the runs in the same row-major order in which label_row filled run_piece, so one
    // counter pairs each run with its piece.
    std::size_t next = 0;
    for (int y = 0; y < runs_image_->size(); ++y)
        for (BinaryRun const& run : (*runs_image_)[y].runs())
            labelling.pieces[labelling.run_piece[next++]]->stroke_.append_entry(run, y);
}

// One row against the strokes of the row above, with a cursor into them that
// carries over from run to run.
void ConnectedComponentCalculator::label_row(RunsInLine const& runs, int row, Labelling& labelling) {
    // Locals, so that the writes into pieces do not force reloads.
    BeingProcessedStroke const* const above = labelling.above.data();
    std::size_t const above_count = labelling.above.size();
    int const extension = extension_;
    bool const keep = keep_runs_;
    std::vector<BeingProcessedStroke>& current = labelling.current;
    // After the swap at the end of the previous call this vector holds the strokes of two rows
    // back; clearing drops them but keeps the capacity.
    current.clear();
    std::size_t cursor = 0;
    BinaryConnectedComponent* previous_run_piece = nullptr;
    for (BinaryRun const& run : runs.runs()) {
        // Skips upper strokes that end too far left to touch this run or a later one. With an
        // upper run ending at 4 and this one starting at 5, extension 1 keeps the stroke (5 < 5 is
        // false) as a diagonal contact, while extension 0 skips it.
        while (cursor < above_count && above[cursor].run->last + extension < run.first)
            ++cursor;
        BeingProcessedStroke assigned{nullptr, &run, 0};
        for (; cursor < above_count; ++cursor) {
            BeingProcessedStroke const& stroke = above[cursor];
            if (stroke.run->first > run.last + extension)
                break;
            // The first touching stroke decides the piece. Take an upper run 0-9 of piece P over
            // runs 0-2 and 5-7: the first run extends P, and the second finds P as
            // previous_run_piece, so it gets a new piece that merges P.
            if (assigned.piece == nullptr) {
                if (stroke.piece != previous_run_piece) {
                    assigned = {stroke.piece, &run, stroke.index};
                    assigned.piece->stroke_.update(run, row, false);
                } else {
                    // The piece already took the run to the left: a new piece
                    // takes this one and heads the component.
                    assigned = new_piece(run, row, labelling);
                    assigned.piece->merge(*stroke.piece);
                }
            } else if (assigned.piece->get_first_element() != stroke.piece->get_first_element()) {
                // This run bridges two components. The comparison of first elements above keeps
                // pieces that are already linked from being merged again.
                assigned.piece->merge(*stroke.piece);
            }
            // An upper stroke reaching further right may also touch the next run, so the cursor
            // stays on it. One that ends at or before run.last cannot, even diagonally, because
            // the next run starts at run.last + 2 or later.
            if (stroke.run->last > run.last)
                break;
        }
        // Nothing above touches the run, so it starts a component of its own, which later rows may
        // still merge.
        if (assigned.piece == nullptr)
            assigned = new_piece(run, row, labelling);
        current.push_back(assigned);
        if (keep)
            labelling.run_piece.push_back(assigned.index);
        previous_run_piece = assigned.piece;
    }
    // The strokes of this row become the row above for the next call.
    labelling.above.swap(labelling.current);
}

// The image is read only when the pool holds no pieces; otherwise the existing labelling stands,
// whatever image is passed. An image without set pixels creates no pieces and is scanned again on
// each call.
void ConnectedComponentCalculator::ensure_labelled(Geoimage const& image) {
    if (pool_.first_block_empty())
        formulate_connected_components(image);
}

BinaryConnectedComponentIterator ConnectedComponentCalculator::begin() {
    if (pool_.first_block_empty())
        return end();
    BinaryConnectedComponentIterator it(pool_.begin());
    // A merge may have put the first piece of the pool under a later one, as when a new piece
    // takes over the component in label_row; the walk must start at a head.
    if (!it->is_top_level())
        ++it;
    return it;
}

BinaryConnectedComponentIterator ConnectedComponentCalculator::end() {
    return BinaryConnectedComponentIterator(pool_.end());
}

// Counts by walking the components, so the cost grows with the pool. Gives 0 before any labelling.
int ConnectedComponentCalculator::size() {
    int count = 0;
    for (auto it = begin(); it != end(); ++it)
        ++count;
    return count;
}

// The pointer is null when the labelling was made without keep_runs_. A caller's copy keeps the
// runs alive after reset().
boost::shared_ptr<RunsInImage> ConnectedComponentCalculator::obtain_runs_in_image(Geoimage const& image) {
    ensure_labelled(image);
    return runs_image_;
}

// Appends one height and one width per component, in iteration order, without clearing the
// vectors. Box limits are inclusive, hence the + 1: rows 3 to 5 give a height of 3.
void ConnectedComponentCalculator::calculate_blob_dimensions(Geoimage const& image, std::vector<int>& heights,
                                                             std::vector<int>& widths) {
    ensure_labelled(image);
    for (auto it = begin(); it != end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        heights.push_back(box.max_y - box.min_y + 1);
        widths.push_back(box.max_x - box.min_x + 1);
    }
}

void ConnectedComponentCalculator::calculate_blob_heights(Geoimage const& image, std::vector<int>& heights) {
    ensure_labelled(image);
    for (auto it = begin(); it != end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        heights.push_back(box.max_y - box.min_y + 1);
    }
}

void ConnectedComponentCalculator::calculate_blob_widths(Geoimage const& image, std::vector<int>& widths) {
    ensure_labelled(image);
    for (auto it = begin(); it != end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        widths.push_back(box.max_x - box.min_x + 1);
    }
}

// Each blob is given the address of its component, which belongs to pool_ and goes with the next
// reset().
void ConnectedComponentCalculator::calculate_feature_blobs(Geoimage const& image, std::list<TextBlob>& blobs) {
    ensure_labelled(image);
    for (auto it = begin(); it != end(); ++it)
        blobs.emplace_back(it->get_bounding_box(), it->count_pixel(), &*it);
}

void ConnectedComponentCalculator::calculate_label_image(Geoimage const& image, std::vector<int>& labels,
                                                         int border) {
    detail::require(border >= 0, "label image border must not be negative");
    ensure_labelled(image);
    // The labelling may stem from an earlier, larger image, so all boxes are checked before labels
    // is resized or written.
    for (auto it = begin(); it != end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        detail::require(box.max_x < image.Width() && box.max_y < image.Height(), detail::Fact::outside_image);
    }
    std::size_t const row_length = static_cast<std::size_t>(image.Width()) + 2 * static_cast<std::size_t>(border);
    std::size_t const rows = static_cast<std::size_t>(image.Height()) + 2 * static_cast<std::size_t>(border);
    labels.resize(row_length * rows);
    int label = 0;
    for (auto it = begin(); it != end(); ++it) {
        ++label;
        // The head and the pieces linked behind it get the same label; labels count from 1 in
        // iteration order.
        for (BinaryConnectedComponent const* p = &*it; p != nullptr; p = p->next())
            for (BinaryStroke::RunEntry const& entry : p->stroke().run_entries()) {
                // With width 10 and border 2 a row has 14 elements, so row 3 starts at (3 + 2) *
                // 14 + 2 = 72 and a run 4-6 fills elements 76 to 78.
                int* out = labels.data() + (static_cast<std::size_t>(entry.row) + border) * row_length + border;
                std::fill(out + entry.run->first, out + entry.run->last + 1, label);
            }
    }
}

void ConnectedComponentCalculator::obtain_blob_top_points(Geoimage const& image,
                                                          std::vector<Geocoordinate<int>>& points) {
    ensure_labelled(image);
    for (auto it = begin(); it != end(); ++it) {
        Geocoordinate<int> point;
        it->get_top_point(point);
        points.push_back(point);
    }
}

// Works on the existing labelling and returns the area of the box, not a pixel count. The first of
// equal areas wins; without components the result is 0 and a default box.
int ConnectedComponentCalculator::calculate_largest_blob_bounding_box(Geobox<int>& box) {
    int best = 0;
    box = Geobox<int>();
    for (auto it = begin(); it != end(); ++it) {
        Geobox<int> const candidate = it->get_bounding_box();
        int const area = (candidate.max_y - candidate.min_y + 1) * (candidate.max_x - candidate.min_x + 1);
        if (area > best) {
            best = area;
            box = candidate;
        }
    }
    return best;
}

// Draws the points into an image just large enough for them and labels that, which replaces the
// current labelling with one relative to the smallest x and y. The result is the pixel count of
// the largest component; a repeated point sets the same pixel and counts once.
int ConnectedComponentCalculator::calculate_largest_blob_bounding_box(std::vector<int> const& xs,
                                                                      std::vector<int> const& ys, Geobox<int>& box,
                                                                      std::vector<int>& out_xs,
                                                                      std::vector<int>& out_ys) {
    detail::require(xs.size() == ys.size(), "point set needs as many x as y values");
    box = Geobox<int>();
    if (xs.empty())
        return 0;
    auto const [min_x, max_x] = std::minmax_element(xs.begin(), xs.end());
    auto const [min_y, max_y] = std::minmax_element(ys.begin(), ys.end());
    int const x0 = *min_x;
    int const y0 = *min_y;
    int const width = *max_x - x0 + 1;
    Geoimage points(*max_y - y0 + 1, width, Geoimage::GREY);
    for (std::size_t i = 0; i < xs.size(); ++i)
        points.get_nth_line(ys[i] - y0)[xs[i] - x0] = 255;
    formulate_connected_components(points);

    BinaryConnectedComponent* largest = nullptr;
    unsigned int largest_count = 0;
    for (auto it = begin(); it != end(); ++it) {
        unsigned int const count = it->count_pixel();
        if (largest == nullptr || count > largest_count) {
            largest = &*it;
            largest_count = count;
        }
    }
    // There is at least one point here, hence a set pixel and a component, so largest is not null.
    Geobox<int> const found = largest->get_bounding_box();
    box = Geobox<int>(found.max_x + x0, found.max_y + y0, found.min_x + x0, found.min_y + y0);
    // Coordinates already in the output vectors belong to the caller; only those appended from
    // here on are shifted back.
    std::size_t const first_x = out_xs.size();
    std::size_t const first_y = out_ys.size();
    largest->get_element_coordinates(out_xs, out_ys);
    for (std::size_t i = first_x; i < out_xs.size(); ++i)
        out_xs[i] += x0;
    for (std::size_t i = first_y; i < out_ys.size(); ++i)
        out_ys[i] += y0;
    return static_cast<int>(largest_count);
}

// Indices are zero-based positions in iteration order. For {2, 0, 2, -1}, sorted to -1, 0, 2, 2,
// position 0 skips -1 and draws, position 1 skips 0, and position 2 draws once; the second 2 is
// passed over. Positions beyond the last component draw nothing.
void ConnectedComponentCalculator::create_images_formulated_with_selected_blobs(std::vector<int> indices,
                                                                                Geoimage& image) {
    std::sort(indices.begin(), indices.end());
    auto wanted = indices.begin();
    int position = 0;
    for (auto it = begin(); it != end() && wanted != indices.end(); ++it, ++position) {
        while (wanted != indices.end() && *wanted < position)
            ++wanted;
        if (wanted != indices.end() && *wanted == position)
            it->draw_blob_image(image);
    }
}

}  // namespace geometric
