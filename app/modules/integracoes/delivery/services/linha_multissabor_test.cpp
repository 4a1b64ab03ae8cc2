#include "app/modules/integracoes/delivery/services/linha_multissabor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/produto/dtos/produto_dto.h"

namespace linha_multissabor_test {

using Itens = QList<std::shared_ptr<VendaItemStore>>;

// Each flavour of each unit: its unit price and its share of the unit.
Itens unidade(const QList<std::pair<double, double>>& sabores) {
    Itens itens;
    for (const auto& [preco, qtd] : sabores) {
        ProdutoDto produto = ProdutoDto::novo();
        produto.descricao = QStringLiteral("Sabor");
        auto item = VendaItemStoreFactory::novo(produto, QStringLiteral("v"), qtd);
        item->setValorUnitario(preco);
        itens << item;
    }
    return itens;
}

qint64 centavosDaLinha(const QList<Itens>& unidades) {
    qint64 soma = 0;
    for (const Itens& u : unidades)
        for (const auto& item : u) soma += std::llround(item->valorTotalLiquido() * 100);
    return soma;
}

// A composed line costs what the platform charged, each flavour keeping its own price but for
// whole cents stepped on it; the unit prices given are those the ruling names where it names them.
TEST(LinhaMultissabor, EachFlavourStepsACentAPassUntilTheLineCostsItsTotal) {
    const struct {
        const char* nome;
        QList<std::pair<double, double>> sabores;
        int unidades;
        double total;
        QList<double> precos;  // of the first unit, nearest the mean first; empty: not checked
    } casos[] = {
        {"two cents up", {{10, 1}, {20, 1}}, 1, 30.02, {10.01, 20.01}},
        {"ten cents up, beyond three passes", {{10, 1}, {20, 1}}, 1, 30.10, {10.05, 20.05}},
        {"three cents down", {{10, 1}, {20, 1}}, 1, 29.97, {9.98, 19.99}},
        {"already right", {{10, 1}, {20, 1}}, 1, 30.00, {10, 20}},
        {"halves of a unit, whose cents round", {{10, 0.5}, {20, 0.5}}, 1, 15.03, {}},
        {"thirds", {{31.90, 0.34}, {29.90, 0.33}, {35.90, 0.33}}, 1, 33.47, {}},
        {"two units share an odd cent", {{10, 0.5}, {20, 0.5}}, 2, 30.01, {}},
        {"a large difference", {{10, 1}, {20, 1}}, 1, 42.40, {}},
        // The platform's figures, however wrong, never keep the poll stepping for ever.
        {"a total far off the prices", {{10, 1}, {20, 1}}, 1, 90000000.00, {}},
        {"shares near zero", {{10, 0.0001}, {20, 0.0001}}, 1, 30.00, {}},
    };
    for (const auto& caso : casos) {
        QList<Itens> unidades;
        for (int u = 0; u < caso.unidades; ++u) unidades << unidade(caso.sabores);
        LinhaMultissabor::aproximarPrecosDosSabores(unidades, caso.total);
        EXPECT_EQ(centavosDaLinha(unidades), std::llround(caso.total * 100)) << caso.nome;
        for (qsizetype i = 0; i < caso.precos.size(); ++i)
            EXPECT_DOUBLE_EQ(unidades[0][i]->valorUnitario(), caso.precos[i]) << caso.nome << " flavour " << i;
    }
}

}  // namespace linha_multissabor_test
