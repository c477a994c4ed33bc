#include "platform/byterange.h"

#include <algorithm>
#include <utility>

namespace platform {

ByteRange::ByteRange(int64_t first, std::vector<unsigned char> bytes, size_t held)
    : first_(first), bytes_(std::move(bytes)), held_(held) {}

bool ByteRange::within(int64_t position, int64_t count) const {
    return position >= first_ && position - first_ <= static_cast<int64_t>(bytes_.size()) - count;
}

std::optional<int16_t> ByteRange::get16(int64_t position) const {
    if (!within(position, 2) || position - first_ + 2 > static_cast<int64_t>(held_))
        return std::nullopt;
    const unsigned char* at = bytesAt(position);
    return static_cast<int16_t>(at[0] | at[1] << 8);
}

bool ByteRange::set16(int64_t position, int16_t value) {
    if (!within(position, 2))
        return false;
    const auto bits = static_cast<uint16_t>(value);
    unsigned char* at = bytes_.data() + (position - first_);
    at[0] = static_cast<unsigned char>(bits & 0xFF);
    at[1] = static_cast<unsigned char>(bits >> 8);
    if (setFirst_ == setEnd_) {
        setFirst_ = position;
        setEnd_ = position + 2;
    } else {
        setFirst_ = std::min(setFirst_, position);
        setEnd_ = std::max(setEnd_, position + 2);
    }
    return true;
}

} // namespace platform
