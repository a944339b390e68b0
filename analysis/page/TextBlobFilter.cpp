/*
 * Sorts text blobs into a regular and an irregular list and derives lines and box points from
 * them. For the horizontal direction, blobs touching the page border are removed, and then those
 * whose area is far from a typical one move to the irregular list. For the vertical direction,
 * slim strokes are sought in the regular blobs and, if too few turn up, in the irregular ones as
 * well. The bottom-right search also uses both lists, starting at a regular blob and continuing
 * over irregular ones. Page width and height must be set before the border test.
 */
#include "velmo/analysis/page/TextBlobFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "velmo/analysis/page/TextBlobExaminer.h"

namespace geometric {

namespace {

bool holds(Geobox<int> const& box, Geocoordinate<float> const& p) {
    return static_cast<float>(box.min_x) <= p.x && p.x <= static_cast<float>(box.max_x) &&
           static_cast<float>(box.min_y) <= p.y && p.y <= static_cast<float>(box.max_y);
}

// Runs the examiner over the blobs, appending every line found.
void extract_slim_lines(std::list<TextBlob> const& blobs, TextBlobExaminer& examiner,
                        std::vector<GeolineBasePoints<float>>& lines, std::vector<double>& eccentricities) {
    for (TextBlob const& blob : blobs) {
        GeolineBasePoints<float> line;
        double eccentricity = 0.0;
        if (examiner.extract_line_from_blob(blob, line, eccentricity)) {
            lines.push_back(line);
            eccentricities.push_back(eccentricity);
        }
    }
}

// A copy of points when they are also the output, which is emptied first.
std::vector<Geocoordinate<float>> const& readable(std::vector<Geocoordinate<float>> const& points,
                                                  std::vector<Geocoordinate<float>> const& out,
                                                  std::vector<Geocoordinate<float>>& copy) {
    // The caller owns copy, so the returned reference stays valid after this function ends. This
    // has to be called before out is reassigned.
    if (&points != &out)
        return points;
    copy = points;
    return copy;
}

}  // namespace

bool TextBlobFilter::near_the_border(Geobox<int> const& box) const {
    return box.min_x == 0 || box.max_x == width - 1 || box.min_y == 0 || box.max_y == height - 1;
}

// These blobs are destroyed, not moved to the irregular list, so later searches no longer see
// them.
void TextBlobFilter::filter_by_proximity() {
    regular_blobs.remove_if([this](TextBlob const& blob) { return near_the_border(blob.box); });
}

// A NaN band moves nothing.
void TextBlobFilter::filter_by_area(float low, float high) {
    // The irregular blobs of an earlier call are discarded, so the list holds just what this band
    // rejects.
    irregular_blobs.clear();
    for (auto it = regular_blobs.begin(); it != regular_blobs.end();) {
        // Taken before the splice, which moves the node into the other list; advancing it
        // afterwards would continue there. Both limits are inclusive: with a band of 100 to 400,
        // area 100 stays and 90 moves.
        auto const next = std::next(it);
        float const area = static_cast<float>(it->area);
        if (area < low || area > high)
            irregular_blobs.splice(irregular_blobs.end(), regular_blobs, it);
        it = next;
    }
}

// Areas that define the typical size. Small blobs are left out so that specks do not pull it down,
// yet filter_by_area still tests them. The comparison is made in 64 bits, with no wrap to
// unsigned.
std::vector<unsigned int> TextBlobFilter::reference_areas() const {
    std::vector<unsigned int> areas;
    for (TextBlob const& blob : regular_blobs)
        if (static_cast<long long>(blob.area) > para.minimum_area)
            areas.push_back(blob.area);
    return areas;
}

float TextBlobFilter::obtain_text_area_mean() const {
    std::vector<unsigned int> const areas = reference_areas();
    float sum = 0.0f;
    for (unsigned int area : areas)
        sum += static_cast<float>(area);
    if (areas.empty())
        return std::numeric_limits<float>::quiet_NaN();
    return sum / static_cast<float>(areas.size());
}

int TextBlobFilter::obtain_text_area_median() const {
    std::vector<unsigned int> areas = reference_areas();
    if (areas.empty())
        return 0;
    // For an even count this is the upper of the two middle values: 10, 20, 30, 40 give 30.
    // nth_element places just that element, without a full sort.
    auto const middle = areas.begin() + static_cast<std::ptrdiff_t>(areas.size() / 2);
    std::nth_element(areas.begin(), middle, areas.end());
    return static_cast<int>(*middle);
}

bool TextBlobFilter::select_blob_for_horizontal_vp() {
    filter_by_proximity();
    // Without an area to refer to, the band is NaN, as for the mean.
    float reference = obtain_text_area_mean();
    // The mean is computed even when the median is wanted, because its NaN tells that there are no
    // reference areas. The median's 0 would give a band of 0 to 0 and move every blob with a
    // nonzero area.
    if (para.use_median && !std::isnan(reference))
        reference = static_cast<float>(obtain_text_area_median());
    filter_by_area(reference * para.low_area_ratio, reference * para.high_area_ratio);
    return static_cast<long long>(regular_blobs.size()) > para.minimum_blob_count;
}

// Both vectors must be empty on entry, as the first pass appends and the counts include what is
// already there. They stay parallel, with one eccentricity per line.
TextBlobFilter::SlimBlobOutput TextBlobFilter::select_blob_for_vertical_vp(
    std::vector<GeolineBasePoints<float>>& lines, std::vector<double>& eccentricities) {
    TextBlobExaminer examiner(para.eccentricity, para.angle_tolerance);
    extract_slim_lines(regular_blobs, examiner, lines, eccentricities);
    if (lines.size() >= 3)
        return SLIM_BLOBS_FOUND;
    // The relaxed pass visits the same blobs again, so keeping the first lines would list them
    // twice. As the looser threshold admits weaker strokes, six lines are asked for instead of
    // three.
    lines.clear();
    eccentricities.clear();
    examiner.eccentricity_threshold = para.eccentricity - 0.04;
    extract_slim_lines(regular_blobs, examiner, lines, eccentricities);
    if (lines.size() >= 6)
        return SLIM_BLOBS_FOUND_RELAXED;
    // The irregular blobs face the strict threshold again, and their lines join those of the
    // relaxed pass: four relaxed lines and one more give five, enough for this result.
    examiner.eccentricity_threshold = para.eccentricity;
    extract_slim_lines(irregular_blobs, examiner, lines, eccentricities);
    return lines.size() >= 2 ? SLIM_BLOBS_FOUND_WITH_REMOVED : NO_SLIM_BLOB_LINES;
}

void TextBlobFilter::obtain_regular_text_bottom_centers(std::vector<Geocoordinate<float>>& out) const {
    for (TextBlob const& blob : regular_blobs)
        out.emplace_back(static_cast<float>(blob.box.min_x + blob.box.max_x) * 0.5f,
                         static_cast<float>(blob.box.max_y));
}

// Box edges count as inside. Where boxes overlap, the first in list order wins, and null means
// that no box holds the point.
TextBlob const* TextBlobFilter::first_regular_blob_holding(Geocoordinate<float> const& point) const {
    for (TextBlob const& blob : regular_blobs)
        if (holds(blob.box, point))
            return &blob;
    return nullptr;
}

void TextBlobFilter::obtain_regular_text_bottom_left(std::vector<Geocoordinate<float>> const& points,
                                                     std::vector<Geocoordinate<float>>& out) const {
    std::vector<Geocoordinate<float>> copy;
    std::vector<Geocoordinate<float>> const& source = readable(points, out, copy);
    // Keeps out[i] paired with source[i]; a point outside every regular blob leaves a default
    // coordinate in its place.
    out.assign(source.size(), Geocoordinate<float>());
    for (std::size_t i = 0; i < source.size(); ++i)
        if (TextBlob const* blob = first_regular_blob_holding(source[i]))
            out[i].set(static_cast<float>(blob->box.min_x), static_cast<float>(blob->box.max_y));
}

// trunc(step + 0.5) within 1 ... W, W reaching past every blob: a wider
// window already covers every blob it could reach.
int TextBlobFilter::walk_step(float step) const {
    int reach = std::max(width, 1);
    for (std::list<TextBlob> const* blobs : {&regular_blobs, &irregular_blobs})
        for (TextBlob const& blob : *blobs)
            reach = std::max(reach, blob.box.max_x + 1);
    double const k = static_cast<double>(step) + 0.5;
    // Written as a negation so that NaN also gives 1. A step of at least 1 makes walk_right
    // advance and therefore end, while the upper limit keeps the cast within int. For example, 2.4
    // gives 2 and 2.5 gives 3.
    if (!(k >= 1.0))
        return 1;
    return k > reach ? reach : static_cast<int>(k);
}

// Follows irregular blobs to the right in windows of step pixels, within the rows of the start
// box, until a window meets none. With a start ending at x = 20, step 5 and an irregular box from
// 24 to 40, the windows from 20 to 45 meet it, 45 to 50 does not, and the result is x = 40 with
// that box's bottom.
Geocoordinate<float> TextBlobFilter::walk_right(TextBlob const& start, int step) const {
    Geobox<int> const& b = start.box;
    float largest = 0.0f;
    float largest_bottom = 0.0f;
    int x0 = b.max_x;
    int x1 = x0 + step;
    for (bool overlapped = true; overlapped; x0 = x1, x1 = x0 + step) {
        overlapped = false;
        for (TextBlob const& e : irregular_blobs) {
            if (x0 <= e.box.max_x && x1 >= e.box.min_x && b.min_y <= e.box.max_y && b.max_y >= e.box.min_y) {
                overlapped = true;
                // Keeps the farthest right edge of all windows, since the box met last need not
                // reach farthest.
                if (static_cast<float>(e.box.max_x) > largest) {
                    largest = static_cast<float>(e.box.max_x);
                    largest_bottom = static_cast<float>(e.box.max_y);
                }
            }
        }
    }
    // largest still at 0 means that nothing was met, and the start box's own corner is returned.
    if (largest > 0.1f)
        return Geocoordinate<float>(largest, largest_bottom);
    return Geocoordinate<float>(static_cast<float>(b.max_x), static_cast<float>(b.max_y));
}

void TextBlobFilter::obtain_regular_text_bottom_right(std::vector<Geocoordinate<float>> const& points,
                                                      std::vector<Geocoordinate<float>>& out, float step) const {
    std::vector<Geocoordinate<float>> copy;
    std::vector<Geocoordinate<float>> const& source = readable(points, out, copy);
    out.assign(source.size(), Geocoordinate<float>());
    int const k = walk_step(step);
    for (std::size_t i = 0; i < source.size(); ++i)
        if (TextBlob const* blob = first_regular_blob_holding(source[i]))
            out[i] = walk_right(*blob, k);
}

}  // namespace geometric
