#pragma once
// The main window: menus, toolbar, selected-item label, GP2 path label, size panel, and the area that
// holds the cockpit preview. Every command of the program starts here.
#include "app/commandtable.h"
#include "app/preview.h"
#include "platform/textbox.h"
#include "platform/windows.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <string_view>

class QMdiArea;

namespace app {

class sizepanel;

class mainwindow : public QMainWindow {
    Q_OBJECT
  public:
    static inline const QString caption = QStringLiteral("Velkaro V 1.0");
    static inline const QString startgp2path = QStringLiteral("c:\\GP2\\GP2.exe");
    static constexpr QRect restoredclientarea{76, 120, 443, 377};

    mainwindow();
    ~mainwindow() override;

    // The load handler: runs before the window is first shown.
    void load() { welcome(); }
    void welcome();
    void websitenotice();
    void quitprompt();
    void endprogram();

    // Shows a dialog by name; a dialog the program does not have yet is nothing to show.
    void showdialog(const QString& name);
    platform::WindowRegistry& windows() { return windows_; }
    // Binds an operation that a menu entry or toolbar button runs by name.
    void addcommand(const QString& name, std::function<void()> operation);

    // The cockpit preview, opened with its defaults when it is not open.
    previewwindow& preview();
    // The same, brought to the front when it was open already.
    previewwindow& showpreview();
    previewwindow* openpreview() const { return preview_; }

    QLabel& selecteditem() const { return *selecteditem_; }
    QLabel& gp2dir() const { return *gp2dir_; }
    // A size box of the size panel by name ("h1" to "h11", "w1" to "w11"), or by its place in the row of
    // size boxes (app::sizeboxindex).
    platform::TextBox& sizebox(std::string_view name) const;
    platform::TextBox& sizebox(std::size_t index) const;

  signals:
    // The program ends: every window has gone, without its close handler; what is left is to leave the
    // event loop.
    void ended();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildmenus();
    void buildtoolbar(QWidget* strip);
    void perform(commandkind kind, const QString& target);

    QLabel* selecteditem_ = nullptr;
    QLabel* gp2dir_ = nullptr;
    QMdiArea* area_ = nullptr;
    sizepanel* sizes_ = nullptr;
    QPointer<previewwindow> preview_;
    platform::WindowRegistry windows_;
    std::map<QString, std::function<void()>> commands_;
};

} // namespace app
