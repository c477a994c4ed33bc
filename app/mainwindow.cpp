/*
 * Builds the main window from constant tables and routes its menu and toolbar clicks through one
 * dispatcher. A click carries its row's kind and target to `perform`, which either shows a
 * registered dialog or looks up a bound function by name. The constructor creates the toolbar,
 * size panel and child-window area before it binds commands and installs dialogs, since later
 * calls use the pointers stored on the way. The cockpit preview is created only on demand and held
 * by a guarded pointer, which is null while none is open.
 */
#include "app/mainwindow.h"

#include "platform/qtext.h"

#include "app/assets.h"
#include "app/commandtable.h"
#include "app/dialogs.h"
#include "app/sizepanel.h"
#include "app/website.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {
namespace {

constexpr int toolbarheight = 41;
constexpr int sizepanelwidth = 169;

// The labels of the toolbar strip, in pixels of its inner area.
constexpr std::array<platform::ControlRow, 4> toolbarlabels{{
    {"Label34", platform::ControlKind::borderedLabel, "Selected item :", 360, 8, 81, 25},
    {"item", platform::ControlKind::borderedLabel, "", 440, 8, 185, 25},
    {"Label1", platform::ControlKind::label, "GP2 Directory :", 640, 0, 129, 17},
    {"gp2dir", platform::ControlKind::label, "", 640, 16, 121, 17},
}};

} // namespace

mainwindow::mainwindow() {
    // Must run before the toolbar is built, because its icons are read from ":/assets/" at that
    // moment and a missing resource gives a blank pixmap.
    loadassets();
    setObjectName(QStringLiteral("main"));
    setWindowTitle(caption);
    setWindowIcon(platform::programIcon());
    setGeometry(restoredclientarea);

    auto* client = new QWidget(this);
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* strip =
        new platform::BorderedBox(client, QStringLiteral("Picture1"), QFrame::Panel, QFrame::Raised, 1);
    strip->setFixedHeight(toolbarheight);
    // The labels reach x = 640 + 129 = 769 while the window opens 443 wide, so the strip sets no
    // minimum width of its own.
    strip->setMinimumWidth(0);
    buildtoolbar(strip->inner());
    rows->addWidget(strip);

    auto* below = new QHBoxLayout;
    below->setContentsMargins(0, 0, 0, 0);
    below->setSpacing(0);
    // The panel receives the window while `area_` is still null, so its constructor must not open
    // the preview.
    sizes_ = new sizepanel(client, *this);
    sizes_->setFixedWidth(sizepanelwidth);
    below->addWidget(sizes_);
    area_ = new QMdiArea(client);
    area_->setObjectName(QStringLiteral("clientarea"));
    area_->setBackground(QColor(128, 128, 128));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The stretch factor gives the area all the spare width; at the opening width that is 443 -
    // 169 = 274 pixels.
    below->addWidget(area_, 1);
    rows->addLayout(below, 1);
    setCentralWidget(client);

    buildmenus();
    // Names are resolved at the click, so binding after the menus and toolbar are built is early
    // enough.
    addcommand(QStringLiteral("quitprompt"), [this] { quitprompt(); });
    addcommand(QStringLiteral("websitenotice"), [this] { websitenotice(); });
    installdialogs(*this);
}

mainwindow::~mainwindow() = default;

// A row with a menu name starts a new menu, and the rows after it are added there until the next
// title. The table must therefore begin with a title, or `menu` would be null at the first entry.
void mainwindow::buildmenus() {
    QMenu* menu = nullptr;
    for (const menurow& row : menutable) {
        if (!row.menu.empty()) {
            menu = menuBar()->addMenu(platform::qtext(row.caption));
            menu->setObjectName(platform::qtext(row.menu));
            menu->menuAction()->setObjectName(platform::qtext(row.menu));
            continue;
        }
        QAction* entry = row.kind == commandkind::separator ? menu->addSeparator()
                                                            : menu->addAction(platform::qtext(row.caption));
        entry->setObjectName(platform::qtext(row.name));
        if (row.kind == commandkind::separator)
            continue;
        const QString target = platform::qtext(row.target);
        const commandkind kind = row.kind;
        connect(entry, &QAction::triggered, this, [this, kind, target] { perform(kind, target); });
    }
}

