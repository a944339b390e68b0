#ifndef VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPROJECTIVE_H
#define VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPROJECTIVE_H

#include <array>
#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// The virtual page of an image from one or two vanishing points: sides through
// the points and image corners chosen by where each point lies. Corners come
// top-left, top-right, bottom-right, bottom-left. Operations that build corners
// empty the vector and append four; they return false, with the corners
// untouched, for a point in the image's span of its direction, and false after
// writing when two sides do not meet (that corner stays (0, 0)).
class VELMO_API CornerCalculatorProjective {
public:
    // Where a point lies against the image, row-major from the top-left:
    // columns x < 0 | 0 <= x < width | x >= width, rows likewise with y.
    enum VpPosition : int {
        VP_ABOVE_LEFT = 0,
        VP_ABOVE = 1,
        VP_ABOVE_RIGHT = 2,
        VP_LEFT = 3,
        VP_INSIDE = 4,
        VP_RIGHT = 5,
        VP_BELOW_LEFT = 6,
        VP_BELOW = 7,
        VP_BELOW_RIGHT = 8
    };

    CornerCalculatorProjective(int width, int height);

    // Neither found: false. One found: that direction's page; both: the two-direction page.
    bool estimate_virtual_corners(Geocoordinate<double> const& horizontal_point,
                                  Geocoordinate<double> const& vertical_point, bool horizontal_found,
                                  bool vertical_found, std::vector<Geocoordinate<float>>& corners) const;
    // Left and right sides are the image's; fails for points above, inside or below the image.
    bool estimate_horizontal_virtual_corners(Geocoordinate<double> const& point,
                                             std::vector<Geocoordinate<float>>& corners) const;
    // Top and bottom sides are the image's; fails for points left of, inside or right of the image.
    bool estimate_vertical_virtual_corners(Geocoordinate<double> const& point,
                                           std::vector<Geocoordinate<float>>& corners) const;
    bool estimate_two_direction_virtual_corners(Geocoordinate<double> const& horizontal_point,
                                                Geocoordinate<double> const& vertical_point,
                                                std::vector<Geocoordinate<float>>& corners) const;

    // The control points of the page that makes the lines through the point
    // parallel: the virtual corners of the direction (0 horizontal, otherwise
    // vertical) and the image corners.
    bool estimate_cp_pairs(Geocoordinate<double> const& point, Direction direction,
                           std::vector<Geocoordinate<float>>& virtual_corners,
                           std::vector<Geocoordinate<float>>& image_corners) const;
    // The image corners (0, 0), (width - 1, 0), (width - 1, height - 1), (0, height - 1).
    void obtain_reference_corners(std::vector<Geocoordinate<float>>& corners) const;

    // The anchor point of every side for a point of that direction. False, with
    // the anchors untouched, for a point in the image's span of its direction.
    bool calculate_horizontal_virtual_reference_point(Geocoordinate<double> const& point, Geocoordinate<float>& left,
                                                      Geocoordinate<float>& right, Geocoordinate<float>& top,
                                                      Geocoordinate<float>& bottom) const;
    bool calculate_vertical_virtual_reference_point(Geocoordinate<double> const& point, Geocoordinate<float>& left,
                                                    Geocoordinate<float>& right, Geocoordinate<float>& top,
                                                    Geocoordinate<float>& bottom) const;
    bool calculate_two_direction_virtual_reference_point(Geocoordinate<double> const& horizontal_point,
                                                         Geocoordinate<double> const& vertical_point,
                                                         Geocoordinate<float>& left, Geocoordinate<float>& right,
                                                         Geocoordinate<float>& top,
                                                         Geocoordinate<float>& bottom) const;

    void estimate_vp_position(Geocoordinate<double> const& point, VpPosition& position) const;

    int width;
    int height;

private:
    // Per position, the two image corners a pair of sides passes (-1: none).
    using AnchorTable = std::array<std::array<int, 2>, 9>;

    // The image corner: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    Geocoordinate<float> image_corner(int index) const;
    bool anchors_by_position(AnchorTable const& table, Geocoordinate<double> const& point,
                             Geocoordinate<float>& first, Geocoordinate<float>& second) const;
    bool horizontal_anchors(Geocoordinate<double> const& point, Geocoordinate<float>& top,
                            Geocoordinate<float>& bottom) const;
    bool vertical_anchors(Geocoordinate<double> const& point, Geocoordinate<float>& left,
                          Geocoordinate<float>& right) const;
};

}  // namespace geometric

#endif
