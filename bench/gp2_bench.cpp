// An import from the game's executable and an export to it, end to end: from the file to the items and
// size boxes and back, through the field table, the conversions and the file services. Against them,
// the bare system calls that move the same 106 fields: what the editor adds to the file work.
#include "app/mainwindow.h"
#include "gp2/exportgp2.h"
#include "gp2/gp2fieldtable.h"
#include "gp2/importgp2.h"
#include "gp2/install.h"
#include "platform/messages.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int64_t englishsize = 5702937;

// A temporary Wine prefix holding a sparse C:\GP2\GP2.exe with a value at each field, removed at exit.
struct Game {
    std::string prefix;
    std::string host;
    const QString windows = QStringLiteral("C:\\GP2\\GP2.exe");

    Game() {
        std::string pattern = (fs::temp_directory_path() / "velkaro-gp2bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        prefix = fs::canonical(pattern).string();
        fs::create_directories(prefix + "/dosdevices");
        fs::create_directories(prefix + "/drive_c/GP2");
        fs::create_symlink("../drive_c", prefix + "/dosdevices/c:");
        host = prefix + "/drive_c/GP2/GP2.exe";
        const int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 || ftruncate(fd, englishsize) != 0)
            std::abort();
        for (const gp2::fieldrow& field : gp2::gp2fieldtable) {
            const auto value = static_cast<uint16_t>(field.position - 1284000);
            const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF),
                                            static_cast<unsigned char>(value >> 8)};
            if (::pwrite(fd, bytes, 2, field.position - 1) != 2)
                std::abort();
        }
        ::close(fd);
    }
    ~Game() { fs::remove_all(prefix); }
};

// The prefix is made once and put in place at the start of each benchmark, since other benchmarks of
// the program set their own.
const Game& game() {
    static const Game made;
    setenv("WINEPREFIX", made.prefix.c_str(), 1);
    return made;
}

class SilentMessages : public platform::MessageService {
  public:
    platform::MessageButton show(const QString&, platform::MessageStyle, const QString&) override {
        return platform::MessageButton::Ok;
    }
};

// A shown editor with the game link installed, its GP2 path on the game, the messages silenced, and
// the preview open with an imported layout.
struct Editor {
    std::unique_ptr<platform::MessageService> saved =
        platform::installMessageService(std::make_unique<SilentMessages>());
    app::mainwindow main;

    Editor() {
        gp2::install(main);
        main.show();
        main.gp2dir().setText(game().windows);
        gp2::importgp2(main);
        QApplication::processEvents();
    }
    ~Editor() { platform::installMessageService(std::move(saved)); }
};

void BM_ImportGP2(benchmark::State& state) {
    Editor editor;
    for (auto _ : state)
        gp2::importgp2(editor.main);
    benchmark::DoNotOptimize(editor.main.preview().item("gear").left());
}
BENCHMARK(BM_ImportGP2);

void BM_ImportBare(benchmark::State& state) {
    const char* path = game().host.c_str();
    for (auto _ : state) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        int sum = 0;
        for (const gp2::fieldrow& field : gp2::gp2fieldtable) {
            unsigned char bytes[2];
            if (::pread(fd, bytes, 2, field.position - 1) == 2)
                sum += static_cast<int16_t>(bytes[0] | bytes[1] << 8);
        }
        ::close(fd);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ImportBare);

// Both parts, each opening the file once, as the export dialog does with both boxes ticked.
void BM_ExportGP2(benchmark::State& state) {
    Editor editor;
    for (auto _ : state) {
        for (const gp2::exportpart& part : gp2::exportparts)
            benchmark::DoNotOptimize(gp2::writepart(editor.main, part));
    }
}
BENCHMARK(BM_ExportGP2);

void BM_ExportBare(benchmark::State& state) {
    const char* path = game().host.c_str();
    const auto write = [](int fd, int64_t position, int16_t value) {
        const auto bits = static_cast<uint16_t>(value);
        const unsigned char bytes[2] = {static_cast<unsigned char>(bits & 0xFF),
                                        static_cast<unsigned char>(bits >> 8)};
        return ::pwrite(fd, bytes, 2, position - 1) == 2;
    };
    for (auto _ : state) {
        bool written = true;
        for (const gp2::recordpart part : {gp2::zonepart, gp2::ledpart}) {
            const int fd = ::open(path, O_RDWR | O_CLOEXEC);
            for (int index = part.first; index < part.end; ++index) {
                const gp2::fieldrow& field = gp2::gp2fieldtable[index];
                written &= write(fd, field.position, static_cast<int16_t>(field.position - 1284000));
            }
            if (part.end == gp2::recordsize)
                written &= write(fd, gp2::gp2constant.position, gp2::gp2constant.value);
            ::close(fd);
        }
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ExportBare);

} // namespace
