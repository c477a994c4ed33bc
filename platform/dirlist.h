#pragma once
// A directory list: the folders of its path from the drive's root down, then the subfolders of the
// current folder, indented by depth. A double click (or Enter) opens a folder; a single click only
// highlights it. It starts on the program's current folder.
#include "platform/folderlisting.h"

#include <QListWidget>
#include <string>
#include <vector>

namespace platform {

class DirList : public QListWidget {
    Q_OBJECT
  public:
    // Each entry's depth below the drive's root (0 for the root itself), by which it is indented.
    static constexpr int levelRole = Qt::UserRole;

    explicit DirList(QWidget* parent = nullptr);

    // The current folder: "C:\" at a drive's root, "C:\GP2" below it; empty when no drive holds the
    // program's current folder and no path has been set.
    QString path() const;
    // Moves the list to a folder ("c:\gp2", "D:\", or "d:" for that drive: the folder shown when it is
    // this list's drive, else the drive's root). Names match without regard to case and are shown as
    // they are on disk. Returns 0, or an error number with nothing changed. Raises `changed` at once,
    // nested, when the path takes a new value.
    int setPath(const QString& windowsPath);

  signals:
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void open(QListWidgetItem* item);
    void rebuild(const QStringList& subfolders);

    QChar letter_;               // upper case; null before the first move
    std::vector<QString> names_; // the folders from the root down, as on disk
    std::string host_;           // the host folder that the path names
};

} // namespace platform
