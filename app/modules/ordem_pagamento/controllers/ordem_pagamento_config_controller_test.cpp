#include "app/modules/ordem_pagamento/controllers/ordem_pagamento_config_controller.h"

#include <gtest/gtest.h>

#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/testdata/app_database_test.h"

namespace ordem_pagamento_config_controller_test {

class OrdemPagamentoConfigControllerTest : public AppDatabaseTest {
protected:
    std::shared_ptr<OrdemPagamentoConfigPosService> pos =
        std::make_shared<OrdemPagamentoConfigPosService>(OrdemPagamentoStandIn::api());
    OrdemPagamentoConfigController controller{
        std::make_shared<OrdemPagamentoConfigService>(std::make_shared<OrdemPagamentoConfigRepositoryLocal>()), pos};
};

// The page's stores hold the stored rows as they are, so a store's record acts on the row it
// was read from; an unlinked POS is not listed and the settings row is the live one.
TEST_F(OrdemPagamentoConfigControllerTest, LoadFillsTheStoresFromTheLiveRows) {
    const QString novo = controller.store()->base.id;
    EXPECT_FALSE(novo.isEmpty());
    EXPECT_FALSE(controller.store()->idEmpresa()) << "no settings row: no company number";
    controller.load();
    EXPECT_TRUE(controller.possVinculados().isEmpty());
    EXPECT_EQ(controller.store()->base.id, novo);

    db()->execute(QStringLiteral("INSERT INTO config_ordem_pagamento (id_config_ordem_pagamento, data_hora_deletado, "
                                 "id_empresa) VALUES ('velha', '2025-01-01T00:00:00.000', 1), ('cfg', NULL, 4321)"));
    db()->execute(QStringLiteral(
        "INSERT INTO config_ordem_pagamento_pos (id_config_ordem_pagamento_pos, data_hora_criado, data_hora_deletado, "
        "id_pos, nome, serial) VALUES ('p1', '2025-02-01T10:00:00.000', NULL, 3, 'Frente', 'PB0123'), "
        "('p2', '2025-02-01T11:00:00.000', '2025-02-02T00:00:00.000', 4, 'Antigo', 'PB0999'), "
        "('p3', '2025-02-01T12:00:00.000', NULL, 5, 'fundos', 'PB0456')"));
    int avisos = 0;
    QObject::connect(&controller, &OrdemPagamentoConfigController::changed, [&] { ++avisos; });
    controller.load();

    EXPECT_GT(avisos, 0);
    EXPECT_FALSE(controller.isLoading());
    EXPECT_EQ(controller.store()->base.id, QStringLiteral("cfg"));
    EXPECT_EQ(controller.store()->idEmpresa(), 4321);
    ASSERT_EQ(controller.possVinculados().size(), 2);
    const std::shared_ptr<OrdemPagamentoConfigPosStore> frente = controller.possVinculados().first();
    EXPECT_EQ(frente->idPos(), 3);
    EXPECT_EQ(frente->nome(), QStringLiteral("Frente"));
    EXPECT_EQ(frente->serial(), QStringLiteral("PB0123"));
    EXPECT_EQ(controller.possVinculados().last()->nome(), QStringLiteral("fundos"));

    OrdemPagamentoConfigPosDto registro = frente->toDto();
    EXPECT_EQ(registro.base.id, QStringLiteral("p1"));
    EXPECT_EQ(registro.base.dataHoraCriado, pos->getBySerial(QStringLiteral("PB0123"))->base.dataHoraCriado);
    registro.nome = QStringLiteral("Frente nova");
    pos->saveOrUpdate(registro);
    EXPECT_EQ(pos->getAll().size(), 2) << "the store's record updated its own row";
    EXPECT_EQ(pos->getBySerial(QStringLiteral("PB0123"))->nome, QStringLiteral("Frente nova"));
}

// A read that fails, of either table, shows nothing half-read: the stores listed stay, the
// loading ends, and the operator gets the database's Portuguese message.
TEST_F(OrdemPagamentoConfigControllerTest, AFailingLoadLeavesWhatWasShown) {
    db()->execute(QStringLiteral("INSERT INTO config_ordem_pagamento (id_config_ordem_pagamento, id_empresa) VALUES ('cfg', 7)"));
    db()->execute(QStringLiteral("INSERT INTO config_ordem_pagamento_pos (id_config_ordem_pagamento_pos, id_pos, nome, serial) "
                                 "VALUES ('p1', 3, 'Frente', 'PB0123')"));
    controller.load();
    const std::shared_ptr<OrdemPagamentoConfigStore> store = controller.store();
    const QList<std::shared_ptr<OrdemPagamentoConfigPosStore>> listados = controller.possVinculados();
    ASSERT_EQ(listados.size(), 1);

    for (const char* tabela : {"config_ordem_pagamento_pos", "config_ordem_pagamento"}) {
        SCOPED_TRACE(tabela);
        db()->execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabela)));
        QString mensagem;
        try {
            controller.load();
        } catch (const std::exception& e) {
            mensagem = ErrorDialog::displayMessage(ErrorDialog::textOf(e));
        }
        EXPECT_EQ(mensagem, QStringLiteral("Erro no banco de dados.")) << "SQLite's own words stay in the log";
        EXPECT_FALSE(controller.isLoading());
        EXPECT_EQ(controller.store(), store);
        EXPECT_EQ(controller.possVinculados(), listados);
    }
}

}  // namespace ordem_pagamento_config_controller_test
