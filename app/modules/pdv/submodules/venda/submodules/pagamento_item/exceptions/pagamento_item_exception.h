#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A bill-split rule for products refused what the operator asked; the message is shown as is.
class PagamentoItemException : public AppException {
public:
    explicit PagamentoItemException(const QString& message) : AppException(message) {}

    static PagamentoItemException dividirComDesconto();
    static PagamentoItemException selecionarComDesconto();
    static PagamentoItemException adicionarDescontoComPagamentoParcialSelecionado();
    static PagamentoItemException excluirComPagamento();
    static PagamentoItemException editarOuRemoverComplementoComPagamento();
    static PagamentoItemException adicionarDescontoComPagamento();
    // A division asked of a product that already has a paid share.
    static PagamentoItemException alterarDivisaoComPagamento();
};
