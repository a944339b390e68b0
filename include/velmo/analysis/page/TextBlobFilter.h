#ifndef VELMO_ANALYSIS_PAGE_TEXTBLOBFILTER_H
#define VELMO_ANALYSIS_PAGE_TEXTBLOBFILTER_H

#include <list>
#include <vector>

#include "velmo/analysis/page/TestBlobFilterPara.h"
#include "velmo/export.h"
#include "velmo/imaging/components/TextBlob.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"

namespace geometric {

// The text blobs of a page analysis: the regular list holds the blobs kept
// as text, the irregular list those the area filter removed. Blobs stay in
// component order; nothing here sorts them.
class VELMO_API TextBlobFilter {
public:
    // Which pass of the slim-blob search found its lines.
    enum SlimBlobOutput {
        NO_SLIM_BLOB_LINES = 0,
        SLIM_BLOBS_FOUND = 1,
        SLIM_BLOBS_FOUND_RELAXED = 2,
        SLIM_BLOBS_FOUND_WITH_REMOVED = 3,
    };

    // Width and height 0 until an analysis sets its page's.
    TextBlobFilter() = default;

    // Drops the regular blobs that touch the page border, moves those whose
    // area lies outside the band around the reference area (mean or median)
    // to the irregular list, and reports whether more than the minimum
    // count remain. Without an area above the minimum area nothing moves
    // (the irregular list is still emptied first).
    bool select_blob_for_horizontal_vp();
    // Lines through slim near-vertical blobs, appended with their
    // eccentricities: at least 3 from the regular blobs (1), else at least 6
    // with a lowered eccentricity (2), else at least 2 with those of the
    // irregular blobs added (3); 0 when even that fails (the vectors keep
    // what was found).
    SlimBlobOutput select_blob_for_vertical_vp(std::vector<GeolineBasePoints<float>>& lines,
                                               std::vector<double>& eccentricities);

    // The mean of the regular areas above the minimum area, in single
    // precision; NaN when there is none.
    float obtain_text_area_mean() const;
    // The element at position n / 2 of those areas in order (the upper
    // middle for an even count); 0 when there is none.
    int obtain_text_area_median() const;

    // Appends ((min x + max x) / 2, max y) of every regular blob.
    void obtain_regular_text_bottom_centers(std::vector<Geocoordinate<float>>& out) const;
    // One entry per point: (min x, max y) of the first regular blob whose
    // box holds the point, (0, 0) for a point in none. points may be out.
    void obtain_regular_text_bottom_left(std::vector<Geocoordinate<float>> const& points,
                                         std::vector<Geocoordinate<float>>& out) const;
    // One entry per point: from the first regular blob B whose box holds the
    // point, a walk to the right in windows of k = trunc(step + 0.5) columns
    // over B's rows while irregular blobs overlap the window; the overlapping
    // blob reaching furthest right gives (its max x, its max y), else B gives
    // (max x, max y); (0, 0) for a point in no blob. The walk always
    // advances: a step below 0.5 (or NaN) walks by 1, and a step wider than
    // the page by the page's width, which reaches as far. points may be out.
    void obtain_regular_text_bottom_right(std::vector<Geocoordinate<float>> const& points,
                                          std::vector<Geocoordinate<float>>& out, float step) const;

    TestBlobFilterPara para;
    std::list<TextBlob> regular_blobs;
    std::list<TextBlob> irregular_blobs;
    int width = 0;
    int height = 0;

private:
    void filter_by_proximity();
    void filter_by_area(float low, float high);
    bool near_the_border(Geobox<int> const& box) const;

    // The areas that enter the reference area, in list order.
    std::vector<unsigned int> reference_areas() const;
    TextBlob const* first_regular_blob_holding(Geocoordinate<float> const& point) const;
    int walk_step(float step) const;
    Geocoordinate<float> walk_right(TextBlob const& start, int step) const;
};

}  // namespace geometric

#endif
