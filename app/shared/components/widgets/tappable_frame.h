#pragma once

#include <QFrame>
#include <functional>

// A frame (a card, a list row) that answers a tap anywhere on it: a left press released inside
// it runs `aoTocar`. Buttons inside it keep their own taps.
class TappableFrame : public QFrame {
public:
    explicit TappableFrame(QWidget* parent = nullptr) : QFrame(parent) {}

    std::function<void()> aoTocar;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
