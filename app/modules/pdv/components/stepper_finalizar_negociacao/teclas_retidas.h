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
    // A key as Qt makes it of a press: what the counter's product input is sent.
    struct Tecla {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    // Ten scans of a long barcode with their Enter; past it, everything held is dropped.
    static constexpr qsizetype kLimite = 150;

    // Keys the counter's product input takes: a printable character, Enter, Backspace.
    static bool eDoCaixa(const QKeyEvent& event);

    // A finish starts: what an earlier one left is forgotten, and keys are held.
    void comecar() {
        teclas_.clear();
        retendo_ = true;
    }
    // Keeps `event` unless holding was stopped or the limit is passed.
    void reter(const QKeyEvent& event);
    // Forgets what was held and holds nothing more until `retomar` or a new finish.
    void descartar() {
        teclas_.clear();
        retendo_ = false;
    }
    void retomar() { retendo_ = true; }
    bool isEmpty() const { return teclas_.isEmpty(); }

    // Sends the held keys, in order, as typed keys to `destino`, and forgets them.
    void entregar(QWidget* destino);

private:
    QList<Tecla> teclas_;
    bool retendo_ = true;
};
