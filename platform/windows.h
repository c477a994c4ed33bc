#pragma once
// Windows that exist once: created on first use with their load handler running inside the caller,
// brought to the front when open, discarded when they close.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

namespace platform {

// A dialog: a top-level window with a fixed client area, a single border, no minimise or maximise
// button and the program's icon. Closing it discards it.
class Dialog : public QWidget {
    Q_OBJECT
  public:
    Dialog(QWidget* owner, const QString& name, const QString& caption, QRect clientArea);

    // The load handler: runs once, when the window is created, before it is first shown.
    virtual void load() {}

  signals:
    void discarded();

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// The program's icon, for every window.
QIcon programIcon();

// The dialogs of the program by name, each created by its factory when first used.
class WindowRegistry {
  public:
    using Factory = std::function<Dialog*()>;

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const { return entries_.count(name) > 0; }
    // The names of every window it knows, open or not, in alphabetical order.
    QStringList names() const;

    // Opens the window without showing it when it is not open (its load handler runs) and gives it.
    Dialog& open(const QString& name);
    // Opens the window when needed, shows it and brings it to the front.
    Dialog& show(const QString& name);
    // The open window of that name, or null.
    Dialog* find(const QString& name) const;
    // Destroys every open window at once, without running its close handler: the program is ending.
    void destroyAll();

    template <class W> W& open() { return static_cast<W&>(open(W::windowName)); }
    template <class W> W& show() { return static_cast<W&>(show(W::windowName)); }
    template <class W> W* find() const { return static_cast<W*>(find(W::windowName)); }

  private:
    struct Entry {
        Factory factory;
        QPointer<Dialog> window;
    };
    std::map<QString, Entry> entries_;
};

} // namespace platform
