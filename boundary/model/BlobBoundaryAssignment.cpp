// The step of the blob-boundary estimation that turns the lines of one blob
// into the model's boundaries.
#include <cstddef>
#include <vector>

#include "boundary/model/BlobSideLists.h"
#include "velmo/boundary/estimation/BlobBoundaryEstimator.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric_test {

using geometric::BOTTOM_BOUNDING_LINE;
using geometric::GeolineBasePoints;
using geometric::LEFT_BOUNDING_LINE;
using geometric::LineAngleComparator;
using geometric::RIGHT_BOUNDING_LINE;
using geometric::TOP_BOUNDING_LINE;

namespace {

using Lines = std::vector<GeolineBasePoints<int>>;

// The boundary a candidate line makes for a side.
BoundingLine boundary_of(Lines const& lines, int index, int position) {
    // Building the boundary orders the line's end points for the side and throws when a line has
    // fewer than two points.
    return BoundingLine(static_cast<geometric::BoundingLinePosition>(position), lines[static_cast<std::size_t>(index)],
                        geometric::ORDINARY_BOUNDING_LINE);
}

// The boundaries a side list offers, in order: of two or more, those that
// hug their image border are passed over.
std::vector<BoundingLine> offered_boundaries(Lines const& lines, std::vector<int> const& list, int position,
                                             int width, int height) {
    std::vector<BoundingLine> out;
    for (int index : list) {
        BoundingLine boundary = boundary_of(lines, index, position);
        // The test looks at the size of the whole list, so a lone candidate is offered even on the
        // border, while of two that both hug it none is offered and the result is empty.
        if (list.size() >= 2 && boundary.is_near_image_border(width, height))
            continue;
        out.push_back(boundary);
    }
    return out;
}

// Puts each candidate into an empty side or offers it to the side's update.
void fill_side(BoundingLineArrayWrapper& model, Lines const& lines, std::vector<int> const& list, int position) {
    for (BoundingLine& candidate : offered_boundaries(lines, list, position, model.width, model.height))
        model.update_boundary(candidate);
}

// Trial insertions of the candidates of two lists in turn; true at the
// first that completes four ready boundaries.
bool offer_sides(BoundingLineArrayWrapper& model, Lines const& lines, std::vector<int> const& first,
                 std::vector<int> const& second, int position) {
    // Both lists are offered for the same position, so a line listed for the opposite side can be
    // tried here too. The border filter counts each list separately.
    for (std::vector<int> const* list : {&first, &second})
        for (BoundingLine& candidate : offered_boundaries(lines, *list, position, model.width, model.height))
            if (model.update_with_potential_boundary(candidate, false))
                return true;
    return false;
}

// A trusted three-sided model of an earlier stage, taken over by a fresh one.
void take_over(BoundingLineArrayWrapper& model, BoundingLineArrayWrapper const& previous) {
    // Overwrites all four current sides, empty ones included, so the side the previous model lacks
    // is empty here as well and can then be searched for.
    for (std::size_t i = 0; i < 4; ++i) {
        model.boundaries[i] = previous.boundaries[i];
        model.vertices[i] = previous.vertices[i];
    }
    model.ready = false;
}

}  // namespace

// Finds the longest line within 45 degrees of horizontal and splits all lines by their disparity
// from its angle, not from the image axis. With a reference at 20 degrees, a line at 60 differs by
// 40 and counts as horizontal, one at 70 differs by 50 and counts as vertical. Returns the
// reference angle.
double BlobBoundaryEstimator::separate_lines_by_orientation(Lines const& lines, std::vector<int>& horizontal,
                                                            std::vector<int>& vertical) const {
    horizontal.clear();
    vertical.clear();
    int reference = -1;
    double longest = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (LineAngleComparator::calculate_angle_disparity(lines[i].angle(), 0.0) > 45.0)
            continue;
        double const length = lines[i].length();
        // The negative test admits the first candidate even at length 0; after that only a
        // strictly longer line replaces it, so the earlier of two equals stays.
        if (reference < 0 || length > longest) {
            reference = static_cast<int>(i);
            longest = length;
        }
    }
    // Without a reference the split uses 0 degrees, and since no line was within 45 degrees of
    // that, all of them end up vertical.
    double const angle = reference < 0 ? 0.0 : lines[static_cast<std::size_t>(reference)].angle();
    auto const turn = [&](int i) {
        return LineAngleComparator::calculate_angle_disparity(lines[static_cast<std::size_t>(i)].angle(), angle);
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        (turn(static_cast<int>(i)) < 45.0 ? horizontal : vertical).push_back(static_cast<int>(i));
    // Among three or more horizontals, those turned by twice the model's limit or more go into
    // neither list, so they are offered to no side. One or two lines are kept whatever their turn.
    if (horizontal.size() >= 3) {
        double const limit = 2.0 * model.para.maximum_horizontal_angle_disparity;
        std::vector<int> kept;
        for (int i : horizontal)
            if (turn(i) < limit)
                kept.push_back(i);
        horizontal.swap(kept);
    }
    return angle;
}

