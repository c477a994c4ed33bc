#pragma once
// The system calls through which the file services touch files. Each transfer is whole or fails, and
// each step that can fail on a user's machine (creating a file, reserving space, writing, syncing,
// closing, the check of the user's right to write, keeping a mode) can also be made to fail on demand by a
// test, to show that no failure goes unseen.
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace platform {

enum class FileStep { create, reserve, write, sync, close, access, mode };

// Asked before each step with the host path that the step serves (a temporary file or a folder serves
// the file that it is written for); gives the error number to fail the step with, or 0 to let it run.
// For tests: the program never sets one.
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
    // Closes now, reporting what close reports: a write can fail as late as that (a network share, a
    // file system in user space).
    bool close(const std::string& served);
};

// Common open flags: O_NONBLOCK so that a FIFO or device is refused at once rather than waited on (it
// has no effect on regular files), O_NOCTTY so that a terminal never becomes ours.
constexpr int openFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// open(2) with the common flags; a call that may create a file is a create step for `served`.
int open(const std::string& path, int flags, const std::string& served);

// The type and permission bits of an open file, asked without its times. File systems with fine-grained
// times keep them only for a file whose times were looked at: a look would make the sync after the next
// write commit the file's new times as well, which costs more than the write.
std::optional<mode_t> modeOf(int fd);

// Reads up to `count` bytes at an offset, stopping early only at the end of the file: the bytes read,
// or nothing on an error.
std::optional<size_t> readAt(int fd, unsigned char* bytes, size_t count, off_t offset);

// Writes all the bytes at an offset, or fails. A write that would pass the process's file-size limit is
// refused before any byte is written, so that it cannot leave half its bytes behind.
bool writeAt(const std::string& served, int fd, const unsigned char* bytes, size_t count, off_t offset);

// Reserves the disk space that a write of a range will need where the file system can tell ahead, so
// that a full disk fails the write before it changes a byte.
bool reserve(const std::string& served, int fd, off_t offset, off_t count);

// Puts a file's data on disk (with the length that reaching it needs), or its data and all it is.
bool syncData(const std::string& served, int fd);
bool sync(const std::string& served, int fd);
// Puts a folder's names on disk, after a name was made or changed in it.
bool syncFolder(const std::string& served, const std::string& folder);

// Whether this user may write the file at a path, as the system judges it for this process (owner,
// groups, access lists, a read-only mount), not as the mode bits alone would say.
bool mayWrite(const std::string& path);

// Gives a file the mode of the one it replaces. A file system that keeps no modes (FAT, some shares)
// refuses to, which does not stop the write.
bool keepMode(const std::string& served, int fd, mode_t mode);

// An open file description lock over the whole file: it lasts while the descriptor is open, whichever
// process or thread holds it, and tells a live temporary from one that a gone process left. A file
// system without such locks counts as locked by nobody.
enum class Lock { taken, held, unsupported };
Lock lockWhole(int fd, bool exclusive, bool wait);

} // namespace filecalls
} // namespace platform
