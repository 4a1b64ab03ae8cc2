/*
 * Loads generated sales from a simulated central server into a local database through the sales
 * sync service, then checks the stored rows with SQL and the requests the server received. The
 * expected line count and quantities come from the same generator that feeds the server, so they
 * do not depend on what the download stored.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/modelos_de_venda_gerada.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"

namespace venda_carga_inicial_gerada_test {

// The sales the double builds on request, downloaded by the client in its pages of 200: what
// the large download's benchmark relies on to compare the same rows.
class VendaCargaInicialGeradaTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        // The ids p0 to p2 are the ones handed to the generator below, so its lines find their
        // products here. No opening stock is set, which lets the test read the balance as the sold
        // quantity negated.
        for (int i = 0; i < 3; ++i)
            VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", QStringLiteral("p%1").arg(i)},
                                                           {"descricao", QStringLiteral("Produto %1").arg(i)},
                                                           {"codigo_produto", i + 1}});
    }

    LoadingDialogController loading{QStringLiteral("Carregando")};
    const VendasGeradas vendas{modelosDeVendaGerada(kOutro), {QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2")}, 58};
    VendaSincService sinc{VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar = [](const QString& entidade, const QString& id, const QString&) {
            // A call here means the load went looking for a related record it did not find
            // locally; the failure is recorded but the test runs on.
            ADD_FAILURE() << "fetched " << entidade.toStdString() << " " << id.toStdString();
        }}};
};

// 450 sales come in three pages, each sale once with its lines, its payment and its stock
// taken; a sale's total is its lines' to the cent.
TEST_F(VendaCargaInicialGeradaTest, EveryGeneratedSaleArrivesOnceWithItsLinesPaymentAndStock) {
    constexpr qint64 total = 450;
    base.withStore([&](FakeCentralizedBaseStore& s) { s.gerarRegistros(QStringLiteral("vendas"), vendas.registros(total)); });
    qint64 itens = 0;
    QMap<QString, double> vendidos;
    // Works out the expected figures from the generator before the load, sale by sale.
    for (qint64 n = 0; n < total; ++n)
        for (const VendasGeradas::Linha& linha : vendas.linhas(n)) {
            ++itens;
            vendidos[linha.idProduto] += linha.qtd;
        }

    sinc.buscarCargaInicial(loading);

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT id_venda) FROM venda")), total);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM venda_item")), itens);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM venda_forma_pagamento")), total);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(codigo_venda) FROM venda")), total);
    // Counts the sales that disagree, so 0 means all match. Amounts are compared as whole cents,
    // 10.10 as 1010, to keep floating-point noise out of the sums.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM venda v JOIN venda_forma_pagamento p ON p.id_venda = v.id_venda "
                  "WHERE ROUND(p.valor * 100) != ROUND(v.valor_total * 100) OR ROUND(v.valor_total * 100) != "
                  "(SELECT ROUND(SUM(i.valor_total_liquido) * 100) FROM venda_item i WHERE i.id_venda = v.id_venda)")),
              0);
    for (const auto& [produto, qtd] : vendidos.asKeyValueRange())
        EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {produto})
                      .first().first().toDouble(),
                  -qtd)
            << produto.toStdString();

    // Each request carries the last id of the page before it. Ids count from zero, so the 200th
    // sale is vg00000199 and the 400th vg00000399; the first request has no id. The third page
    // holds only 50 sales, and no fourth request may follow.
    QStringList cursores;
    for (const LoopbackRequest& pedido : base.requestsTo(QStringLiteral("vendas/carga-inicial-cursor/200/limit")))
        cursores << QUrlQuery(pedido.query).queryItemValue(QStringLiteral("id"));
    EXPECT_EQ(cursores, (QStringList{QString(), QStringLiteral("vg00000199"), QStringLiteral("vg00000399")}));
}

}  // namespace venda_carga_inicial_gerada_test
