#ifndef VELMO_RECORDS_H
#define VELMO_RECORDS_H

/*
 * The records that cross the flat interface. Plain C (C99), so that the flat
 * header and the class headers can share them without seeing each other.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A caller's page image. channels 3: R, G, B bytes; 4: B, G, R, A bytes;
   otherwise one byte of grey, or one bit with two_level 1. */
typedef struct GeoImageHeader {
    int32_t width;
    int32_t height;
    int32_t x_resolution;
    int32_t y_resolution;
    int32_t channels;
    int32_t two_level;
    unsigned char* data;
} GeoImageHeader;

/* Four page corners: x of top-left, top-right, bottom-right, bottom-left,
   then y in the same order. */
typedef struct ControlPointCorners {
    int x[4];
    int y[4];
} ControlPointCorners;

#ifdef __cplusplus
}

#include <cstddef>

static_assert(sizeof(GeoImageHeader) == 32, "GeoImageHeader crosses the flat interface as 32 bytes");
static_assert(offsetof(GeoImageHeader, data) == 24, "GeoImageHeader keeps its pixel pointer at offset 24");
static_assert(sizeof(ControlPointCorners) == 32, "ControlPointCorners crosses the flat interface as 32 bytes");
#endif

#endif
