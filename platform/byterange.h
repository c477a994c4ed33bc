#pragma once
// A run of a file's bytes held in memory, from one 1-based position on: read from the file with one
// call, read and set as signed 16-bit little-endian values, and written back with one call. A set of
// fields written this way lands whole or not at all, also when the program is killed while writing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class ByteRange {
  public:
    // Bytes from `first` on; the first `held` of them came from the file, the rest lie past its end
    // and read as zero.
    ByteRange(int64_t first, std::vector<unsigned char> bytes, size_t held);

    int64_t first() const { return first_; }
    // The position after the range's last byte, and after the last byte that the file held.
    int64_t end() const { return first_ + static_cast<int64_t>(bytes_.size()); }
    int64_t heldEnd() const { return first_ + static_cast<int64_t>(held_); }

    // The two bytes at a position, low byte first; nothing when either lies outside the range or was
    // not in the file.
    std::optional<int16_t> get16(int64_t position) const {
        if (!within(position, 2) || position - first_ + 2 > static_cast<int64_t>(held_))
            return std::nullopt;
        const unsigned char* at = bytesAt(position);
        return static_cast<int16_t>(at[0] | at[1] << 8);
    }
    // Sets the two bytes at a position; false, with nothing set, when they lie outside the range.
    bool set16(int64_t position, int16_t value) {
        if (!within(position, 2))
            return false;
        const auto bits = static_cast<uint16_t>(value);
        unsigned char* at = bytes_.data() + (position - first_);
        at[0] = static_cast<unsigned char>(bits & 0xFF);
        at[1] = static_cast<unsigned char>(bits >> 8);
        const bool first = setFirst_ == setEnd_;
        setFirst_ = first ? position : std::min(setFirst_, position);
        setEnd_ = first ? position + 2 : std::max(setEnd_, position + 2);
        return true;
    }

    // The bytes from the first set to the last set, which a write puts back: the bytes between keep
    // what the file held (zero past its end). Empty when nothing was set.
    int64_t setFirst() const { return setFirst_; }
    int64_t setEnd() const { return setEnd_; }
    const unsigned char* bytesAt(int64_t position) const { return bytes_.data() + (position - first_); }

  private:
    bool within(int64_t position, int64_t count) const {
        return position >= first_ && position - first_ <= static_cast<int64_t>(bytes_.size()) - count;
    }

    int64_t first_;
    std::vector<unsigned char> bytes_;
    size_t held_;
    int64_t setFirst_ = 0, setEnd_ = 0;
};

} // namespace platform
