#pragma once
// The size panel along the left of the main window: 11 rows, each with a height box and a width box
// whose every change sizes the items of the row's group.
#include "app/sizegroups.h"
#include "platform/controls.h"
#include "platform/textbox.h"

#include <array>
#include <string_view>

namespace app {

class mainwindow;

class sizepanel : public platform::BorderedBox {
  public:
    static constexpr int typinglimit = 3;

    sizepanel(QWidget* parent, mainwindow& main);

    platform::TextBox& box(std::string_view name) const { return box(sizeboxindex(name)); }
    // By its place in the row of size boxes (sizeboxindex).
    platform::TextBox& box(std::size_t index) const { return *boxes_[index]; }

    // The size rule: the box's text, read as a number, becomes the height or width of every item of the
    // group. No number changes nothing; a negative one is refused by each item.
    void applysize(const sizegroup& group, dimension which);

  private:
    mainwindow& main_;
    std::array<platform::TextBox*, sizeboxcount> boxes_; // found once, when the panel is made
};

} // namespace app
