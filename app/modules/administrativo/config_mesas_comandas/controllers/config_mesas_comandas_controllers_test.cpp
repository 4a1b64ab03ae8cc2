/*
 * Runs the settings controller and the range-edited number controllers on top of a test database,
 * then reads the stored rows back to see what a save really wrote.
 * ConfigMesasComandasControllerTest seeds settings and open services, edits through the controller
 * and compares the refusal text, the stored record and the values left on screen.
 * MesaConfigControllerTest adds and removes ranges in memory, saves, and checks ids, versions,
 * deletion marks and the calls recorded by its sync double. Several tests depend on a second
 * controller loading what a first one saved, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/controllers/config_mesas_comandas_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/factories/config_mesas_comandas_store_factory.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/controllers/comanda_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/controllers/mesa_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace config_mesas_comandas_controllers_test {

class ConfigMesasComandasControllerTest : public AppDatabaseTest {
protected:
    ConfigMesasComandasController controller() {
        return ConfigMesasComandasController(
            std::make_shared<ConfigMesasComandasService>(),
            std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                                      std::make_shared<TaxaServicoRepositoryLocal>()));
    }
    // Starts from the factory's defaults, where the service is off, so it has to be turned on for
    // the record to stand for a running service.
    void guardar(EnumTipoAtendimentoConfig tipo) {
        ConfigMesasComandasDto config = ConfigMesasComandasStoreFactory::toDto(*ConfigMesasComandasStoreFactory::novo());
        config.habilitado = true;
        config.tipoAtendimento = tipo;
        ConfigMesasComandasService().saveOrUpdate(config);
    }
    // An open service: on a table, on a tab, or loose.
    void abrir(const QString& onde) {
        // The sale goes in before the service row that names it. Ids come from the argument:
        // "mesa" gives v-mesa and a-mesa.
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v-" + onde}});
        ColumnMap atendimento{{"id_venda_atendimento", "a-" + onde}, {"id_venda", "v-" + onde}, {"identificador", onde}};
        // Any other text, such as "#1", links neither a table nor a tab, which is what makes the
        // service loose.
        if (onde == "mesa") {
            VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "m1"}, {"numero", 1}});
            atendimento.insert("id_mesa_config", "m1");
        } else if (onde == "comanda") {
            VendaBancoFixture::inserir(*db(), "comanda_config", {{"id_comanda_config", "c1"}, {"numero", 1}});
            atendimento.insert("id_comanda_config", "c1");
        }
        VendaBancoFixture::inserir(*db(), "venda_atendimento", atendimento);
    }
    // Reads through a service of its own, so the expectations see the stored record and not the
    // controller's edits.
    std::optional<ConfigMesasComandasDto> guardada() { return ConfigMesasComandasService().get(); }
};

TEST_F(ConfigMesasComandasControllerTest, SavingRefusesToStopOrSwitchModeUnderOpenServices) {
    struct Caso {
        const char* nome;
        // nullopt leaves the settings table with no row, so the controller starts from a first
        // save.
        std::optional<EnumTipoAtendimentoConfig> guardado;
        const char* aberto;
        bool habilitado;
        EnumTipoAtendimentoConfig editado;
        const char* erro;
    };
    using E = EnumTipoAtendimentoConfig;
    const Caso casos[] = {
        {"off with a loose service", E::mesas, "#1", false, E::mesas, "Não é permitido desabilitar com atendimentos em aberto."},
        {"mode with a table open", E::mesas, "mesa", true, E::comandas,
         "Não é permitido alterar o tipo de atendimento com mesas abertas."},
        {"mode with a tab open", E::comandas, "comanda", true, E::mesas,
         "Não é permitido alterar o tipo de atendimento com comandas abertas."},
        {"mode with a loose service only", E::mesas, "#1", true, E::comandas, ""},
        {"first save never checks the mode", std::nullopt, "mesa", true, E::comandas, ""},
        {"nothing open", E::mesas, "", false, E::comandas, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so each starts by emptying it. Rows that refer to others
        // go before the rows they refer to: services first, then sales, tables and tabs.
        for (const char* tabela : {"venda_atendimento", "venda", "mesa_config", "comanda_config", "config_mesas_comandas"})
            db()->rawQuery(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        if (c.guardado) guardar(*c.guardado);
        if (*c.aberto) abrir(QString::fromUtf8(c.aberto));
        // Created after the seeding, so that load reads this case's rows.
        ConfigMesasComandasController ctrl = controller();
        ctrl.load();
        ctrl.setHabilitado(c.habilitado);
        ctrl.setTipoAtendimento(c.editado);
        EXPECT_EQ(appExceptionMessage([&] { ctrl.save(); }), QString::fromUtf8(c.erro));
        // The expected outcome follows from the message: a case that names one must leave the
        // stored record as it was.
        const bool salvou = !*c.erro;
        // True only when a record exists and holds both edits. It can tell a refusal apart because
        // each refused case edits the mode or the switch away from what was stored.
        EXPECT_EQ(guardada() && guardada()->tipoAtendimento == c.editado && guardada()->habilitado == c.habilitado, salvou);
        EXPECT_EQ(ctrl.config().tipoAtendimento(), c.editado) << "the screen keeps the edits";
        // The creation time may be missing only when nothing was stored before and the save was
        // refused. Each refused case here starts from a stored record, so the time is expected in
        // all of them.
        EXPECT_EQ(ctrl.config().base.dataHoraCriado.isNull(), !salvou && !c.guardado);
    }
}

TEST_F(ConfigMesasComandasControllerTest, TheFirstStepsSaveOnlyATurnedOnServiceAndTheSettingsAreNeverDeleted) {
    // Gives a check for open services something to find, so a save that passes below shows that
    // the check did not run.
    abrir(QStringLiteral("#1"));
    ConfigMesasComandasController ctrl = controller();
    ctrl.setPrimeirosPassos(true);
    ctrl.load();
    EXPECT_FALSE(ctrl.formChanged());
    ctrl.setLimiteConsumoHabilitado(true);
    EXPECT_TRUE(ctrl.config().limiteConsumo().habilitado());
    // The setter takes an optional, and nullopt has to act like false, not leave the earlier true
    // in place.
    ctrl.setLimiteConsumoHabilitado(std::nullopt);
    EXPECT_FALSE(ctrl.config().limiteConsumo().habilitado()) << "no value turns the limit off";
    // The limit is back where it started, yet the form counts as changed: the flag records that an
    // edit happened, not a difference in values.
    EXPECT_TRUE(ctrl.formChanged());
    EXPECT_EQ(appExceptionMessage([&] { ctrl.save(); }), QString()) << "off in the first steps: no check, no save";
    EXPECT_FALSE(guardada());

    // The same controller goes on from the save that wrote nothing. With the service on, the next
    // save must store a record.
    ctrl.setHabilitado(true);
    ctrl.setTipoAtendimento(EnumTipoAtendimentoConfig::comandas);
    ctrl.setPedirLocalizacao(true);
    // Set straight on the store while the limit is off, to show that the amount is kept without
    // the limit being active.
    ctrl.config().limiteConsumo().setValorLimiteConsumo(1.25);
    ctrl.save();
    // An assertion that stops the test, because the next lines dereference the optional.
    ASSERT_TRUE(guardada());
    EXPECT_TRUE(guardada()->pedirLocalizacao);
    // Exact comparison of the doubles is fine here, as 1.25 has an exact binary form.
    EXPECT_EQ(guardada()->limiteConsumo, (LimiteConsumoAtendimentoDto{false, 1.25}));
    EXPECT_FALSE(ctrl.config().base.dataHoraCriado.isNull()) << "the store is the saved record's";
    EXPECT_EQ(appExceptionMessage([&] { ctrl.deleteRecord(); }), QStringLiteral("Não é possível excluir a configuração de mesas e comandas"));
}

using MesaSinc = MesaSincGravado;

class MesaConfigControllerTest : public AppDatabaseTest {
protected:
    MesaConfigController novo() {
        // Every controller built here shares the fixture's sync double, so its list of calls runs
        // on across the controllers of one test.
        return MesaConfigController(std::make_shared<MesaConfigService>(std::make_shared<MesaConfigRepositoryLocal>(), sinc),
                                    std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    }
    template <typename S>
    static QList<int> numeros(const QList<std::shared_ptr<S>>& stores) {
        QList<int> n;
        for (const auto& s : stores) n << s->numero();
        return n;
    }
    // Number and state of every stored row: "5" live, "5x" deleted.
    QStringList guardadas(const QString& tabela = QStringLiteral("mesa_config")) {
        QStringList linhas;
        // Plain SQL, so that rows marked as deleted are listed too.
        for (const SqlRow& r : db()->rawQuery(QStringLiteral("SELECT numero, data_hora_deletado FROM %1 ORDER BY numero").arg(tabela)))
            linhas << r.value("numero").toString() + (r.value("data_hora_deletado").isNull() ? "" : "x");
        return linhas;
    }

    // The function names a record by its number, which is why the recorded calls read "post 11" or
    // "put 4".
    std::shared_ptr<MesaSinc> sinc = std::make_shared<MesaSinc>([](const MesaConfigDto& m) { return QString::number(m.numero); });
    BaseCentralizadaDeTeste base;
};

TEST_F(MesaConfigControllerTest, ABadRangeChangesNothing) {
    struct Caso {
        bool adicionar;
        int inicial;
        int final_;
        const char* erro;
    };
    // 5 to 3 fails on order and -2 to 3 on its start. 1 to 10001 and 2147473647 to 2147483647 both
    // hold 10001 numbers, one over the limit, the second right at the top of the int range.
    const Caso casos[] = {
        {true, 5, 3, "Numeração final deve ser maior ou igual a numeração inicial."},
        {true, 0, 3, "Numeração inicial deve ser maior que zero."},
        {false, 5, 3, "Numeração final deve ser maior ou igual a numeração inicial."},
        {false, -2, 3, "Numeração inicial deve ser maior que zero."},
        {true, 1, 10001, "Informe uma faixa de até 10.000 números."},
        {false, 1, 999999999, "Informe uma faixa de até 10.000 números."},
        {true, 2147473647, 2147483647, "Informe uma faixa de até 10.000 números."},
    };
    MesaConfigController ctrl = novo();
    ctrl.adicionar(1, 2);
    // Clears the mark left by the setup, so that a refused call that set it again would show.
    ctrl.setFormChanged(false);
    for (const Caso& c : casos) {
        EXPECT_EQ(appExceptionMessage([&] { c.adicionar ? ctrl.adicionar(c.inicial, c.final_) : ctrl.remover(c.inicial, c.final_); }),
                  QString::fromUtf8(c.erro))
            << c.inicial << ".." << c.final_;
        EXPECT_EQ(numeros(ctrl.mesasAtivas()), (QList<int>{1, 2}));
        EXPECT_FALSE(ctrl.formChanged());
    }
    // The loop compares with the end before it increments, so it stops at the largest int without
    // stepping past it.
    ctrl.adicionar(2147483647, 2147483647);
    EXPECT_EQ(ctrl.mesasAtivas().last()->numero(), 2147483647) << "the last integer ends the loop";
    // Exactly 10000 numbers, the longest range accepted. 1 and 2 are already listed, so 9998 are
    // new, and with 2147483647 the list holds 10001.
    ctrl.adicionar(1, 10000);
    EXPECT_EQ(ctrl.numeros().size(), 10001);
}

TEST_F(MesaConfigControllerTest, RangesKeepStoredIdsAndOnlyStoredRemovalsAreDeleted) {
    MesaConfigController primeira = novo();
    // 7 goes in before 3 on purpose: each edit sorts the list, so the first entry read below is 3.
    primeira.adicionar(7, 7);
    primeira.adicionar(3, 3);
    primeira.save();
    const QString id3 = primeira.numeros().first()->base.id;

    MesaConfigController ctrl = novo();
    ctrl.load();
    EXPECT_FALSE(ctrl.formChanged());
    // 3 and 7 were loaded and must stay as they are; the other eight numbers get new stores. Index
    // 2 is then number 3.
    ctrl.adicionar(1, 10);
    EXPECT_EQ(numeros(ctrl.mesasAtivas()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ctrl.numeros()[2]->base.id, id3);
    EXPECT_EQ(ctrl.numeros()[2]->versao, 2) << "3 as stored";
    ctrl.setFormChanged(false);
    ctrl.remover(40, 50);
    EXPECT_TRUE(ctrl.formChanged()) << "a range that removes nothing still counts as a change";
    ctrl.save();
    EXPECT_EQ(MesaConfigRepositoryLocal().getByNumero(3)->versao, 3) << "every save raises the version";

    MesaConfigController segunda = novo();
    segunda.load();
    // Index 4 is number 5. It stays so after the removal, because removed numbers keep their place
    // in the list until the save.
    const QString id5 = segunda.numeros()[4]->base.id;
    segunda.remover(4, 6);
    EXPECT_EQ(numeros(segunda.mesasAtivas()), (QList<int>{1, 2, 3, 7, 8, 9, 10}));
    segunda.adicionar(5, 5);
    EXPECT_EQ(segunda.numeros()[4]->base.id, id5) << "5 comes back with its id";
    EXPECT_FALSE(segunda.numeros()[4]->excluida());
    segunda.adicionar(11, 12);
    // 12 has no creation time yet, so the save finds it neither among the active numbers nor among
    // the removals to write.
    segunda.remover(12, 12);
    base.setAtivada(true);
    segunda.save();
    // 4 and 6 remain as rows with a deletion time, 5 is live again, and 12 has no row.
    EXPECT_EQ(guardadas(), (QStringList{"1", "2", "3", "4x", "5", "6x", "7", "8", "9", "10", "11"}));
    EXPECT_FALSE(sinc->chamadas.contains("post 12") || sinc->chamadas.contains("put 12")) << "12 was never stored";
    EXPECT_TRUE(sinc->chamadas.contains("post 11"));
    // 4 is no longer active, so this call comes from its deletion, which is sent as an update.
    EXPECT_TRUE(sinc->chamadas.contains("put 4"));
}

TEST_F(MesaConfigControllerTest, SavingAgainAfterAFailureUpdatesWhatTheFirstAttemptStored) {
    base.setAtivada(true);
    int chamadas = 0;
    // Counts calls over both saves and fails only on the third, so the second save gets through.
    sinc->responder = [&](MesaConfigDto&) {
        if (++chamadas == 3) throw AppException(QStringLiteral("Servidor indisponível."));
    };
    MesaConfigController ctrl = novo();
    ctrl.adicionar(1, 4);
    EXPECT_EQ(appExceptionMessage([&] { ctrl.save(); }), QStringLiteral("Servidor indisponível."));
    // Each number is saved on its own: 1 and 2 stay stored when 3 fails, and 4 is not reached.
    EXPECT_EQ(guardadas(), (QStringList{"1", "2"}));
    ctrl.save();
    EXPECT_EQ(guardadas(), (QStringList{"1", "2", "3", "4"}));
    // Skips the three calls of the first attempt, the failed one included. 1 and 2 took their
    // saved state at once, so they go out as updates; 3 and 4 are still new.
    EXPECT_EQ(sinc->chamadas.mid(3), (QStringList{"put 1", "put 2", "post 3", "post 4"}));
}

TEST_F(MesaConfigControllerTest, TabsAreEditedTheSameWayAndTheCatalogueSettingsAreRead) {
    // The creation time matters: save deletes only removed numbers that have one, and without it 9
    // would be passed over. 9 is inserted before 2 to show that the loaded list comes back by
    // number.
    VendaBancoFixture::inserir(*db(), "comanda_config", {{"id_comanda_config", "c9"}, {"numero", 9}, {"data_hora_criado", "2026-01-02T10:00:00.000"}});
    VendaBancoFixture::inserir(*db(), "comanda_config", {{"id_comanda_config", "c2"}, {"numero", 2}, {"data_hora_criado", "2026-01-02T10:00:00.000"}});
    ComandaConfigController ctrl(std::make_shared<ComandaConfigService>(), std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    ctrl.load();
    EXPECT_EQ(numeros(ctrl.comandasAtivas()), (QList<int>{2, 9}));
    // No catalogue settings were inserted, so the load ends with none instead of failing.
    EXPECT_FALSE(ctrl.configuracaoCatalogoDto());
    ctrl.remover(9, 9);
    ctrl.adicionar(3, 4);
    ctrl.save();
    EXPECT_EQ(guardadas(QStringLiteral("comanda_config")), (QStringList{"2", "3", "4", "9x"}));
}

}  // namespace config_mesas_comandas_controllers_test
