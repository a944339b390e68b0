/* The flat header must be plain C99: this file is compiled as C. */
#include <velmo/velmo.h>

#include <stddef.h>

size_t velmo_flat_header_c_check(void) {
    GeoImageHeader header = {0, 0, 300, 300, 1, 0, NULL};
    ControlPointCorners corners = {{0, 99, 99, 0}, {0, 0, 49, 49}};
    return sizeof header + sizeof corners;
}
