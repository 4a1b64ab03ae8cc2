#include <gtest/gtest.h>

#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "app/modules/pdv/components/produto_widget.h"
#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/pdv/components/produtos_pdv_view.h"
#include "app/modules/pdv/components/resumo_venda_model.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/venda_de_teste.h"

namespace produtos_pdv_view_test {

TEST(ProdutosPdvViewTest, TheColumnRuleAndTheTileHeights) {
    struct Caso {
        int largura;
        int tile;
        int colunas;
    };
    for (const Caso& c : {Caso{600, 150, 4}, Caso{599, 110, 5}, Caso{1000, 150, 6}, Caso{220, 110, 2}, Caso{100, 110, 1}}) {
        EXPECT_EQ(ProdutosPdvView::larguraTile(c.largura), c.tile) << c.largura;
        EXPECT_EQ(ProdutosPdvView::colunas(c.largura), c.colunas) << c.largura;
    }
    EXPECT_EQ(ProdutosPdvView::alturaTile(true), 180);
    EXPECT_EQ(ProdutosPdvView::alturaTile(false), 160);
}

ProdutoPdv produtoTeste(const QString& id, int casas = 0, EnumTipoProdutoComposicao tipo = EnumTipoProdutoComposicao::normal) {
    auto p = std::make_shared<ProdutoPdvDto>();
    p->id = id;
    p->descricao = id;
    ProdUnidadeDto unidade;
    unidade.numeroCasasDecimais = casas;
    p->unidade = std::make_shared<const ProdUnidadeDto>(unidade);
    p->tipoProdutoComposicao = tipo;
    return p;
}

std::shared_ptr<VendaItemStore> linhaTeste(const QString& idProduto, double qtd) {
    return linhaDeVenda(QString(), idProduto, QString(), qtd, 1);
}

TEST(ProdutosPdvViewTest, TheBadgeCountsTheLiveLinesOfTheProductAndFollowsTheSale) {
    auto venda = std::make_shared<VendaStore>();
    ProdutosPdvModel model;
    auto agua = produtoTeste("agua");
    auto queijo = produtoTeste("queijo", 3);
    model.setProdutos({agua, queijo});
    model.setVenda(venda);
    int redesenhos = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++redesenhos; });
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    venda->setItens({linhaTeste("agua", 1), linhaTeste("agua", 1), linhaTeste("queijo", 1.5)});
    EXPECT_DOUBLE_EQ(model.data(model.index(0), ProdutosPdvModel::kBadge).toDouble(), 2);
    EXPECT_EQ(ProdutoWidget::badgeTexto(*queijo, model.data(model.index(1), ProdutosPdvModel::kBadge).toDouble()), "1,500");
    venda->itens().first()->setCancelado(true);
    EXPECT_DOUBLE_EQ(model.data(model.index(0), ProdutosPdvModel::kBadge).toDouble(), 1) << "a cancelled line leaves it";
    EXPECT_GE(redesenhos, 2);
    EXPECT_EQ(resets, 0) << "the sale's changes redraw the tiles, never rebuild the list";
}

TEST(InformarPrecoVendaDialogTest, TheKeypadEntersCentavosFromTheRight) {
    struct Caso {
        QStringList teclas;  // "<" is backspace
        QString digitos;
    };
    const Caso casos[] = {
        {{"1", "2", "5"}, "125"},
        {{"0", "0", "5"}, "005"},
        {{"1", "<"}, "0"},
        {{"1", "00"}, "100"},
        {{"<"}, "0"},
    };
    for (const Caso& c : casos) {
        QString digitos;
        for (const QString& t : c.teclas)
            digitos = InformarPrecoVendaDialog::aplicarTecla(digitos, t == "<" ? std::nullopt : std::optional<QString>(t));
        EXPECT_EQ(digitos, c.digitos) << c.teclas.join(' ').toStdString();
    }
    EXPECT_THROW(InformarPrecoVendaDialog::aplicarTecla("99999999999", QStringLiteral("99")), AppException)
        << "past 9 999 999 999,99";
    EXPECT_EQ(InformarPrecoVendaDialog::aplicarTecla("99999999999", QStringLiteral("9")), "999999999999");
    // 0,05 on a line of 0,1 is worth 0,005: refused; on a line of 1 it passes.
    EXPECT_THROW(InformarPrecoVendaDialog::validar(0.05, 0.1), AppException);
    EXPECT_NO_THROW(InformarPrecoVendaDialog::validar(0.05, 1));
}

TEST(ResumoVendaModelTest, HeadingsComeBeforeEachKindAndNotInTheKiosk) {
    VendaStore venda;
    EXPECT_TRUE(ResumoVendaModel::linhasDe(venda, false).isEmpty()) << "no heading without rows";
    venda.setItens({linhaTeste("agua", 1), linhaTeste("suco", 2)});
    const QList<ResumoVendaModel::Linha> linhas = ResumoVendaModel::linhasDe(venda, false);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].titulo, "Itens vendidos");
    EXPECT_EQ(linhas[1].item, venda.itens()[0]);
    EXPECT_EQ(ResumoVendaModel::linhasDe(venda, true).size(), 2) << "the kiosk shows no heading";
    venda.itens()[0]->setCancelado(true);
    EXPECT_EQ(ResumoVendaModel::linhasDe(venda, false).size(), 3) << "a cancelled line stays listed";
}

}  // namespace produtos_pdv_view_test
