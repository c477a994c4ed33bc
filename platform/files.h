#pragma once
// Files reached by byte position, holding signed 16-bit little-endian values at 1-based positions.
#include "platform/byterange.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// An open file. It closes when the object goes, whatever path the caller takes.
class File {
  public:
    // For reading: the file must exist and be a regular file.
    static std::optional<File> openRead(const QString& windowsPath);
    // For reading and writing: a missing file in an existing folder is created empty; never truncates.
    // An open that fails leaves nothing behind, not even a file it created.
    static std::optional<File> openReadWrite(const QString& windowsPath);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // The bytes from position `first` to position `last`, both 1-based and included, read with one
    // call; those past the end of the file read as zero and give no value. Nothing on a read error or
    // for positions no file can have.
    std::optional<ByteRange> readRange(int64_t first, int64_t last) const;
    // Writes the bytes set in a range back with one call (Linux writes one call of a few hundred bytes
    // whole to the file, however the program ends). A write past the end lengthens the file with zeros.
    // True when nothing was set; false when the write failed.
    bool writeRange(const ByteRange& range);

    // The two bytes at a 1-based position, low byte first; nothing when either lies past the end.
    std::optional<int16_t> read16(int64_t position) const;
    // Writes the two bytes at a 1-based position; a write past the end lengthens the file with zeros.
    bool write16(int64_t position, int16_t value);

    // Closes the file with its writes on disk: synced, the close checked (a share or a file system in
    // user space can fail as late as that), and for a file that the open created, its folder synced so
    // that the name lasts. Only a true here says that what was written is there; a file that goes
    // without this call is closed unchecked.
    bool close();

  private:
    File(int descriptor, std::string host, bool created)
        : fd_(descriptor), host_(std::move(host)), created_(created) {}
    int fd_ = -1;
    std::string host_;
    bool created_ = false; // the open made the file
    bool written_ = false; // a write reached the file, which the close must sync
};

// The size in bytes of an existing file; nothing for a missing file or one beyond 32-bit signed range.
std::optional<int32_t> fileLength(const QString& windowsPath);

// Whether a file's permissions let anyone write it: one that grants no write is read-only, as Wine shows
// it, even to the superuser. Whether this user may write it is the system's to judge (an open for
// writing, or filecalls::mayWrite); these bits only mark a file read-only.
bool grantsWrite(unsigned mode);

// The folder part of a host path, its last "/" included.
std::string folderOf(const std::string& hostPath);

// Makes a write past the process's file-size limit fail with an error that the program can report,
// where the system would otherwise end the program (SIGXFSZ). Called once, at start.
void reportOverLimitWrites();

} // namespace platform
