#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "testing/venda_de_teste.h"

// Lines and add-ons as a test or a benchmark needs them: a price, a quantity and little else.
namespace VendaItensFixture {

inline std::shared_ptr<VendaItemComplementoItemStore> complemento(const QString& descricao, std::optional<double> preco,
                                                                  const QDateTime& deletado = QDateTime(),
                                                                  bool selecionado = true) {
    VendaItemComplementoItemStore::Campos campos;
    campos.base.dataHoraDeletado = deletado;
    campos.descricao = descricao;
    campos.preco = preco;
    campos.selecionado = selecionado;
    return std::make_shared<VendaItemComplementoItemStore>(std::move(campos));
}

inline std::shared_ptr<VendaItemStore> linha(double valorUnitario, double qtd = 1, double descontoPercentual = 0,
                                             const VendaItemComplementoItemStores& complementos = {}) {
    VendaItemStore::Campos campos = camposDeLinha(QString(), QStringLiteral("p"), QStringLiteral("Produto"), qtd, valorUnitario);
    campos.descontoPercentual = descontoPercentual;
    campos.complementoItens = complementos;
    return std::make_shared<VendaItemStore>(std::move(campos));
}

// A flavour of a multi-flavour line: quantity 1 until the pricing shares it out.
inline std::shared_ptr<VendaItemStore> sabor(const QString& idProduto, double valorUnitario,
                                             const VendaItemComplementoItemStores& complementos = {}) {
    auto item = linha(valorUnitario, 1, 0, complementos);
    item->idProduto = idProduto;
    return item;
}

}  // namespace VendaItensFixture
