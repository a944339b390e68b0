/*
 * Copies boundaries of the model into the geometry namespace's own line type, so later changes to
 * the result do not reach the model. append_current_boundaries walks the sides and passes each
 * valid one through to_page_side.
 */
#include "boundary/model/BoundaryLineConversion.h"

namespace geometric_test {

namespace {

geometric::Geocoordinate<float> as_float(geometric::Geocoordinate<int> const& p) {
    return geometric::Geocoordinate<float>(static_cast<float>(p.x), static_cast<float>(p.y));
}

}  // namespace

geometric::BoundingLine to_page_side(BoundingLine const& boundary) {
    geometric::BoundingLine side(static_cast<geometric::BoundingLinePosition>(boundary.position),
                                 geometric::HOUGH_BOUNDING_LINE, boundary.line);
    // The boundary is const here, so these accessors check the number of points and throw instead
    // of reading past the end.
    side.first_end_point = as_float(boundary.first_point());
    side.second_end_point = as_float(boundary.second_point());
    side.segment_length = static_cast<int>(boundary.line_segment_length());
    side.flag = true;
    return side;
}

void append_current_boundaries(BoundingLineArrayWrapper const& model, std::vector<geometric::BoundingLine>& lines) {
    for (int position = geometric::LEFT_BOUNDING_LINE; position <= geometric::BOTTOM_BOUNDING_LINE; ++position)
        if (model.is_valid(position))
            lines.push_back(to_page_side(model.boundaries[static_cast<std::size_t>(position)]));
}

}  // namespace geometric_test
