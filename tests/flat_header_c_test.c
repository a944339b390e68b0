/* The flat header must be plain C. */
#include <velmo/velmo.h>

#include <stddef.h>

int main(void) {
    ControlPointCorners corners = {{0, 99, 99, 0}, {0, 0, 49, 49}};
    int width = 0;
    int height = 0;
    if (obtain_output_image_dimension(&corners, &width, &height) != 0)
        return 1;
    /* Corners are inclusive: x from 0 to 99 and y from 0 to 49 make 100 x 50. */
    if (width != 100 || height != 50)
        return 1;
    /* Null corners must yield -1. */
    return obtain_output_image_dimension(NULL, &width, &height) == -1 ? 0 : 1;
}
