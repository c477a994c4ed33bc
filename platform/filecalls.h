#pragma once
// The system calls through which the file services touch files. Each transfer is whole or fails, and
// each step that can fail on a user's machine (creating a file, writing, syncing) can also be made to
// fail on demand by a test, to show that no failure goes unseen.
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace platform {

enum class FileStep { create, write, sync };

// Asked before each step with the host path that the step serves (a temporary file serves the file it
// will replace); gives the error number to fail the step with, or 0 to let it run. For tests: the
// program never sets one.
using FileFault = std::function<int(FileStep, const std::string& hostPath)>;
void setFileFault(FileFault fault);

namespace filecalls {

// A descriptor that closes when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int descriptor = -1) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int release() { return std::exchange(fd, -1); }
    // Closes now, reporting what close reports: a write can fail as late as that.
    bool close();
};

// Common open flags: O_NONBLOCK so that a FIFO or device is refused at once rather than waited on (it
// has no effect on regular files), O_NOCTTY so that a terminal never becomes ours.
constexpr int openFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// open(2) with the common flags; a call that may create a file is a create step for `served`.
int open(const std::string& path, int flags, const std::string& served);

// Reads up to `count` bytes at an offset, stopping early only at the end of the file: the bytes read,
// or nothing on an error.
std::optional<size_t> readAt(int fd, unsigned char* bytes, size_t count, off_t offset);

// Writes all the bytes at an offset, or fails. A write that would pass the process's file-size limit is
// refused before any byte is written, so that it cannot leave half its bytes behind.
bool writeAt(const std::string& served, int fd, const unsigned char* bytes, size_t count, off_t offset);

// Reserves the disk space that a write of a range will need where the file system can tell ahead, so
// that a full disk fails the write before it changes a byte.
bool reserve(int fd, off_t offset, off_t count);

bool sync(const std::string& served, int fd);

} // namespace filecalls
} // namespace platform
