#pragma once

#include <QMargins>
#include <QScrollArea>

// A scroll area around one child, scrolling in one direction (vertical unless told), with
// the child padded and draggable with the mouse.
class DefaultSingleChildScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit DefaultSingleChildScrollView(QWidget* child,
                                          Qt::Orientation direction = Qt::Vertical,
                                          QMargins padding = {}, QWidget* parent = nullptr);

    Qt::Orientation direction() const { return direction_; }

private:
    Qt::Orientation direction_;
};
