#pragma once

#include <QObject>

// Installed once on the application: the mouse wheel over a combo box or a spin box that does
// not have the keyboard focus scrolls the page under it instead of changing the value, so an
// operator scrolling a long form never changes a field ("Regime Tributário", a quantity) by
// passing over it. A focused field still takes the wheel.
class RodaSemFocoFilter : public QObject {
    Q_OBJECT
public:
    explicit RodaSemFocoFilter(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
