/*
 * Makes a throwaway drive layout on disk and turns Windows paths into host paths inside it. link()
 * makes the symbolic link and also notes a drive's target in roots_; host() works from roots_ and
 * does not read the links back. writeFile() and readFile() both find their file through host().
 */
#include "tests/support/prefix.h"

#include <QStringList>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {

WinePrefix::WinePrefix() {
    if (const char* old = std::getenv("WINEPREFIX"))
        oldPrefix_ = old;
    std::string pattern = (fs::temp_directory_path() / "velkaro-prefix-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the string's own buffer. If it fails, folder_
    // stays empty and the destructor removes nothing.
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary prefix";
        return;
    }
    folder_ = fs::canonical(pattern).string();
    fs::create_directories(folder_ + "/dosdevices");
    fs::create_directories(driveC());
    link("c:", driveC());
    setenv("WINEPREFIX", folder_.c_str(), 1);
}

WinePrefix::~WinePrefix() {
    if (oldPrefix_)
        setenv("WINEPREFIX", oldPrefix_->c_str(), 1);
    else
        unsetenv("WINEPREFIX");
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    if (!folder_.empty())
        fs::remove_all(folder_, ignored);
}

std::string WinePrefix::addDrive(char letter) {
    const std::string root = folder_ + "/drive_" + letter;
    fs::create_directories(root);
    link(std::string(1, letter) + ":", root);
    return root;
}

void WinePrefix::link(const std::string& entry, const std::string& target) {
    fs::create_symlink(target, folder_ + "/dosdevices/" + entry);
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(entry[0])));
    // Just a letter with a colon counts as a drive: "D:" fills slot 3, while "c::" gets a link but
    // no root. A relative target counts from dosdevices, where the link lies.
    if (entry.size() == 2 && entry[1] == ':' && letter >= 'a' && letter <= 'z')
        roots_[letter - 'a'] = target.starts_with('/') ? target : folder_ + "/dosdevices/" + target;
}

std::string WinePrefix::host(const QString& windowsPath) const {
    const char letter = static_cast<char>(windowsPath.isEmpty() ? 0 : windowsPath[0].toLower().unicode());
    if (windowsPath.size() < 2 || windowsPath[1] != u':' || letter < 'a' || letter > 'z') {
        ADD_FAILURE() << "not a path on a drive: " << windowsPath.toStdString();
        return std::string();
    }
    // Z: without a link of its own means the host's root. Z:\tmp\a then grows from "/" to "/tmp"
    // and "/tmp/a"; the check for a final slash avoids "//tmp".
    std::string path = roots_[letter - 'a'].empty() && letter == 'z' ? "/" : roots_[letter - 'a'];
    for (const QString& name : windowsPath.mid(2).split(u'\\', Qt::SkipEmptyParts))
        path += (path.ends_with('/') ? "" : "/") + name.toStdString();
    return path;
}

void WinePrefix::writeFile(const QString& windowsPath, int64_t size, const std::vector<Bytes>& bytes) const {
    const std::string path = host(windowsPath);
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // The file gets its full size first, which fills it with zeros. Position 1 is offset 0, hence
    // the minus one below, and after one failure the remaining writes are skipped.
    bool written = fd >= 0 && ftruncate(fd, size) == 0;
    for (const Bytes& at : bytes) {
        const auto count = static_cast<ssize_t>(at.values.size());
        written = written && pwrite(fd, at.values.data(), at.values.size(), at.position - 1) == count;
    }
    if (fd >= 0)
        close(fd);
    if (!written)
        ADD_FAILURE() << "cannot write " << path;
}

std::optional<std::vector<uint8_t>> WinePrefix::readFile(const QString& windowsPath) const {
    const std::string path = host(windowsPath);
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::vector<uint8_t> content(fs::file_size(path, error));
    std::ifstream in(path, std::ios::binary);
    // Reading zero bytes succeeds, so an empty file gives an empty vector and not nullopt.
    if (error ||
        !in.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size())))
        return std::nullopt;
    return content;
}

} // namespace testing_support
