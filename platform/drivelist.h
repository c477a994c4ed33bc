#pragma once
// A drive list: a drop-down of the host's drives, each shown as its letter, colon and host root
// ("c: [/home/me/.wine/drive_c]"). It starts on the drive of the program's current folder.
#include <QComboBox>

namespace platform {

class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget* parent = nullptr);

    // The chosen drive as its lower-case letter and colon ("c:"); empty when the host has no drive.
    QString drive() const;
    // Chooses the drive named by the first letter of a drive or path ("c:", "C:\GP2"). A drive that the
    // list does not hold is refused with error number 68 and nothing changes; otherwise 0.
    int setDrive(const QString& driveOrPath);

  signals:
    // The drive took a new value, chosen by the user or set by code; raised at once, nested.
    void changed();

  private:
    // Reads the drives afresh; done once, when the list is made, as each dialog makes its own.
    void fill();
    int indexOf(QChar letter) const;
};

} // namespace platform
