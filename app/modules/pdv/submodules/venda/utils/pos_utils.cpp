/*
 * Translates payments and card transactions between the sale's records and the terminal's forms.
 * On the way out, payment methods go through formaPagamentoPos, which throws for a method it does
 * not map, while brands go through bandeiraParaPOS, which falls back to outros. The way back
 * builds a new record from the terminal's data, and a separate filter picks the payments to
 * reverse on the terminal. No state is kept between calls.
 */
#include "app/modules/pdv/submodules/venda/utils/pos_utils.h"

#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "pkg_utils/exceptions/app_exception.h"

EnumFormaPagamentoPos POSUtils::formaPagamentoPos(EnumFormaPagamento forma) {
    switch (forma) {
        case EnumFormaPagamento::cartaoCredito: return EnumFormaPagamentoPos::cartaoCredito;
        case EnumFormaPagamento::cartaoDebito: return EnumFormaPagamentoPos::cartaoDebito;
        case EnumFormaPagamento::valeAlimentacao: return EnumFormaPagamentoPos::valeAlimentacao;
        case EnumFormaPagamento::valeRefeicao: return EnumFormaPagamentoPos::valeRefeicao;
        case EnumFormaPagamento::pix: return EnumFormaPagamentoPos::pix;
        // There is no fallback kind: dinheiro, for instance, ends here instead of reaching the
        // terminal as something else.
        default: throw AppException(QStringLiteral("Forma de pagamento inválida."));
    }
}

EnumBandeiraCartaoPos POSUtils::bandeiraParaPOS(std::optional<EnumBandeiraCartao> bandeira) {
    if (!bandeira) return EnumBandeiraCartaoPos::outros;
    for (const EnumBandeiraCartaoPos* b = EnumBandeiraCartaoPosValues::begin(); b != EnumBandeiraCartaoPosValues::end(); ++b) {
        // The two enums are matched by numeric code, not by name, so a code must stand for the
        // same brand in both. A code missing from the terminal's list leaves the loop and becomes
        // outros.
        if (EnumBandeiraCartaoPosValues::value(*b) == static_cast<int>(*bandeira)) return *b;
    }
    return EnumBandeiraCartaoPos::outros;
}

PagamentoPOS POSUtils::vendaFormaPagamentoToPagamentoPOS(const VendaFormaPagamentoStore& pagamento) {
    PagamentoPOS pos;
    pos.formaPagamento = formaPagamentoPos(pagamento.formaPagamento());
    // The whole amount the customer pays on the card: a payment that also settles instalments
    // is worth more than its part of the sale.
    pos.valor = pagamento.valor();
    // A payment without a creation time is stamped with the current moment, so two conversions of
    // it can carry different times.
    pos.dataHora = pagamento.base().dataHoraCriado.isNull() ? QDateTime::currentDateTime() : pagamento.base().dataHoraCriado;
    return pos;
}

TransacaoPOS POSUtils::vendaFormaPagamentoTransacaoToTransacaoPOS(
    const VendaFormaPagamentoTransacaoDto& transacao, std::optional<EnumBandeiraCartao> bandeiraCartao,
    const QString& cnpjInstituicaoFinanceira, std::optional<EnumFormaPagamento> formaPagamento, double valor) {
    // Checked before anything is copied, because modeloPos is dereferenced below and that is
    // undefined on an empty optional.
    if (transacao.dataHoraTransacao.isNull() || !transacao.modeloPos) {
        throw AppException(QStringLiteral("Transação sem data e hora ou sem modelo do POS."));
    }
    TransacaoPOS pos;
    pos.idTransacao = transacao.idTransacao;
    pos.dataHora = transacao.dataHoraTransacao;
    pos.codigoAutorizacao = transacao.codigoAutorizacao;
    pos.codigoTransacao = transacao.codigoTransacao;
    pos.nsuTransacao = transacao.nsuTransacao;
    if (transacao.tipoParcelamento) pos.tipoParcelamento = EnumTipoParcelamentoPosValues::value(*transacao.tipoParcelamento);
    pos.parcela = transacao.parcelas;
    pos.modeloPos = *transacao.modeloPos;
    pos.valor = valor;
    pos.idVendaFormaPagamento = transacao.idVendaFormaPagamento;
    // Turns a null string into one that is empty but not null, so the receiver can tell it from a
    // missing value.
    pos.cnpjInstituicaoFinanceira = cnpjInstituicaoFinanceira.isNull() ? QStringLiteral("") : cnpjInstituicaoFinanceira;
    pos.bandeiraCartao = bandeiraParaPOS(bandeiraCartao);
    pos.serialDispositivo = transacao.serialDispositivo;
    // Without a method the field stays unset; a method the terminal does not take makes the whole
    // conversion throw.
    if (formaPagamento) pos.formaPagamento = formaPagamentoPos(*formaPagamento);
    return pos;
}

VendaFormaPagamentoTransacaoDto POSUtils::transacaoPosToVendaFormaPagamentoTransacaoDto(const TransacaoPOS& transacao) {
    VendaFormaPagamentoTransacaoDto dto = VendaFormaPagamentoTransacaoDto::novo();
    dto.idTransacao = transacao.idTransacao;
    dto.dataHoraTransacao = transacao.dataHora;
    dto.codigoAutorizacao = transacao.codigoAutorizacao;
    dto.codigoTransacao = transacao.codigoTransacao;
    dto.nsuTransacao = transacao.nsuTransacao;
    dto.tipoParcelamento = EnumTipoParcelamentoPosValues::getByValue(transacao.tipoParcelamento);
    // A transaction that reports no instalment count is recorded with 0, while a count of 3 comes
    // back as 3.
    dto.parcelas = transacao.parcela.value_or(0);
    dto.modeloPos = transacao.modeloPos;
    dto.idVendaFormaPagamento = transacao.idVendaFormaPagamento;
    dto.serialDispositivo = transacao.serialDispositivo;
    return dto;
}

QList<VendaFormaPagamentoDto> POSUtils::filtrarTransacoesParaCancelamento(
    const std::optional<QList<VendaFormaPagamentoDto>>& formasPagamento) {
    QList<VendaFormaPagamentoDto> result;
    // A sale with no payment list gives the same empty result as one with nothing to reverse.
    if (!formasPagamento) return result;
    for (const VendaFormaPagamentoDto& pagamento : *formasPagamento) {
        // PIX charges are reversed through the digital account, not on the terminal.
        if (pagamento.transacaoAtivaNoPOS() && pagamento.formaPagamento != EnumFormaPagamento::pix)
            result.append(pagamento.clone());
    }
    return result;
}
