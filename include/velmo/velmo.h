#ifndef VELMO_VELMO_H
#define VELMO_VELMO_H

/*
 * The flat interface of velmo.
 *
 * Images cross it as a GeoImageHeader: rows follow each other without
 * padding, except bitonal rows (two_level 1), which are padded to whole
 * 32-bit words, one bit per pixel, most significant bit first, a set bit
 * black. The library wraps the caller's rows; it never copies or frees them.
 * A buffer shorter than its header claims is the caller's error and cannot
 * be detected.
 *
 * Exceptions of the class library (geometric::Geometricexception,
 * std::bad_alloc) pass through these functions to a C++ caller; none of
 * them is noexcept.
 */

#include "velmo/export.h"
#include "velmo/records.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Correction from four corners ---------------------------------------- */

/* Size of the upright page that perform_projective_correction makes from
   these corners (top-left, top-right, bottom-right, bottom-left): the mean
   length of the top and bottom sides plus 1.5, cut toward zero, and the same
   for the left and right sides. Returns 0, or -1 (nothing written) for a null
   pointer or corners whose page would hold more than 2^31 bytes at four
   bytes per pixel. */
VELMO_API int obtain_output_image_dimension(const ControlPointCorners* corners,
                                            int* width, int* height);

/* Resamples the quadrilateral of the source into the destination. The
   destination must be exactly obtain_output_image_dimension's size and of the
   source's pixel format, as the headers' channels and two_level give it; a
   bitonal source may also go into a grey destination, which then holds 1 for
   black and 0 for white. Pixels that map outside the source get a paper
   colour estimated just inside the page (white when none can be sampled;
   opaque on four-byte pages). The source rows are never changed.
   Returns 0; -1 for a null pointer, a header without pixels, a size below 1,
   a source of more than 2^31 bytes, corners that obtain_output_image_dimension
   refuses, or a destination of another size or format, and then writes
   nothing. */
VELMO_API int perform_projective_correction(const ControlPointCorners* corners,
                                            const GeoImageHeader* source,
                                            const GeoImageHeader* destination);

/* ---- Line segments ------------------------------------------------------- */

/* A detector handle with the detector's fixed parameters; free it with
   destroy_lsd. It holds no state between searches, so a reused handle gives
   the same results as a fresh one. A handle serves one thread at a time;
   separate handles may search on separate threads at once. */
VELMO_API void* lsd_create(void);

/* Detects straight segments in an 8-bit grey image (width bytes per row).
   Returns count x 7 doubles, seven per segment: x1, y1, x2, y2, width, p and
   -log10 NFA, in input pixels; p is the probability of an aligned pixel
   (7/180, or that halved when the final test sharpened the precision).
   Free the array with clean_lines; it stays valid after destroy_lsd. The
   array is non-null also when no segment is found. For a null handle, header
   or count, a header without pixels, a size below 1 or a header that is not
   grey (channels 3 or 4, or two_level 1), *count becomes 0 (when count is
   given) and the result is null; so it is when the array itself cannot be
   allocated. Running out of memory during the detection throws
   std::bad_alloc to a C++ caller. */
VELMO_API double* search_for_line_segments(void* handle, const GeoImageHeader* image,
                                           int* count);

/* Frees an array of search_for_line_segments; null is ignored. */
VELMO_API void clean_lines(double* lines);

/* Frees a handle of lsd_create; null is ignored. */
VELMO_API void destroy_lsd(void* handle);

#ifdef __cplusplus
}
#endif

#endif
