/*
 * Answers what is selected or paid among a sale's instalments, totals the selection, and marks or
 * unmarks it for a payment. Instalments belong to an item, to a composition shared by several
 * items, or to a service fee. porDono walks the first two kinds so that a shared composition is
 * handled once, and the fees are walked separately. The object holds shared pointers, so its const
 * methods still change the instalments of the sale itself.
 */
#include "app/modules/pdv/submodules/venda/utils/selecao_parcelas_venda.h"

#include <QSet>
#include <utility>

#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "pkg_utils/extensions/double_extension.h"

SelecaoParcelasVenda::SelecaoParcelasVenda(VendaItemStores itens, VendaTaxaServicoStores taxasServico)
    : itens_(std::move(itens)), taxasServico_(std::move(taxasServico)) {}

// Calls fn for each item without a composition and once for each composition, skipping cancelled
// items; fn returns false to stop the walk. A composition is reached as long as one of its items
// is not cancelled.
template <typename Fn>
void SelecaoParcelasVenda::porDono(Fn&& fn) const {
    QSet<QString> composicoes;
    for (const auto& item : itens_) {
        if (item->cancelado()) continue;
        if (!item->composicao) {
            if (!fn(*item)) return;
            continue;
        }
        // Without this check, a composition shared by three items would have its selected total
        // added three times.
        if (composicoes.contains(item->composicao->base.id)) continue;
        composicoes.insert(item->composicao->base.id);
        if (!fn(*item->composicao)) return;
    }
}

bool SelecaoParcelasVenda::temParcelaSelecionada() const {
    bool selecionada = false;
    porDono([&](const ParcelasPagamento& dono) {
        selecionada = dono.temParcelaSelecionada();
        // Stops at the first owner with a selection, which also keeps a later owner from
        // overwriting the result.
        return !selecionada;
    });
    if (selecionada) return true;
    for (const auto& taxa : taxasServico_) {
        if (taxa->temParcelasSelecionadas()) return true;
    }
    return false;
}

bool SelecaoParcelasVenda::possuiParcelaPaga() const {
    // Walks the items directly instead of through porDono, so paid instalments of cancelled items
    // count as well.
    for (const auto& item : itens_) {
        if (!item->parcelasPagas().isEmpty()) return true;
    }
    for (const auto& taxa : taxasServico_) {
        if (!taxa->parcelasPagas().isEmpty()) return true;
    }
    return false;
}

// Adds to the selected items their proportional part of the percentage fees. With 50 selected out
// of 200 and fees of 20, the ratio is 0.25, the fee part is 5 and the result is 55.
double SelecaoParcelasVenda::valorTotalItensSelecionados(double valorTotalLiquidoItens,
                                                         double valorTotalTaxasServicoPercentual) const {
    double s = 0;
    porDono([&](const ParcelasPagamento& dono) {
        s += dono.totalSelecionado();
        return true;
    });
    // A net total of 0 would divide by zero, so no fee part is added then.
    const double q = valorTotalLiquidoItens == 0 ? 0 : s / valorTotalLiquidoItens;
    return DoubleExtension::toRound(s + DoubleExtension::toRound(valorTotalTaxasServicoPercentual * q, 2), 2);
}

// Sums only instalments selected on the fees themselves; the proportional part is added in
// valorTotalItensSelecionados.
double SelecaoParcelasVenda::totalSelecionadoPagamentoTaxaServico() const {
    double total = 0;
    for (const auto& taxa : taxasServico_) {
        for (const auto& parcela : taxa->parcelasSelecionadas()) total += parcela->valor();
    }
    return DoubleExtension::toRound(total, 2);
}

double SelecaoParcelasVenda::valorTotalItensTaxasServicoSelecionados(double valorTotalLiquidoItens,
                                                                     double valorTotalTaxasServicoPercentual) const {
    return DoubleExtension::toRound(valorTotalItensSelecionados(valorTotalLiquidoItens, valorTotalTaxasServicoPercentual) +
                                        totalSelecionadoPagamentoTaxaServico(),
                                    2);
}

double SelecaoParcelasVenda::valorTotalItensMaisTaxasSelecionadas(double valorTotalLiquidoItens,
                                                                  double valorTotalTaxasServicoPercentual,
                                                                  double valorRestante) const {
    // With nothing selected, the amount to pay is the whole remaining value.
    if (!(valorTotalItensTaxasServicoSelecionados(valorTotalLiquidoItens, valorTotalTaxasServicoPercentual) > 0)) {
        return valorRestante;
    }
    const double itens = valorTotalItensSelecionados(valorTotalLiquidoItens, valorTotalTaxasServicoPercentual);
    const double taxas = totalSelecionadoPagamentoTaxaServico();
    return itens > 0 ? DoubleExtension::toRound(itens + taxas, 2) : taxas;
}

// Returns whether anything was selected, on any owner or fee.
bool SelecaoParcelasVenda::marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento) const {
    bool marcou = false;
    porDono([&](auto& dono) {
        // Read before the marking call, so the answer reflects the selection as it was on entry.
        marcou |= dono.temParcelaSelecionada();
        dono.marcarParcelasSelecionadasComoPagas(idVendaFormaPagamento);
        return true;
    });
    for (const auto& taxa : taxasServico_) {
        marcou |= !taxa->parcelasSelecionadas().isEmpty();
        taxa->marcarParcelasSelecionadasComoPagas(idVendaFormaPagamento);
    }
    return marcou;
}

// Undoes the marking for one payment: its instalments become unpaid, unselected and unlinked.
// Returns false if none was linked to it.
bool SelecaoParcelasVenda::desmarcarParcelas(const QString& idVendaFormaPagamento) const {
    // Instalments are gathered first and changed afterwards, so resetting them cannot affect the
    // lists being searched.
    VendaItemPagamentoParcelaStores parcelas;
    const auto coletar = [&](const VendaItemPagamentoParcelaStores& lista) {
        for (const auto& p : lista) {
            if (p->idVendaFormaPagamento() == idVendaFormaPagamento) parcelas.append(p);
        }
    };
    QSet<QString> composicoes;
    for (const auto& item : itens_) {
        // Compositions are searched even when their item is cancelled, whereas the items' own
        // instalments below are taken only from items still active.
        if (!item->composicao || composicoes.contains(item->composicao->base.id)) continue;
        composicoes.insert(item->composicao->base.id);
        coletar(item->composicao->parcelas());
    }
    for (const auto& item : itens_) {
        if (!item->cancelado()) coletar(item->parcelas());
    }
    for (const auto& taxa : taxasServico_) coletar(taxa->parcelasPagas());
    // An instalment gathered twice does no harm, since the reset gives the same result each time.
    for (const auto& p : parcelas) {
        p->setPago(false);
        p->setSelecionado(false);
        p->setIdVendaFormaPagamento(QString());
    }
    return !parcelas.isEmpty();
}
