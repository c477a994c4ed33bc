#pragma once
// The game's executable for the benchmarks: a temporary Wine prefix holding a sparse C:\GP2\GP2.exe the
// size of the English executable, with a value at each field. Made once and removed at exit; put in
// place as WINEPREFIX at each call, since a benchmark may set its own.
#include <QString>
#include <cstdint>
#include <string>

namespace bench {

struct benchgame {
    std::string prefix;
    std::string host; // the executable's host path, for the bare system calls
    QString windows;  // its Windows path, for the program
};

const benchgame& game();

// The bare system calls that the program's file services stand for.
int16_t pread16(int fd, int64_t position);
bool pwrite16(int fd, int64_t position, int16_t value);

} // namespace bench
