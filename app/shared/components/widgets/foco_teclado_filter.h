#pragma once

#include <QObject>

class QWidget;

// Keeps a button's "focoTeclado" property true while it holds a focus that a key press moved
// there, for style sheets to draw the focus circle with `[focoTeclado="true"]` instead of
// `:focus`. Qt also gives the first button of a screen that opens (or comes back) the focus as a
// tab move, although no key was pressed: that focus leaves the property false, so the circle does
// not stand on a button the pointer is nowhere near.
class FocoTecladoFilter : public QObject {
    Q_OBJECT
public:
    // Watches `widget` from now on; the filter belongs to it.
    static void acompanhar(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocoTecladoFilter(QWidget* widget);

    bool devolver_ = false;
};
