/*
 * Runs counter actions for controls and turns their exceptions into an error dialog, either as a
 * coroutine left running or as a plain call.
 */
#include "app/modules/pdv/components/acao_pdv.h"

#include <QPointer>

#include "app/shared/components/dialogs/error_dialog.h"

namespace {

// Holds the action by value, so a lambda's captures stay alive in this coroutine's frame across
// its suspensions.
QCoro::Task<> executarAcaoPdvGuardada(QPointer<QWidget> contexto, std::function<QCoro::Task<>()> acao) {
    try {
        QCoro::Task<> tarefa = acao();
        co_await std::move(tarefa);
    } catch (...) {
        if (contexto) ErrorDialog::show(contexto, std::current_exception());
    }
}

}  // namespace

namespace AcaoPdv {

void executar(QWidget* contexto, std::function<QCoro::Task<>()> acao) {
    executarAcaoPdvGuardada(QPointer<QWidget>(contexto), std::move(acao));
}

void executarAgora(QWidget* contexto, const std::function<void()>& acao) {
    try {
        acao();
    } catch (...) {
        if (contexto) ErrorDialog::show(contexto, std::current_exception());
    }
}

}  // namespace AcaoPdv
