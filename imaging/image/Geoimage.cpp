/*
 * Manages an image header together with a pixel buffer that is either owned or a view of memory
 * held elsewhere. buffer_ and size_ describe the pixels shown, while allocation_ and
 * allocation_size_ describe the block to be freed; they differ when the image shows foreign memory
 * or part of its own block. Sizes are checked first, then adopt_buffer or show_view installs the
 * pixels, and the header is set last. A throw from the size check or the allocation therefore
 * leaves the image as it was.
 */
#include "velmo/imaging/image/Geoimage.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "imaging/detail/BitRows.h"
#include "imaging/detail/Checks.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

char const* const kConstructFailure = "error while constructing image, could not allocate enough memory";
char const* const kCopyFailure = "error while copying image, could not allocate enough memory";
char const* const kCreateFailure = "error while creating image, could not allocate enough memory";
char const* const kResetFailure = "error while reseting image, could not allocate enough memory";
char const* const kBadDimensions = "invalid image dimensions";

// Buffer size of an image; rows that do not fit the int fields can be neither
// allocated nor addressed.
int checked_size(Geoimage::ImageType type, int width, int height, char const* failure) {
    int const size = Geoimage::buffer_size_of(type, width, height);
    if (size < 0)
        throw Geometricexception(failure);
    return size;
}

// Computed in long long so that multiplying a large width cannot overflow before stride_of checks
// it. Bitonal rows are padded to whole 4-byte groups: width 33 gives 64 / 32 * 4 = 8 bytes. The
// other types have no padding.
long long wide_stride(Geoimage::ImageType type, long long width) {
    switch (type) {
    case Geoimage::BITONAL:
        return (width + 31) / 32 * 4;
    case Geoimage::GREY:
        return width;
    case Geoimage::COLOR:
        return 3 * width;
    case Geoimage::BGRA:
        return 4 * width;
    default:
        return 0;
    }
}

// A null result means size 0, not failure, so callers test the pointer before filling it. The
// block comes from malloc because delete_buffer releases it with free.
unsigned char* allocate(int size, char const* failure) {
    if (size == 0)
        return nullptr;
    auto* buffer = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(size)));
    if (buffer == nullptr)
        throw Geometricexception(failure);
    return buffer;
}

unsigned char* allocate_zeroed(int size, char const* failure) {
    unsigned char* buffer = allocate(size, failure);
    if (buffer != nullptr)
        std::memset(buffer, 0, static_cast<std::size_t>(size));
    return buffer;
}

}  // namespace

// Used for assignment from a header. It differs from header_type in order: four channels with
// two_level 1 give BGRA here but BITONAL there.
Geoimage::ImageType Geoimage::assigned_header_type(GeoImageHeader const& h) {
    if (h.channels == 3)
        return COLOR;
    if (h.channels == 4)
        return BGRA;
    if (h.two_level == 1)
        return BITONAL;
    return GREY;
}

Geoimage::ImageType Geoimage::header_type(GeoImageHeader const& h) {
    if (h.channels == 3)
        return COLOR;
    if (h.two_level == 1)
        return BITONAL;
    if (h.channels == 4)
        return BGRA;
    return GREY;
}

int Geoimage::stride_of(ImageType type, int width) {
    long long const stride = wide_stride(type, width);
    return width < 0 || stride > INT_MAX ? -1 : static_cast<int>(stride);
}

// Returns -1 when the byte count does not fit an int. The division tests this without overflowing:
// a COLOR image of 30000 by 30000 has stride 90000, above INT_MAX / 30000 = 71582. Testing height
// > 0 first avoids dividing by zero.
int Geoimage::buffer_size_of(ImageType type, int width, int height) {
    int const stride = stride_of(type, width);
    if (stride < 0 || height < 0 || (height > 0 && stride > INT_MAX / height))
        return -1;
    return stride * height;
}

// The other constructors delegate here first, so that allocation_ is null before adopt_buffer or
// show_view tries to release an old block.
Geoimage::Geoimage()
    : buffer_(nullptr), height_(0), width_(0), byte_width_(0), x_resolution_(300), y_resolution_(300),
      type_(NONE), owns_buffer_(true), size_(0), allocation_(nullptr), allocation_size_(0) {}

Geoimage::Geoimage(GeoImageHeader const& header) : Geoimage() { wrap_header(header, header_type(header)); }

// A source that wraps no pixels gives a copy without pixels, as assignment does.
Geoimage::Geoimage(Geoimage const& other) : Geoimage() { *this = other; }

Geoimage::Geoimage(int height, int width, ImageType type) : Geoimage() {
    int const size = checked_size(type, width, height, kConstructFailure);
    adopt_buffer(allocate_zeroed(size, kConstructFailure), size);
    set_header(type, height, width, 300, 300);
}

