// The flat line-segment functions: records, bad input, page photos, handles
// reused and used on several threads.
#include <velmo/velmo.h>

#include "support/SyntheticPage.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <new>
#include <thread>
#include <vector>

namespace {

// The preset count of -1 cannot be mistaken for a result, so a call that leaves the count
// unwritten shows up in the checks.
struct Lines {
    std::vector<double> values;  // seven per segment
    int count = -1;
    bool null = true;
};

// Copies the records before clean_lines() releases the array, so the returned Lines stays valid on
// its own. After a refusal the array is null, the copy is skipped and clean_lines() gets the null
// pointer.
Lines search(void* handle, GeoImageHeader const& header) {
    Lines lines;
    double* const array = search_for_line_segments(handle, &header, &lines.count);
    lines.null = array == nullptr;
    if (array != nullptr)
        lines.values.assign(array, array + 7 * lines.count);
    clean_lines(array);
    return lines;
}

// The multiplication comes before the integer division, so at most a fraction of a pixel is lost:
// 400 gives 300, and 190 would give 142. The same arguments are meant to describe the same page,
// which the seed selects.
velmo_test::SyntheticPage page_photo(int width, int height, unsigned seed) {
    velmo_test::SyntheticPagePara para;
    para.photo_width = width;
    para.photo_height = height;
    para.page_width = width * 3 / 4;
    para.page_height = height;
    para.seed = seed;
    return velmo_test::make_synthetic_page(para);
}

// Cross product over the length of ab. With a = (0, 0) and b = (10, 0), the point (3, 2) gives 20
// / 10 = 2. The line is taken as endless, so a point beyond a corner can still be at distance 0; a
// and b must differ.
double distance_to_line(double x, double y, velmo_test::Point const& a, velmo_test::Point const& b) {
    double const dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
}

// GoogleTest builds a new fixture for each test, so no handle is carried from one test to the
// next. The destructor also runs when an ASSERT leaves the test early.
class LineSegmentFunctions : public ::testing::Test {
protected:
    void* handle = lsd_create();
    ~LineSegmentFunctions() override { destroy_lsd(handle); }
};

}  // namespace

