/*
 * Moves table fields between file and editor by working out the byte range they cover, then
 * transferring that range whole.
 */
#include "gp2/fieldio.h"

#include "gp2/layoutrecord.h"
#include "platform/files.h"

#include <algorithm>

namespace gp2 {
namespace {

// The first and last byte positions of the fields.
struct bytespan {
    // Opposite extremes, so the first add sets both ends; without fields, first stays above last.
    int64_t first = INT64_MAX, last = 0;
    void add(int64_t position) {
        first = std::min(first, position);
        // A field has two bytes, so its last is position + 1: the constant at 1285754 ends the LED
        // span at 1285755.
        last = std::max(last, position + 1);
    }
};

bytespan spanof(std::span<const fieldrow> rows) {
    bytespan span;
    for (const fieldrow& row : rows)
        span.add(row.position);
    return span;
}

} // namespace

std::optional<platform::ByteRange> readfields(const platform::File& file, std::span<const fieldrow> rows) {
    const bytespan span = spanof(rows);
    return file.readRange(span.first, span.last);
}

bool writefields(app::mainwindow& main, platform::File& file, std::span<const fieldrow> rows,
                 std::span<const fixedfield> fixed) {
    bytespan span = spanof(rows);
    for (const fixedfield& field : fixed)
        span.add(field.position);
    // Read first, because the write also covers bytes that belong to no field.
    std::optional<platform::ByteRange> bytes = file.readRange(span.first, span.last);
    if (!bytes)
        return false;
    for (const fieldrow& row : rows) {
        if (const std::optional<int16_t> value = takevalue(main, layoutrecord[row.index]))
            bytes->set16(row.position, *value);
    }
    for (const fixedfield& field : fixed)
        bytes->set16(field.position, field.value);
    return file.writeRange(*bytes);
}

} // namespace gp2
