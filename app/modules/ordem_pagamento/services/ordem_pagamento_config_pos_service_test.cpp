/*
 * Follows a POS through link, rename, unlink and a new link, checking the local table and the link
 * state at the server side by side. `pos` talks to `servico` over HTTP and stores in the test
 * database, with no sync service given, so these tests cover the path without the centralised
 * base. `linhas` reads the table directly because `getAll` leaves out unlinked rows.
 */
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"

#include <gtest/gtest.h>

#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace ordem_pagamento_config_pos_service_test {

using json = nlohmann::ordered_json;

class OrdemPagamentoConfigPosServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // The server must know the POS before a test links it: code "ABC123" then answers id 3,
        // "POS 3" and serial "PB0123".
        servico.knowPos(3, QStringLiteral("POS 3"), QStringLiteral("PB0123"), QStringLiteral("ABC123"));
    }
    // Counts rows by a raw SQL condition, soft-deleted ones included; "1" is true for every row
    // and so counts the whole table.
    int linhas(const char* condicao) {
        return db()->rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM config_ordem_pagamento_pos WHERE ") +
                              QString::fromLatin1(condicao))
            .first()
            .value(QStringLiteral("n"))
            .toInt();
    }

    OrdemPagamentoStandIn servico;
    OrdemPagamentoConfigPosService pos{OrdemPagamentoStandIn::api()};
};

TEST_F(OrdemPagamentoConfigPosServiceTest, LinkingStoresThePosOnceAndUnlinkingLetsItBeLinkedAgain) {
    const OrdemPagamentoConfigPosDto vinculado = pos.vincular(QStringLiteral("ABC123"));
    EXPECT_EQ(vinculado.idPos, 3);
    EXPECT_EQ(vinculado.nome, "POS 3");
    EXPECT_EQ(vinculado.serial, "PB0123");
    EXPECT_FALSE(vinculado.base.id.isEmpty());
    EXPECT_EQ(json::parse(servico.paymentOrderRequestsTo(QStringLiteral("empresa/vincularPOS")).last().body.toStdString()),
              (json{{"codigoVinculacao", "ABC123"}}));
    ASSERT_EQ(pos.getBySerial(QStringLiteral("PB0123"))->base.id, vinculado.base.id);
    EXPECT_FALSE(pos.getBySerial(QStringLiteral("OUTRO"))) << "no linked POS has that serial";

    // The service accepts the code again, and the refusal comes from the local check on `idPos`.
    // That check stands before the block that undoes a link, so the link in use is not removed at
    // the service.
    EXPECT_EQ(appExceptionMessage([&] { pos.vincular(QStringLiteral("ABC123")); }), "Este POS já foi cadastrado.");
    EXPECT_EQ(linhas("1"), 1) << "the second link stores nothing";

    // The copy keeps the base id, so saving it changes the existing row instead of adding one.
    OrdemPagamentoConfigPosDto renomeado = vinculado;
    renomeado.nome = QStringLiteral("Caixa frente");
    pos.saveOrUpdate(renomeado);
    ASSERT_EQ(pos.getAll().size(), 1);
    EXPECT_EQ(pos.getAll()[0].nome, "Caixa frente");

    pos.desvincular(pos.getAll()[0]);
    EXPECT_FALSE(servico.posLinked(3));
    EXPECT_EQ(json::parse(servico.paymentOrderRequestsTo(QStringLiteral("empresa/desvincularPOS")).last().body.toStdString()),
              (json{{"idPOS", 3}}));
    EXPECT_TRUE(pos.getAll().isEmpty());
    EXPECT_FALSE(pos.getBySerial(QStringLiteral("PB0123"))) << "an unlinked POS is not found";
    EXPECT_EQ(linhas("data_hora_deletado IS NOT NULL"), 1) << "soft-deleted";

    // The check for a POS already stored has to pass over soft-deleted rows, or a POS once
    // unlinked could never be linked again.
    EXPECT_EQ(pos.vincular(QStringLiteral("ABC123")).idPos, 3) << "the unlinked row no longer counts";
    EXPECT_EQ(pos.getAll().size(), 1);
}

TEST_F(OrdemPagamentoConfigPosServiceTest, TheServicesRefusalsReachTheCallerAndKeepTheRows) {
    // The service's failure is raised before there is anything to store, so the table stays empty.
    EXPECT_EQ(appExceptionMessage([&] { pos.vincular(QStringLiteral("ERRADO")); }), "Código de vinculação inválido.");
    EXPECT_EQ(linhas("1"), 0);

    const OrdemPagamentoConfigPosDto atual = pos.vincular(QStringLiteral("ABC123"));
    // Refused past the three token renewals.
    servico.refusePaymentOrderCalls(4);
    // `desvincular` posts to the service before it deletes, so the exception leaves both the row
    // and the link in place.
    EXPECT_THROW(pos.desvincular(atual), UnauthorizedException);
    servico.refusePaymentOrderCalls(0);
    EXPECT_EQ(pos.getAll().size(), 1) << "a failed unlink keeps the row";
    EXPECT_TRUE(servico.posLinked(3));
}

}  // namespace ordem_pagamento_config_pos_service_test
