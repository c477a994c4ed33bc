#pragma once
// A titled frame as the windows' pixel layouts have it: an etched border whose top line runs through the
// vertical middle of the caption, the caption a little way in from the left on the frame's background,
// the line broken around it. The controls inside lie in the frame's own pixels, counted from its
// top-left corner, caption included, and start below the caption.
#include <QString>
#include <QWidget>

namespace platform {

class Frame : public QWidget {
    Q_OBJECT
  public:
    explicit Frame(const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // Where the caption stands: as high as a line of the frame's font, from a little way in from the
    // left to the frame's inside on the right. A longer caption is cut there.
    QRect captionArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
};

} // namespace platform