// Shows the caller's pixels without copying them; they must stay alive as long as the image uses
// them, and the destructor does not free them.
Geoimage::Geoimage(int height, int width, ImageType type, int x_res, int y_res, unsigned char* pixels)
    : Geoimage() {
    show_view(pixels, checked_size(type, width, height, kBadDimensions));
    set_header(type, height, width, x_res, y_res);
}

Geoimage::~Geoimage() { delete_buffer(); }

void Geoimage::wrap_header(GeoImageHeader const& header, ImageType type) {
    show_view(header.data, checked_size(type, header.width, header.height, kBadDimensions));
    set_header(type, header.height, header.width, header.x_resolution, header.y_resolution);
}

Geoimage& Geoimage::operator=(GeoImageHeader const& header) {
    wrap_header(header, assigned_header_type(header));
    return *this;
}

// Copies the pixels rather than sharing them. When the byte sizes match, the present buffer is
// overwritten in place; if this image is a view, the memory it shows changes and it remains a
// view. Otherwise the image gets a block of its own.
Geoimage& Geoimage::operator=(Geoimage const& other) {
    if (this == &other)
        return *this;
    if (other.buffer_ == nullptr) {
        // A source without pixels leaves none, also where a buffer of its
        // claimed size would have been kept: nothing would fill it.
        delete_buffer();
    } else if (size_ != other.size_ || buffer_ == nullptr) {
        // Also an image that claims the size but holds no buffer. Copied
        // before the old buffer goes: other may show a part of it.
        unsigned char* copy = allocate(other.size_, kCopyFailure);
        if (copy != nullptr)
            std::memcpy(copy, other.buffer_, static_cast<std::size_t>(other.size_));
        adopt_buffer(copy, copy != nullptr ? other.size_ : 0);
    } else {
        // other may show rows of this very buffer.
        std::memmove(buffer_, other.buffer_, static_cast<std::size_t>(other.size_));
    }
    // An image left without pixels returns to the owning state of a default image, since
    // delete_buffer does not touch this flag.
    if (buffer_ == nullptr)
        owns_buffer_ = true;
    copy_header_from(other);
    return *this;
}

// channel counts from 1 and matters only for COLOR, where channel 1 reads the first byte of the
// pixel.
unsigned char Geoimage::obtain_pixel(int x, int y, int channel) const {
    switch (type_) {
    case BITONAL:
        return static_cast<unsigned char>(fast_get_pixel_binary_image(x, y));
    case GREY:
        // Widening before the multiplication keeps the offset of a large image from being computed
        // in int.
        return buffer_[static_cast<std::ptrdiff_t>(width_) * y + x];
    case COLOR:
        return buffer_[(static_cast<std::ptrdiff_t>(width_) * y + x) * 3 + channel - 1];
    default:
        detail::fail(detail::Fact::unknown_type);
    }
}

// A bitonal pixel shares its byte with others and has no address of its own; it gets null, as do
// the types not listed.
unsigned char* Geoimage::obtain_pixel_pointer(int x, int y) const {
    switch (type_) {
    case GREY:
        return buffer_ + static_cast<std::ptrdiff_t>(width_) * y + x;
    case COLOR:
        return buffer_ + static_cast<std::ptrdiff_t>(byte_width_) * y + 3 * x;
    default:
        return nullptr;
    }
}

// For COLOR the value is split from high to low byte: 0x102030 stores 0x10, 0x20, 0x30. For
// BITONAL a nonzero value sets the bit, and GREY keeps the low eight bits.
void Geoimage::set_pixel(int x, int y, unsigned int value) {
    switch (type_) {
    case BITONAL:
        fast_set_pixel_binary_image(get_nth_line(y), x, value != 0);
        break;
    case GREY:
        buffer_[static_cast<std::ptrdiff_t>(width_) * y + x] = static_cast<unsigned char>(value);
        break;
    case COLOR: {
        unsigned char* p = buffer_ + (static_cast<std::ptrdiff_t>(width_) * y + x) * 3;
        p[0] = static_cast<unsigned char>(value >> 16);
        p[1] = static_cast<unsigned char>(value >> 8);
        p[2] = static_cast<unsigned char>(value);
        break;
    }
    default:
        break;
    }
}

// Writes one byte per pixel without row padding, replacing the contents of out. band counts from 1
// and is used only for COLOR. Other types than the three handled leave out unchanged.
void Geoimage::obtain_band_data(std::vector<unsigned char>& out, int band) const {
    std::size_t const n = static_cast<std::size_t>(PixelNum());
    bool const bands = type_ == BITONAL || type_ == GREY || type_ == COLOR;
    if (bands)
        detail::require_pixels(*this);
    switch (type_) {
    case BITONAL:
        out.resize(n);
        // Rows of no pixels give no values, however many there are.
        for (int y = 0; y < height_ && width_ > 0; ++y) {
            unsigned char const* row = get_nth_line(y);
            for (int x = 0; x < width_; ++x)
                out[static_cast<std::size_t>(y) * width_ + x] =
                    static_cast<unsigned char>(fast_get_pixel_binary_image(row, x));
        }
        break;
    case GREY:
        out.assign(buffer_, buffer_ + n);
        break;
    case COLOR:
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = buffer_[i * 3 + band - 1];
        break;
    default:
        break;
    }
}

