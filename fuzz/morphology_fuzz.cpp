// Morphology, bars, despeckling and iterative dilation of bitonal pages, with
// hostile lengths and outputs apart from or over the input.
#include <velmo/imaging/pixelops/GeoMorphBarExtractor.h>
#include <velmo/imaging/pixelops/GeoMorphIterativeDilation.h>
#include <velmo/imaging/pixelops/GeoMorphological.h>
#include <velmo/imaging/pixelops/GeoDespeckle.h>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    // Three pages in four are bitonal; the others may be of any type, so the operations also meet
    // images they may have to refuse.
    std::unique_ptr<ClassPage> const page = class_page(in, in.byte() % 4 == 0 ? kAllTypes : kBitonal, 48);
    Output const output = output_for(in, *page, kPixelTypes, 48);
    // The usual range includes -1 and 0, and the hostile one reaches both ends of int.
    int const length = in.byte() % 4 == 0 ? in.hostile_int(64) : in.in_range(-1, 20);
    geometric::GeoMorphological morphology;
    Outcome out;
    // The operations in place change their image: they work on the output.
    Geoimage& target = *output.image;
    switch (in.byte() % 12) {
    case 0:
        capture(out, [&] { morphology.dilate_x(target, length); });
        break;
    case 1:
        capture(out, [&] { morphology.erode_x(target, length); });
        break;
    case 2:
        capture(out, [&] { morphology.open_x(target, length); });
        break;
    case 3:
        capture(out, [&] { morphology.dilate_y(target, length); });
        break;
    case 4:
        capture(out, [&] { morphology.erode_y(target, length); });
        break;
    case 5:
        capture(out, [&] { morphology.open_y(target, length); });
        break;
    case 6:
        // Target is the page's own image, or shares its rows, for some outputs, so the result may
        // overwrite pixels that are still to be read.
        capture(out, [&] { geometric::GeoMorphological::dilate_xy(*page->image, target); });
        break;
    case 7:
        capture(out, [&] {
            // The operands are drawn independently, so they may differ in type and size, and
            // target may be empty or the very image it is combined with.
            switch (in.byte() % 3) {
            case 0:
                morphology.or2(target, *page->image);
                break;
            case 1:
                morphology.xor2(target, *page->image);
                break;
            default:
                morphology.remove_denotation(target, *page->image);
                break;
            }
        });
        break;
    case 8: {
        // The three lengths are drawn apart, with no relation between them: a joining length may
        // exceed the opening length, and any may be negative.
        geometric::GeoMorphBarExtractor::BarPara para;
        para.opening_length = in.hostile_int(24);
        para.joining_length = in.hostile_int(8);
        para.minimum_bar_length = in.hostile_int(48);
        // Constructed outside capture, so a parameter set must not make the constructor throw;
        // only the extraction itself may refuse.
        geometric::GeoMorphBarExtractor const bars(para);
        capture(out, [&] {
            switch (in.byte() % 4) {
            case 0:
                bars.obtain_horizontal_bar(*page->image, target);
                break;
            case 1:
                bars.obtain_vertical_bar(*page->image, target);
                break;
            case 2:
                bars.obtain_bars(*page->image, target);
                break;
            default:
                bars.obtain_image_without_bars(*page->image, target);
                break;
            }
        });
        break;
    }
    case 9:
        // The returned value is recorded ahead of the 0 that marks a normal return; a refusal
        // records 1 and its message instead.
        capture(out, [&] { out.add(geometric::GeoDespeckle::removeIsolatedPixel(*page->image, target)); });
        break;
    case 10: {
        // Both values are drawn in statements of their own because C++ does not fix the order in
        // which arguments are evaluated, and the order decides which byte each one gets.
        int const iterations = in.hostile_int(6);
        bool const clear_padding = in.flag();
        capture(out, [&] {
            // The constructor runs inside capture here, so its refusal of a count such as INT_MIN
            // would be recorded as a result.
            geometric::GeoMorphIterativeDilation(iterations, clear_padding).dilate_image_iterative(target);
        });
        break;
    }
    default:
        // Source and destination are the same object whatever output was drawn, whereas case 9
        // does this only when the output is the page's own image.
        capture(out, [&] { out.add(geometric::GeoDespeckle::removeIsolatedPixel(target, target)); });
        break;
    }
    // The page must still equal its snapshot here unless the output shares its rows, even if the
    // operation refused.
    return checked(out, *page, output);
}

}  // namespace

VELMO_FUZZ_TARGET(run)
