// Builds against the installed library and asks it for a page size.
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
    return 0;
}