// Scans raw bytes, so a bitonal image gives its largest packed byte, padding included, not a pixel
// value. The check comes first because an empty range has no element to read.
unsigned char Geoimage::max() const {
    detail::require_some_pixels(*this);
    return *std::max_element(buffer_, buffer_ + size_);
}

unsigned char Geoimage::min() const {
    detail::require_some_pixels(*this);
    return *std::min_element(buffer_, buffer_ + size_);
}

// Flips whole bytes, including the padding bits of bitonal rows and the fourth byte of BGRA
// pixels.
void Geoimage::reverse_pixels() {
    // Like set_all_pixels_to_white, nothing to change without a buffer.
    if (buffer_ == nullptr)
        return;
    for (int i = 0; i < size_; ++i)
        buffer_[i] = static_cast<unsigned char>(~buffer_[i]);
}

// White is a clear bit in bitonal images but 255 in grey and colour ones. Other types stay
// unchanged.
void Geoimage::set_all_pixels_to_white() {
    if (buffer_ == nullptr)
        return;
    if (type_ == BITONAL)
        std::memset(buffer_, 0, static_cast<std::size_t>(size_));
    else if (type_ == GREY || type_ == COLOR)
        std::memset(buffer_, 255, static_cast<std::size_t>(size_));
}

// Sizes the image as one byte per pixel whatever type_ says, and leaves the type and the buffer
// alone. The buffer must already hold width * height bytes. The size check runs first, so a throw
// changes no field.
void Geoimage::change_dimension_info(int width, int height) {
    size_ = checked_size(GREY, width, height, kBadDimensions);
    width_ = width;
    byte_width_ = width;
    height_ = height;
}

// Changes only the description; no pixel is converted. The grey values have to be at the front of
// the buffer, one byte each. allocation_size_ keeps the full extent of the block.
void Geoimage::color_2_gray_type() {
    type_ = GREY;
    byte_width_ = width_;
    size_ = width_ * height_;
}

void Geoimage::shallow_copy_from(Geoimage const& src) {
    // Without this test an image that owns its buffer would turn into a view of itself.
    if (&src == this)
        return;
    // src may itself show part of this image's block; show_view then keeps that block alive.
    show_view(src.buffer_, src.size_);
    copy_header_from(src);
}

void Geoimage::shallow_copy_to(Geoimage& dst) const { dst.shallow_copy_from(*this); }

void Geoimage::reset(int height, int width, ImageType type, int x_res, int y_res) {
    detail::reset_for_overwrite(*this, height, width, type);
    if (buffer_ != nullptr)
        std::memset(buffer_, 0, static_cast<std::size_t>(size_));
    // Set after the call above, which puts both resolutions at 300.
    x_resolution_ = x_res;
    y_resolution_ = y_res;
}

// reset at 300 dpi without zeroing: the buffer is kept at the same byte size,
// else replaced by a new owned one.
void detail::reset_for_overwrite(Geoimage& image, int height, int width, int type) {
    Geoimage::ImageType const t = static_cast<Geoimage::ImageType>(type);
    int const size = checked_size(t, width, height, kResetFailure);
    // The null test covers images that claim a size without holding pixels. A view of matching
    // size is kept, so later writes reach the memory it shows.
    if (size != image.size_ || image.buffer_ == nullptr)
        image.adopt_buffer(allocate(size, kResetFailure), size);
    image.set_header(t, height, width, 300, 300);
}

void Geoimage::new_bi_img(int height, int width) { reset(height, width, BITONAL, 300, 300); }
void Geoimage::new_grey_img(int height, int width) { reset(height, width, GREY, 300, 300); }
void Geoimage::new_color_img(int height, int width) { reset(height, width, COLOR, 300, 300); }
void Geoimage::new_bgra_image(int height, int width) { reset(height, width, BGRA, 300, 300); }

