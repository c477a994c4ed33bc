// The folder lists on a large folder: 2,000 subfolders, 50,000 pictures and 48,000 other files, names of
// mixed case. A directory list and a picture file list moved onto it and back to an empty folder, and
// the two made afresh from a dialog's table with it as the current folder; each against the floor of the
// same work done by hand in the same run: one readdir pass using the entry's type, each name decoded
// once, the pattern applied, a sort on a case-folded key computed once per name, and two bare
// QListWidgets filled with addItems. Each iteration times both; the counters give both medians (ms) and
// their ratio.
#include "app/browsing.h"
#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/filelist.h"

#include <QListWidget>
#include <QStringList>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* pictures = "*.bmp;*.jpg;*.gif";

// A Wine prefix whose drive C: holds the large folder "Big" and an empty folder "Empty". Made once and
// removed at exit; put in place as WINEPREFIX at each call.
struct LargeFolder {
    std::string prefix, big, empty;

    LargeFolder() {
        std::string pattern = (fs::temp_directory_path() / "velkaro-lists-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        prefix = fs::canonical(pattern).string();
        big = prefix + "/drive_c/Big";
        empty = prefix + "/drive_c/Empty";
        fs::create_directories(prefix + "/dosdevices");
        fs::create_directories(big);
        fs::create_directories(empty);
        fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
        for (int i = 0; i < 2000; ++i)
            fs::create_directory(big + '/' + mixedCase("folder", i));
        constexpr std::array<const char*, 5> pictureTypes{".bmp", ".BMP", ".jpg", ".Jpg", ".gif"};
        for (int i = 0; i < 50000; ++i)
            touch(mixedCase("cockpit", i) + pictureTypes[i % pictureTypes.size()]);
        constexpr std::array<const char*, 4> otherTypes{".txt", ".PCX", ".vlk", ".Dat"};
        for (int i = 0; i < 48000; ++i)
            touch(mixedCase("notes", i) + otherTypes[i % otherTypes.size()]);
    }
    ~LargeFolder() { fs::remove_all(prefix); }

    // A word with its letters' case taken from the bits of a scrambled number, then the number.
    static std::string mixedCase(std::string word, int number) {
        unsigned bits = static_cast<unsigned>(number) * 2654435761u;
        for (char& c : word) {
            if ((bits >>= 1) & 1)
                c = static_cast<char>(c - 'a' + 'A');
        }
        return word + std::to_string(number);
    }
    void touch(const std::string& name) const {
        const int fd = ::open((big + '/' + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            std::abort();
        ::close(fd);
    }
};

const LargeFolder& largeFolder() {
    static const LargeFolder made;
    setenv("WINEPREFIX", made.prefix.c_str(), 1);
    return made;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

QStringList sortedNames(std::vector<std::pair<QString, QString>>& keyed) {
    std::sort(keyed.begin(), keyed.end());
    QStringList names;
    names.reserve(static_cast<qsizetype>(keyed.size()));
    for (auto& [key, name] : keyed)
        names.append(std::move(name));
    return names;
}

// The pattern "*.bmp;*.jpg;*.gif" applied by hand to a case-folded name.
bool isPicture(const QString& folded) {
    return folded.endsWith(u".bmp") || folded.endsWith(u".jpg") || folded.endsWith(u".gif");
}

// The floor: one pass over the folder fills both lists.
void floorShow(const std::string& host, QListWidget& dirs, QListWidget& files) {
    const std::unique_ptr<DIR, DirCloser> dir(opendir(host.c_str()));
    std::vector<std::pair<QString, QString>> folders, matched;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view bytes = entry->d_name;
        if (bytes == "." || bytes == "..")
            continue;
        QString name = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QString key = name.toCaseFolded();
        if (entry->d_type == DT_DIR)
            folders.emplace_back(std::move(key), std::move(name));
        else if (entry->d_type == DT_REG && isPicture(key))
            matched.emplace_back(std::move(key), std::move(name));
    }
    dirs.clear();
    dirs.addItems(sortedNames(folders));
    files.clear();
    files.addItems(sortedNames(matched));
}

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the program's work and the floor's alternately; the program's time is the iteration's.
template <class Program, class Floor>
void againstFloor(benchmark::State& state, Program program, Floor floor) {
    std::vector<double> programTimes, floorTimes;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        program();
        programTimes.push_back(seconds(start));
        start = std::chrono::steady_clock::now();
        floor();
        floorTimes.push_back(seconds(start));
        state.SetIterationTime(programTimes.back());
    }
    if (programTimes.empty())
        return;
    const double programMedian = median(programTimes), floorMedian = median(floorTimes);
    state.counters["program_ms"] = programMedian * 1000;
    state.counters["floor_ms"] = floorMedian * 1000;
    state.counters["ratio"] = programMedian / floorMedian;
}

// A directory list and a file list as a browsing dialog wires them, moved onto the large folder and back.
void BM_ListsMoveOntoLargeFolder(benchmark::State& state) {
    const LargeFolder& folder = largeFolder();
    platform::DirList dirs;
    platform::FileList files(pictures);
    QObject::connect(&dirs, &platform::DirList::changed, [&] { app::followdir(dirs, files); });
    QListWidget floorDirs, floorFiles;
    // Both sides show the same: the floor's folders below the list's "C:\" and "Big", the same files.
    dirs.setPath(QStringLiteral("C:\\Big"));
    floorShow(folder.big, floorDirs, floorFiles);
    if (dirs.count() != floorDirs.count() + 2 || files.count() != floorFiles.count() ||
        files.count() != 50000)
        state.SkipWithError("the lists do not show what the floor shows");
    againstFloor(
        state,
        [&] {
            dirs.setPath(QStringLiteral("C:\\Big"));
            dirs.setPath(QStringLiteral("C:\\Empty"));
        },
        [&] {
            floorShow(folder.big, floorDirs, floorFiles);
            floorShow(folder.empty, floorDirs, floorFiles);
        });
    benchmark::DoNotOptimize(files.count());
}
BENCHMARK(BM_ListsMoveOntoLargeFolder)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

// The two lists of a dialog's table made afresh with the large folder current, then discarded.
void BM_ListsMadeInLargeFolder(benchmark::State& state) {
    const LargeFolder& folder = largeFolder();
    const fs::path before = fs::current_path();
    fs::current_path(folder.big);
    constexpr std::array<platform::ControlRow, 2> rows{{
        {"Dir1", platform::ControlKind::dirList, "", 8, 56, 129, 167},
        {"File1", platform::ControlKind::fileList, pictures, 144, 24, 121, 199},
    }};
    {
        QWidget window;
        platform::placeControls(&window, rows);
        if (window.findChild<platform::DirList*>()->count() != 2002 ||
            window.findChild<platform::FileList*>()->count() != 50000)
            state.SkipWithError("the lists do not show the large folder");
    }
    againstFloor(
        state,
        [&] {
            QWidget window;
            platform::placeControls(&window, rows);
            benchmark::DoNotOptimize(window.findChild<platform::FileList*>()->count());
        },
        [&] {
            QWidget window;
            floorShow(folder.big, *new QListWidget(&window), *new QListWidget(&window));
            benchmark::DoNotOptimize(window.findChild<QListWidget*>());
        });
    fs::current_path(before);
}
BENCHMARK(BM_ListsMadeInLargeFolder)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
