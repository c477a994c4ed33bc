#pragma once
// A temporary Wine prefix for tests: a folder with dosdevices/c: linked to its drive_c, set as
// WINEPREFIX while the object lives (the old value comes back after) and removed with all it holds.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class WinePrefix {
  public:
    WinePrefix();
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // The prefix folder and the host folder that is drive C's root (both free of symbolic links).
    const std::string& folder() const { return folder_; }
    std::string driveC() const { return folder_ + "/drive_c"; }

    // Makes a folder drive_<letter> in the prefix and links the drive to it; returns the folder.
    std::string addDrive(char letter);
    // Links any dosdevices entry ("d:", "c::") to a host target, which need not exist.
    void link(const std::string& entry, const std::string& target);

    // The host path of a Windows path on a drive made here (or Z: as "/"), each name as written.
    std::string host(const QString& windowsPath) const;

    // Bytes to put at a 1-based position of a file.
    struct Bytes {
        int64_t position;
        std::vector<uint8_t> values;
    };
    // Writes a file of a given size, zero but for the given bytes (sparse: sized, then written at their
    // positions), making the folders it lies in.
    void writeFile(const QString& windowsPath, int64_t size, const std::vector<Bytes>& bytes = {}) const;
    // The whole content of a file; nothing when it cannot be read.
    std::optional<std::vector<uint8_t>> readFile(const QString& windowsPath) const;

  private:
    std::string folder_;
    std::optional<std::string> oldPrefix_;
    std::string roots_[26];
};

} // namespace testing_support
