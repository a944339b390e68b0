#ifndef VELMO_EXPORT_H
#define VELMO_EXPORT_H

/* The library is built with hidden visibility; VELMO_API marks what it exports. */
#if defined(__GNUC__) || defined(__clang__)
#define VELMO_API __attribute__((visibility("default")))
#else
#define VELMO_API
#endif

#endif
