#ifndef VELMO_BOUNDARY_MODEL_BOUNDARYLINECONVERSION_H
#define VELMO_BOUNDARY_MODEL_BOUNDARYLINECONVERSION_H

// The model's boundaries as the page-side lines the corner estimators and
// the Hough-based searches work with.

#include <vector>

#include "velmo/boundary/model/BoundingLine.h"
#include "velmo/boundary/model/BoundingLineArrayWrapper.h"
#include "velmo/imaging/geometry/BoundingLine.h"

namespace geometric_test {

// The boundary's position and line, type 1, the length of its points'
// polyline truncated, its first and second point as float, the flag set.
// Throws geometric::Geometricexception for a boundary without two points.
geometric::BoundingLine to_page_side(BoundingLine const& boundary);

// Appends the model's current boundaries that are present, in the order
// left, top, right, bottom; an empty boundary adds nothing.
void append_current_boundaries(BoundingLineArrayWrapper const& model, std::vector<geometric::BoundingLine>& lines);

}  // namespace geometric_test

#endif
