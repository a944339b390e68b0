#ifndef VELMO_IMAGING_DETAIL_BYTEROWPACKING_H
#define VELMO_IMAGING_DETAIL_BYTEROWPACKING_H

#include "imaging/detail/InstructionSets.h"

namespace geometric {
namespace detail {

// A row of byte pixels as a bitonal row: column i (i < count) is set where
// bytes[i] >= t (1 ... 255) and cleared elsewhere, column 0 in bit 7 of the
// first byte. The bits of the last byte past count keep their value.
void pack_bytes_at_least(InstructionSet set, unsigned char const* bytes, int count, unsigned char* bits, unsigned t);

}  // namespace detail
}  // namespace geometric

#endif
