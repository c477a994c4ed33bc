/*
 * Fills a list widget with the files of one folder that match a wildcard pattern. Setting the path
 * or the pattern ends in refresh, which empties the list and reads the folder again, so no
 * selection outlives such a change. The user's picks reach clicked by two routes, itemClicked for
 * the mouse and keyPressEvent for the keys.
 */
#include "platform/filelist.h"

#include "platform/dirlist.h"
#include "platform/winpath.h"

#include <QKeyEvent>

namespace platform {
namespace {

// "*" matches any run of characters, "?" any one character; letters without regard to case.
bool wildcardMatch(QStringView name, QStringView pattern) {
    // On a mismatch the latest star takes one more character and matching resumes after it. With
    // "aab" and "*ab", the second "a" fails against "b", so the star takes the first "a" and "ab"
    // then fits.
    qsizetype n = 0, p = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which match nothing too, may remain: "a" fits "a*" but
    // not "a?".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesPattern(const QString& name, const QString& patterns) {
    for (const QStringView pattern : QStringView(patterns).split(QLatin1Char(';'))) {
        const QStringView trimmed = pattern.trimmed();
        // Spaces around a pattern are dropped and empty pieces skipped, so an empty list matches
        // no name.
        if (!trimmed.isEmpty() && wildcardMatch(name, trimmed))
            return true;
    }
    return false;
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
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
    refresh();
}

int FileList::setPath(const QString& windowsPath) {
    path_ = windowsPath;
    return refresh();
}

int FileList::refresh() {
    clear();
    const auto host = hostPath(path_);
    if (!host)
        return path_.isEmpty() ? pathNotFound : deviceUnavailable;
    int error = 0;
    const auto content = readFolder(*host, &error);
    if (!content)
        return error;
    for (const QString& name : content->files)
        if (matchesPattern(name, pattern_))
            addItem(name);
    setCurrentRow(-1);
    return 0;
}

QString FileList::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void FileList::keyPressEvent(QKeyEvent* event) {
    // Keys that leave the current row where it was raise nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && !selectedItems().isEmpty())
        emit clicked();
}

} // namespace platform
