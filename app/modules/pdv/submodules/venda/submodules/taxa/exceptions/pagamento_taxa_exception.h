/*
 * Gathers the refusals about service fees as named factories, so the wording shown to the operator
 * stays in one place and callers only pick a case. The exception is returned, not thrown: the
 * caller writes the `throw`.
 */
#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A bill-split rule for service fees refused what the operator asked; shown as is.
class PagamentoTaxaException : public AppException {
public:
    explicit PagamentoTaxaException(const QString& message) : AppException(message) {}

    static PagamentoTaxaException dividirComDesconto() {
        return PagamentoTaxaException(QStringLiteral("Não é possível dividir uma taxa quando a venda possui desconto."));
    }
    static PagamentoTaxaException selecionarComDesconto() {
        return PagamentoTaxaException(
            QStringLiteral("Não é possível selecionar uma taxa quando a venda possui desconto."));
    }
    // Thrown by `VendaTaxaServicoController::toggle` when the sale's own line has a payment.
    static PagamentoTaxaException removerTaxaComPagamento() {
        return PagamentoTaxaException(QStringLiteral(
            "Já existem pagamentos para esta taxa. Remova os pagamentos para poder cancelar a taxa"));
    }
};
