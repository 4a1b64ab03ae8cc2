#pragma once

#include <QString>
#include <algorithm>

#include "pkg_utils/exceptions/app_exception.h"

// How many add-on lines one line of a platform's order may become, whichever platform sent it.
namespace LimiteComplementos {

// Each item a line makes carries all of the line's add-ons: far past any real order, and what
// bounds the memory a platform's list or quantity can make us take, as the flavour items of a
// line are bounded.
inline constexpr double kMaximos = 10000;

// Refuses, with the operator's reason, a line of `produto` whose `itens` items would carry
// `complementos` add-on lines each, past that bound; called before a single add-on is made.
// Written so that a count that is no number fails too.
inline void exigir(const QString& produto, double itens, double complementos) {
    if (std::max(itens, 1.0) * complementos <= kMaximos) return;
    throw AppException(QStringLiteral("O produto \"%1\" veio com complementos demais: %2 complemento(s) em %3 item(ns). "
                                      "Um produto do pedido aceita até %4 complementos ao todo.")
                           .arg(produto, QString::number(complementos, 'g', 15), QString::number(std::max(itens, 1.0), 'g', 15),
                                QString::number(kMaximos, 'g', 15)));
}

}  // namespace LimiteComplementos
