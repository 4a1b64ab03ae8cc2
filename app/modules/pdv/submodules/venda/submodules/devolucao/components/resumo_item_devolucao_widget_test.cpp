/*
 * Checks the row's texts against a table of items, then changes one item to see that its label
 * follows. The table covers whole units, a weighed quantity and a voucher's item, and reads the
 * getters; the last step reads the label itself.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/resumo_item_devolucao_widget.h"

namespace resumo_item_devolucao_widget_test {

// The formatted amounts can hold a no-break space (U+00A0), which looks like a plain one but
// compares unequal, so it is replaced before the comparison.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

// Leaving out the voucher id makes an item typed in by hand, for which the mark is expected to be
// hidden.
VendaItemDevolvidoStore::Campos item(const QString& descricao, double quantidade, double preco, const QString& unidade,
                                     int casas, const QString& cupom = {}) {
    VendaItemDevolvidoStore::Campos c;
    c.descricao = descricao;
    c.quantidade = quantidade;
    c.precoVenda = preco;
    c.unidade = unidade;
    c.casasDecimaisUnidade = casas;
    c.idCupomTroca = cupom;
    return c;
}

TEST(ResumoItemDevolucaoWidgetTest, TheRowShowsTheNegativeValueTheQuantityByItsUnitAndTheVoucherMark) {
    struct Caso {
        const char* caso;
        VendaItemDevolvidoStore::Campos campos;
        QString valor;
        QString detalhe;
        bool cupom;
    };
    const Caso casos[] = {
        {"two units by hand", item("Suco", 2, 5.5, "UN", 0), "-R$ 11,00", "2 UN x R$ 5,50", false},
        {"weighed, three decimals", item("Queijo", 0.25, 40, "KG", 3), "-R$ 10,00", "0,250 KG x R$ 40,00", false},
        {"from a voucher", item("Camisa", 1, 30, "UN", 0, "c1"), "-R$ 30,00", "1 UN x R$ 30,00", true},
    };
    for (const Caso& k : casos) {
        ResumoItemDevolucaoWidget linha(std::make_shared<VendaItemDevolvidoStore>(k.campos));
        EXPECT_EQ(linha.descricao(), k.campos.descricao) << k.caso;
        EXPECT_EQ(semNbsp(linha.valor()), k.valor) << k.caso;
        EXPECT_EQ(semNbsp(linha.detalhe()), k.detalhe) << k.caso;
        EXPECT_EQ(linha.exibeCupom(), k.cupom) << k.caso;
    }
    // The row follows the item as it is edited.
    auto suco = std::make_shared<VendaItemDevolvidoStore>(casos[0].campos);
    ResumoItemDevolucaoWidget linha(suco);
    // Reads the label rather than valor(), which would compute the new amount even if the row
    // ignored the signal: 3 x 5.50 = 16.50.
    suco->setQuantidade(3);
    EXPECT_EQ(semNbsp(linha.findChild<QLabel*>(QStringLiteral("Valor"))->text()), "-R$ 16,50");
}

}  // namespace resumo_item_devolucao_widget_test
