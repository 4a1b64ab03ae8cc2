#pragma once

#include <QCoroTask>

class QWidget;

// After the menu screen saved: "Atualizar o cardápio no iFood?", answered by "NÃO ATUALIZAR"
// (false) or "ATUALIZAR" (true) only; a click beside it does not close it.
class ConfirmacaoSincronizarCardapioDialog {
public:
    static QCoro::Task<bool> show(QWidget* context);
};
