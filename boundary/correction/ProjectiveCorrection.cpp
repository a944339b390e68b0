/*
 * Straightens a quadrilateral of the input page into an upright rectangle by finding, for each
 * output pixel, its source position in the input. run_correction keeps input and output pixels
 * apart, correct checks types and sizes and readies the output, and
 * perspective_transformation_general derives the map and resamples. Positions outside the input
 * take the fill, estimated by default from samples along the page's sides. The control points must
 * be set first, in the order top left, top right, bottom right, bottom left. A bitonal page is
 * resampled as grey 0/1 and becomes bits again unless the caller supplied a grey buffer.
 */
#include "velmo/boundary/correction/ProjectiveCorrection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "boundary/correction/BilinearRows.h"
#include "imaging/detail/Aliasing.h"
#include "imaging/detail/BitRows.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ImageView.h"
#include "velmo/boundary/correction/QuadrangleDimension.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"
#include "velmo/imaging/pixelops/Color2gray.h"

namespace geometric {

namespace {

// Truncation toward zero that keeps far-off (and undefined) positions far
// outside any image instead of overflowing.
int to_pixel_coordinate(double value) {
    // Converting a double beyond the range of int is undefined, and 2^30 also leaves room for
    // callers to add an inset without overflow.
    constexpr int far = 1 << 30;
    // The negated test is also true for NaN, which a plain value <= -far would let through to the
    // cast.
    if (!(value > -far))
        return -far;
    if (value > far)
        return far;
    return static_cast<int>(value);
}

// A side of the page quadrilateral as y = m x + c, or x = constant.
struct SideLine {
    SideLine(Geocoordinate<float> const& from, Geocoordinate<float> const& to)
        : vertical(std::fabs(from.x - to.x) <= 1.1920929e-7f), x_of_vertical(from.x), m(0.0), c(0.0) {
        if (!vertical) {
            // From (0,10) to (100,20), m is 0.1 and c is 20 - 0.1 * 100 = 10, so y_at(50) gives
            // 15.
            m = (static_cast<double>(from.y) - to.y) / (static_cast<double>(from.x) - to.x);
            c = to.y - m * to.x;
        }
    }
    // Meaningful only when the side is not vertical, since m and c then stay 0; callers test that
    // first.
    int y_at(int x) const { return to_pixel_coordinate(m * x + c); }
    // For a level side m is 0 and the division gives an infinity or NaN, which to_pixel_coordinate
    // turns into a far-off position.
    int x_at(int y) const { return vertical ? to_pixel_coordinate(x_of_vertical) : to_pixel_coordinate((y - c) / m); }

