#include <gtest/gtest.h>

#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/api/api_exception.h"
#include "testing/temp_folder.h"

namespace conta_digital_service_test {

class ContaDigitalServiceTest : public WorkingFolderTest {
protected:
    ContaDigitalStandIn conta;
    ContaDigitalService servico;
};

TEST_F(ContaDigitalServiceTest, TheChargesAreDeletedInTurnAndTheFirstFailureStopsTheRest) {
    struct Caso {
        const char* nome;
        QList<qint64> conhecidas;
        std::optional<std::pair<qint64, int>> falha;
        QString token;
        QList<qint64> enviadas;
        QList<qint64> canceladas;
        QString erro;
    } casos[] = {
        {"all known", {11, 12}, std::nullopt, ContaDigitalServer::kToken, {11, 12}, {11, 12}, {}},
        {"one already cancelled stops there", {21, 22}, std::nullopt, ContaDigitalServer::kToken, {21, 21}, {21},
         QStringLiteral("Fatura não encontrada.")},
        {"the service fails", {31, 32}, std::pair<qint64, int>{31, 500}, ContaDigitalServer::kToken, {31}, {},
         QStringLiteral("Erro interno na Conta Digital.")},
        {"a wrong token", {41}, std::nullopt, QStringLiteral("outro"), {41}, {}, QStringLiteral("Token inválido.")},
    };
    const QList<QList<qint64>> pedidas = {{11, 12}, {21, 21, 22}, {31, 32}, {41}};
    for (int i = 0; i < 4; ++i) {
        const Caso& caso = casos[i];
        SCOPED_TRACE(caso.nome);
        conta.clearRequests();
        conta.serveCharges(caso.conhecidas);
        if (caso.falha) conta.failCharge(caso.falha->first, caso.falha->second, 200);
        const qsizetype antes = conta.cancelled().size();
        try {
            servico.cancelarCobrancas(pedidas[i], caso.token);
            EXPECT_TRUE(caso.erro.isEmpty());
        } catch (const ApiException& e) {
            EXPECT_EQ(e.message(), caso.erro);
        }
        EXPECT_EQ(conta.deletions(), caso.enviadas);
        EXPECT_EQ(conta.cancelled().mid(antes), caso.canceladas);
    }
    EXPECT_EQ(conta.requests().first().header("Accept"), QByteArray("application/json"));
}

}  // namespace conta_digital_service_test
