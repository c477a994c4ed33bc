// Draws every built-in picture and icon into the folder given as the only argument.
#include "assets/generator/drawings.h"

#include <QDir>
#include <QImageWriter>
#include <cstdio>

namespace {

// The format is passed explicitly and does not hang on the file name. A failure is reported and
// returned, not fatal.
bool save(const QImage& image, const QDir& folder, const QString& name, const char* format) {
    QImageWriter writer(folder.filePath(name), format);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(folder.filePath(name)),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = save(gen::cockpit(), folder, "cockpit.bmp", "BMP");
    // save stands to the left of && so that it runs even after an earlier failure; the other way
    // round, one bad file would skip all the rest.
    ok = save(gen::about(), folder, "about.bmp", "BMP") && ok;
    ok = save(gen::programicon(), folder, "icon.png", "PNG") && ok;
    for (const gen::ToolbarIcon& icon : gen::toolbaricons) {
        QImage image(icon.width, icon.height, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the icons leave part of theirs untouched.
        image.fill(Qt::transparent);
        icon.draw(image);
        // A string_view need not end in a null character, so its length is passed along.
        ok = save(image, folder, QString::fromUtf8(icon.name.data(), icon.name.size()) + ".png", "PNG") && ok;
    }
    return ok ? 0 : 1;
}
