/*
 * Checks the catalogue configuration by saving it through its service and comparing what comes
 * back, with raw SQL on the side to see the stored form or to plant values. Two builders supply a
 * valid configuration that each test changes as it needs, and the fixture creates the tables a
 * save or a read touches. Covered are the round trip of the columns, the order and removal of
 * opening periods, the filter on deleted rows, the refusal of incomplete records and the switching
 * off of the catalogue.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace configuracao_catalogo_repository_test {

// The texts are one time with its UTC offset, not a span: "18:00-03:00" is 18:00 at offset -03:00.
// The period's link to its configuration is left unset here and is filled in by the save.
CatalogoHorarioAtendimentoDto horario(std::optional<EnumDiaAtendimento> dia, const QString& inicio, const QString& fim) {
    CatalogoHorarioAtendimentoDto h;
    h.base = BaseDtoFields();
    h.diaDaSemana = dia;
    h.inicio = TimeOfDayWithTimeZone::fromTimeString(inicio);
    h.fim = TimeOfDayWithTimeZone::fromTimeString(fim);
    return h;
}

ConfiguracaoCatalogoDto catalogoLigado() {
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields();
    // Turns on both habilitado and menuDigitalHabilitado, so a test that clears just one of them
    // still has a channel on and is still validated.
    config.setHabilitar(true);
    config.subdominio = "padaria";
    // Colours carry no "#" in the record; the column holds them with one.
    config.corPrimariaLightMode = "ff112233";
    config.corPrimariaDarkMode = "ff000000";
    // The later opening comes first on purpose: Saturday at 18:00 is index 0 here but index 1 once
    // read back, because reads sort by opening time.
    config.horarios = QList<CatalogoHorarioAtendimentoDto>{
        horario(EnumDiaAtendimento::sabado, "18:00-03:00", "23:00-03:00"),
        horario(EnumDiaAtendimento::domingo, "08:00-03:00", "12:30-03:00")};
    return config;
}

class ConfiguracaoCatalogoRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) {
            ConfiguracaoCatalogoRepositoryLocal().create(batch);
            ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal().create(batch);
            // A save of a catalogue that is on asks what else offers it a way to pay.
            PixConfigRepositoryLocal().create(batch);
            ContaDigitalConfigRepositoryLocal().create(batch);
        }};
        return schema;
    }
    // GoogleTest builds a new fixture object for each test, so no test shares this service with
    // another.
    ConfiguracaoCatalogoService service{std::make_shared<ConfiguracaoCatalogoRepositoryLocal>()};
};

TEST_F(ConfiguracaoCatalogoRepositoryTest, ConfigurationComesBackWithItsHoursInOpeningOrder) {
    // With no row stored, get() gives an empty optional, not a default configuration.
    EXPECT_FALSE(service.get());
    service.saveOrUpdate(catalogoLigado());

    // Raw SQL shows the stored form: the write puts "#" in front of "ff112233", and the read below
    // takes it off again.
    EXPECT_EQ(db()->rawQuery("SELECT cor_primaria_light_mode FROM config_catalogo").first().first().toString(),
              "#ff112233");
    const ConfiguracaoCatalogoDto back = *service.get();
    EXPECT_TRUE(back.habilitado && back.menuDigitalHabilitado);
    EXPECT_EQ(back.subdominio, "padaria");
    EXPECT_EQ(back.corPrimariaLightMode, "ff112233");
    ASSERT_TRUE(back.horarios);
    // These must be ASSERTs: the at() calls that follow need two elements, and an EXPECT would
    // carry on past a shorter list.
    ASSERT_EQ(back.horarios->size(), 2);
    EXPECT_EQ(back.horarios->at(0).diaDaSemana, EnumDiaAtendimento::domingo);
    EXPECT_EQ(back.horarios->at(0).inicio->toString(), "08:00-03:00");
    EXPECT_EQ(back.horarios->at(0).fim->toString(), "12:30-03:00");
    EXPECT_EQ(back.horarios->at(1).diaDaSemana, EnumDiaAtendimento::sabado);
    // horario() never set this id, so a match shows that the save tied the period to its parent.
    EXPECT_EQ(back.horarios->at(1).idConfiguracaoCatalogo, back.base->id);

    // A new record's delivery options, payment methods and polling device are the table's defaults.
    const SqlRow row = db()->rawQuery("SELECT opcoes_entrega, formas_pagamento_entrega_retirada, "
                                      "id_dispositivo_polling FROM config_catalogo").first();
    EXPECT_EQ(row.value("opcoes_entrega").toString(), "[2, 1, 4]");
    EXPECT_EQ(row.value("formas_pagamento_entrega_retirada").toString(), "[0, 1]");
    EXPECT_EQ(row.value("id_dispositivo_polling").toString(), "00000000-0000-0000-0000-000000000000");
}

// Settings the centralised base brings down are stored whole and read back unchanged, images,
// ordered lists and the last imported order included, so a later save sends none of them away.
TEST_F(ConfiguracaoCatalogoRepositoryTest, EveryColumnComesBackAsStored) {
    ConfiguracaoCatalogoDto config = catalogoLigado();
    // The length is given because the ninth byte is zero: built from the bare literal, the array
    // would end after eight bytes.
    config.logo = QByteArray("\x89PNG\r\n\x1a\n\x00\x01", 10);
    config.capa = QByteArray("capa");
    config.darkModeHabilitado = true;
    config.areasAtendidas = QStringLiteral("Centro; Vila Nova");
    config.mostrarTaxasDelivery = true;
    config.bloquearPedidosForaDoHorario = true;
    config.loginHabilitado = true;
    config.ultimoIdPedidoMigracao = QStringLiteral("migr-9");
    // Above 2147483647, the 32-bit maximum, so a column read through a 32-bit integer would come
    // back changed.
    config.ultimoIdPedidoImportado = 5000000000;
    config.idDispositivoPolling = QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e");
    config.avisoSonoro = config.avisoSonoroContinuo = config.notificacaoHabilitada = true;
    config.pedidosMenuDigitalHabilitado = true;
    // Both lists are out of code order, so a read or write that sorted them would be noticed.
    config.opcoesEntrega = {EnumOpcaoEntrega::consumirNoLocal, EnumOpcaoEntrega::retirada};
    config.formasPagamentoEntregaRetirada = {EnumCatalogoFormaPagamento::pix, EnumCatalogoFormaPagamento::cartao};
    config.urlFacebook = QStringLiteral("https://facebook.com/padaria");
    config.urlInstagram = QStringLiteral("https://instagram.com/padaria");
    config.controleEstoqueCatalogoOnlineHabilitado = config.ocultarProdutosSemEstoqueCatalogoOnline = true;
    config.avisoEscassezCatalogoOnlineHabilitado = true;
    // 2.5 has an exact binary form, which lets the check below compare it with plain equality.
    config.qtdEstoqueAvisoEscassezCatalogoOnline = 2.5;
    config.controleEstoqueMenuDigitalHabilitado = config.ocultarProdutosSemEstoqueMenuDigital = true;
    service.saveOrUpdate(config);

    const SqlRow row = db()->rawQuery("SELECT opcoes_entrega, formas_pagamento_entrega_retirada FROM config_catalogo").first();
    // The codes follow the list's own order: consumirNoLocal is 4 and retirada is 1, hence "[4,
    // 1]" and not "[1, 4]".
    EXPECT_EQ(row.value("opcoes_entrega").toString(), "[4, 1]");
    EXPECT_EQ(row.value("formas_pagamento_entrega_retirada").toString(), "[2, 0]");
    const ConfiguracaoCatalogoDto back = *service.get();
    EXPECT_EQ(back.logo, config.logo);
    EXPECT_EQ(back.capa, config.capa);
    EXPECT_TRUE(back.darkModeHabilitado && back.mostrarTaxasDelivery && back.bloquearPedidosForaDoHorario &&
                back.loginHabilitado);
    EXPECT_EQ(back.areasAtendidas, config.areasAtendidas);
    EXPECT_EQ(back.ultimoIdPedidoMigracao, QStringLiteral("migr-9"));
    EXPECT_EQ(back.ultimoIdPedidoImportado, 5000000000);
    EXPECT_EQ(back.idDispositivoPolling, config.idDispositivoPolling);
    EXPECT_TRUE(back.avisoSonoro && back.avisoSonoroContinuo && back.notificacaoHabilitada &&
                back.pedidosMenuDigitalHabilitado);
    EXPECT_EQ(back.opcoesEntrega, config.opcoesEntrega);
    EXPECT_EQ(back.formasPagamentoEntregaRetirada, config.formasPagamentoEntregaRetirada);
    EXPECT_EQ(back.urlFacebook, config.urlFacebook);
    EXPECT_EQ(back.urlInstagram, config.urlInstagram);
    EXPECT_TRUE(back.controleEstoqueCatalogoOnlineHabilitado && back.ocultarProdutosSemEstoqueCatalogoOnline &&
                back.avisoEscassezCatalogoOnlineHabilitado && back.controleEstoqueMenuDigitalHabilitado &&
                back.ocultarProdutosSemEstoqueMenuDigital);
    EXPECT_EQ(back.qtdEstoqueAvisoEscassezCatalogoOnline, 2.5);

    // A cover of megabytes comes back whole, inside a transaction too; an emptied image is none.
    QByteArray capa(3 * 1024 * 1024 + 7, Qt::Uninitialized);
    // The bytes run 0, 31, 62 and so on, repeating every 251 positions. That period divides no
    // power of two, so a block of such a size that was repeated or misplaced would alter the
    // content.
    for (qsizetype i = 0; i < capa.size(); ++i) capa[i] = char(i * 31 % 251);
    db()->execute("UPDATE config_catalogo SET capa = ?, logo = X''", {capa});
    // The read goes through the open transaction because options.txn points to it; the record is
    // returned by value and outlives it.
    const ConfiguracaoCatalogoDto lida = db()->transaction([&](Transaction& txn) {
        ReadOptions<ConfiguracaoCatalogoDto> options;
        options.txn = &txn;
        return ConfiguracaoCatalogoRepositoryLocal().getFull(options).first();
    });
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print megabytes of bytes.
    EXPECT_TRUE(lida.capa == capa);
    EXPECT_TRUE(lida.logo.isNull());
    EXPECT_TRUE(service.get()->capa == capa);
}

// A caller's condition with an OR cannot reach past the live-row filter, and its order holds.
TEST_F(ConfiguracaoCatalogoRepositoryTest, AReadKeepsTheCallersConditionInsideTheLiveRowsAndItsOrder) {
    db()->execute("INSERT INTO config_catalogo (id_config_catalogo, cor_primaria_light_mode, cor_primaria_dark_mode, "
                  "subdominio, data_hora_deletado) VALUES ('c-a', '', '', 'a', NULL), ('c-b', '', '', 'b', NULL), "
                  "('c-x', '', '', 'x', '2026-01-01T00:00:00.000')");
    ReadOptions<ConfiguracaoCatalogoDto> options;
    // AND binds tighter than OR: a live-row filter appended to these terms without brackets would
    // cover just the last one, and the deleted "x" would come through.
    options.where = QStringLiteral("subdominio = ? OR subdominio = ? OR subdominio = ?");
    options.whereArgs = {QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")};
    // Descending, the reverse of the insertion order, so the result can't match by chance.
    options.orderBy = QStringLiteral("subdominio DESC");
    QStringList subdominios;
    for (const ConfiguracaoCatalogoDto& config : ConfiguracaoCatalogoRepositoryLocal().getFull(options))
        subdominios << config.subdominio;
    EXPECT_EQ(subdominios, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

// A period is removed by stamping its deletion time and saving the whole configuration again;
// values no save would produce are then planted by SQL to see how the read takes them.
TEST_F(ConfiguracaoCatalogoRepositoryTest, RemovedPeriodsAndStoredOddValues) {
    // The returned record keeps the periods as given, so index 0 below is Saturday, not the
    // earliest opening.
    ConfiguracaoCatalogoDto config = service.saveOrUpdate(catalogoLigado());
    (*config.horarios)[0].base->dataHoraDeletado = BaseDtoTime::now();
    config.horarios->append(horario(EnumDiaAtendimento::quartaFeira, "10:00-03:00", "11:00-03:00"));
    service.saveOrUpdate(config);

    ConfiguracaoCatalogoDto back = *service.get();
    ASSERT_EQ(back.horarios->size(), 2);
    EXPECT_EQ(back.horarios->at(0).diaDaSemana, EnumDiaAtendimento::domingo);
    EXPECT_EQ(back.horarios->at(1).diaDaSemana, EnumDiaAtendimento::quartaFeira);
    // Three rows for two live periods: Saturday's stays in the table, marked as deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_catalogo_horario_atendimento"), 3);

    // A switch holding 2 reads as off, and both leading "#" signs are dropped from the colour.
    db()->execute("UPDATE config_catalogo SET catalogo_habilitado = 2, cor_primaria_dark_mode = '##ff000000'");
    // Day 4 is Wednesday, so Sunday's row is untouched. Code 8 matches no day and reads as an
    // empty optional, as do the null times; the period is still listed, after Sunday's.
    db()->execute("UPDATE config_catalogo_horario_atendimento SET dia_da_semana = 8, inicio = NULL, fim = NULL "
                  "WHERE data_hora_deletado IS NULL AND dia_da_semana = 4");
    back = *service.get();
    EXPECT_FALSE(back.habilitado);
    EXPECT_EQ(back.corPrimariaDarkMode, "ff000000");
    ASSERT_EQ(back.horarios->size(), 2);
    EXPECT_FALSE(back.horarios->at(1).diaDaSemana);
    EXPECT_FALSE(back.horarios->at(1).inicio || back.horarios->at(1).fim);
}

TEST_F(ConfiguracaoCatalogoRepositoryTest, IncompleteConfigurationsAreRefusedWhole) {
    struct Case {
        std::function<void(ConfiguracaoCatalogoDto&)> change;
        const char* message;
    };
    // Each change breaks one rule. The second clears habilitado alone, and the sub-domain is still
    // demanded because the digital menu stays on. The last spoils only the second period, yet the
    // configuration and the first period must not be stored either.
    const std::vector<Case> cases = {
        {[](ConfiguracaoCatalogoDto& c) { c.subdominio = ""; }, "Informe um subdomínio."},
        {[](ConfiguracaoCatalogoDto& c) { c.habilitado = false, c.subdominio = QString(); }, "Informe um subdomínio."},
        {[](ConfiguracaoCatalogoDto& c) { c.corPrimariaLightMode = ""; }, "Informe a cor primária."},
        {[](ConfiguracaoCatalogoDto& c) { c.corPrimariaDarkMode = ""; }, "Informe a cor secundária."},
        {[](ConfiguracaoCatalogoDto& c) { c.opcoesEntrega.clear(); }, "Informe pelo menos uma opção de entrega."},
        {[](ConfiguracaoCatalogoDto& c) { (*c.horarios)[1].diaDaSemana.reset(); },
         "Informe o dia da semana para o horário de atendimento."},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so one case's fault doesn't carry into the next.
        ConfiguracaoCatalogoDto config = catalogoLigado();
        c.change(config);
        try {
            service.saveOrUpdate(config);
            // Reached only when the save didn't throw; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.message;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
        }
        // The cases share one database, so a row left by one would make the later counts fail too.
        EXPECT_EQ(count("SELECT COUNT(*) FROM config_catalogo"), 0) << c.message;
        EXPECT_EQ(count("SELECT COUNT(*) FROM config_catalogo_horario_atendimento"), 0) << c.message;
    }

    // Both channels off: saved as it is, without hours.
    ConfiguracaoCatalogoDto desligado = catalogoLigado();
    // Clears both switches, which is what lets the missing sub-domain pass validation.
    desligado.setHabilitar(false);
    desligado.subdominio = QString();
    desligado.horarios.reset();
    service.saveOrUpdate(desligado);
    const ConfiguracaoCatalogoDto back = *service.get();
    // Saved with no list at all, the hours come back as a list that is present but empty.
    ASSERT_TRUE(back.horarios);
    EXPECT_TRUE(back.horarios->isEmpty());
}

// Turning the catalogue off touches only its two switches: the sub-domain, the last order
// imported and the hours stay for when it is turned on again.
TEST_F(ConfiguracaoCatalogoRepositoryTest, DisablingTurnsTheCatalogueAndMenuOffAndKeepsTheRest) {
    ConfiguracaoCatalogoDto config = catalogoLigado();
    // Any value other than the default would do: it tells a kept number from a reset one.
    config.ultimoIdPedidoImportado = 41;
    service.saveOrUpdate(config);
    service.desativaCatalogoOnline();
    // Read again from the database, since the local record still has both switches on.
    const ConfiguracaoCatalogoDto back = *service.get();
    EXPECT_FALSE(back.habilitado);
    EXPECT_FALSE(back.menuDigitalHabilitado);
    EXPECT_EQ(back.subdominio, "padaria");
    EXPECT_EQ(back.ultimoIdPedidoImportado, 41);
    EXPECT_EQ(back.horarios->size(), 2);
}

}  // namespace configuracao_catalogo_repository_test
