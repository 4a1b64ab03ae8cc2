#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"
#include "pkg_pos/src/pagamento_pos.h"
#include "pkg_pos/src/transacao_pos.h"

class VendaFormaPagamentoStore;

// Conversions between a sale's payments and the terminal's forms, and the choice of the
// terminal transactions to reverse when a sale is cancelled.
class POSUtils {
public:
    // The terminal's kind of the sale's method; AppException "Forma de pagamento inválida." for a
    // method no terminal takes.
    static EnumFormaPagamentoPos formaPagamentoPos(EnumFormaPagamento forma);
    // Throws AppException "Forma de pagamento inválida." for a method no terminal takes.
    static PagamentoPOS vendaFormaPagamentoToPagamentoPOS(const VendaFormaPagamentoStore& pagamento);

    static TransacaoPOS vendaFormaPagamentoTransacaoToTransacaoPOS(
        const VendaFormaPagamentoTransacaoDto& transacao, std::optional<EnumBandeiraCartao> bandeiraCartao,
        const QString& cnpjInstituicaoFinanceira, std::optional<EnumFormaPagamento> formaPagamento, double valor);

    // A new record (fresh identifier); brand, institution, amount and kind stay with the payment.
    static VendaFormaPagamentoTransacaoDto transacaoPosToVendaFormaPagamentoTransacaoDto(const TransacaoPOS& transacao);

    // Copies of the payments whose terminal transaction is still active, PIX left out, in order.
    static QList<VendaFormaPagamentoDto> filtrarTransacoesParaCancelamento(
        const std::optional<QList<VendaFormaPagamentoDto>>& formasPagamento);

    static EnumBandeiraCartaoPos bandeiraParaPOS(std::optional<EnumBandeiraCartao> bandeira);
};
