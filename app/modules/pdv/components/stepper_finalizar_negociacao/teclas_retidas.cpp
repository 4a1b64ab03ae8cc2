#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_retidas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

bool TeclasRetidas::eDoCaixa(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace: return true;
        default: break;
    }
    return event.text().size() == 1 && event.text().at(0).isPrint();
}

void TeclasRetidas::reter(const QKeyEvent& event) {
    if (!retendo_) return;
    // More than a queue's scans is a key held down or something lying on the keyboard: none of
    // it is a product for the next sale, and a cut-off part would be a wrong one.
    if (teclas_.size() >= kLimite) {
        descartar();
        return;
    }
    teclas_.append(Tecla{event.key(), event.modifiers(), event.text()});
}

void TeclasRetidas::entregar(QWidget* destino) {
    const QList<Tecla> teclas = std::exchange(teclas_, {});
    QPointer<QWidget> alvo(destino);
    for (const Tecla& tecla : teclas) {
        if (!alvo) return;
        // Each key goes where a typed one would: to the focused widget of the counter, so a
        // dialog an earlier key opened (a weighed item's quantity) hears the rest.
        QWidget* foco = QApplication::focusWidget();
        const bool noAlvo = foco && foco->isVisible() && (foco->window() != alvo->window() || alvo->isAncestorOf(foco));
        QWidget* receptor = noAlvo ? foco : alvo.data();
        QKeyEvent press(QEvent::KeyPress, tecla.key, tecla.modifiers, tecla.text);
        QApplication::sendEvent(receptor, &press);
        QKeyEvent release(QEvent::KeyRelease, tecla.key, tecla.modifiers, tecla.text);
        QApplication::sendEvent(receptor, &release);
    }
}
