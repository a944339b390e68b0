/*
 * Runs five corner search methods over synthetic page photos whose true corners are known, and
 * once over a page that cannot be told from its desk. Each photo is rendered on first use and then
 * shared by the methods run in the same process.
 */
#include <velmo/boundary/estimation/ProjectiveRegistration.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/CornerSearch.h"
#include "support/PageScenes.h"

using velmo_test::Desk;
using velmo_test::PageScene;

namespace {

// A few small page photos; the full sweep over 1 to 12 megapixels is the
// benchmarks' corner_sweep.
PageScene const kPages[] = {{Desk::dark, 12.0, 600, 800, 1},
                            {Desk::textured, -17.0, 600, 800, 2},
                            {Desk::textured, 0.0, 1200, 1600, 3}};

// The seed alone is the key, so two scenes with the same seed would share the first one's photo;
// every scene needs a seed of its own. The returned reference stays valid as pages are added,
// because a std::map does not move its elements.
velmo_test::SyntheticPage const& page_of(PageScene const& scene) {
    static std::map<unsigned, velmo_test::SyntheticPage> pages;
    auto it = pages.find(scene.seed);
    if (it == pages.end())
        it = pages.emplace(scene.seed, velmo_test::make_synthetic_page(velmo_test::scene_para(scene))).first;
    return it->second;
}

std::string scene_name(PageScene const& scene) {
    return velmo_test::desk_name(scene.desk) + " desk, " + std::to_string(static_cast<int>(scene.tilt)) +
           " degrees, " + std::to_string(scene.photo_width) + " x " + std::to_string(scene.photo_height);
}

}  // namespace

class CornerSearchOnPages : public ::testing::TestWithParam<int> {};

// Every corner within 1 % of the page diagonal.
TEST_P(CornerSearchOnPages, FindsThePageCorners) {
    // The checks do not stop the loop, so one failing page still lets the others report. A page
    // diagonal of 800 pixels allows an error of 8.
    for (PageScene const& scene : kPages) {
        velmo_test::SyntheticPage const& page = page_of(scene);
        velmo_test::CornerSearchResult const found =
            velmo_test::search_corners(*velmo_test::corner_search(GetParam()), page.photo);
        EXPECT_EQ(found.code, geometric::TWO_VANISHING_POINTS) << scene_name(scene);
        EXPECT_LE(velmo_test::largest_corner_error(found.corners, page.corners),
                  0.01 * velmo_test::page_diagonal(page.corners))
            << scene_name(scene);
    }
}

TEST_P(CornerSearchOnPages, ABlankSheetOnAWhiteDeskCannotBeSeen) {
    // Seed 4 is not used in kPages; reusing one of those would fetch a printed page from the
    // cache.
    PageScene blank{Desk::white, 10.0, 600, 800, 4};
    blank.printed = false;
    velmo_test::CornerSearchResult const found =
        velmo_test::search_corners(*velmo_test::corner_search(GetParam()), page_of(blank).photo);
    EXPECT_EQ(found.code, geometric::REGISTRATION_FAILED);
}

INSTANTIATE_TEST_SUITE_P(Methods, CornerSearchOnPages, ::testing::Values(1, 2, 3, 4, 5),
                         [](::testing::TestParamInfo<int> const& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, hence method_1 to method_5.
                             return "method_" + std::to_string(info.param);
                         });
