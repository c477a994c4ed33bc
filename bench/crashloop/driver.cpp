// The program end of the crash loop (see run beside it): exports to the game's executable, or creates
// patches, over and over, alternating two layouts, until it is killed; then checks what a kill left.
//   velkaro_crashdriver prepare        writes both layouts once into reference files, and the targets
//   velkaro_crashdriver export|patch   alternates the two layouts into the targets until killed
//   velkaro_crashdriver export|patch once   writes one layout and ends
//   velkaro_crashdriver check          prints "torn <n> temporaries <n>" for the targets as they are
// WINEPREFIX names a prefix whose drive C the run owns.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "bench/silentmessages.h"
#include "gp2/exportgp2.h"
#include "gp2/gp2fieldtable.h"
#include "gp2/layoutrecord.h"
#include "layoutfiles/save.h"
#include "platform/dirlist.h"
#include "platform/messages.h"
#include "platform/textbox.h"
#include "platform/winpath.h"
#include "program/subsystems.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<char>;

std::string host(const QString& windows) {
    return platform::hostPath(windows).value();
}
Bytes contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
void write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The two layouts: every value of the record differs between them, and so do the picture and the PCX.
void givelayout(app::mainwindow& main, int which) {
    for (int index = 0; index < gp2::recordsize; ++index)
        gp2::givevalue(main, gp2::layoutrecord[index], static_cast<int16_t>(100 + 200 * which + index));
}
void givepicture(app::mainwindow& main, int which) {
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(which ? Qt::darkCyan : Qt::darkRed);
    main.preview().picture().setPicture(picture);
}
QString pcxof(int which) {
    return which ? QStringLiteral("C:\\pcx\\B.PCX") : QStringLiteral("C:\\pcx\\A.PCX");
}

void exportlayout(app::mainwindow& main, const QString& game) {
    main.gp2dir().setText(game);
    for (const gp2::exportpart& part : gp2::exportparts)
        gp2::writepart(main, part);
}

void createpatch(app::mainwindow& main, const QString& folder, int which) {
    auto& dialog = main.windows().show<layoutfiles::save>();
    dialog.findChild<platform::DirList*>("Dir1")->setPath(folder);
    dialog.findChild<platform::TextBox*>("filename")->setText("cockpit");
    dialog.curentpcx().setText(pcxof(which));
    dialog.selfile().setText("COCKPIT.PCX");
    dialog.findChild<QPushButton*>("Command2")->click();
    QApplication::processEvents(); // lets the closed dialog go
}

const char* const patchfiles[] = {"cockpit.vlk", "COCKPIT.PCX", "cpdata.cpp"};

void prepare(app::mainwindow& main) {
    const std::string c = host("C:\\");
    // What an earlier run left is gone: each run starts from whole files.
    fs::remove_all(c + "/GP2");
    fs::remove_all(c + "/patch");
    fs::create_directories(c + "/GP2");
    fs::create_directories(c + "/pcx");
    for (int which : {0, 1}) {
        const std::string name = which ? "B" : "A";
        Bytes pcx(200000);
        for (size_t at = 0; at < pcx.size(); ++at)
            pcx[at] = static_cast<char>(at * (which + 3));
        write(c + "/pcx/" + name + ".PCX", pcx);
        // The executable: a sparse file the size of the English one.
        const std::string exe = c + "/GP2/REF" + name + ".EXE";
        std::ofstream(exe).close();
        fs::resize_file(exe, 5702937);
        givelayout(main, which);
        givepicture(main, which);
        exportlayout(main, QString::fromStdString("C:\\GP2\\REF" + name + ".EXE"));
        fs::create_directories(c + "/ref" + name);
        createpatch(main, QString::fromStdString("C:\\ref" + name), which);
    }
    fs::copy_file(c + "/GP2/REFA.EXE", c + "/GP2/GP2.EXE", fs::copy_options::overwrite_existing);
    fs::create_directories(c + "/patch");
    for (const char* file : patchfiles)
        fs::copy_file(c + "/refA/" + file, c + "/patch/" + file, fs::copy_options::overwrite_existing);
}

// Whether a run of bytes of a target is that of one of the references.
bool whole(const Bytes& target, const Bytes& a, const Bytes& b, size_t first, size_t end) {
    const auto same = [&](const Bytes& reference) {
        return target.size() >= end && reference.size() >= end &&
               std::equal(target.begin() + first, target.begin() + end, reference.begin() + first);
    };
    return same(a) || same(b);
}

int check() {
    const std::string c = host("C:\\");
    int torn = 0;
    const Bytes game = contentOf(c + "/GP2/GP2.EXE");
    const Bytes gameA = contentOf(c + "/GP2/REFA.EXE"), gameB = contentOf(c + "/GP2/REFB.EXE");
    // The zone part runs from the first zone record to the flag's height, the LED part from the first
    // LED entry to the constant.
    torn += !whole(game, gameA, gameB, 1284540, 1285234);
    torn += !whole(game, gameA, gameB, 1285244, 1285755);
    for (const char* file : patchfiles) {
        const Bytes target = contentOf(c + "/patch/" + file);
        const Bytes a = contentOf(c + "/refA/" + file), b = contentOf(c + "/refB/" + file);
        torn += target != a && target != b;
    }
    int temporaries = 0;
    for (const std::string folder : {"/GP2", "/patch"})
        for (const fs::directory_entry& entry : fs::directory_iterator(c + folder)) {
            const std::string name = entry.path().filename().string();
            const bool known =
                name == "GP2.EXE" || name == "REFA.EXE" || name == "REFB.EXE" ||
                std::find(std::begin(patchfiles), std::end(patchfiles), name) != std::end(patchfiles);
            temporaries += !known;
        }
    std::printf("torn %d temporaries %d\n", torn, temporaries);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::configureapplication();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "check")
        return check();
    platform::installMessageService(std::make_unique<bench::SilentMessages>());
    const std::unique_ptr<app::mainwindow> editor = app::start(program::subsystems);
    app::mainwindow& main = *editor;
    if (mode == "prepare") {
        prepare(main);
        return 0;
    }
    if (mode != "export" && mode != "patch")
        return 2;
    const bool once = argc > 2 && std::string(argv[2]) == "once";
    std::puts("ready");
    std::fflush(stdout);
    for (int round = 0; !once || round < 1; ++round) {
        const int which = round % 2;
        givelayout(main, which);
        if (mode == "export") {
            exportlayout(main, QStringLiteral("C:\\GP2\\GP2.EXE"));
        } else {
            givepicture(main, which);
            createpatch(main, QStringLiteral("C:\\patch"), which);
        }
    }
    return 0;
}
