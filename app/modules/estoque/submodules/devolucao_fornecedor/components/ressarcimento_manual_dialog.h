#pragma once

#include <QCoroTask>
#include <optional>

#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_nfe_builder.h"

class QWidget;

// "Valores para ressarcimento": the ICMS ST and FCP ST the reimbursement NF-e recovers, each
// starting at the given value when above 0; a blank field is 0.
class RessarcimentoManualDialog {
public:
    static QCoro::Task<std::optional<ValoresRessarcimentoManual>> show(QWidget* context, double vICMSST, double vFCPST);
};