    bool vertical;
    float x_of_vertical;
    double m;
    double c;
};

// Walks a side along its major coordinate (x of a top or bottom side, y of a
// left or right side) from its smaller to its larger end, after moving both
// ends inside the image, and visits up to nine evenly spaced points. Ends far
// before the image jump straight to its first column or row: every position
// on the way would be outside.
void walk_side_inside(int major_size, int minor_size, int start_major, int start_minor, int end_major,
                      int end_minor, std::function<int(int)> const& minor_at,
                      std::function<void(int, int)> const& visit) {
    auto const outside = [&](int major, int minor) {
        return major < 0 || major > major_size - 1 || minor < 0 || minor > minor_size - 1;
    };
    if (start_major < 0) {
        start_major = 0;
        start_minor = minor_at(0);
    }
    // The bound ends the search for a side that never enters the image: the start stops just past
    // the last position, and n below comes out less than 1.
    while (start_major <= major_size && outside(start_major, start_minor)) {
        ++start_major;
        start_minor = minor_at(start_major);
    }
    // One evaluation replaces a long walk back from a far end. The max keeps the end from dropping
    // below a start that already lies past the image, which leaves n at 0.
    if (end_major > major_size - 1 && end_major > start_major) {
        end_major = std::max(major_size - 1, start_major);
        end_minor = minor_at(end_major);
    }
    while (end_major > start_major && outside(end_major, end_minor)) {
        --end_major;
        end_minor = minor_at(end_major);
    }
    int const n = end_major - start_major;
    if (n < 1)
        return;
    // n = 80 gives a step of 10 and nine points, n = 15 a step of 1 and sixteen. The max keeps
    // short sides from looping forever on a step of 0.
    int const step = std::max(n / 8, 1);
    // The major coordinate is inside the image from here on; the visitors clamp the minor one
    // after moving it inward.
    for (int major = start_major; major <= end_major; major += step)
        visit(major, minor_at(major));
}

// Needs a size of at least 1, since a size of 0 would give -1. correct turns away empty inputs
// before this is reached.
int clamp_index(int value, int size) {
    return std::min(std::max(value, 0), size - 1);
}

// The fill as pixel bytes: R, G, B of a colour pixel, B, G, R and an opaque
// alpha of a four-byte pixel, the first byte of a grey pixel.
void fill_pixel_of(std::array<unsigned char, 3> const& fill, int bytes, unsigned char* pixel) {
    if (bytes == 4) {
        pixel[0] = fill[2];
        pixel[1] = fill[1];
        pixel[2] = fill[0];
        pixel[3] = 255;
        return;
    }
    std::copy(fill.begin(), fill.begin() + bytes, pixel);
}

}  // namespace

ProjectiveCorrection::ProjectiveCorrection(Geoimage* input, Geoimage* output)
    : Correction(input, output), automatic_fill_(1), fill_{{255, 255, 255}} {}

void ProjectiveCorrection::set_control_points(std::vector<Geocoordinate<float>> const& points) {
    control_points_ = points;
}

// The bytes are in R, G, B order, and those past count keep their earlier values. automatic_fill_
// is left as it is, and while it is 1 the estimate may replace what is set here.
void ProjectiveCorrection::set_fill(unsigned char const* bytes, int count) {
    std::copy(bytes, bytes + std::min(std::max(count, 0), 3), fill_.begin());
}

void ProjectiveCorrection::obtain_output_img_dimension(int& width, int& height) {
    // correct calls this method before anything else, so the later indexing of corners 0 to 3
    // rests on this check.
    detail::require(control_points_.size() >= 4, detail::Fact::four_corners);
    calculate_quadrangle_dimension(control_points_, width, height, nullptr, nullptr);
}

bool ProjectiveCorrection::run_correction() {
    if (!detail::shares_pixels(*input_, *output_))
        return correct();
    // The output would be reshaped or written before the input's rows are
    // read: they are read from a copy.
    Geoimage source(*input_);
    Geoimage* const input = input_;
    input_ = &source;
    // Puts input_ back on every way out, exceptions included. It is declared after source and so
    // destroyed before it, which means input_ never points at a dead copy.
    struct Restore {
        Geoimage*& slot;
        Geoimage* value;
        ~Restore() { slot = value; }
    } const restore{input_, input};
    return correct();
}

bool ProjectiveCorrection::correct() {
    int width = 0;
    int height = 0;
    obtain_output_img_dimension(width, height);
    Geoimage::ImageType const type = input_->obtain_type();
    // A bitonal page is already grey here, converted by the base constructor, so only one that was
    // empty still has the bitonal type and is refused.
    bool const resamplable = type == Geoimage::GREY || type == Geoimage::COLOR || type == Geoimage::BGRA;
    if (!resamplable || input_->Empty() || input_->Width() < 1 || input_->Height() < 1)
        return false;
    // A buffer the output did not own at construction is not reallocated, so it must already have
    // the right size and type.
    if (!output_owns_buffer_ && !output_matches(width, height))
        return false;

    int const bytes = Geoimage::stride_of(type, 1);
    // Widened before multiplying, because int would overflow: 30000 x 30000 pixels of 3 bytes are
    // 2,700,000,000 bytes against a limit of 2,147,483,647.
    detail::require(static_cast<std::int64_t>(width) * height * bytes <= std::numeric_limits<int>::max(),
                    "the corrected image would be too large");
    if (output_owns_buffer_) {
        if (type == Geoimage::COLOR)
            output_->new_color_img(height, width);
        else if (type == Geoimage::BGRA)
            output_->new_bgra_image(height, width);
        else
            output_->new_grey_img(height, width);
    }

    // The type noted at construction decides here, as input_ itself now says grey for a bitonal
    // page.
    if (input_type_ != Geoimage::BITONAL) {
        resample_into(output_->obtain_buffer(), width, height);
    } else if (output_owns_buffer_) {
        resample_into(output_->obtain_buffer(), width, height);
        Geoimage bitonal;
        GeoimageTypeTransformer::transform_geo_gray_2_binary(*output_, bitonal);
        *output_ = bitonal;
    } else if (output_->obtain_type() == Geoimage::BITONAL) {
        // A bitonal buffer has no room for a byte per pixel, so the grey values go to a scratch
        // buffer whose rows are exactly width bytes, as deliver_bitonal expects.
        std::vector<unsigned char> grey(static_cast<std::size_t>(width) * height);
        resample_into(grey.data(), width, height);
        deliver_bitonal(grey.data(), width, height);
    } else {
        // A caller's grey buffer receives the values 0 and 1 as they are, not stretched to 0..255.
        resample_into(output_->obtain_buffer(), width, height);
    }
    return true;
}

bool ProjectiveCorrection::output_matches(int width, int height) const {
    if (output_->Width() != width || output_->Height() != height)
        return false;
    if (output_->Empty() && width > 0 && height > 0)
        return false;
    Geoimage::ImageType const type = output_->obtain_type();
    if (input_type_ == Geoimage::BITONAL)
        return type == Geoimage::BITONAL || type == Geoimage::GREY;
    // Resampling copies or blends bytes without converting between pixel layouts, so the types
    // must be equal.
    return type == input_->obtain_type();
}

void ProjectiveCorrection::resample_into(unsigned char* destination, int width, int height) {
    perspective_transformation_general(input_->obtain_buffer(), destination, input_->Width(),
                                       input_->Height(), width, height, control_points_);
}

void ProjectiveCorrection::deliver_bitonal(unsigned char const* grey, int width, int height) {
    for (int y = 0; y < height; ++y)
        detail::pack_bits_at_least(grey + static_cast<std::size_t>(y) * width, width, output_->get_nth_line(y), 1);
}

// Adds R, G, B for colour and four-byte pixels and a single byte for grey, so the samples of one
// page share one layout. x and y must lie inside the image.
void ProjectiveCorrection::append_sample(int x, int y, std::vector<unsigned char>& samples) const {
    unsigned char const* pixel = detail::byte_rows(*input_).row(y) +
                                 static_cast<std::size_t>(x) * Geoimage::stride_of(input_->obtain_type(), 1);
    switch (input_->obtain_type()) {
    case Geoimage::COLOR:
        samples.insert(samples.end(), pixel, pixel + 3);
        break;
    case Geoimage::BGRA:
        samples.push_back(pixel[2]);
        samples.push_back(pixel[1]);
        samples.push_back(pixel[0]);
        break;
    default:
        samples.push_back(pixel[0]);
        break;
    }
}

void ProjectiveCorrection::obtain_pixels_on_hor_line(Geocoordinate<float> const& from,
                                                     Geocoordinate<float> const& to, bool inward_down,
                                                     std::vector<unsigned char>& samples) const {
    SideLine const line(from, to);
    // A vertical line has no single y for an x, so it adds no samples.
    if (line.vertical)
        return;
    int const width = input_->Width();
    int const height = input_->Height();
    Geocoordinate<float> const& start = from.x <= to.x ? from : to;
    Geocoordinate<float> const& end = from.x <= to.x ? to : from;
    // Samples are taken a little inside the page instead of on its edge: 20 rows in at a height of
    // 2000, and at least 5 rows for small images.
    int const dh = std::max(height / 100, 5);
    walk_side_inside(
        width, height, to_pixel_coordinate(start.x), to_pixel_coordinate(start.y), to_pixel_coordinate(end.x),
        to_pixel_coordinate(end.y), [&line](int x) { return line.y_at(x); },
        [&](int x, int y) { append_sample(x, clamp_index(inward_down ? y + dh : y - dh, height), samples); });
}

void ProjectiveCorrection::obtain_pixels_on_ver_line(Geocoordinate<float> const& from,
                                                     Geocoordinate<float> const& to, bool inward_left,
                                                     std::vector<unsigned char>& samples) const {
    // Mirrors the horizontal case with y as the major coordinate, hence height before width in the
    // walk. Vertical lines are fine here, and a level side ends the walk at once because its two y
    // values coincide.
    SideLine const line(from, to);
    int const width = input_->Width();
    int const height = input_->Height();
    Geocoordinate<float> const& start = from.y <= to.y ? from : to;
    Geocoordinate<float> const& end = from.y <= to.y ? to : from;
    int const dw = std::max(width / 100, 5);
    walk_side_inside(
        height, width, to_pixel_coordinate(start.y), to_pixel_coordinate(start.x), to_pixel_coordinate(end.y),
        to_pixel_coordinate(end.x), [&line](int y) { return line.x_at(y); },
        [&](int y, int x) { append_sample(clamp_index(inward_left ? x - dw : x + dw, width), y, samples); });
}

void ProjectiveCorrection::calculate_filling_pixel() {
    std::vector<Geocoordinate<float>> const& q = control_points_;
    std::vector<unsigned char> samples;
    // In corner order these are the top, bottom, right and left sides; the flag moves the samples
    // toward the middle of the page.
    obtain_pixels_on_hor_line(q[0], q[1], true, samples);
    obtain_pixels_on_hor_line(q[3], q[2], false, samples);
    obtain_pixels_on_ver_line(q[1], q[2], true, samples);
    obtain_pixels_on_ver_line(q[0], q[3], false, samples);
    if (samples.empty()) {
        // White in the 0/1 domain a bitonal page is resampled in.
        if (input_type_ == Geoimage::BITONAL)
            fill_[0] = 0;
        return;
    }
    Geoimage::ImageType const type = input_->obtain_type();
    if (type == Geoimage::COLOR || type == Geoimage::BGRA) {
        // Four-byte pixels also left three bytes per sample, so the count is size / 3 for both
        // types.
        Color2gray::find_above_median_color(static_cast<int>(samples.size() / 3), samples.data(), fill_.data());
        return;
    }
    // The grey fill is the truncated mean of the brighter half: 200, 10, 180, 190 gives (200 +
    // 190) / 2 = 195. For 0/1 samples it is 1 only if that whole half is 1.
    std::sort(samples.begin(), samples.end(), std::greater<unsigned char>());
    // A single sample would halve to 0 and then divide by zero.
    std::size_t const brighter = std::max<std::size_t>(samples.size() / 2, 1);
    int sum = 0;
    for (std::size_t k = 0; k < brighter; ++k)
        sum += samples[k];
    fill_[0] = static_cast<unsigned char>(static_cast<int>(static_cast<float>(sum) / static_cast<float>(brighter)));
}

void ProjectiveCorrection::perspective_transformation_general(unsigned char const* input, unsigned char* output,
                                                              int input_width, int input_height,
                                                              int output_width, int output_height,
                                                              std::vector<Geocoordinate<float>> const& points) {
    float const x0 = points[0].x, y0 = points[0].y;
    float const x1 = points[1].x, y1 = points[1].y;
    float const x2 = points[2].x, y2 = points[2].y;
    float const x3 = points[3].x, y3 = points[3].y;
    // Both sums are 0 exactly when the corners form a parallelogram; the map is then affine and g
    // and h stay 0.
    float const sx = (x2 - x3) + (x0 - x1);
    float const sy = (y2 - y3) + (y0 - y1);
    double g = 0.0, h = 0.0, b = 0.0, e = 0.0;
    if (sx == 0.0f && sy == 0.0f) {
        b = x2 - x1;
        e = y2 - y1;
    } else {
        float const dx1 = x1 - x2, dx2 = x3 - x2;
        float const dy1 = y1 - y2, dy2 = y3 - y2;
        // With u = i / width and v = j / height, the source is X = (a u + b v + x0) / (g u + h v +
        // 1), and Y likewise with d, e and y0. Corners (0,0), (4,0), (3,2), (1,2) give den = -4, g
        // = 0, h = 1, a = 4, b = 2, d = 0, e = 4; at u = v = 1 that is (6 / 2, 4 / 2) = (3,2), the
        // third corner.
        double const den = static_cast<double>(dy2) * dx1 - static_cast<double>(dy1) * dx2;
        g = (static_cast<double>(sx) * dy2 - static_cast<double>(sy) * dx2) / den;
        h = (static_cast<double>(sy) * dx1 - static_cast<double>(sx) * dy1) / den;
        b = x3 * h + (x3 - x0);
        e = y3 * h + (y3 - y0);
    }
    double const a = x1 * g + (x1 - x0);
    double const d = y1 * g + (y1 - y0);

    Sampling const sampling(input_->obtain_type(), input_width, para_.interpolation_type);
    int const bytes = sampling.bytes_per_pixel();
    detail::ImageView<unsigned char const> const source{input, sampling.row_bytes(), input_height, sampling.row_bytes()};
    double const width_limit = input_width, height_limit = input_height;
    bool fill_ready = false;
    unsigned char fill_pixel[4] = {0, 0, 0, 0};

    // One output pixel from its source position, as the map places it.
    auto resample_pixel = [&](double X, double Y, unsigned char* out) {
        // Written so that NaN and infinite positions count as outside.
        if (X >= 0.0 && X < width_limit && Y >= 0.0 && Y < height_limit) {
            int const ix = static_cast<int>(X);
            int const iy = static_cast<int>(Y);
            unsigned char const* pixel = source.row(iy) + static_cast<std::size_t>(ix) * bytes;
            // The same margin as in interpolate_inside_margin: for a width of 100, ix runs from 1
            // to 97. Nearer the border the pixel is copied unblended, as the kernel needs
            // neighbours.
            if (ix >= 1 && ix <= input_width - 3 && iy >= 1 && iy <= input_height - 3)
                sampling.interpolate(pixel, static_cast<float>(X - ix), static_cast<float>(Y - iy), out);
            else
                std::memcpy(out, pixel, bytes);
            return;
        }
        // The fill is worked out at most once per call, at the first outside position, so a run
        // without one never samples the sides.
        if (!fill_ready) {
            if (automatic_fill_ == 1)
                calculate_filling_pixel();
            fill_pixel_of(fill_, bytes, fill_pixel);
            fill_ready = true;
        }
        std::memcpy(out, fill_pixel, bytes);
    };

    // The column terms are the same in every row: summed once, step by step.
    std::size_t const columns = static_cast<std::size_t>(output_width);
    std::vector<double> column_x(columns), column_y(columns), column_d(columns);
    double const a_step = a / output_width, d_step = d / output_width, g_step = g / output_width;
    double col_x = 0.0, col_y = 0.0, col_d = 0.0;
    for (std::size_t i = 0; i < columns; ++i) {
        column_x[i] = col_x;
        column_y[i] = col_y;
        column_d[i] = col_d;
        // Repeated addition rounds differently from i * a_step, and a changed last bit can move a
        // position across a pixel or margin boundary.
        col_x += a_step;
        col_y += d_step;
        col_d += g_step;
    }
    // Holds bare pointers into the three vectors, which must not be resized while rows are
    // processed.
    detail::ColumnTerms const terms{column_x.data(), column_y.data(), column_d.data()};
    // The kernels that interpolate every byte of a pixel also run a row at a time.
    InterpolationType const mode = para_.interpolation_type;
    // Every other pairing of mode and pixel size goes through resample_pixel for each pixel.
    bool const whole_rows = (mode == INTERPOLATION_BILINEAR && (bytes == 1 || bytes == 4)) ||
                            (mode == INTERPOLATION_COLOR_BILINEAR && bytes == 3);
    detail::BilinearSource const rows{source, bytes};
    detail::InstructionSet const set = detail::best_instruction_set();

    std::vector<double> xs(columns), ys(columns);
    double const b_step = b / output_height, e_step = e / output_height, h_step = h / output_height;
    // The denominator starts at 1, so the first output pixel lands exactly on corner 0.
    double row_x = x0, row_y = y0, row_d = 1.0;
    for (int j = 0; j < output_height; ++j) {
        unsigned char* const out = output + static_cast<std::size_t>(j) * columns * bytes;
        detail::divide_row_positions(set, terms, row_x, row_y, row_d, output_width, xs.data(), ys.data());
        for (int i = 0; i < output_width; ++i) {
            if (whole_rows) {
                // Skips the run just written, leaving i at the first position outside the margin
                // for resample_pixel. If only positions 3 to 7 of 10 are inside, the call at i = 3
                // writes five pixels and i becomes 8.
                i += detail::interpolate_inside_margin(set, rows, xs.data() + i, ys.data() + i, output_width - i,
                                                       out + static_cast<std::size_t>(i) * bytes);
                // When the run reaches the end of the row, xs[i] would be read past its last
                // element.
                if (i == output_width)
                    break;
            }
            resample_pixel(xs[i], ys[i], out + static_cast<std::size_t>(i) * bytes);
        }
        row_x += b_step;
        row_y += e_step;
        row_d += h_step;
    }
}

}  // namespace geometric
