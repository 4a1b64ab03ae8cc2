/*
 * Routes key presses through one event filter, installed on the panel and on its fields, to a
 * handler that edits the search text only while no field has the focus. A second path, the
 * application's focus signal, brings the focus back to the panel so that those keys keep arriving.
 */
#include "app/modules/produto/components/buscar_produto/captura_leitor_produto.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "app/shared/components/dialogs/error_dialog.h"

CapturaLeitorProduto::CapturaLeitorProduto(QWidget* painel, QLineEdit* busca, QList<QLineEdit*> campos,
                                           std::function<void()> enter)
    : QObject(painel), painel_(painel), busca_(busca), enter_(std::move(enter)) {
    // A plain widget accepts no focus by default, and without it the panel would receive no key
    // presses.
    painel_->setFocusPolicy(Qt::StrongFocus);
    painel_->installEventFilter(this);
    for (QLineEdit* campo : campos) {
        campos_.append(campo);
        campo->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        bool eraCampo = false;
        // Fields are held as QPointer, so one deleted earlier reads as null here and is skipped.
        for (const QPointer<QLineEdit>& campo : campos_) eraCampo = eraCampo || (campo && antes == campo);
        if (eraCampo && !campoComFoco() && painel_->isVisible() && (!agora || painel_->isAncestorOf(agora)))
            painel_->setFocus();
    });
}

bool CapturaLeitorProduto::campoComFoco() const {
    for (const QPointer<QLineEdit>& campo : campos_)
        if (campo && campo->hasFocus()) return true;
    return false;
}

bool CapturaLeitorProduto::eventFilter(QObject* watched, QEvent* event) {
    if (watched == painel_ && event->type() == QEvent::Show) {
        // Opened, the search field has the focus, so the page below keeps none of a reader's keys.
        QTimer::singleShot(0, this, [this] {
            if (painel_->isVisible() && !campoComFoco()) busca_->setFocus();
        });
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    tecla(static_cast<QKeyEvent*>(event));
    // A field still handles its own key, but the panel's keys stop here and do not reach its
    // parents. A key that a focused field ignores may climb to the panel and pass through again,
    // which is harmless because the handler then leaves text and lookup alone.
    if (watched != painel_) return QObject::eventFilter(watched, event);
    event->accept();
    return true;
}

void CapturaLeitorProduto::tecla(QKeyEvent* event) {
    try {
        // Handled before the focus check, so Enter closes the on-screen keyboard even from within
        // a field; the lookup runs only outside the fields.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            QGuiApplication::inputMethod()->hide();
            if (!campoComFoco() && enter_) enter_();
            return;
        }
        if (campoComFoco()) return;
        // Keeps textChanged from firing for each character written here.
        const QSignalBlocker bloqueio(busca_);
        if (event->key() == Qt::Key_Backspace) {
            if (!busca_->text().trimmed().isEmpty()) busca_->setText(busca_->text().chopped(1));
            return;
        }
        if (!event->text().isEmpty() && event->text().at(0).isPrint()) busca_->setText(busca_->text() + event->text());
    } catch (const std::exception& e) {
        ErrorDialog::show(painel_, e);
    }
}
