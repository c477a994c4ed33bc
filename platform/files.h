#pragma once
// Files reached by byte position, holding signed 16-bit little-endian values at 1-based positions.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// An open file. It closes when the object goes, whatever path the caller takes.
class File {
  public:
    // For reading: the file must exist and be a regular file.
    static std::optional<File> openRead(const QString& windowsPath);
    // For reading and writing: a missing file in an existing folder is created empty; never truncates.
    static std::optional<File> openReadWrite(const QString& windowsPath);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // The two bytes at a 1-based position, low byte first; nothing when either lies past the end.
    std::optional<int16_t> read16(int64_t position) const;
    // Writes the two bytes at a 1-based position; a write past the end lengthens the file with zeros.
    bool write16(int64_t position, int16_t value);

  private:
    explicit File(int descriptor) : fd_(descriptor) {}
    int fd_ = -1;
};

// The size in bytes of an existing file; nothing for a missing file or one beyond 32-bit signed range.
std::optional<int32_t> fileLength(const QString& windowsPath);

// Copies a whole file over the target, which is replaced when it exists. A file copied onto itself, by
// whatever spelling of its path, stays intact.
bool copyFile(const QString& source, const QString& target);

} // namespace platform
