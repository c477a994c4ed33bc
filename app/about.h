#pragma once
// The About box: the program's name, a picture of the game, credits, contacts, websites and the legal
// notice. It holds nothing and changes nothing.
#include "platform/windows.h"

namespace app {

class about : public platform::Dialog {
    Q_OBJECT
  public:
    static inline const QString windowName = QStringLiteral("about");
    static inline const QString picturefile = QStringLiteral(":/assets/about.bmp");

    explicit about(QWidget* owner);

    void closedialog() { close(); }
};

} // namespace app
