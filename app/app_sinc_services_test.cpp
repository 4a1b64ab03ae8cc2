#include "app/app_sinc_services.h"

#include <gtest/gtest.h>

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

}  // namespace
