/*
 * Runs the same correction and segment search first one after another and then on four threads,
 * and requires equal results. The test prepares one Work per pixel format, duplicates the set, and
 * runs the first copy alone as the reference. Each thread then handles one element of the second
 * copy, with its own output buffer and its own handle. Results are compared only after all threads
 * have joined.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/velmo.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "support/SyntheticPage.h"
#include "support/TestImages.h"

using geometric::Geoimage;
using velmo_test::header_of;

namespace {

// What one worker does: correct its page into its own buffer, and detect the
// segments of the grey photo with a handle of its own.
struct Work {
    GeoImageHeader source{};
    ControlPointCorners corners{};
    GeoImageHeader destination{};
    std::vector<unsigned char> corrected;
    std::vector<double> segments;
    // Starts at 1, which is neither the 0 of a success nor the -1 of a refusal, so a worker that
    // never ran shows up.
    int correction_result = 1;
};

void run(Work& work, GeoImageHeader const& grey) {
    std::fill(work.corrected.begin(), work.corrected.end(), 0);
    work.correction_result = perform_projective_correction(&work.corners, &work.source, &work.destination);
    void* const handle = lsd_create();
    int count = 0;
    double* const lines = search_for_line_segments(handle, &grey, &count);
    // Each segment takes 7 doubles, so 3 segments give 21 values. They are copied before the array
    // is released, and the array is released before its handle.
    work.segments.assign(lines, lines + 7 * count);
    clean_lines(lines);
    destroy_lsd(handle);
}

}  // namespace

// Handles and corrections on several threads at once give the sequential
// results (and, under ThreadSanitizer, share no unsynchronised state).
TEST(FlatFunctionsOnThreads, GiveTheSequentialResults) {
    velmo_test::PixelFormat const formats[] = {velmo_test::PixelFormat::grey, velmo_test::PixelFormat::colour,
                                               velmo_test::PixelFormat::bgra, velmo_test::PixelFormat::bitonal};
    std::vector<velmo_test::SyntheticPage> pages;
    std::vector<Geoimage> greys;
    for (int i = 0; i < 4; ++i) {
        velmo_test::SyntheticPagePara para;
        para.photo_width = 160 + 10 * i;
        para.photo_height = 200;
        para.page_width = 110;
        para.page_height = 150;
        para.format = formats[i];
        para.seed = 3u + static_cast<unsigned>(i);
        pages.push_back(velmo_test::make_synthetic_page(para));
        // The same parameters and seed in grey, since the segment search is run on a grey photo
        // whatever format the correction gets.
        para.format = velmo_test::PixelFormat::grey;
        greys.push_back(velmo_test::make_synthetic_page(para).photo);
    }
    std::vector<Work> alone(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Work& w = alone[i];
        w.source = header_of(pages[i].photo);
        for (int k = 0; k < 4; ++k) {
            w.corners.x[k] = static_cast<int>(pages[i].corners[k].x);
            w.corners.y[k] = static_cast<int>(pages[i].corners[k].y);
        }
        int width = 0, height = 0;
        ASSERT_EQ(obtain_output_image_dimension(&w.corners, &width, &height), 0);
        // Takes the format and the other fields from the source, then the computed size. Its data
        // still points at the photo's rows until it is replaced further down, so nothing may run
        // on it yet.
        w.destination = w.source;
        w.destination.width = width;
        w.destination.height = height;
        w.corrected.assign(static_cast<std::size_t>(Geoimage::buffer_size_of(pages[i].photo.obtain_type(), width,
                                                                             height)),
                           0);
    }
    // Copied before the data pointers are set: a header copied later would point into the other
    // set's buffer, and the threads would write over the reference.
    std::vector<Work> threaded = alone;
    for (std::size_t i = 0; i < alone.size(); ++i) {
        alone[i].destination.data = alone[i].corrected.data();
        threaded[i].destination.data = threaded[i].corrected.data();
        run(alone[i], header_of(greys[i]));
        // Checked before any thread exists, because leaving the test with unjoined threads would
        // end the program.
        ASSERT_EQ(alone[i].correction_result, 0);
    }
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < threaded.size(); ++i)
        workers.emplace_back([&, i] { run(threaded[i], header_of(greys[i])); });
    for (std::thread& t : workers)
        t.join();
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(threaded[i].correction_result, 0) << i;
        EXPECT_EQ(threaded[i].corrected, alone[i].corrected) << i;
        EXPECT_EQ(threaded[i].segments, alone[i].segments) << i;
        // Two empty lists would be equal as well, so the reference must have found segments.
        EXPECT_FALSE(alone[i].segments.empty()) << i;
    }
}
