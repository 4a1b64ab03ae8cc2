/*
 * Divides an amount into shares, replaces one division by another and marks shares as paid. The
 * views filter through vivasQue, which drops soft-deleted shares, while toDtos, clonar and
 * possuiPagamento go through the whole list. A view is a new list of the same shared shares, so a
 * change made through it reaches the owner's.
 */
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/parcelas_pagamento.h"

#include <algorithm>

#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
using Parcelas = ParcelasPagamento::Parcelas;

// Keeps the list's order and asks pred only about live shares.
template <typename Pred>
Parcelas vivasQue(const Parcelas& parcelas, Pred pred) {
    Parcelas result;
    for (const auto& parcela : parcelas)
        if (!parcela->base.isDeleted() && pred(*parcela)) result.append(parcela);
    return result;
}
}  // namespace
Parcelas ParcelasPagamento::naoDeletadas(const Parcelas& parcelas) {
    return vivasQue(parcelas, [](const VendaItemPagamentoParcelaStore&) { return true; });
}
Parcelas ParcelasPagamento::selecionadas(const Parcelas& parcelas) {
    return vivasQue(parcelas, [](const VendaItemPagamentoParcelaStore& p) { return p.selecionado() && !p.pago(); });
}
Parcelas ParcelasPagamento::pagas(const Parcelas& parcelas) {
    return vivasQue(parcelas, [](const VendaItemPagamentoParcelaStore& p) { return p.pago(); });
}
Parcelas ParcelasPagamento::naoPagas(const Parcelas& parcelas) {
    return vivasQue(parcelas, [](const VendaItemPagamentoParcelaStore& p) { return !p.pago(); });
}

// all_of is true for an empty list, so without the isEmpty check a line with no live share would
// read as paid.
bool ParcelasPagamento::todasPagas(const Parcelas& parcelas) {
    const Parcelas vivas = naoDeletadas(parcelas);
    return !vivas.isEmpty() && std::all_of(vivas.begin(), vivas.end(), [](const auto& p) { return p->pago(); });
}

// Filters nothing: the caller passes a view if soft-deleted shares must not count.
double ParcelasPagamento::somaValores(const Parcelas& parcelas) {
    double soma = 0;
    for (const auto& parcela : parcelas) soma += parcela->valor();
    return DoubleExtension::toRound(soma, 2);
}

// 10,00 in 3 gives 3,33 twice and 3,34 last; 20,00 in 3 gives 6,67 twice and 6,66 last.
Parcelas ParcelasPagamento::dividir(int n, double quantidade, double valor, int casasQuantidade) {
    if (n < 1) throw AppException(QStringLiteral("O número de parcelas deve ser maior que 1."));
    const double q = DoubleExtension::toRound(quantidade / n, casasQuantidade);
    const double v = DoubleExtension::toRound(valor / n, 2);
    Parcelas novas;
    double somaQuantidades = 0, somaValores = 0;
    for (int i = 0; i < n; ++i) {
        VendaItemPagamentoParcelaStore::Campos campos;
        if (i < n - 1) {
            campos.quantidade = q;
            campos.valor = v;
            somaQuantidades += q;
            somaValores += v;
        } else {
            // Taking the remainder makes the shares add up to the total; rounding it removes what
            // binary subtraction leaves behind.
            campos.quantidade = DoubleExtension::toRound(quantidade - somaQuantidades, casasQuantidade);
            campos.valor = DoubleExtension::toRound(valor - somaValores, 2);
        }
        novas.append(std::make_shared<VendaItemPagamentoParcelaStore>(std::move(campos)));
    }
    return novas;
}

Parcelas ParcelasPagamento::substituir(const Parcelas& atuais, const Parcelas& novas) {
    Parcelas result;
    for (const auto& parcela : atuais) {
        // A null creation time marks a share that was never stored, so there is no row to delete.
        if (parcela->base.dataHoraCriado.isNull()) continue;
        // Changes the share in place; one deleted earlier keeps its first deletion time.
        if (!parcela->base.isDeleted()) parcela->base.dataHoraDeletado = Clock::current().now();
        result.append(parcela);
    }
    return result + novas;
}

void ParcelasPagamento::marcarSelecionadasComoPagas(const Parcelas& parcelas, const QString& idVendaFormaPagamento) {
    // selecionadas returns a separate list, so unselecting shares does not disturb the loop.
    for (const auto& parcela : selecionadas(parcelas)) {
        parcela->setSelecionado(false);
        parcela->setPago(true);
        parcela->setIdVendaFormaPagamento(idVendaFormaPagamento);
    }
}

bool ParcelasPagamento::possuiPagamento(const Parcelas& parcelas, const QString& idVendaFormaPagamento) {
    return std::any_of(parcelas.begin(), parcelas.end(),
                       [&](const auto& p) { return p->idVendaFormaPagamento() == idVendaFormaPagamento; });
}

QList<VendaItemPagamentoParcelaDto> ParcelasPagamento::toDtos(const Parcelas& parcelas) {
    QList<VendaItemPagamentoParcelaDto> dtos;
    for (const auto& parcela : parcelas) dtos.append(parcela->toDto());
    return dtos;
}

// The shares themselves are cloned, so changing a copy leaves the original alone.
Parcelas ParcelasPagamento::clonar(const Parcelas& parcelas) {
    Parcelas copias;
    for (const auto& parcela : parcelas) copias.append(parcela->clone());
    return copias;
}
