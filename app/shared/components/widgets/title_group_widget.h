#pragma once

#include <QMargins>
#include <QWidget>

// A block of grouped settings: its header (the group's master switch row), then the body
// inside the given padding, 16 to the right of a grey line that runs along its left side.
class TitleGroupWidget : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `header` and `body`.
    TitleGroupWidget(QWidget* header, QWidget* body, QMargins padding = QMargins(),
                     QWidget* parent = nullptr);

    QWidget* header() const { return header_; }
    QWidget* body() const { return body_; }

private:
    QWidget* header_;
    QWidget* body_;
};
