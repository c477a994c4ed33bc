/*
 * Builds the range, moving the byte buffer in instead of copying it.
 */
#include "platform/byterange.h"

#include <utility>

namespace platform {

ByteRange::ByteRange(int64_t first, std::vector<unsigned char> bytes, size_t held)
    : first_(first), bytes_(std::move(bytes)), held_(held) {}

} // namespace platform