// Sorts the blob's lines into side lists, fills the model from the first choices, then tries to
// complete a missing side with the help of a previous model or the second choices. The status
// tells how far that got.
BlobBoundaryEstimator::BlobLineEstimationStatus BlobBoundaryEstimator::estimate_blob_boundaries(
    SelectedBlob const& entry, Lines const& lines) {
    if (entry.blob_index < 0 || static_cast<std::size_t>(entry.blob_index) >= boxes.size())
        throw geometric::Geometricexception("no blob at that index");
    geometric::Geobox<int> const& box = boxes[static_cast<std::size_t>(entry.blob_index)];
    int const tolerance_pixels = model.para.maximum_corner_overshoot;
    std::vector<int> horizontal;
    std::vector<int> vertical;
    double const reference = separate_lines_by_orientation(lines, horizontal, vertical);
    // Has to be read before fill_side puts boundaries into the model, since a model that started
    // empty may no longer look so afterwards.
    bool const fresh = model.are_four_boundaries_invalid() && model.boundaries.size() <= 4;
    BlobSideLists sides;
    assign_horizontal_lines(lines, horizontal, box, model.height, tolerance_pixels, sides);
    bool const tilted = LineAngleComparator::calculate_angle_disparity(reference, 0.0) > 15.0;
    assign_vertical_lines(lines, vertical, box, model.width, model.height, tolerance_pixels, tilted,
                          entry.touches_two_borders, sides);
    fill_side(model, lines, sides.top, TOP_BOUNDING_LINE);
    fill_side(model, lines, sides.bottom, BOTTOM_BOUNDING_LINE);
    fill_side(model, lines, sides.left, LEFT_BOUNDING_LINE);
    fill_side(model, lines, sides.right, RIGHT_BOUNDING_LINE);

    if (fresh && model.previous_wrapper && model.previous_wrapper->can_be_trusted_as_previous_wrapper()) {
        // This replaces what fill_side has just put into the four sides, so the lists are offered
        // again below, now against the previous model's sides and with first choices ahead of
        // second ones.
        take_over(model, *model.previous_wrapper);
        if (model.is_empty(LEFT_BOUNDING_LINE)) {
            if (offer_sides(model, lines, sides.left, sides.left2, LEFT_BOUNDING_LINE))
                return FOUR_BOUNDARIES;
        } else if (model.is_empty(RIGHT_BOUNDING_LINE)) {
            if (offer_sides(model, lines, sides.right, sides.right2, RIGHT_BOUNDING_LINE))
                return FOUR_BOUNDARIES;
        }
        if (model.is_empty(TOP_BOUNDING_LINE)) {
            if (offer_sides(model, lines, sides.top, sides.top2, TOP_BOUNDING_LINE))
                return FOUR_BOUNDARIES;
        } else if (model.is_empty(BOTTOM_BOUNDING_LINE)) {
            if (offer_sides(model, lines, sides.bottom, sides.bottom2, BOTTOM_BOUNDING_LINE))
                return FOUR_BOUNDARIES;
        }
    }
    if (model.is_four_boundaries_ready(true, false))
        return FOUR_BOUNDARIES;
    if (model.is_cross_boundaries_ready()) {
        if (model.calculate_valid_boundary_number() >= 2) {
            // The first choices have already been offered, so a missing side is now sought among
            // the second choices, its own before the opposite side's.
            if (model.is_empty(LEFT_BOUNDING_LINE)) {
                if (offer_sides(model, lines, sides.left2, sides.right2, LEFT_BOUNDING_LINE))
                    return FOUR_BOUNDARIES;
            } else if (model.is_empty(RIGHT_BOUNDING_LINE)) {
                if (offer_sides(model, lines, sides.right2, sides.left2, RIGHT_BOUNDING_LINE))
                    return FOUR_BOUNDARIES;
            }
            int const missing = model.missing_top_or_bottom_pos();
            if (missing == TOP_BOUNDING_LINE && offer_sides(model, lines, sides.top2, sides.bottom2, TOP_BOUNDING_LINE))
                return FOUR_BOUNDARIES;
            if (missing == BOTTOM_BOUNDING_LINE &&
                offer_sides(model, lines, sides.bottom2, sides.top2, BOTTOM_BOUNDING_LINE))
                return FOUR_BOUNDARIES;
        }
        if (!model.update_with_three_available_boundaries())
            model.keep_as_candidate_boundaries();
        // The status is the same whether the update from three boundaries succeeded or the
        // boundaries were kept as candidates.
        return CROSS_BOUNDARIES;
    }
    // A single ready boundary is kept as a candidate, otherwise the current ones are cleared; the
    // caller gets the same status for both.
    if (model.is_single_boundary_ready())
        model.keep_as_candidate_boundaries();
    else
        model.clear_current_boundaries();
    return AT_MOST_ONE_BOUNDARY;
}

}  // namespace geometric_test
