#pragma once
// A file list: the names of the files in its folder that match its pattern, without regard to case.
// Folders are not listed. A click that selects a name (or moving onto one with the keys) raises `clicked`.
#include "platform/folderlisting.h"

#include <QListWidget>

namespace platform {

class FileList : public QListWidget {
    Q_OBJECT
  public:
    // Starts on the program's current folder, listing what matches the pattern ("*" for every file).
    explicit FileList(QWidget* parent = nullptr);
    explicit FileList(const QString& pattern, QWidget* parent = nullptr);

    // Patterns separated by ";" ("*.bmp;*.jpg;*.gif"), each with "*" and "?" as wildcards.
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);

    QString path() const { return path_; }
    // Takes the folder and lists it afresh, with no file selected and no click raised. A folder that
    // cannot be listed is still taken, shown empty, and its error number returned; otherwise 0.
    int setPath(const QString& windowsPath);

    // The selected file's name; empty when none is selected.
    QString fileName() const;

  signals:
    void clicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int refresh();

    QString pattern_;
    FilePattern compiled_;
    QString path_;
};

} // namespace platform
