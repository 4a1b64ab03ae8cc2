/*
 * Walks the sale once, copying each line and either adding it to an earlier line that matches or
 * appending it to the result. A hash from product to positions in the result narrows the search,
 * podeAgrupar decides on a match and somar does the adding. Positions stay valid because the
 * result only grows at its end.
 */
#include "app/modules/pdv/submodules/venda/utils/agrupar_itens.h"

#include <QHash>
#include <algorithm>

namespace agrupar_itens_cpp {

// The search runs from the new line to the earlier one, so the sizes are compared first: otherwise
// a line without add-ons would match one that has them. Order doesn't matter.
bool mesmosComplementos(const VendaItemDto& novo, const VendaItemDto& anterior) {
    if (novo.vendaItemComplementoItems.size() != anterior.vendaItemComplementoItems.size()) return false;
    return std::all_of(novo.vendaItemComplementoItems.begin(), novo.vendaItemComplementoItems.end(), [&](const VendaItemComplementoItemDto& c) {
        return std::any_of(anterior.vendaItemComplementoItems.begin(), anterior.vendaItemComplementoItems.end(), [&](const VendaItemComplementoItemDto& a) {
            return a.idComplemento == c.idComplemento && a.descricao == c.descricao;
        });
    });
}

// Weighed or measured lines stay apart: each weighing is its own line.
bool podeAgrupar(const VendaItemDto& novo, const VendaItemDto& anterior) {
    // Prices and discounts are compared exactly, with no tolerance for rounding.
    return novo.casasDecimaisUnidade == 0 && novo.idVendaItemComposicao.isNull() &&
           anterior.idVendaItemComposicao.isNull() && novo.idProduto == anterior.idProduto &&
           novo.valorUnitario == anterior.valorUnitario && novo.observacao == anterior.observacao &&
           novo.descontoReais == anterior.descontoReais && novo.cancelado == anterior.cancelado &&
           mesmosComplementos(novo, anterior);
}

// Changes the earlier line in place; fields not listed here, such as its id and unit price, keep
// the earlier line's values. Lines of 2 and 3 units at 5 become 5 units with a gross total of 25.
void somar(VendaItemDto& anterior, const VendaItemDto& novo) {
    anterior.qtd += novo.qtd;
    anterior.valorTotalBruto += novo.valorTotalBruto;
    anterior.valorTotalLiquido += novo.valorTotalLiquido;
    anterior.valorTotalOperacao += novo.valorTotalOperacao;
    anterior.descontoReais += novo.descontoReais;
    anterior.comissaoReais += novo.comissaoReais;
    // An empty value counts as 0, so the sum is set even when both sides were empty.
    anterior.descontoReaisOperacao = anterior.descontoReaisOperacao.value_or(0) + novo.descontoReaisOperacao.value_or(0);
    anterior.taxaEntregaReaisOperacao =
        anterior.taxaEntregaReaisOperacao.value_or(0) + novo.taxaEntregaReaisOperacao.value_or(0);
    anterior.taxaServicoReaisOperacao =
        anterior.taxaServicoReaisOperacao.value_or(0) + novo.taxaServicoReaisOperacao.value_or(0);
    // Unlike the amounts above, an empty total on the earlier line stays empty, even if the new
    // line has one.
    if (anterior.valorTotalComplementos)
        anterior.valorTotalComplementos = *anterior.valorTotalComplementos + novo.valorTotalComplementos.value_or(0);
}

}  // namespace agrupar_itens_cpp

QList<VendaItemDto> AgruparItens::agruparItensVenda(const QList<VendaItemDto>& itens) {
    QList<VendaItemDto> result;
    result.reserve(itens.size());
    // Only lines of the same product can join, so each line is offered to the earlier lines of
    // its product alone, in their order: a long sale of different products stays linear.
    QHash<QString, QList<qsizetype>> linhasDoProduto;
    for (const VendaItemDto& original : itens) {
        VendaItemDto item = original.clone();
        // Composition lines go straight to the result and are never listed as candidates, so no
        // later line is tested against them.
        if (!item.idVendaItemComposicao.isNull()) {
            result.append(std::move(item));
            continue;
        }
        // Creates an empty list on a product's first line. The reference holds for this pass
        // because nothing else is inserted into the hash before it ends.
        QList<qsizetype>& candidatas = linhasDoProduto[item.idProduto];
        auto alvo = std::find_if(candidatas.cbegin(), candidatas.cend(), [&](qsizetype anterior) {
            return agrupar_itens_cpp::podeAgrupar(item, result[anterior]);
        });
        if (alvo != candidatas.cend()) {
            agrupar_itens_cpp::somar(result[*alvo], item);
        } else {
            // The size before the append is the position the line is about to take, so this must
            // come first.
            candidatas.append(result.size());
            result.append(std::move(item));
        }
    }
    return result;
}
