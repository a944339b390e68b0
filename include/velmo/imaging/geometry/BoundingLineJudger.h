#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINEJUDGER_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINEJUDGER_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"

namespace geometric {

// Tells the side of a new boundary line from where it lies against the image
// centre and against the line of its orientation found before.
class VELMO_API BoundingLineJudger {
public:
    BoundingLineJudger(int width, int height);

    // Sets the line's side and appends a copy to lines. False when the line
    // and the earlier line it was paired with lie on the same side of the centre.
    bool formulateBoundingLine(std::vector<BoundingLine>& lines, BoundingLine& line, bool horizontal);

    int image_width;
    int image_height;
    float centre_x;
    float centre_y;

private:
    void SetSingleVerticalLinePosition(BoundingLine& line) const;
    void setSingleHorizontalLinePostion(BoundingLine& line) const;
    bool setTwoVerticalLinePosition(BoundingLine& line, BoundingLine& existing) const;
    bool setTwoHorizontalLinePositon(BoundingLine& line, BoundingLine& existing) const;
};

}  // namespace geometric

#endif