void mainwindow::buildtoolbar(QWidget* strip) {
    for (const toolbarrow& row : toolbartable) {
        auto* button = new QPushButton(strip);
        button->setObjectName(platform::qtext(row.button));
        button->setGeometry(row.x, 8, 25, 25);
        const QString target = platform::qtext(row.target);
        const commandkind kind = row.kind;
        connect(button, &QPushButton::clicked, this, [this, kind, target] { perform(kind, target); });

        // The icon lies over its button and lets every click through to it.
        auto* icon = new QLabel(strip);
        // Created after its button under the same parent, which is what stacks it on top. The
        // label takes its name from `iconbox` but its file from `button`: "Picture3" shows
        // Command1.png.
        icon->setObjectName(platform::qtext(row.iconbox));
        icon->setPixmap(
            QPixmap(QStringLiteral(":/assets/") + platform::qtext(row.button) + QStringLiteral(".png")));
        icon->setGeometry(row.iconx, row.icony, row.iconwidth, row.iconheight);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The two lookups below find labels by name, so the label table has to be placed first.
    platform::placeControls(strip, toolbarlabels);
    selecteditem_ = &platform::control<QLabel>(strip, "item");
    gp2dir_ = &platform::control<QLabel>(strip, "gp2dir");
    gp2dir_->setText(startgp2path);
}

void mainwindow::perform(commandkind kind, const QString& target) {
    switch (kind) {
    case commandkind::showdialog:
        showdialog(target);
        break;
    case commandkind::run: {
        // Uses `find` because indexing would insert an empty function for an unbound name, and
        // calling that throws. An unbound name does nothing.
        auto found = commands_.find(target);
        if (found != commands_.end())
            found->second();
        break;
    }
    case commandkind::nothing:
    case commandkind::separator:
        break;
    }
}

// Binding a name again replaces its earlier operation.
void mainwindow::addcommand(const QString& name, std::function<void()> operation) {
    commands_[name] = std::move(operation);
}

void mainwindow::showdialog(const QString& name) {
    if (windows_.has(name))
        windows_.show(name);
}

void mainwindow::welcome() {
    platform::message(QStringLiteral("Velkaro official website : ") + websiteaddress);
}

void mainwindow::websitenotice() {
    platform::message(QStringLiteral(" Visit the official Velkaro at ") + websiteaddress +
                      QStringLiteral("  .  "));
}

void mainwindow::quitprompt() {
    const auto answer =
        platform::message(QStringLiteral("Do you realy want") + QStringLiteral(" to quit Velkaro ?"),
                          platform::MessageStyle::YesNoQuestion, QStringLiteral("Warning"));
    if (answer == platform::MessageButton::Yes)
        endprogram();
}

// The main window is only hidden, since this can run inside one of its own event handlers. The
// signal comes last, so its receivers find the other windows gone. Deleting a null preview is
// harmless, and the guarded pointer clears itself.
void mainwindow::endprogram() {
    // Every window goes at once and none runs its close handler: the dialogs and the preview are
    // destroyed, not closed.
    windows_.destroyAll();
    delete preview_;
    hide();
    emit ended();
}

// Closing the window ends the program without the question that `quitprompt` asks.
void mainwindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endprogram();
}

previewwindow& mainwindow::preview() {
    if (!preview_) {
        // Opening the preview must not take the focus from where the user is typing (a size box).
        QPointer<QWidget> focused = QApplication::focusWidget();
        preview_ = new previewwindow(area_, selecteditem_);
        if (focused)
            focused->setFocus();
        previewwindow* opened = preview_;
        // A closed preview is deleted later, from the event loop, so the guarded pointer alone
        // would still return the dying window for a while. Clearing it on the signal makes the
        // next call open a fresh one. The comparison keeps a late signal from dropping a newer
        // preview.
        connect(opened, &previewwindow::discarded, this, [this, opened] {
            if (preview_ == opened)
                preview_ = nullptr;
        });
    }
    return *preview_;
}

previewwindow& mainwindow::showpreview() {
    previewwindow& shown = preview();
    shown.raise();
    return shown;
}

platform::TextBox& mainwindow::sizebox(std::string_view name) const {
    return sizes_->box(name);
}

platform::TextBox& mainwindow::sizebox(std::size_t index) const {
    return sizes_->box(index);
}

} // namespace app
