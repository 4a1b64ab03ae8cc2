#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/sangria_sinc_de_teste.h"

namespace {

TEST(BaseSincServiceTest, NamesTheEntityByItsTable) {
    SangriaSincDeTeste sinc;
    const ISincService& servico = sinc;
    EXPECT_EQ(servico.getNomeEntidade(), QStringLiteral("sangria"));
    EXPECT_FALSE(servico.afetaEstoque());
    EXPECT_EQ(sinc.dadosPorRequisicao(), 300);
    EXPECT_EQ(sinc.dadosPorRequisicaoBuscaInicial(), 1000);
}

}  // namespace
