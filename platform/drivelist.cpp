#include "platform/drivelist.h"

#include "platform/dirlist.h"
#include "platform/winpath.h"

#include <QDir>

namespace platform {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    fill();
    const QString current = currentFolder();
    const int start = current.isEmpty() ? -1 : indexOf(current.front());
    setCurrentIndex(start >= 0 ? start : 0);
    // Connected after the first choice, so that making the list raises nothing.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
}

void DriveList::fill() {
    clear();
    for (const Drive& drive : drives()) {
        const QString letter = QString(QChar(drive.letter)).toLower();
        // Wine links C: as "../drive_c": shown without the detour through dosdevices.
        const QString root = QDir::cleanPath(QString::fromStdString(drive.root));
        addItem(letter + QStringLiteral(": [") + root + QStringLiteral("]"), letter);
    }
}

QString DriveList::drive() const {
    return currentIndex() < 0 ? QString() : currentData().toString() + QStringLiteral(":");
}

int DriveList::indexOf(QChar letter) const {
    return findData(QString(letter.toLower()));
}

int DriveList::setDrive(const QString& driveOrPath) {
    const int index = driveOrPath.isEmpty() ? -1 : indexOf(driveOrPath.front());
    if (index < 0)
        return deviceUnavailable;
    setCurrentIndex(index); // Qt raises currentIndexChanged only for another index
    return 0;
}

} // namespace platform
