/*
 * Ranks blobs as page candidates in three passes, by box area, then height, then width. Each pass
 * runs through pick, which finds the two largest blobs not yet used and decides whether and where
 * they enter the list. The height and width passes share one list, so the width pass sees the
 * height picks at its front. Only that list is then graded for thin, elongated blobs, and it is
 * appended after the area picks.
 */
#include "boundary/estimation/BlobSelector.h"

#include "imaging/detail/Truncation.h"
#include "velmo/analysis/page/TextBlobExaminer.h"

namespace geometric_test {

using geometric::Geobox;
using geometric::Geocoordinate;

namespace {

// The size share as a whole number of pixels, formed in single precision.
std::int64_t share_threshold(float product) {
    return geometric::detail::truncate_saturating<std::int64_t>(static_cast<double>(product));
}

}  // namespace

BlobSelector::BlobSelector(std::vector<std::vector<Geocoordinate<int>>> const& contours,
                           std::vector<Geobox<int>> const& boxes, int width, int height, float share,
                           float thinness)
    : contours_(contours), boxes_(boxes), width_(width), height_(height), share_(share), thinness_(thinness) {}

std::vector<BlobSelector::SelectedBlob> BlobSelector::select() const {
    float const w = static_cast<float>(width_);
    float const h = static_cast<float>(height_);
    std::vector<char> used(boxes_.size(), 0);
    std::vector<SelectedBlob> by_area;
    pick(Measure::area, share_threshold(w * share_ * h), used, by_area);
    // Marked after the pass, so that the later passes cannot list the same blob again.
    for (SelectedBlob const& e : by_area)
        used[e.blob_index] = 1;
    std::vector<SelectedBlob> by_extent;
    pick(Measure::height, share_threshold(h * share_), used, by_extent);
    for (SelectedBlob const& e : by_extent)
        used[e.blob_index] = 1;
    pick(Measure::width, share_threshold(w * share_), used, by_extent);
    // Area picks are not graded and keep the usability of 1 that entry gives them.
    for (SelectedBlob& e : by_extent)
        e.usability = usability(e.blob_index);
    by_area.insert(by_area.end(), by_extent.begin(), by_extent.end());
    return by_area;
}

int BlobSelector::border_count(Geobox<int> const& box) const {
    // Both ends cover six pixel positions: in an image 100 wide, min_x from 0 to 5 and max_x from
    // 94 to 99 count.
    return (box.min_x <= 5) + (box.min_y <= 5) + (box.max_x >= width_ - 6) + (box.max_y >= height_ - 6);
}

int BlobSelector::usability(int blob) const {
    geometric::TextBlobExaminer::TextBlobFeature feature;
    geometric::TextBlobExaminer::get_features_from_blob(contours_[blob], feature);
    double const e = geometric::TextBlobExaminer::get_blob_eccentricity(feature);
    // Negated so that a NaN eccentricity counts as not elongated.
    if (!(e >= 0.99))
        return 1;
    Geobox<int> const& box = boxes_[blob];
    std::int64_t const h = static_cast<std::int64_t>(box.max_y) - box.min_y + 1;
    std::int64_t const w = static_cast<std::int64_t>(box.max_x) - box.min_x + 1;
    // The shorter side is compared with the image size in the same direction. With a thinness of
    // 0.1 and an image 1000 wide, an elongated upright blob 40 wide gives 0.04 and usability 0;
    // one 150 wide gives 0.15 and usability 2. Exact equality gives 1.
    float const thickness = h > w ? static_cast<float>(static_cast<double>(w) / width_)
                                  : static_cast<float>(static_cast<double>(h) / height_);
    if (thickness < thinness_)
        return 0;
    return thickness > thinness_ ? 2 : 1;
}

std::int64_t BlobSelector::measure_of(Measure measure, int blob) const {
    Geobox<int> const& box = boxes_[blob];
    std::int64_t const w = static_cast<std::int64_t>(box.max_x) - box.min_x + 1;
    std::int64_t const h = static_cast<std::int64_t>(box.max_y) - box.min_y + 1;
    switch (measure) {
        case Measure::area:
            // Without the check for an empty box, two negative extents would multiply to a
            // positive area.
            return box.is_empty() ? 0 : w * h;
        case Measure::height:
            return h;
        case Measure::width:
            break;
    }
    return w;
}

BlobSelector::SelectedBlob BlobSelector::entry(int blob, std::int64_t m, std::int64_t threshold) const {
    return SelectedBlob{blob, border_count(boxes_[blob]) >= 2, 1, m < threshold};
}

void BlobSelector::pick(Measure measure, std::int64_t threshold, std::vector<char> const& used,
                        std::vector<SelectedBlob>& list) const {
    int best = -1;
    int second = -1;
    std::int64_t best_m = 0;
    // Starting at -1 lets a blob with measure 0 still become second. On ties the earlier blob
    // stays best: measures 50, 80, 80 make the second blob best and the third one second.
    std::int64_t second_m = -1;
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        if (used[i])
            continue;
        std::int64_t const m = measure_of(measure, i);
        if (best < 0) {
            best = i;
            best_m = m;
        } else if (m > best_m) {
            second = best;
            second_m = best_m;
            best = i;
            best_m = m;
        } else if (m > second_m) {
            second = i;
            second_m = m;
        }
    }
    // Every blob already taken: this pass adds nothing.
    if (best < 0)
        return;
    // Entering the list takes more than half the threshold, while the small flag refers to the
    // whole of it. For a threshold of 200000, a blob of 150000 is listed but marked small, and one
    // of exactly 100000 is left out.
    double const half = 0.5 * static_cast<double>(threshold);
    SelectedBlob const first = entry(best, best_m, threshold);
    if (static_cast<double>(best_m) > half)
        list.push_back(first);
    // A small best blob ends the pass, as the second is no larger, unless it runs along two
    // borders; then an inner page may still be behind it.
    if ((first.small && !first.touches_two_borders) || second < 0)
        return;
    SelectedBlob const next = entry(second, second_m, threshold);
    // An inner page goes before a blob that runs along two image borders.
    if (!list.empty() && list.front().touches_two_borders && !next.touches_two_borders && !next.small)
        list.insert(list.begin(), next);
    else if (static_cast<double>(second_m) > half)
        list.push_back(next);
    // This also runs after an insertion at the front, so the blob dropped is the last in the list,
    // not necessarily the one just added.
    if (list.size() >= 2 && boxes_[list.front().blob_index].contain(boxes_[list.back().blob_index]))
        list.pop_back();
}

}  // namespace geometric_test
