/*
 * Keeps at most one live window per name. WindowRegistry::open() runs the entry's factory,
 * connects to the new window's discarded() signal and then calls load(); show() builds on it.
 * closeEvent() emits discarded() before it asks Qt for the deferred delete, so the registry has
 * let go of a window while the object still exists.
 */
#include "platform/windows.h"

#include <QCloseEvent>
#include <QIcon>
#include <stdexcept>

namespace platform {

// Built at the first call rather than at program start, since a QIcon needs the application
// object.
QIcon programIcon() {
    static const QIcon icon(QStringLiteral(":/assets/icon.png"));
    return icon;
}

Dialog::Dialog(QWidget* owner, const QString& name, const QString& caption, QRect clientArea)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setGeometry(clientArea);
    setFixedSize(clientArea.size());
}

void Dialog::closeEvent(QCloseEvent* event) {
    event->accept();
    emit discarded();
    deleteLater();
}

void WindowRegistry::add(const QString& name, Factory factory) {
    entries_[name].factory = std::move(factory);
}

Dialog& WindowRegistry::open(const QString& name) {
    auto found = entries_.find(name);
    if (found == entries_.end())
        throw std::logic_error("no window named " + name.toStdString());
    Entry& entry = found->second;
    if (!entry.window) {
        Dialog* window = entry.factory();
        // Set before load() runs, so that a load handler asking for its own name gets this window.
        entry.window = window;
        // Forget the window as soon as it closes, before Qt gets round to deleting it, so that the
        // next use makes a fresh one.
        QObject::connect(window, &Dialog::discarded, window, [&entry, window] {
            // A window closed twice before Qt deletes it must not clear its successor's entry.
            if (entry.window == window)
                entry.window = nullptr;
        });
        window->load();
    }
    return *entry.window;
}

Dialog& WindowRegistry::show(const QString& name) {
    Dialog& window = open(name);
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

Dialog* WindowRegistry::find(const QString& name) const {
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.window.data();
}

QStringList WindowRegistry::names() const {
    QStringList all;
    for (const auto& [name, entry] : entries_)
        all << name;
    return all;
}

// Deleting skips closeEvent(), so discarded() is not emitted; each QPointer turns null by itself.
void WindowRegistry::destroyAll() {
    for (auto& [name, entry] : entries_)
        delete entry.window.data();
}

} // namespace platform