TEST_F(LineSegmentFunctions, StepEdgeGivesOneRecordInInputPixels) {
    int const width = 120, height = 100;
    std::vector<unsigned char> pixels(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = x < 60 ? 40 : 200;
    // One byte per pixel (fifth field) and no bitonal flag (sixth field) make this a grey image.
    GeoImageHeader const header{width, height, 300, 300, 1, 0, pixels.data()};
    Lines const lines = search(handle, header);
    ASSERT_EQ(lines.count, 1);
    // The seven values are x1, y1, x2, y2, width, p and log_nfa, in that order.
    double const* r = lines.values.data();
    EXPECT_NEAR(r[0], 60.0, 1.5);
    EXPECT_NEAR(r[2], 60.0, 1.5);
    EXPECT_GT(std::fabs(r[3] - r[1]), 90.0);
    EXPECT_GE(r[4], 1.0);
    // This divides the merge precision 7 / 180 by the p of the record; a whole logarithm means
    // that p was only ever halved.
    double const halvings = std::log2(7.0 / 180.0 / r[5]);
    EXPECT_NEAR(halvings, std::round(halvings), 1e-9);
    EXPECT_GT(r[6], 0.0);
}

TEST_F(LineSegmentFunctions, NoSegmentGivesANonNullEmptyArray) {
    std::vector<unsigned char> pixels(50 * 40, 200);
    GeoImageHeader const header{50, 40, 300, 300, 1, 0, pixels.data()};
    int count = -1;
    // An empty result is a non-null array with count 0, while a refusal is a null pointer with
    // count 0. Callers can tell the two apart only by the pointer, and the empty array still has
    // to be released.
    double* const array = search_for_line_segments(handle, &header, &count);
    EXPECT_NE(array, nullptr);
    EXPECT_EQ(count, 0);
    clean_lines(array);
    // Both release functions must accept null, so callers can clean up without a check.
    clean_lines(nullptr);
    destroy_lsd(nullptr);
}

TEST_F(LineSegmentFunctions, RefusesWhatItCannotRead) {
    // A bitonal or colour buffer is shorter than width x height grey bytes
    // or not grey at all: the detector must not read it.
    std::vector<unsigned char> small(4 * 40, 0);
    // The buffer has 160 bytes, while 40 x 40 grey pixels take 1600: reading it as grey would run
    // past its end.
    struct Case {
        GeoImageHeader header;
        char const* what;
    } const cases[] = {
        {{40, 40, 300, 300, 1, 1, small.data()}, "bitonal"},
        {{40, 40, 300, 300, 3, 0, small.data()}, "colour"},
        {{40, 40, 300, 300, 4, 0, small.data()}, "four bytes"},
        {{40, 40, 300, 300, 1, 0, nullptr}, "no pixels"},
        {{0, 40, 300, 300, 1, 0, small.data()}, "no columns"},
        {{40, -3, 300, 300, 1, 0, small.data()}, "negative rows"},
    };
    for (Case const& c : cases) {
        Lines const lines = search(handle, c.header);
        EXPECT_TRUE(lines.null) << c.what;
        EXPECT_EQ(lines.count, 0) << c.what;
    }
    // The header is valid, so in each call below the null argument alone is the reason for the
    // refusal.
    GeoImageHeader const grey{2, 2, 300, 300, 1, 0, small.data()};
    int count = -1;
    EXPECT_EQ(search_for_line_segments(nullptr, &grey, &count), nullptr);
    EXPECT_EQ(count, 0);
    // Reset because the call before has already written 0.
    count = -1;
    EXPECT_EQ(search_for_line_segments(handle, nullptr, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(search_for_line_segments(handle, &grey, nullptr), nullptr);
}

TEST_F(LineSegmentFunctions, ImageTooLargeToHoldIsRefusedBeforeReading) {
    // A single byte backs both headers, so the size must be refused before any pixel is read.
    // INT_MAX x 2 already exceeds the range of int. Nor may a failed allocation leave the function
    // as an exception.
    unsigned char pixel = 0;
    for (GeoImageHeader const& header : {GeoImageHeader{INT_MAX, INT_MAX, 300, 300, 1, 0, &pixel},
                                         GeoImageHeader{INT_MAX, 2, 300, 300, 1, 0, &pixel}}) {
        int count = -1;
        EXPECT_NO_THROW(EXPECT_EQ(search_for_line_segments(handle, &header, &count), nullptr));
        EXPECT_EQ(count, 0);
    }
}

TEST_F(LineSegmentFunctions, PageEdgesComeOutAsLongSegments) {
    velmo_test::SyntheticPage const page = page_photo(400, 300, 3);
    Lines const lines = search(handle, velmo_test::header_of(page.photo));
    ASSERT_GT(lines.count, 0);
    for (int side = 0; side < 4; ++side) {
        velmo_test::Point const& a = page.corners[side];
        // The modulo closes the outline: side 3 runs from corner 3 back to corner 0.
        velmo_test::Point const& b = page.corners[(side + 1) % 4];
        double const side_length = std::hypot(b.x - a.x, b.y - a.y);
        double longest = 0.0;
        for (int i = 0; i < lines.count; ++i) {
            double const* r = &lines.values[7 * i];
            // Both ends must lie near the side's line; a segment that merely crosses the side
            // could have one end there. The longest single segment counts, so a side broken into
            // two halves does not reach 0.9.
            if (distance_to_line(r[0], r[1], a, b) <= 2.0 && distance_to_line(r[2], r[3], a, b) <= 2.0)
                longest = std::fmax(longest, std::hypot(r[2] - r[0], r[3] - r[1]));
        }
        EXPECT_GT(longest, 0.9 * side_length) << "side " << side;
    }
}

TEST_F(LineSegmentFunctions, OneHandleOnSeveralImagesEqualsFreshHandles) {
    std::vector<velmo_test::SyntheticPage> pages;
    for (unsigned seed = 1; seed <= 3; ++seed)
        pages.push_back(page_photo(160 + 20 * seed, 120 + 10 * seed, seed));
    for (velmo_test::SyntheticPage const& page : pages) {
        Lines const reused = search(handle, velmo_test::header_of(page.photo));
        void* const fresh_handle = lsd_create();
        Lines const fresh = search(fresh_handle, velmo_test::header_of(page.photo));
        destroy_lsd(fresh_handle);
        // Two empty results would also be equal, so at least one segment is required.
        EXPECT_GT(reused.count, 0);
        EXPECT_EQ(reused.count, fresh.count);
        EXPECT_EQ(reused.values, fresh.values);
    }
}

TEST_F(LineSegmentFunctions, HandlesOnTwoThreadsGiveTheSequentialResults) {
    velmo_test::SyntheticPage const first = page_photo(200, 150, 5);
    velmo_test::SyntheticPage const second = page_photo(180, 160, 6);
    Lines const first_alone = search(handle, velmo_test::header_of(first.photo));
    Lines const second_alone = search(handle, velmo_test::header_of(second.photo));
    Lines first_threaded, second_threaded;
    // Each thread has its own handle and writes its own Lines, so the threads share no handle or
    // result object.
    void* const other = lsd_create();
    std::thread a([&] { first_threaded = search(handle, velmo_test::header_of(first.photo)); });
    std::thread b([&] { second_threaded = search(other, velmo_test::header_of(second.photo)); });
    // Both joins must come before the results are read and before the second handle is destroyed.
    a.join();
    b.join();
    destroy_lsd(other);
    EXPECT_EQ(first_threaded.values, first_alone.values);
    EXPECT_EQ(second_threaded.values, second_alone.values);
}
