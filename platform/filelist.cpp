/*
 * Keeps a list widget in step with a folder and a pattern: construction, setPattern and setPath
 * all end in refresh, which empties the list and reads the folder again. Mouse and keys reach the
 * one clicked signal by separate routes.
 */
#include "platform/filelist.h"

#include "platform/winpath.h"

#include <QKeyEvent>

namespace platform {

FileList::FileList(QWidget* parent) : FileList(QStringLiteral("*"), parent) {}

FileList::FileList(const QString& pattern, QWidget* parent)
    : QListWidget(parent), pattern_(pattern), compiled_(pattern) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click that leaves no file selected (Ctrl on the selected one) picks nothing.
    connect(this, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
        if (item->isSelected())
            emit clicked();
    });
    setPath(currentFolder());
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    compiled_ = FilePattern(pattern);
    refresh();
}

int FileList::setPath(const QString& windowsPath) {
    path_ = windowsPath;
    return refresh();
}

int FileList::refresh() {
    // Emptied before anything can fail, so an error return leaves no names of the former folder.
    clear();
    const auto host = hostPath(path_);
    // An empty path gives 76; any other path without a host path gives 68.
    if (!host)
        return path_.isEmpty() ? pathNotFound : deviceUnavailable;
    int error = 0;
    const auto names = readFolder(*host, EntryKind::file, &compiled_, &error);
    if (!names)
        return error;
    addItems(*names);
    setCurrentRow(-1);
    return 0;
}

QString FileList::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void FileList::keyPressEvent(QKeyEvent* event) {
    // Compared after the base class has moved the row: Home pressed on row 0 stays at 0 and emits
    // nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && !selectedItems().isEmpty())
        emit clicked();
}

} // namespace platform
