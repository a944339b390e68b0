// The library's image operations next to their OpenCV counterparts, on the
// same synthetic page photos, OpenCV on one thread as the library runs.
//
//   velmo_opencv_peers [--filter TEXT] [--seconds S]
//
// prints one table: median milliseconds of each, their ratio (library over
// OpenCV, lower is better) and a check that both did comparable work.
#include <velmo/imaging/binarization/OtsuBinarization.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>
#include <velmo/imaging/pixelops/AverageFiltering.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>
#include <velmo/imaging/pixelops/Color2gray.h>
#include <velmo/imaging/pixelops/GeoMorphological.h>
#include <velmo/imaging/pixelops/ImageIntegerDownSampling.h>
#include <velmo/velmo.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "peers/PeerTable.h"
#include "support/SyntheticPage.h"

namespace {

using geometric::Geoimage;
using velmo_peers::PeerRow;
using velmo_peers::PeerTable;
using velmo_test::PixelFormat;

// Image types other than COLOR and BGRA fall to the one-byte default. A bitonal page packs its
// pixels into bits, so it has to go through mask_of() before OpenCV can read it; cv_type() does
// not tell it from a grey one.
int cv_type(Geoimage const& image) {
    switch (image.obtain_type()) {
    case Geoimage::COLOR:
        return CV_8UC3;
    case Geoimage::BGRA:
        return CV_8UC4;
    default:
        return CV_8UC1;
    }
}

// OpenCV's view of a byte image's rows (no copy).
cv::Mat view(Geoimage const& image) {
    // cv::Mat takes rows before columns, hence height first. No step is passed, so OpenCV assumes
    // rows that follow each other without padding. The Mat does not own the bytes: the image has
    // to outlive it, and since the const is cast away, writing through the view would change the
    // image.
    return cv::Mat(image.Height(), image.Width(), cv_type(image), const_cast<unsigned char*>(image.begin()));
}

// The text is both the table's page column and the key, or part of it, under which page() and
// text_page() keep their pages. Two different sizes must therefore never give the same text.
std::string size_of(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }
std::string size_of(Geoimage const& image) { return size_of(image.Width(), image.Height()); }

// The values travel as doubles through the variable arguments, so a format needs %f-style
// conversions even for counts; %d would be undefined. Arguments the format does not use are
// ignored, and text beyond 159 characters is cut off.
std::string text(char const* format, double a, double b = 0.0, double c = 0.0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// "mean abs. difference ..., max ..., differing ...%" between two byte images of one layout.
std::string difference(cv::Mat const& a, cv::Mat const& b) {
    cv::Mat d;
    // minMaxLoc and countNonZero accept one channel, so reshape(1) lays the channels out as
    // columns: a colour image of 10 x 4 pixels is compared as 30 x 4 bytes. absdiff raises an
    // error if the two sizes or types differ.
    cv::absdiff(a.reshape(1), b.reshape(1), d);
    double max = 0.0;
    cv::minMaxLoc(d, nullptr, &max);
    // The share counts bytes, not pixels. Four colour pixels have 12 bytes; if 3 of them differ,
    // the result is 25 %, whether they lie in one pixel or in three.
    double const differing = 100.0 * cv::countNonZero(d) / static_cast<double>(d.total());
    return text("mean abs. difference %.3f, max %.0f, differing %.2f%%", cv::mean(d)[0], max, differing);
}

// Pages are made once per size and format: the photo of a page that fills
// three quarters of it, in a moderate perspective.
velmo_test::SyntheticPage const& page(int width, int height, PixelFormat format = PixelFormat::grey) {
    // The rows keep references to these photos and use them long after the add_ function has
    // returned. The static map keeps the pages until the program ends, and adding a page does not
    // move the earlier ones.
    static std::map<std::string, std::unique_ptr<velmo_test::SyntheticPage>> pages;
    std::string const key = size_of(width, height) + "/" + std::to_string(static_cast<int>(format));
    std::unique_ptr<velmo_test::SyntheticPage>& slot = pages[key];
    if (!slot) {
        // The whole grey page is copied first and then its photo alone is replaced, so the corners
        // stay with the converted photo. Asking for PixelFormat::grey takes the same path.
        velmo_test::SyntheticPage grey = velmo_test::make_page_photo(width, height);
        slot.reset(new velmo_test::SyntheticPage(grey));
        slot->photo = velmo_test::convert_grey(grey.photo, format);
    }
    return *slot;
}

// Correction of the photo by its true corners into the page, both bilinear;
// OpenCV takes the map from the output rectangle (u = i / width) onto the
// corners, as the library's square-to-quadrilateral mapping does.
void add_correction(PeerTable& table, int width, int height, PixelFormat format) {
    velmo_test::SyntheticPage const& p = page(width, height, format);
    Geoimage const& photo = p.photo;
    // The lambdas run after this function has returned, and std::function needs copyable captures.
    // Shared pointers meet both needs and let the check read what the timed calls wrote.
    auto corners = std::make_shared<ControlPointCorners>();
    for (int k = 0; k < 4; ++k) {
        // The true corners are rounded to whole pixels once, and the quadrilateral for OpenCV is
        // built from these rounded values, so rounding adds no difference between the two results.
        corners->x[k] = static_cast<int>(std::lround(p.corners[k].x));
        corners->y[k] = static_cast<int>(std::lround(p.corners[k].y));
    }
    int w = 0, h = 0;
    obtain_output_image_dimension(corners.get(), &w, &h);
    int const channels = format == PixelFormat::colour ? 3 : 1;
    // Both outputs get their final size here. warpPerspective keeps a destination that already has
    // the right size and type, so its allocation stays out of the timing.
    auto ours = std::make_shared<Geoimage>(h, w, photo.obtain_type());
    auto theirs = std::make_shared<cv::Mat>(h, w, cv_type(photo));
    // The points start at the top left and go right, down and back left. They must be in the same
    // order as the photo's corners, because getPerspectiveTransform pairs them by index.
    cv::Point2f const rectangle[4] = {{0.0f, 0.0f}, {float(w), 0.0f}, {float(w), float(h)}, {0.0f, float(h)}};
    cv::Point2f quad[4];
    for (int k = 0; k < 4; ++k)
        quad[k] = cv::Point2f(float(corners->x[k]), float(corners->y[k]));
    // The map leads from the output to the photo, which is the direction needed to look up a
    // source position for an output pixel.
    cv::Mat const map = cv::getPerspectiveTransform(rectangle, quad);
    PeerRow row;
    row.operation = std::string("projective correction, ") + (channels == 3 ? "colour" : "grey") +
                    " (warpPerspective, bilinear, constant border)";
    row.page = size_of(photo);
    row.library = [&photo, corners, ours, channels] {
        // The headers carry pointers to the existing pixels, so building them inside the timed
        // call costs next to nothing. The photo's const is cast away to fit the header's pointer
        // field.
        GeoImageHeader const in{photo.Width(), photo.Height(), 300, 300, channels, 0,
                                const_cast<unsigned char*>(photo.begin())};
        GeoImageHeader const out{ours->Width(), ours->Height(), 300, 300, channels, 0, ours->begin()};
        perform_projective_correction(corners.get(), &in, &out);
    };
    row.peer = [&photo, map, theirs, w, h] {
        // WARP_INVERSE_MAP says that the map already goes from output to source. Without the flag
        // OpenCV would invert it and sample the wrong places. Output pixels whose source lies
        // outside the photo become white.
        cv::warpPerspective(view(photo), *theirs, map, cv::Size(w, h), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                            cv::BORDER_CONSTANT, cv::Scalar::all(255));
    };
    row.check = [ours, theirs] { return difference(view(*ours), *theirs); };
    table.add(row);
}

void add_grey_conversion(PeerTable& table, int width, int height, PixelFormat format) {
    Geoimage const& photo = page(width, height, format).photo;
    bool const colour = format == PixelFormat::colour;
    // Both results start empty. cvtColor allocates its output in the first call and reuses it
    // afterwards, as size and type stay the same.
    auto ours = std::make_shared<Geoimage>();
    auto theirs = std::make_shared<cv::Mat>();
    PeerRow row;
    row.operation = std::string(colour ? "colour" : "four-byte") + " to grey (cvtColor)";
    row.page = size_of(photo);
    row.library = [&photo, ours] { geometric::Color2gray().transform_color_gray(photo, *ours); };
    row.peer = [&photo, theirs, colour] {
        // The two formats differ in byte order: colour is read as red first, four-byte as blue
        // first. Mixing up the codes would swap the weights of red and blue and show up as a
        // difference in the check. The fourth byte does not enter the grey value.
        cv::cvtColor(view(photo), *theirs, colour ? cv::COLOR_RGB2GRAY : cv::COLOR_BGRA2GRAY);
    };
    row.check = [ours, theirs] { return difference(view(*ours), *theirs); };
    table.add(row);
}

// Otsu's threshold and the packed bitonal page (dark black, as the default
// reversal gives it), without despeckling, against an inverted byte mask.
void add_otsu(PeerTable& table, int width, int height) {
    Geoimage const& photo = page(width, height).photo;
    auto ours = std::make_shared<Geoimage>();
    auto binarizer = std::make_shared<geometric::OtsuBinarization>(&photo, ours.get());
    binarizer->despeckle_flag = false;
    auto theirs = std::make_shared<cv::Mat>();
    auto their_threshold = std::make_shared<double>(0.0);
    PeerRow row;
    row.operation = "Otsu binarization with packing (threshold, Otsu)";
    row.page = size_of(photo);
    row.library = [binarizer] { binarizer->run_binarization(); };
    // With THRESH_OTSU the given threshold of 0 is ignored and the one found is returned.
    // THRESH_BINARY_INV sets pixels at or below it to 255 and the brighter ones to 0, so dark
    // print is the marked part.
    row.peer = [&photo, theirs, their_threshold] {
        *their_threshold = cv::threshold(view(photo), *theirs, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    };
    row.check = [&photo, their_threshold] {
        unsigned char threshold = 0;
        // The library's threshold is computed once more here, outside the timing, while OpenCV's
        // is the value kept from the latest peer call. The check compares thresholds, not the
        // binarized pages.
        geometric::OtsuBinarization::obtain_threshold(photo, threshold);
        return text("threshold %.0f / %.0f", threshold, *their_threshold);
    };
    table.add(row);
}

// The filter comes in as a function pointer, so several library methods share this row while the
// peer stays the same blur. Their ratios can therefore be compared with one another.
void add_mean(PeerTable& table, int width, int height, int window, char const* method,
              void (*filter)(Geoimage const&, Geoimage&, int, int)) {
    Geoimage const& photo = page(width, height).photo;
    auto ours = std::make_shared<Geoimage>();
    auto theirs = std::make_shared<cv::Mat>();
    PeerRow row;
    row.operation = std::string("mean filter ") + std::to_string(window) + " x " + std::to_string(window) + ", " +
                    method + " (blur, reflect 101)";
    row.page = size_of(photo);
    row.library = [&photo, ours, filter, window] { filter(photo, *ours, window, window); };
    row.peer = [&photo, theirs, window] {
        // The anchor (-1, -1) means the window's centre: a window of 31 reaches 15 pixels to
        // either side. BORDER_REFLECT_101 mirrors at the edge without repeating the edge pixel.
        cv::blur(view(photo), *theirs, cv::Size(window, window), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
    };
    row.check = [ours, theirs] { return difference(view(*ours), *theirs); };
    table.add(row);
}

// The library's gradients are a quarter of Sobel's, so OpenCV's thresholds
// are four times the library's; with smoothing both take a 3 x 3 mean first.
void add_canny(PeerTable& table, int width, int height, bool smoothing) {
    Geoimage const& photo = page(width, height).photo;
    // With the factor of four applied in the peer, 20 and 60 become 80 and 240 for OpenCV.
    int const low = 20, high = 60;
    auto smooth = std::make_shared<Geoimage>();
    auto ours = std::make_shared<Geoimage>();
    auto their_smooth = std::make_shared<cv::Mat>();
    auto theirs = std::make_shared<cv::Mat>();
    PeerRow row;
    row.operation = std::string("Canny ") + (smoothing ? "with" : "without") + " 3 x 3 smoothing (Canny, L2)";
    row.page = size_of(photo);
    // The smoothing is part of the timed work on both sides, so the row with it measures mean and
    // edge detection together.
    row.library = [&photo, smooth, ours, smoothing] {
        if (!smoothing) {
            geometric::CannyEdgeDetector::perform_edge_detect(low, high, photo, *ours);
            return;
        }
        geometric::AverageFiltering::use_opencv_algorithm(photo, *smooth, 3, 3);
        geometric::CannyEdgeDetector::perform_edge_detect(low, high, *smooth, *ours);
    };
    row.peer = [&photo, their_smooth, theirs, smoothing] {
        // A cv::Mat is a handle to its pixels. Assigning the smoothed image to it below redirects
        // the handle without copying pixels or touching the photo.
        cv::Mat in = view(photo);
        if (smoothing) {
            cv::blur(in, *their_smooth, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
            in = *their_smooth;
        }
        // The aperture of 3 selects the 3 x 3 Sobel operator, and the final true the Euclidean
        // gradient length instead of the sum of absolute values.
        cv::Canny(in, *theirs, 4 * low, 4 * high, 3, true);
    };
    // Equal counts show a similar amount of work, not edges in the same places.
    row.check = [ours, theirs] {
        return text("edge pixels %.0f / %.0f", cv::countNonZero(view(*ours)), cv::countNonZero(*theirs));
    };
    table.add(row);
}

// A bitonal page of small print: three by three synthetic pages of a third
// of the size, each upright and filling its tile, black below 128.
Geoimage const& text_page(int width, int height) {
    static std::map<std::string, Geoimage> pages;
    // The lookup inserts an empty image for a new size, and emptiness is the sign that the page
    // still has to be made. References to finished pages stay valid when other sizes are added.
    Geoimage& page = pages[size_of(width, height)];
    if (!page.Empty())
        return page;
    velmo_test::SyntheticPagePara para;
    // Integer division may leave a rest: a height of 4000 gives tiles of 1333, and three of them
    // cover 3999 rows.
    para.photo_width = para.page_width = width / 3;
    para.photo_height = para.page_height = height / 3;
    para.corners = {velmo_test::Point(0, 0), velmo_test::Point(para.page_width - 1, 0),
                    velmo_test::Point(para.page_width - 1, para.page_height - 1),
                    velmo_test::Point(0, para.page_height - 1)};
    Geoimage const tile = velmo_test::make_synthetic_page(para).flat;
    Geoimage grey(height, width, Geoimage::GREY);
    // The tiles may not reach the last rows and columns, and the copying below leaves those
    // untouched. Filling with white first gives them a defined value, so they do not turn into
    // stray black.
    grey.set_all_pixels_to_white();
    // The remainders repeat the tile: with tiles 1000 wide, column 2500 takes the tile's column
    // 500.
    for (int y = 0; y < 3 * tile.Height(); ++y)
        for (int x = 0; x < 3 * tile.Width(); ++x)
            grey.get_nth_line(y)[x] = tile.get_nth_line(y % tile.Height())[x % tile.Width()];
    page = velmo_test::convert_grey(grey, PixelFormat::bitonal);
    return page;
}

cv::Mat mask_of(Geoimage const& bitonal) {
    Geoimage ones;
    geometric::GeoimageTypeTransformer::transform_geo_binary_2_gray(bitonal, ones);
    // Multiplying turns the unpacked ones into 255. The product is evaluated into a matrix of its
    // own while ones still exists, so the returned mask does not point into the local image.
    return view(ones) * 255;
}

int black_pixels(Geoimage const& bitonal) {
    return cv::countNonZero(mask_of(bitonal));
}

void add_dilation(PeerTable& table, int width, int height) {
    Geoimage const& bitonal = text_page(width, height);
    // The mask is unpacked ahead of the timing, so the peer is charged for the dilation and not
    // for the change of format.
    auto mask = std::make_shared<cv::Mat>(mask_of(bitonal));
    auto ours = std::make_shared<Geoimage>();
    auto theirs = std::make_shared<cv::Mat>();
    cv::Mat const element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(15, 15));
    PeerRow row;
    row.operation = "bitonal dilation 15 x 15 (dilate on 0/255)";
    row.page = size_of(bitonal);
    // The dilations work in place, so each call starts from a new copy of the page; otherwise the
    // black would grow from round to round. The copy counts towards the library's time. A pass by
    // 7 along x and another along y match the 15 x 15 element, as 2 * 7 + 1 = 15.
    row.library = [&bitonal, ours] {
        *ours = bitonal;
        geometric::GeoMorphological morphology;
        morphology.dilate_x(*ours, 7);
        morphology.dilate_y(*ours, 7);
    };
    row.peer = [mask, theirs, element] { cv::dilate(*mask, *theirs, element); };
    row.check = [ours, theirs] {
        return text("black pixels %.0f / %.0f", black_pixels(*ours), cv::countNonZero(*theirs));
    };
    table.add(row);
}

void add_line_segments(PeerTable& table, int width, int height) {
    Geoimage const& photo = page(width, height).photo;
    // The deleter ties the handle to the lambda that captures it: destroy_lsd runs when the last
    // copy of that lambda is gone. One handle serves all rounds, as one detector does for OpenCV.
    auto handle = std::shared_ptr<void>(lsd_create(), destroy_lsd);
    auto our_count = std::make_shared<int>(0);
    auto detector = cv::createLineSegmentDetector(cv::LSD_REFINE_STD);
    auto theirs = std::make_shared<std::vector<cv::Vec4f>>();
    PeerRow row;
    row.operation = "line segments (LineSegmentDetector, refined)";
    row.page = size_of(photo);
    row.library = [&photo, handle, our_count] {
        GeoImageHeader const header{photo.Width(), photo.Height(), 300, 300, 1, 0,
                                    const_cast<unsigned char*>(photo.begin())};
        // The segments are released at once, within the timed call, and just their number is kept
        // for the check.
        clean_lines(search_for_line_segments(handle.get(), &header, our_count.get()));
    };
    row.peer = [&photo, detector, theirs] { detector->detect(view(photo), *theirs); };
    row.check = [our_count, theirs] {
        return text("segments %.0f / %.0f", *our_count, static_cast<double>(theirs->size()));
    };
    table.add(row);
}

// No peer packs bytes into bits; a copy of the grey page shows memory speed.
void add_packing(PeerTable& table, int width, int height) {
    Geoimage const& bitonal = text_page(width, height);
    auto grey = std::make_shared<Geoimage>();
    geometric::GeoimageTypeTransformer::transform_geo_binary_2_gray(bitonal, *grey);
    auto ours = std::make_shared<Geoimage>();
    // The buffer is allocated here, so the timed memcpy does nothing but move the bytes.
    auto copy = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(grey->size()));
    PeerRow row;
    row.operation = "grey to bitonal packing (no peer: memcpy of the grey page)";
    row.page = size_of(bitonal);
    row.library = [grey, ours] { geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(*grey, *ours); };
    row.peer = [grey, copy] { std::memcpy(copy->data(), grey->begin(), copy->size()); };
    // The grey page was unpacked from the bitonal one, and the library packs it again. The check
    // thus compares the black pixels after the round trip with those at the start.
    row.check = [&bitonal, ours] {
        return text("black pixels %.0f / %.0f", black_pixels(*ours), black_pixels(bitonal));
    };
    table.add(row);
}

void add_labelling(PeerTable& table, int width, int height) {
    Geoimage const& bitonal = text_page(width, height);
    auto mask = std::make_shared<cv::Mat>(mask_of(bitonal));
    auto our_count = std::make_shared<int>(0);
    auto their_count = std::make_shared<int>(0);
    auto labels = std::make_shared<cv::Mat>();
    auto stats = std::make_shared<cv::Mat>();
    auto centroids = std::make_shared<cv::Mat>();
    PeerRow row;
    row.operation = "labelling, 8-connected (connectedComponentsWithStats)";
    row.page = size_of(bitonal);
    // A new calculator for each call keeps components of an earlier round out of the count, and
    // its construction and destruction are timed too.
    row.library = [&bitonal, our_count] {
        geometric::ConnectedComponentCalculator calculator;
        calculator.formulate_connected_components(bitonal);
        *our_count = calculator.size();
    };
    // OpenCV counts the background as label 0, so one is subtracted to get the number of
    // components. Statistics and centroids are part of the timed work.
    row.peer = [mask, labels, stats, centroids, their_count] {
        *their_count = cv::connectedComponentsWithStats(*mask, *labels, *stats, *centroids, 8, CV_32S) - 1;
    };
    row.check = [our_count, their_count] { return text("components %.0f / %.0f", *our_count, *their_count); };
    table.add(row);
}

void add_downsampling(PeerTable& table, int width, int height) {
    Geoimage const& photo = page(width, height).photo;
    auto ours = std::make_shared<Geoimage>();
    auto theirs = std::make_shared<cv::Mat>();
    PeerRow row;
    row.operation = "downsampling by 3 (resize, area)";
    row.page = size_of(photo);
    row.library = [&photo, ours] { geometric::ImageIntegerDownSampling::DownSamplingCombined(photo, *ours, 3); };
    row.peer = [&photo, theirs] {
        // Whole blocks only, as the library takes them.
        cv::Mat const blocks = view(photo)(cv::Rect(0, 0, photo.Width() / 3 * 3, photo.Height() / 3 * 3));
        // A height of 4000 gives 1333 output rows from 3999 input rows, a factor of exactly 3, so
        // the area mode averages whole 3 x 3 blocks. With the last row left in, the factor would
        // be slightly larger and the blocks would no longer line up.
        cv::resize(blocks, *theirs, cv::Size(photo.Width() / 3, photo.Height() / 3), 0, 0, cv::INTER_AREA);
    };
    row.check = [ours, theirs] { return difference(view(*ours), *theirs); };
    table.add(row);
}

velmo_peers::PeerSettings settings_from(int argc, char** argv) {
    velmo_peers::PeerSettings settings;
    // Arguments are read in pairs of option and value. A last option without a value is ignored,
    // and an unknown one is skipped together with the argument after it. atof yields 0 for text
    // that is not a number.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string const option = argv[i];
        if (option == "--filter")
            settings.filter = argv[i + 1];
        else if (option == "--seconds")
            settings.seconds_per_row = std::atof(argv[i + 1]);
    }
    return settings;
}

}  // namespace

// The add_ calls make the pages and masks and store the rows; the timing starts with run().
// Preparing a page therefore does not disturb a measurement.
int main(int argc, char** argv) {
    // Zero makes OpenCV run its functions without threads. It has to come before the rows run, or
    // the peer could use several cores.
    cv::setNumThreads(0);
    std::printf("OpenCV %s, threading off, optimized code %s\n", CV_VERSION, cv::useOptimized() ? "on" : "off");
    PeerTable table(settings_from(argc, argv));
    add_correction(table, 3000, 4000, PixelFormat::grey);
    add_correction(table, 3000, 4000, PixelFormat::colour);
    add_grey_conversion(table, 3000, 4000, PixelFormat::colour);
    add_grey_conversion(table, 3000, 4000, PixelFormat::bgra);
    add_otsu(table, 1500, 2000);
    add_otsu(table, 3000, 4000);
    add_mean(table, 1500, 2000, 31, "opencv-style", geometric::AverageFiltering::use_opencv_algorithm);
    add_mean(table, 1500, 2000, 31, "summed-area", geometric::AverageFiltering::use_summed_area_table);
    add_mean(table, 1500, 2000, 31, "native", geometric::AverageFiltering::use_native);
    add_canny(table, 1500, 2000, false);
    add_canny(table, 1500, 2000, true);
    add_dilation(table, 1500, 2000);
    add_dilation(table, 3000, 4000);
    add_line_segments(table, 3000, 4000);
    add_packing(table, 3000, 4000);
    add_labelling(table, 1500, 2000);
    add_downsampling(table, 3000, 4000);
    add_line_segments(table, 1000, 1333);
    table.run();
    return 0;
}
