// Builds against the installed library, asks it for a page size through the
// flat interface and makes an image through the class library.
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/velmo.h>

#include <cstdio>

int main() {
    ControlPointCorners corners = {{0, 99, 99, 0}, {0, 0, 49, 49}};
    int width = 0;
    int height = 0;
    if (obtain_output_image_dimension(&corners, &width, &height) != 0 || width != 100 || height != 50) {
        std::fprintf(stderr, "unexpected size %d x %d\n", width, height);
        return 1;
    }
    geometric::Geoimage const image(height, width, geometric::Geoimage::GREY);
    if (image.byte_width() != 100 || !image.owns_buffer()) {
        std::fprintf(stderr, "unexpected image of %d bytes per row\n", image.byte_width());
        return 1;
    }
    return 0;
}
