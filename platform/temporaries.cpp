#include "platform/temporaries.h"

#include "platform/filecalls.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <random>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using filecalls::Descriptor;

constexpr std::string_view prefix = ".velkaro-", suffix = ".tmp";
constexpr size_t digits = 16;

uint64_t randomBits() {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits))
        return bits;
    static std::random_device device;
    return uint64_t{device()} << 32 ^ device();
}

bool isTemporaryName(std::string_view name) {
    if (name.size() != prefix.size() + digits + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return false;
    for (const char digit : name.substr(prefix.size(), digits))
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f')))
            return false;
    return true;
}

// How many random names a write tries before it gives up.
constexpr int attempts = 8;

std::string temporaryName(const std::string& folder) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string name = folder;
    name.append(prefix);
    const uint64_t bits = randomBits();
    for (size_t digit = 0; digit < digits; ++digit)
        name += hex[(bits >> (4 * digit)) & 0xF];
    return name.append(suffix);
}

} // namespace

std::optional<std::string> takeTemporaryName(const std::string& folder,
                                             const std::function<bool(const std::string& name)>& take) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name = temporaryName(folder);
        if (take(name))
            return name;
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

int createTemporary(const std::string& folder, const std::string& served, std::string& name) {
    int created = -1;
    const std::optional<std::string> taken = takeTemporaryName(folder, [&](const std::string& candidate) {
        Descriptor file(filecalls::open(candidate, O_WRONLY | O_CREAT | O_EXCL, served));
        if (file.fd < 0)
            return false;
        // Between the create and the lock another write may take the new file for a stale one and
        // remove it; it holds the lock while it does, so the wait ends once it is gone, and a name that
        // no longer leads to the file is given up for another.
        struct stat status;
        if (filecalls::lockWhole(file.fd, true, true) != filecalls::Lock::held &&
            fstat(file.fd, &status) == 0 && status.st_nlink > 0) {
            created = file.release();
            return true;
        }
        errno = EEXIST;
        return false;
    });
    if (!taken)
        return -1;
    name = *taken;
    return created;
}

void removeStaleTemporaries(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return;
    const int at = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const Descriptor file(::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | filecalls::openFlags));
        struct stat opened, named;
        // Only a regular file that nobody holds, and only while the name still leads to it.
        if (file.fd >= 0 && fstat(file.fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            filecalls::lockWhole(file.fd, false, false) == filecalls::Lock::taken &&
            fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(at, entry->d_name, 0);
    }
    closedir(listing);
}

} // namespace platform
