#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QKeyEvent;
class QWidget;

// The keys a cashier types while a sale is being finished (the next customer's first scan):
// held while the finishing dialog runs and handed to the counter's product input, in the
// order typed, once the counter takes keys again. A failure drops them: the cashier is
// reading its message, and they must not fall into the next sale unseen.
class TeclasRetidas {
public:
    // Keys the counter's product input takes: a printable character, Enter, Backspace.
    static bool eDoCaixa(const QKeyEvent& event);

    void reter(const QKeyEvent& event);
    void descartar() { teclas_.clear(); }
    bool isEmpty() const { return teclas_.isEmpty(); }

    // Sends the held keys, in order, as typed keys to `destino`, and forgets them.
    void entregar(QWidget* destino);

private:
    struct Tecla {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    QList<Tecla> teclas_;
};
