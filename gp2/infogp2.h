#pragma once
// GP2 Info: the GP2 path, the executable's size and the language version that size stands for, read
// once when the dialog opens.
#include "platform/windows.h"

namespace app {
class mainwindow;
}

namespace gp2 {

class infogp2 : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("infogp2");

    infogp2(QWidget* owner, app::mainwindow& main);

    void load() override { fillgp2info(); }
    // A path that names no file leaves size and type empty; a size not in the table leaves the type
    // empty. Nothing is reported.
    void fillgp2info();

  private:
    app::mainwindow& main_;
};

} // namespace gp2
