#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>

// How the sale screen runs an action of the counter from a control: at once, without
// waiting for it; its failure shows in the error dialog while the control is still on screen
// and is dropped once it is gone. A cancellation shows nothing (the error dialog's rule).
namespace AcaoPdv {

void executar(QWidget* contexto, std::function<QCoro::Task<>()> acao);
void executarAgora(QWidget* contexto, const std::function<void()>& acao);

}  // namespace AcaoPdv
