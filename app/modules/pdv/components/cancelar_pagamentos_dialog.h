#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// "Cancelar pagamentos": a yes/no question before payments are cancelled, with a note when a
// PIX payment cannot be reversed.
class CancelarPagamentosDialog {
public:
    // True on SIM only.
    static QCoro::Task<bool> show(QWidget* context, std::optional<QString> texto = std::nullopt, bool notaPix = false);
};
