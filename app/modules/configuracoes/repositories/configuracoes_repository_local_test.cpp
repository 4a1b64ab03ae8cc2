#include "app/modules/configuracoes/repositories/configuracoes_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/configuracoes/services/configuracoes_service.h"
#include "app/modules/configuracoes/testdata/configuracoes_fixture.h"

namespace configuracoes_repository_test {

class ConfiguracoesRepositoryTest : public ConfiguracoesDatabaseTest {
protected:
    ConfiguracoesResumoDto resumo() { return service.getResumo(); }
    ConfiguracoesService service{std::make_shared<ConfiguracoesRepositoryLocal>()};
};

TEST_F(ConfiguracoesRepositoryTest, EmptyTablesGiveOneRowWithEveryFlagOff) {
    esvaziarTabelas();
    const QList<SqlRow> rows = db()->rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM base_centralizada"));
    ASSERT_EQ(rows.first().value("n").toInt(), 0);
    EXPECT_EQ(resumo(), ConfiguracoesResumoDto{});
    // A new database (its seeded rows with their defaults) has nothing enabled either.
    SQFLiteHelper::closeDb();
    QFile::remove(SQFLiteHelper().getPath());
    EXPECT_EQ(resumo(), ConfiguracoesResumoDto{});
}

TEST_F(ConfiguracoesRepositoryTest, EachFlagComesFromItsOwnColumn) {
    struct Case {
        QString tabela;
        QVariantMap valores;
        bool ConfiguracoesResumoDto::*flag;
    };
    const Case cases[] = {
        {"base_centralizada", {{"ativada", 1}}, &ConfiguracoesResumoDto::sincronizacaoHabilitada},
        {"config_nfe", {{"nfc_habilitada", 1}}, &ConfiguracoesResumoDto::nfceHabilitada},
        {"config_pagamento_integrado_pos", {}, &ConfiguracoesResumoDto::pagamentoIntegradoHabilitado},
        {"config_ordem_pagamento_pos", {}, &ConfiguracoesResumoDto::ordemPagamentoHabilitado},
        {"config_pix", {{"caixa_habilitado", 1}, {"catalogo_habilitado", 0}}, &ConfiguracoesResumoDto::pixHabilitado},
        {"config_pix", {{"caixa_habilitado", 0}, {"catalogo_habilitado", 1}}, &ConfiguracoesResumoDto::pixHabilitado},
        {"config_conta_digital", {{"habilitado_pix_pdv", 1}}, &ConfiguracoesResumoDto::habilitadoPixPdv},
        {"config_catalogo", {{"catalogo_habilitado", 1}}, &ConfiguracoesResumoDto::catalogoOnlineHabilitado},
        {"config_catalogo", {{"menu_digital_habilitado", 1}}, &ConfiguracoesResumoDto::menuDigitalHabilitado},
        {"config_ifood", {{"ifood_habilitado", 1}}, &ConfiguracoesResumoDto::ifoodHabilitado},
        {"config_mesas_comandas", {{"habilitado", 1}}, &ConfiguracoesResumoDto::mesasComandasHabilitado},
        {"impressora_config", {{"impressora_habilitada", 1}}, &ConfiguracoesResumoDto::impressoraHabilitada},
        {"balanca_checkout_config", {{"habilitada", 1}}, &ConfiguracoesResumoDto::balancaCheckoutConfigHabilitado},
        {"config_balanca_etiquetadora", {{"habilitado_balanca_etiquetadora", 1}},
         &ConfiguracoesResumoDto::configBalancaEtiquetadoraHabilitado},
        {"config_rovix", {{"rovix_habilitado", 1}}, &ConfiguracoesResumoDto::rovixHabilitado},
        {"config_conta_digital", {{"habilitado", 1}}, &ConfiguracoesResumoDto::contaDigitalHabilitado},
        {"config_autoatendimento", {{"habilitado", 1}}, &ConfiguracoesResumoDto::autoatendimentoHabilitado},
        {"config_dorvak", {{"habilitado", 1}}, &ConfiguracoesResumoDto::configDorvakHabilitado},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabela.toStdString() + " " + c.valores.keys().join(',').toStdString());
        esvaziarTabelas();
        inserir(c.tabela, c.valores);
        ConfiguracoesResumoDto esperado;
        esperado.*c.flag = true;
        EXPECT_EQ(resumo(), esperado);
    }
}

TEST_F(ConfiguracoesRepositoryTest, OnlyTheInteger1CountsAndDeletedTerminalsDoNot) {
    esvaziarTabelas();
    inserir("config_pagamento_integrado_pos", {{"data_hora_deletado", "2026-01-10T10:00:00"}});
    inserir("config_ordem_pagamento_pos", {{"data_hora_deletado", "2026-01-10T10:00:00"}});
    inserir("config_dorvak", {{"habilitado", 2}});
    inserir("config_pix", {{"caixa_habilitado", 0}, {"catalogo_habilitado", 0}});
    EXPECT_EQ(resumo(), ConfiguracoesResumoDto{});

    // One live terminal beside the deleted one is enough.
    inserir("config_pagamento_integrado_pos", {});
    EXPECT_TRUE(resumo().pagamentoIntegradoHabilitado);
    EXPECT_FALSE(resumo().ordemPagamentoHabilitado);
}

// The flag columns convert what is stored to integers, so a text "1" only reaches the record
// from a column without that conversion; it counts no more than a 2 or a NULL.
TEST(ConfiguracoesResumoDtoTest, OnlyAnInteger1IsTrue) {
    const struct {
        QVariant value;
        bool expected;
    } cases[] = {{QVariant(qint64(1)), true}, {QVariant(1), true},   {QVariant(qint64(2)), false},
                 {QVariant(qint64(0)), false}, {QVariant(QStringLiteral("1")), false},
                 {QVariant(1.0), false},       {QVariant(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(ConfiguracoesResumoDto::fromMap({{"rovix_habilitado", c.value}}).rovixHabilitado, c.expected);
    }
}

}  // namespace configuracoes_repository_test
