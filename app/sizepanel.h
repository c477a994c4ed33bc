#pragma once
// The size panel along the left of the main window: 11 rows, each with a height box and a width box
// whose every change sizes the items of the row's group.
#include "app/sizegroups.h"
#include "platform/controls.h"
#include "platform/textbox.h"

#include <string_view>

namespace app {

class mainwindow;

enum class dimension { height, width };

class sizepanel : public platform::BorderedBox {
  public:
    static constexpr int typinglimit = 3;

    sizepanel(QWidget* parent, mainwindow& main);

    platform::TextBox& box(std::string_view name) const;

    // The size rule: the box's text, read as a number, becomes the height or width of every item of the
    // group. No number changes nothing; a negative one is refused by each item.
    void applysize(const sizegroup& group, dimension which);

  private:
    mainwindow& main_;
};

} // namespace app