// For BITONAL, pixels holds one byte per pixel in rows of width bytes, which are packed into
// padded rows. For other types it must supply size bytes in the image's own layout. A null pointer
// leaves the image zeroed.
void Geoimage::create_image(int height, int width, ImageType type, int x_res, int y_res,
                            unsigned char const* pixels) {
    int const size = checked_size(type, width, height, kCreateFailure);
    int const byte_width = stride_of(type, width);
    // Fill the new buffer before releasing the old one: pixels may point into it.
    unsigned char* buffer = allocate_zeroed(size, kCreateFailure);
    if (buffer != nullptr && pixels != nullptr) {
        if (type == BITONAL) {
            for (int y = 0; y < height; ++y)
                detail::pack_bits_at_least(pixels + static_cast<std::ptrdiff_t>(y) * width, width,
                                           buffer + static_cast<std::ptrdiff_t>(y) * byte_width, 1);
        } else {
            std::memcpy(buffer, pixels, static_cast<std::size_t>(size));
        }
    }
    adopt_buffer(buffer, size);
    set_header(type, height, width, x_res, y_res);
}

// Takes ownership of a malloc block. Releasing the old one comes first because delete_buffer
// clears the same fields, so the new buffer must not lie inside the old block.
void Geoimage::adopt_buffer(unsigned char* buffer, int size) {
    delete_buffer();
    buffer_ = allocation_ = buffer;
    size_ = allocation_size_ = size;
    owns_buffer_ = true;
}

// Shows pixels without owning them. If they lie inside the image's own block, that block is kept
// and freed later through allocation_; otherwise it is released now. std::less is used because the
// built-in comparison gives no dependable order for pointers into unrelated blocks.
void Geoimage::show_view(unsigned char* pixels, int size) {
    std::less<unsigned char const*> const before;
    bool const inside = pixels != nullptr && allocation_ != nullptr && !before(pixels, allocation_) &&
                        before(pixels, allocation_ + allocation_size_);
    if (!inside)
        delete_buffer();
    buffer_ = pixels;
    size_ = size;
    owns_buffer_ = false;
}

// Leaves buffer_ and size_ alone, so the caller must have installed pixels that match this type
// and size.
void Geoimage::set_header(ImageType type, int height, int width, int x_res, int y_res) {
    type_ = type;
    height_ = height;
    width_ = width;
    byte_width_ = stride_of(type, width);
    x_resolution_ = x_res;
    y_resolution_ = y_res;
}

void Geoimage::copy_header_from(Geoimage const& other) {
    height_ = other.height_;
    width_ = other.width_;
    // Copied as it stands, because after change_dimension_info it need not be the stride that
    // type_ implies.
    byte_width_ = other.byte_width_;
    x_resolution_ = other.x_resolution_;
    y_resolution_ = other.y_resolution_;
    type_ = other.type_;
}

// Frees allocation_, not buffer_, which may point into the middle of the block or at foreign
// memory. Freeing null does nothing, so repeated calls are harmless. The header fields keep their
// values.
void Geoimage::delete_buffer() {
    std::free(allocation_);
    allocation_ = nullptr;
    allocation_size_ = 0;
    buffer_ = nullptr;
    size_ = 0;
}

namespace {

// Compares only real pixels, since padding bits may differ between equal images. For width 11,
// full is 1 and rest is 3, so the mask 0xE0 keeps the three leftmost bits of the second byte.
bool same_bitonal_rows(Geoimage const& a, Geoimage const& b) {
    int const full = a.Width() / 8;
    int const rest = a.Width() % 8;
    unsigned char const mask = static_cast<unsigned char>(0xFF00u >> rest);
    for (int y = 0; y < a.Height(); ++y) {
        unsigned char const* ra = a.get_nth_line(y);
        unsigned char const* rb = b.get_nth_line(y);
        if (std::memcmp(ra, rb, static_cast<std::size_t>(full)) != 0)
            return false;
        if (rest != 0 && ((ra[full] ^ rb[full]) & mask) != 0)
            return false;
    }
    return true;
}

}  // namespace

// Resolution counts as part of equality. Images without area are equal once their headers match,
// before pixels are asked for; beyond that, both must have a buffer and a known type.
bool operator==(Geoimage const& a, Geoimage const& b) {
    if (a.obtain_type() != b.obtain_type() || a.Width() != b.Width() || a.Height() != b.Height() ||
        a.X_Resolution() != b.X_Resolution() || a.Y_Resolution() != b.Y_Resolution())
        return false;
    if (a.Height() <= 0 || a.Width() <= 0)
        return true;
    if (a.obtain_type() == Geoimage::NONE)
        detail::fail(detail::Fact::unknown_type);
    detail::require(!a.Empty() && !b.Empty(), detail::Fact::no_pixels);
    if (a.obtain_type() == Geoimage::BITONAL)
        return same_bitonal_rows(a, b);
    // Taken from type and width, so only the bytes holding pixels are compared in each row.
    std::size_t const row_bytes = static_cast<std::size_t>(Geoimage::stride_of(a.obtain_type(), a.Width()));
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.get_nth_line(y), b.get_nth_line(y), row_bytes) != 0)
            return false;
    return true;
}

bool operator!=(Geoimage const& a, Geoimage const& b) { return !(a == b); }

}  // namespace geometric
