/*
 * Runs the controller over real services and a database filled in SetUp(), so the counts and
 * refusals come from stored rows and not from mocks. Each test builds its own controller and calls
 * load() before it reads or searches the tables. Failures are compared by their message through
 * erro().
 */
#include "app/modules/mesas_comandas/submodules/localizacao_comanda/controllers/localizacao_comanda_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace localizacao_comanda_controller_test {

// Tables 5, 7 and the blocked 9; three open tabs placed at 7, one finished one there too.
class LocalizacaoComandaControllerTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        // Inserted as 7, 5, 9 so that the expected 5, 7, 9 proves the ordering and not the order
        // of insertion. The first element spells out std::tuple because the type of the list is
        // deduced from it.
        for (const auto& [id, numero, bloqueada] : {std::tuple{"m7", 7, 0}, {"m5", 5, 0}, {"m9", 9, 1}})
            VendaBancoFixture::inserir(*db(), "mesa_config",
                                       {{"id_mesa_config", id}, {"numero", numero}, {"bloqueada", bloqueada}});
        int n = 0;
        // Gives v1 to v4 with sessions a1 to a4, all at location "7". Only v4 carries a finish
        // time, so the count expected at table 7 is 3 and not 4.
        for (const bool finalizada : {false, false, false, true}) {
            const QString id = QStringLiteral("v%1").arg(++n);
            // The sale goes in before its session, which refers to it by id_venda.
            VendaBancoFixture::inserir(*db(), "venda",
                                       {{"id_venda", id},
                                        {"tipo_venda", 1},
                                        {"data_hora_finalizada", finalizada ? QVariant("2026-12-27T10:00:00.000") : QVariant()}});
            VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                       {{"id_venda_atendimento", QStringLiteral("a%1").arg(n)},
                                        {"id_venda", id},
                                        {"identificador", QString::number(n)},
                                        {"localizacao", "7"}});
        }
    }

    // The flag is captured by value in the callback, so controller(false) yields a controller
    // whose load() stops at the settings check.
    LocalizacaoComandaController controller(bool temConfiguracao = true) {
        MesaComandaService::Dependencias cards;
        cards.repository = std::make_shared<MesaComandaRepository>();
        // The cards' service has its own settings callback, apart from the one the controller
        // receives: here it answers enabled settings in tab mode whatever temConfiguracao says.
        cards.config = [] {
            ConfigMesasComandasDto config;
            config.habilitado = true;
            config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
            return std::optional(config);
        };
        return LocalizacaoComandaController([temConfiguracao] { return temConfiguracao; },
                                            std::make_shared<MesaConfigService>(),
                                            std::make_shared<MesaComandaService>(std::move(cards)));
    }

    // Gives the message of the AppException thrown, or a fixed text when nothing was thrown, so a
    // refusal that fails to happen shows up as a string mismatch. Exceptions of other types pass
    // through and fail the test.
    static QString erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const AppException& e) {
            return e.message();
        }
        return QStringLiteral("(nenhum erro)");
    }
};

TEST_F(LocalizacaoComandaControllerTest, EveryTableByNumberWithTheOpenServicesPlacedThere) {
    LocalizacaoComandaController c = controller();
    c.load();
    QStringList mesas;
    // Each table becomes "number:count", so one list comparison checks order, numbers and counts
    // together.
    for (const auto& m : c.mesas()) mesas << QStringLiteral("%1:%2").arg(m.identificador()).arg(m.quantidadeAtendimentos);
    EXPECT_EQ(mesas, (QStringList{"5:0", "7:3", "9:0"})) << "a finished sale's tab no longer sits there";
    EXPECT_EQ(erro([&] { controller(false).load(); }), "Configuração de mesas e comandas não encontrada.");
}

TEST_F(LocalizacaoComandaControllerTest, TheTypedTableIsFoundWithoutLeadingZerosAndABlockedOneIsRefused) {
    LocalizacaoComandaController c = controller();
    c.load();
    struct Caso {
        const char* texto;
        const char* resultado;
    } casos[] = {{"7", "7"},
                 {"07", "7"},
                 {"  7 ", "7"},
                 {"99", "Mesa não encontrada."},
                 {"sete", "Mesa não encontrada."},
                 {"9", "Não é possível acessar uma mesa bloqueada."}};
    for (const Caso& caso : casos) {
        QString resultado;
        const QString falha = erro([&] { resultado = QString::number(c.buscarMesa(QString::fromUtf8(caso.texto)).numero); });
        // When buscarMesa() throws, the assignment never happens and resultado stays empty, so the
        // message is compared instead. For "07" the number found gives "7"; for "9" the blocked
        // message is used.
        EXPECT_EQ(resultado.isEmpty() ? falha : resultado, QString::fromUtf8(caso.resultado)) << caso.texto;
    }
}

}  // namespace localizacao_comanda_controller_test
