#pragma once
// The game's executable for the benchmarks: a temporary Wine prefix holding a sparse C:\GP2\GP2.exe the
// size of the English executable, with a value at each field. Made once and removed at exit; put in
// place as WINEPREFIX at each call, since a benchmark may set its own.
#include "gp2/fieldtable.h"
#include "gp2/layoutrecord.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace bench {

struct benchgame {
    std::string prefix;
    std::string host; // the executable's host path, for the bare system calls
    QString windows;  // its Windows path, for the program
};

const benchgame& game();

// The value that the game's executable holds at a field's position.
int16_t gamevalue(int32_t position);

// The bytes that a run of the record's indexes spans in the executable, and for the LED part the
// constant after it: first position and length.
struct bytespan {
    int64_t first, length;
};
bytespan spanof(gp2::recordpart part);
// The same for any rows of a field table, and a fixed field after them.
bytespan spanof(std::span<const gp2::fieldrow> rows, std::optional<gp2::fixedfield> fixed = std::nullopt);

// The bare system calls that the program's file services stand for: open, one transfer of a span,
// close; and for a write that must keep the bytes between the fields, open, one read and one write of
// the span, close; with `synced`, the write put on disk before the close (fdatasync), the floor of a
// durable write in place. False when any failed.
bool bareread(const std::string& path, bytespan span);
bool barewrite(const std::string& path, bytespan span);
bool barereadwrite(const std::string& path, bytespan span, bool synced = false);

// A set of fields written through the file services as the program writes them: the file opened, the
// span of the rows (and of a fixed field) read, each row given a value, written back with one write,
// and closed with the write on disk. The parts of the export, the layout file.
bool writefields(const QString& path, std::span<const gp2::fieldrow> rows,
                 std::optional<gp2::fixedfield> fixed = std::nullopt);

} // namespace bench
