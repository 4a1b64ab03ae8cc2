/*
 * Converts stored numbers and sale payment methods to the driver app's payment kinds, throwing
 * AppException when there is no matching kind.
 */
#include "app/modules/integracoes/delivery/enums/enum_entregador_formas_pagamento_entrega.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace EnumEntregadorFormasPagamentoEntregaExtension {

EnumEntregadorFormasPagamentoEntrega getByValue(int valor) {
    // The range test works because the kinds are numbered from 0 to 4 without gaps and outros is
    // the last. A kind added after outros would be rejected until this bound moves.
    if (valor < 0 || valor > static_cast<int>(EnumEntregadorFormasPagamentoEntrega::outros))
        throw AppException(QStringLiteral("Forma de pagamento inválida."));
    return static_cast<EnumEntregadorFormasPagamentoEntrega>(valor);
}

EnumEntregadorFormasPagamentoEntrega fromEnumFormaPagamento(EnumFormaPagamento forma) {
    switch (forma) {
        case EnumFormaPagamento::dinheiro: return EnumEntregadorFormasPagamentoEntrega::dinheiro;
        case EnumFormaPagamento::cartaoCredito:
        case EnumFormaPagamento::cartaoDebito:
        case EnumFormaPagamento::valeAlimentacao:
        case EnumFormaPagamento::valeRefeicao: return EnumEntregadorFormasPagamentoEntrega::cartao;
        case EnumFormaPagamento::crediario: return EnumEntregadorFormasPagamentoEntrega::crediario;
        case EnumFormaPagamento::pix: return EnumEntregadorFormasPagamentoEntrega::pix;
        case EnumFormaPagamento::outros: return EnumEntregadorFormasPagamentoEntrega::outros;
        // These entries leave the switch to reach the throw, as does a value outside the enum.
        // With no default label, the compiler can warn when a new method has no case.
        case EnumFormaPagamento::venda:
        case EnumFormaPagamento::recebimento:
        case EnumFormaPagamento::devolucao: break;
    }
    throw AppException(QStringLiteral("Forma de pagamento inválida."));
}

}  // namespace EnumEntregadorFormasPagamentoEntregaExtension
