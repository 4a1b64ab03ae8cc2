#include "app/app_sinc_services.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace {

// Outbox rows and feed entries find their service by entity name, and the initial loads record
// each finished entity by its end point: both must name one row only.
TEST(AppSincServicesTest, EveryEntityHasOneRowWithItsOwnNameAndEndPoint) {
    const auto& linhas = AppSincServices::linhas();
    ASSERT_EQ(linhas.size(), 64u);
    QSet<QString> nomes;
    QSet<QString> endPoints;
    for (const AppSincServices::Linha& linha : linhas) {
        SCOPED_TRACE(linha.servico);
        EXPECT_FALSE(nomes.contains(linha.nomeEntidade));
        EXPECT_FALSE(endPoints.contains(linha.endPoint));
        EXPECT_FALSE(linha.descricao.isEmpty());
        nomes.insert(linha.nomeEntidade);
        endPoints.insert(linha.endPoint);
    }
    EXPECT_EQ(linhas.front().nomeEntidade, QStringLiteral("cidade"));
    EXPECT_EQ(linhas[42].nomeEntidade, QStringLiteral("venda"));
    EXPECT_EQ(linhas.back().nomeEntidade, QStringLiteral("config_dorvak"));
}

// Switching sync on is refused while any row lacks its service: every row has one.
TEST(AppSincServicesTest, EveryRowIsBoundSoSyncCanBeSwitchedOn) {
    for (const AppSincServices::Linha& linha : AppSincServices::linhas()) EXPECT_TRUE(linha.criar) << linha.servico;
    EXPECT_EQ(AppSincServices::entidadesSemServico(), QStringList());
}

// The initial loads page by these figures: fiscal documents, ECONF events, NF-e settings and
// sales go 20 per request, purchase invoices 40 and cash closings 200; photos download 20 a
// page and sales 200; every other entity 300 up and 1000 down.
TEST(AppSincServicesTest, PageSizesAreTheEntitysOwnOrTheDefaults) {
    const QMap<QString, std::pair<int, int>> proprias{
        {QStringLiteral("nota_fiscal"), {20, 1000}},         {QStringLiteral("econf"), {20, 1000}},
        {QStringLiteral("config_nfe"), {20, 1000}},          {QStringLiteral("venda"), {20, 200}},
        {QStringLiteral("nota_fiscal_compra"), {40, 1000}},  {QStringLiteral("fechamento_caixa"), {200, 1000}},
        {QStringLiteral("prod_foto"), {300, 20}},
    };
    for (const AppSincServices::Linha& linha : AppSincServices::linhas()) {
        SCOPED_TRACE(linha.servico);
        const std::pair<int, int> esperado = proprias.value(linha.nomeEntidade, {300, 1000});
        EXPECT_EQ(linha.porRequisicao, esperado.first);
        EXPECT_EQ(linha.porRequisicaoBuscaInicial, esperado.second);
    }
}

}  // namespace
