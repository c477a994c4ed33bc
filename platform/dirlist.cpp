#include "platform/dirlist.h"

#include "platform/winpath.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cerrno>
#include <dirent.h>

namespace platform {
namespace {

constexpr int levelRole = DirList::levelRole;
constexpr int pathRole = Qt::UserRole + 1; // the Windows path the entry opens
constexpr int indentPerLevel = 10;

// Draws each entry indented by its depth, as a directory list shows its tree.
class IndentDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves, so the row keeps its right edge: an entry at level 3 starts 30
        // pixels further in.
        indented.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The indent is added to the width as well, or deep entries would report less room than
        // they need.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

  private:
    static int indent(const QModelIndex& index) { return index.data(levelRole).toInt() * indentPerLevel; }
};

bool isDriveLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Whether a drive's root can be read: 0, or the error number of the move onto it.
int rootError(const std::string& root) {
    if (DIR* dir = opendir(root.c_str())) {
        closedir(dir);
        return 0;
    }
    switch (errno) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
        return deviceUnavailable;
    default: // a link loop, a name too long, an input/output error: not the missing disk
        return pathFileAccessError;
    }
}

// The names of a host folder below a drive's root, as the resolved host path spells them.
std::optional<std::vector<QString>> namesBelow(std::string root, const std::string& host) {
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    std::vector<QString> names;
    if (host == root)
        return names;
    // The closing slash keeps a sibling from matching: with the root "/mnt/c", the folder
    // "/mnt/c2" is refused.
    const std::string prefix = root == "/" ? root : root + '/';
    if (!host.starts_with(prefix))
        return std::nullopt;
    std::size_t start = prefix.size();
    // For the root "/mnt/c" and the host path "/mnt/c/GP2/cars", start is 7 and end 10, giving
    // "GP2"; then 11 and 15, giving "cars"; start becomes 16, past the length of 15, and the loop
    // ends. Empty parts between doubled slashes are skipped.
    while (start <= host.size()) {
        const std::size_t end = std::min(host.find('/', start), host.size());
        if (end > start) {
            const auto name = windowsName(host.substr(start, end - start));
            // One name that has no Windows form refuses the whole path, since leaving it out would
            // name a different folder.
            if (!name)
                return std::nullopt;
            names.push_back(*name);
        }
        start = end + 1;
    }
    return names;
}

QString joined(QChar letter, const std::vector<QString>& names, std::size_t count) {
    QString path = QString(letter) + QStringLiteral(":");
    for (std::size_t i = 0; i < count; ++i)
        path += QLatin1Char('\\') + names[i];
    // Only the root ends in a backslash. For C with the names GP2 and CARS, a count of 0 gives
    // "C:\", 1 gives "C:\GP2" and 2 gives "C:\GP2\CARS".
    return count == 0 ? path + QLatin1Char('\\') : path;
}

} // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::open);
    // No one can be connected yet, so an owner does not hear of this first move. If it fails, the
    // letter stays null and the list empty.
    setPath(currentFolder());
}

QString DirList::path() const {
    return letter_.isNull() ? QString() : joined(letter_, names_, names_.size());
}

int DirList::setPath(const QString& windowsPath) {
    if (windowsPath.size() < 2 || windowsPath[1] != QLatin1Char(':') || !isDriveLetter(windowsPath[0]))
        return pathNotFound;
    const QChar letter = windowsPath[0].toUpper();
    QString target = windowsPath;
    if (windowsPath.size() == 2) // a drive alone: its shown folder when it is ours, else its root
        target = letter == letter_ ? path() : windowsPath + QLatin1Char('\\');
    else if (windowsPath[2] != QLatin1Char('\\'))
        return pathNotFound;

    const auto root = hostPath(QString(letter) + QStringLiteral(":\\"));
    if (!root)
        return deviceUnavailable;
    if (const int error = rootError(*root))
        return error;
    const auto host = hostPath(target);
    if (!host)
        return pathNotFound;
    const auto names = namesBelow(*root, *host);
    if (!names)
        return pathNotFound;
    // The file list that follows this move onto the folder, inside the change handler, takes this read.
    const OneFolderRead oneRead;
    int error = 0;
    const auto subfolders = readFolder(*host, EntryKind::folder, nullptr, &error);
    if (!subfolders)
        return error;

    const QString before = path();
    letter_ = letter;
    names_ = *names;
    host_ = *host;
    rebuild(*subfolders);
    if (path() != before)
        emit changed();
    return 0;
}

void DirList::rebuild(const QStringList& subfolders) {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QIcon& icon, const QString& text, int level, const QString& opens) {
        auto* item = new QListWidgetItem(icon, text, this);
        item->setData(levelRole, level);
        item->setData(pathRole, opens);
        return item;
    };
    QListWidgetItem* current = add(openIcon, joined(letter_, names_, 0), 0, joined(letter_, names_, 0));
    for (std::size_t i = 0; i < names_.size(); ++i)
        current = add(openIcon, names_[i], static_cast<int>(i + 1), joined(letter_, names_, i + 1));
    const QString here = path();
    const QString below = names_.empty() ? here : here + QLatin1Char('\\');
    for (const QString& name : subfolders)
        add(closedIcon, name, static_cast<int>(names_.size() + 1), below + name);
    setCurrentItem(current);
}

void DirList::open(QListWidgetItem* item) {
    if (!item || setPath(item->data(pathRole).toString()) == 0)
        return;
    // The folder could not be opened (removed or locked meanwhile): show what the current one now holds.
    rebuild(readFolder(host_, EntryKind::folder).value_or(QStringList()));
}

void DirList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is used up here and not passed to the base class.
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace platform
