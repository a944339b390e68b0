/*
 * Searches for the model that most data agree with, by fitting small subsets and counting votes.
 * Each try takes a supplied pair or a random subset, skips it if it is invalid or already seen,
 * and otherwise has the estimator fit and judge it. A better model can change the number of tries
 * still allowed. The final parameters come from a refit on the winner's inliers, and the result is
 * the winning share of votes.
 */
#include "velmo/analysis/vpoint/RANSAC.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "analysis/vpoint/DrawRecordSet.h"
#include "analysis/vpoint/RansacTries.h"
#include "velmo/analysis/vpoint/RansacRandomGenerator.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

// One try's choice of k data: pair tries take the handed-in pair, the others
// draw from the generator by walking over the data not chosen yet.
class SubsetDraw {
public:
    SubsetDraw(std::size_t n, unsigned int k) : chosen_(n, 0), drawn_(k, 0), record_(k, 0) {}

    // False for a draw without a model: an index outside the data or one taken twice.
    bool take_pair(std::pair<int, int> const& pair) {
        std::size_t const n = chosen_.size();
        for (std::size_t j = 0; j < drawn_.size(); ++j) {
            // Positions after the first all take pair.second, so a subset size above 2 repeats an
            // index and the draw is refused.
            int const index = j == 0 ? pair.first : pair.second;
            if (index < 0 || static_cast<std::size_t>(index) >= n)
                return false;
            drawn_[j] = static_cast<std::size_t>(index);
        }
        return is_free_of_repeats();
    }

    bool take_random(RansacRandomGenerator& generator) {
        std::size_t const n = chosen_.size();
        for (std::size_t j = 0; j < drawn_.size(); ++j) {
            int const r = generator.next();
            // r counts among the elements not yet chosen. With n = 5 and element 2 taken, r = 3
            // walks over 0, 1, 3, 4 and picks 4. If r exceeds what is left, the last element
            // stands in, and should it already be taken the draw is rejected as a repeat.
            std::size_t element = n - 1;
            long long count = -1;
            for (std::size_t e = 0; e < n; ++e) {
                if (chosen_[e] == 0 && ++count == r) {
                    element = e;
                    break;
                }
            }
            chosen_[element] = 1;
            drawn_[j] = element;
        }
        // Clearing just the drawn marks makes the buffer ready for the next try without touching
        // all n entries.
        for (std::size_t element : drawn_)
            chosen_[element] = 0;
        return is_free_of_repeats();
    }

    // The ascending 1-based indices of the draw.
    std::vector<unsigned int> const& record() const { return record_; }
    std::vector<std::size_t> const& drawn() const { return drawn_; }

private:
    bool is_free_of_repeats() {
        for (std::size_t j = 0; j < drawn_.size(); ++j)
            record_[j] = static_cast<unsigned int>(drawn_[j] + 1);
        // Sorting makes draws equal whatever their order, as the record set needs, and puts
        // repeated indices next to each other.
        std::sort(record_.begin(), record_.end());
        return std::adjacent_find(record_.begin(), record_.end()) == record_.end();
    }

    std::vector<unsigned char> chosen_;
    std::vector<std::size_t> drawn_;
    std::vector<unsigned int> record_;
};

}  // namespace

template <class T, class S>
unsigned int RANSAC<T, S>::choose(unsigned int n, unsigned int m) {
    return count_subsets(n, m);
}

template <class T, class S>
double RANSAC<T, S>::compute(std::vector<S>& parameters, ParameterEstimator<T, S>* estimator, std::vector<T>& data,
                             double probability, std::vector<int>& inliers, bool use_pairs,
                             std::vector<std::pair<int, int>> const& pairs) {
    if (estimator == nullptr)
        throw Geometricexception("RANSAC needs an estimator");
    inliers.clear();
    std::size_t const n = data.size();
    unsigned int const k = estimator->numForEstimate();
    // The negated form also refuses a NaN probability. On this path inliers is already empty but
    // parameters is not yet cleared.
    if (n == 0 || n < k || !(probability > 0.0 && probability < 1.0))
        return 0.0;

    double const log_failure = std::log(1.0 - probability);
    unsigned int const all_tries = choose(static_cast<unsigned int>(n), k);
    unsigned int tries = all_tries;
    parameters.clear();
    RansacRandomGenerator generator(0, static_cast<int>(n - 1), 0);
    bool pairs_used_up = false;

    SubsetDraw draw(n, k);
    DrawRecordSet records(k);
    std::vector<T*> points;
    points.reserve(std::max<std::size_t>(k, n));
    std::vector<S> candidate;
    std::vector<int> votes_list;
    std::vector<int> best_list;
    votes_list.reserve(n);
    best_list.reserve(n);
    std::int64_t best_votes = 0;

    for (unsigned int i = 0; i < tries; ++i) {
        bool const pair_try = use_pairs && i < pairs.size();
        if (use_pairs && !pair_try)
            pairs_used_up = true;
        bool const usable = pair_try ? draw.take_pair(pairs[i]) : draw.take_random(generator);
        // A skipped draw still uses up a try, since the loop counter advances. The order of the
        // tests keeps unusable draws out of the records.
        if (!usable || !records.insert(draw.record()))
            continue;
        points.clear();
        for (std::size_t element : draw.drawn())
            points.push_back(&data[element]);
        estimator->estimate(points, candidate);
        if (candidate.empty())
            continue;

        votes_list.clear();
        std::int64_t votes = 0;
        std::int64_t const total = static_cast<std::int64_t>(n);
        // Counting stops once the data left cannot even bring a tie. With 10 data, a best of 6 and
        // 1 vote at m = 6, four more votes would reach only 5. A candidate cut short has fewer
        // votes than the best and so cannot replace it.
        for (std::int64_t m = 0; m < total && best_votes - votes < total - m + 1; ++m) {
            if (estimator->agree(candidate, data[static_cast<std::size_t>(m)])) {
                votes_list.push_back(static_cast<int>(m));
                ++votes;
            }
        }
        // On a tie the earlier model stays. The swap hands the old list back as a buffer, which is
        // cleared before the next count.
        if (votes > best_votes) {
            best_votes = votes;
            best_list.swap(votes_list);
            if (votes == total)
                break;
            tries = adaptive_tries(log_failure, static_cast<std::size_t>(votes), n, k,
                                   pairs_used_up ? pairs.size() : 0, all_tries);
        }
    }

    // The refit uses all inliers of the best model instead of its small subset. The votes are not
    // counted again afterwards, so inliers and the returned share describe the model before the
    // refit. Without a vote parameters stays empty.
    if (best_votes > 0) {
        inliers.assign(best_list.begin(), best_list.end());
        points.clear();
        for (int index : best_list)
            points.push_back(&data[static_cast<std::size_t>(index)]);
        estimator->leastSquaresEstimate(points, parameters);
    }
    return static_cast<double>(best_votes) / static_cast<double>(n);
}

// The member definitions are in a .cpp, so another data type needs its own instantiation here to
// link.
template class RANSAC<Geocoordinate<double>, double>;

}  // namespace geometric
