#pragma once

#include <QString>

// A way the online catalogue's customers pay, stored by its code.
enum class EnumCatalogoFormaPagamento { cartao = 0, dinheiro = 1, pix = 2 };

namespace EnumCatalogoFormaPagamentoExtension {

// The method of the code; a code no method has fails with "Forma de pagamento inválida.".
EnumCatalogoFormaPagamento getByCodigo(int codigo);
inline int codigo(EnumCatalogoFormaPagamento forma) { return static_cast<int>(forma); }
inline QString label(EnumCatalogoFormaPagamento forma) {
    switch (forma) {
        case EnumCatalogoFormaPagamento::cartao: return QStringLiteral("Cartão");
        case EnumCatalogoFormaPagamento::dinheiro: return QStringLiteral("Dinheiro");
        case EnumCatalogoFormaPagamento::pix: return QStringLiteral("Pix");
    }
    return {};
}
// "EnumCatalogoFormaPagamento.pix" and so on.
inline QString toString(EnumCatalogoFormaPagamento forma) {
    switch (forma) {
        case EnumCatalogoFormaPagamento::cartao: return QStringLiteral("EnumCatalogoFormaPagamento.cartao");
        case EnumCatalogoFormaPagamento::dinheiro: return QStringLiteral("EnumCatalogoFormaPagamento.dinheiro");
        case EnumCatalogoFormaPagamento::pix: return QStringLiteral("EnumCatalogoFormaPagamento.pix");
    }
    return {};
}

}  // namespace EnumCatalogoFormaPagamentoExtension
