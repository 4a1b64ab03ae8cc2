/*
 * Runs the application controller over a real local database and checks what it leaves in its own
 * state, in the tables and in the log. A test seeds rows through the fixture's services or by raw
 * SQL, builds a controller, calls it and compares. Building a controller also starts tasks on the
 * event loop, so several tests drain these before they change rows or state. Results that arrive
 * from workers are awaited through a signal or a finished callback. Some state is wider than one
 * controller, such as the cloud client's static token and the process environment, and the tests
 * that touch it have to mind what stays behind.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QUuid>
#include <atomic>

#include "app/app_controller.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/plugins/wakelock_plugin.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/testdata/app_controller_fixture.h"
#include "pkg_pos/src/i_pos.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "testing/app_exception_message.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/test_deployment_settings.h"
#include "testing/wakelock_plugin_fake.h"

namespace {

// The controller over a real database file holding every table of the application.
class AppControllerTest : public AppControllerDatabaseTest {
protected:
    // The three services are shared pointers copied out of a local bundle, so they stay valid
    // after the bundle is gone. They let a test seed and read rows without going through the
    // controller under test.
    void SetUp() override {
        AppControllerDatabaseTest::SetUp();
        // The controller's kind of services, for the test's own reads and writes.
        const AppController::Services services = localAppControllerServices();
        dadosEmpresa = services.dadosEmpresa;
        appConfig = services.appConfig;
        baseCentralizada = services.baseCentralizada;
    }

    // Builds a new controller on each call, with real local repositories for permissions and
    // operators and the fixture's own wake lock and sales repository. The members are read at the
    // moment of the call, so a test that wants another sales repository must assign it first.
    // Tests that ask for a second controller no longer use the first reference afterwards.
    AppController& controller() {
        AppController::Services services = localAppControllerServices();
        services.permissoes = std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
        services.wakelock = wakelock;
        services.vendaRepository = vendaRepository;
        services.operador = std::make_shared<OperadorService>(std::make_shared<OperadorRepositoryLocal>());
        return newController(std::move(services));
    }

    // Lets the tasks the controller started on the event loop run.
    static void runStartedTasks() {
        // Several passes give work queued during one pass the chance to run in a later one. This
        // does not wait for worker threads; tests that depend on those use ScreenTest::waitFor.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Stores a company and returns the saved record, which a test can change and save again. The
    // document number is set before isPessoaJuridica() is asked, because the answer depends on it:
    // "12345678000195" gets a razaoSocial, while "529.982.247-25" is left without one.
    DadosEmpresaDto empresa(const QString& cpfCnpj) {
        DadosEmpresaDto dto;
        dto.base = BaseDtoFields();
        dto.nome = QStringLiteral("Mercado Antigo");
        dto.cpfCnpj = cpfCnpj;
        if (dto.isPessoaJuridica()) dto.razaoSocial = QStringLiteral("Mercado Antigo LTDA");
        dto.email = QStringLiteral("antigo@loja.com.br");
        dto.fone = QStringLiteral("4833334444");
        return dadosEmpresa->saveOrUpdate(dto);
    }

    std::shared_ptr<DadosEmpresaService> dadosEmpresa;
    std::shared_ptr<AppConfigService> appConfig;
    std::shared_ptr<BaseCentralizadaService> baseCentralizada;
    // One fake is shared by the controllers a test makes through controller(), so the requests it
    // records in pedidos add up over all of them.
    std::shared_ptr<WakelockPluginFake> wakelock = std::make_shared<WakelockPluginFake>();
    // Replaceable by a test, but only before controller() is called, since the pointer is handed
    // over there.
    std::shared_ptr<IVendaRepositoryLocal> vendaRepository = std::make_shared<VendaRepositoryLocal>();
};

// Gives the timestamp of so many days before now, in the text form the DTOs use for their date
// columns. It counts from the system clock, so 31 means 31 days before the moment the test runs.
QString isoDiasAtras(int dias) { return BaseDtoTime::toIso(QDateTime::currentDateTime().addDays(-dias)); }

TEST_F(AppControllerTest, AccountActivationAnswerUpdatesTheVerificationCodeAndTheCompany) {
    empresa(QStringLiteral("12.345.678/0001-95"));
    controller().atualizarInformacoesDaEmpresa({{"cpf_picpay", "123.456.789-09"},
                                                {"codigo_verificacao_email", "4821"},
                                                {"nome", "Mercado Novo"},
                                                {"email_cliente", "novo@loja.com.br"},
                                                {"telefone", "48999990000"}});

    EXPECT_EQ(appConfig->get()->codigoEmailVerificado, QStringLiteral("4821"));
    const DadosEmpresaDto saved = *dadosEmpresa->get();
    EXPECT_EQ(saved.nome, QStringLiteral("Mercado Novo"));
    // The answer carries a single name. For a company with a CNPJ it goes into both nome and
    // razaoSocial, replacing the "Mercado Antigo LTDA" stored before.
    EXPECT_EQ(saved.razaoSocial, QStringLiteral("Mercado Novo"));
    EXPECT_EQ(saved.email, QStringLiteral("novo@loja.com.br"));
    EXPECT_EQ(saved.fone, QStringLiteral("48999990000"));
}

TEST_F(AppControllerTest, AccountActivationAnswerKeepsWhatItLeavesOut) {
    // A person (CPF) gets no legal name; a missing phone or e-mail keeps the stored one.
    empresa(QStringLiteral("529.982.247-25"));
    // A fresh database already has its settings row, so the test reads it, changes one field and
    // stores it back.
    AppConfigDto settings = *appConfig->get();
    settings.codigoEmailVerificado = QStringLiteral("1111");
    appConfig->saveOrUpdate(settings);

    // The code is present but blank, and must count as left out: "1111" stays. The phone and
    // e-mail keys are absent altogether, which covers the other way of leaving a value out.
    controller().atualizarInformacoesDaEmpresa({{"codigo_verificacao_email", ""}, {"nome", "Maria"}});

    EXPECT_EQ(appConfig->get()->codigoEmailVerificado, QStringLiteral("1111"));
    const DadosEmpresaDto saved = *dadosEmpresa->get();
    EXPECT_EQ(saved.nome, QStringLiteral("Maria"));
    EXPECT_TRUE(saved.razaoSocial.isEmpty());
    EXPECT_EQ(saved.email, QStringLiteral("antigo@loja.com.br"));
    EXPECT_EQ(saved.fone, QStringLiteral("4833334444"));
}

TEST_F(AppControllerTest, AccountActivationAnswerWithoutCompanyOnlyTouchesTheSettings) {
    controller().atualizarInformacoesDaEmpresa({{"codigo_verificacao_email", "9090"}, {"nome", "X"}});
    EXPECT_EQ(appConfig->get()->codigoEmailVerificado, QStringLiteral("9090"));
    // The name in the answer must not create a company: without a stored record there is nothing
    // to update.
    EXPECT_FALSE(dadosEmpresa->get());
}

TEST_F(AppControllerTest, CentralisedBaseStateFollowsTheGivenOrStoredRecord) {
    AppController& c = controller();
    // Drains the construction tasks before the row is deleted, so they do not mix with the steps
    // below.
    runStartedTasks();
    db()->execute("DELETE FROM base_centralizada");
    try {
        c.atualizarInstanciaBaseCentralizada();
        // FAIL() records the failure and returns from the test without throwing, so the handler
        // below sees only an exception raised by the controller.
        FAIL() << "no record to read";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Configuração da sincronização com a nuvem não encontrada."));
    }
    // The failed read leaves the state switched off; no half-filled record is taken over.
    EXPECT_FALSE(c.baseCentralizada().ativada());

    BaseCentralizadaDto record;
    record.base = BaseDtoFields();
    record.ativada = true;
    record.idDispositivo = QStringLiteral("d-7");
    record.idEmpresa = QStringLiteral("emp-1");
    record.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocal;
    baseCentralizada->saveOrUpdate(record);

    // Called without an argument, the controller reads the stored record, so saving it just before
    // is what makes these values appear.
    c.atualizarInstanciaBaseCentralizada();
    EXPECT_TRUE(c.baseCentralizada().ativada());
    EXPECT_EQ(c.baseCentralizada().idDispositivo(), QStringLiteral("d-7"));
    EXPECT_TRUE(c.baseCentralizada().redeLocal());
    EXPECT_EQ(c.baseCentralizada().toDto().idEmpresa, QStringLiteral("emp-1"));
    EXPECT_EQ(c.baseCentralizada().status(), EnumStatusCloud::sincronizado);

    // A record handed in by the caller wins over the stored one.
    BaseCentralizadaDto desligada;
    // The stored record is still switched on, so the disabled state that follows can only come
    // from the default-constructed argument.
    c.atualizarInstanciaBaseCentralizada(desligada);
    EXPECT_FALSE(c.baseCentralizada().ativada());
    EXPECT_EQ(c.baseCentralizada().status(), EnumStatusCloud::desabilitado);
}

TEST_F(AppControllerTest, CentralisedBaseShowsReadOnlyFromTheSecondLocalServerFailure) {
    BaseCentralizadaDto record;
    record.ativada = true;
    AppController& c = controller();
    // One failure is tolerated and the second is the limit: 0 and 1 give sincronizado, 2 gives
    // sincronizadoReadOnly. The counter is set before the refresh, whose resulting status is then
    // compared.
    for (const auto& [falhas, status] : std::vector<std::pair<int, EnumStatusCloud>>{
             {0, EnumStatusCloud::sincronizado},
             {1, EnumStatusCloud::sincronizado},
             {2, EnumStatusCloud::sincronizadoReadOnly}}) {
        c.sincInfo().setQtdFalhasConexaoServidorLocal(falhas);
        c.atualizarInstanciaBaseCentralizada(record);
        EXPECT_EQ(c.baseCentralizada().status(), status) << falhas << " failures";
    }
}

TEST_F(AppControllerTest, StartUpLoadRunsEveryTaskAndOneFailureStopsNoOther) {
    empresa(QStringLiteral("12345678000195"));
    AppConfigDto settings = *appConfig->get();
    settings.customizacaoApp.appName = QStringLiteral("Loja do Zé");
    appConfig->saveOrUpdate(settings);
    // Clearing the table first makes 'm' the only row the load can find, whatever a new database
    // starts with.
    db()->execute("DELETE FROM config_mesas_comandas");
    db()->execute("INSERT INTO config_mesas_comandas (id_config_mesas_comandas, habilitado, tipo_atendimento) "
                  "VALUES ('m', 1, 1)");
    db()->execute("DELETE FROM permissoes_operadores");
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_cancelamento, "
                  "validar_desconto, valor_maximo_desconto) VALUES ('p', 1, 1, 12.5)");
    db()->execute("UPDATE config_dispositivo SET manter_tela_sempre_ativa = 1");
    // The two ages lie on either side of the clean-up limit: the event of 31 days ago has to go
    // and the one of 29 days ago has to stay.
    db()->execute("INSERT INTO event_ifood (id_event_ifood, data_hora_criado) VALUES ('velho', ?), ('novo', ?)",
                  {isoDiasAtras(31), isoDiasAtras(29)});
    db()->execute("INSERT INTO config_catalogo (id_config_catalogo, cor_primaria_light_mode, "
                  "cor_primaria_dark_mode, subdominio) VALUES ('c', 'ff', '00', 'lojadoze')");
    // Without its centralised-base row one task fails; the log says so and the rest runs.
    db()->execute("DELETE FROM base_centralizada");

    AppController& c = controller();
    // Everything is seeded before this call because the load reads the rows. The tasks it starts
    // are then run on the event loop before the first assertion.
    c.load();
    runStartedTasks();

    EXPECT_EQ(c.customizacaoApp().appName, QStringLiteral("Loja do Zé"));
    ASSERT_TRUE(c.dadosEmpresa());
    EXPECT_EQ(c.dadosEmpresa()->nome, QStringLiteral("Mercado Antigo"));
    EXPECT_EQ(c.deviceInfo()["cnpj"], "12345678000195");
    ASSERT_TRUE(c.configMesasComandas());
    EXPECT_TRUE(c.configMesasComandas()->habilitado);
    EXPECT_EQ(c.configMesasComandas()->tipoAtendimento, EnumTipoAtendimentoConfig::comandas);
    ASSERT_TRUE(c.permissoes());
    EXPECT_TRUE(c.permissoes()->validarCancelamentos);
    EXPECT_DOUBLE_EQ(c.permissoes()->valorMaximoDesconto, 12.5);
    // Without an NF-e configuration there is no contingency, and -1 says so; 0 would mean a
    // contingency less than one whole day old.
    EXPECT_EQ(c.diasEmContingencia(), -1);
    // Comparing the whole vector checks the number of requests too: exactly one, asking to keep
    // the screen on.
    EXPECT_EQ(wakelock->pedidos, std::vector<bool>{true});
    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood WHERE id_event_ifood = 'novo'"), 1);
    EXPECT_EQ(c.subdominioCatalogoOnline(), QStringLiteral("lojadoze"));
    EXPECT_FALSE(c.certificado());
    // The failed task shows only in the log. Together with the values checked above, this proves
    // that its exception did not end the others.
    EXPECT_TRUE(logText().contains(QStringLiteral("Configuração da sincronização com a nuvem não encontrada.")));
}

TEST_F(AppControllerTest, StartUpFindsNoTerminalOnThisPlatformAndATerminalThatFailsToStartIsOnlyLogged) {
    AppController& semTerminal = controller();
    EXPECT_NO_THROW(semTerminal.load());
    runStartedTasks();
    EXPECT_EQ(semTerminal.pos(), nullptr);

    // Built by hand instead of through controller(), which gives no way to replace inicializaPOS.
    AppController::Services services = localAppControllerServices();
    services.wakelock = wakelock;
    // The return type has to be written out: the body only throws, so a deduced type would be void
    // and not fit a function that yields a terminal.
    services.inicializaPOS = []() -> std::shared_ptr<IPOS> {
        throw AppException(QStringLiteral("Terminal POS não respondeu."));
    };
    AppController& falha = newController(std::move(services));
    EXPECT_NO_THROW(falha.configurePOS());
    // A failed start leaves no terminal behind, so callers see the same null pointer as on a
    // platform that has none.
    EXPECT_EQ(falha.pos(), nullptr);
    EXPECT_TRUE(logText().contains(QStringLiteral("Terminal POS não respondeu.")));
}

TEST_F(AppControllerTest, TheHubIdentityIsMadeOnceAtStartUpAndFollowsTheCompanysName) {
    // USERNAME is blanked and USER set before the controller starts, so the name in the identity
    // has to come from USER and does not depend on the machine running the test.
    ScopedEnvironmentVariable usuarioWindows("USERNAME");
    usuarioWindows.set({});
    ScopedEnvironmentVariable usuario("USER");
    usuario.set("caixa-loja");
    DadosEmpresaDto loja = empresa(QStringLiteral("12345678000195"));
    AppController& c = controller();
    EXPECT_FALSE(c.atualizarConexaoIdCliente(QStringLiteral("cedo"))) << "no identity held yet";
    c.load();
    runStartedTasks();

    ASSERT_TRUE(c.clienteHub());
    const ClienteHubDto cliente = *c.clienteHub();
    EXPECT_FALSE(cliente.idCliente) << "the portal account is not known";
    // The connection id "cedo", offered before an identity existed, was refused and not kept for
    // later.
    EXPECT_EQ(cliente.conexaoId, QString());
    EXPECT_EQ(cliente.nome, QStringLiteral("caixa-loja"));
    EXPECT_EQ(cliente.cpfCnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(cliente.empresa, QStringLiteral("Mercado Antigo"));
    EXPECT_EQ(cliente.pdv.codigo, 1);
    EXPECT_EQ(cliente.pdv.nome, QStringLiteral("BELTRO"));
    EXPECT_FALSE(cliente.pdv.versao.isEmpty());
    EXPECT_EQ(cliente.pdv.versao, c.versaoApp());
    const auto linha = db()->rawQuery("SELECT id_config_pagamento_integrado, serial_dispositivo FROM config_pagamento_integrado");
    ASSERT_EQ(linha.size(), 1);
    const QString id = linha.first().value(QStringLiteral("id_config_pagamento_integrado")).toString();
    // The row's key and the device's serial are separate UUIDs of different kinds: a time-based
    // one for the key and a random one for the serial. The next check ties the stored serial to
    // the one in the identity held in memory.
    EXPECT_EQ(QUuid::fromString(id).version(), QUuid::Time);
    EXPECT_EQ(QUuid::fromString(cliente.serial).version(), QUuid::Random);
    EXPECT_EQ(linha.first().value(QStringLiteral("serial_dispositivo")).toString(), cliente.serial);

    // loja is the record returned when it was stored, so this saves a change to the same company.
    // The controller takes the new name over at the next carregarClienteWebsocket().
    loja.nome = QStringLiteral("Mercado Novo");
    dadosEmpresa->saveOrUpdate(loja);
    c.setContaPortal({.idCliente = 77});
    c.carregarClienteWebsocket();
    // Loading again reuses the stored row instead of adding one. That keeps the serial stable
    // while the company's name and the account id are refreshed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pagamento_integrado"), 1);
    EXPECT_EQ(c.clienteHub()->empresa, QStringLiteral("Mercado Novo"));
    EXPECT_EQ(c.clienteHub()->serial, cliente.serial);
    EXPECT_EQ(c.clienteHub()->idCliente, 77) << "the account became known after the identity was made";

    EXPECT_EQ(c.atualizarConexaoIdCliente(QStringLiteral("group_1")), QStringLiteral("group_1"));
    EXPECT_EQ(c.clienteHub()->conexaoId, QStringLiteral("group_1"));

    // A second run of the same database keeps the device's serial.
    AppController& outra = controller();
    outra.carregarClienteWebsocket();
    EXPECT_EQ(outra.clienteHub()->serial, cliente.serial);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pagamento_integrado"), 1);
}

TEST_F(AppControllerTest, WithoutTheCompanysCpfCnpjNoHubIdentityIsMade) {
    AppController& c = controller();
    EXPECT_EQ(appExceptionMessage([&] { c.carregarClienteWebsocket(); }),
              QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    EXPECT_FALSE(c.clienteHub());
    // The document number is checked before anything is written, so a refused identity leaves no
    // row with a serial behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pagamento_integrado"), 0);
}

TEST_F(AppControllerTest, DeviceInformationFollowsTheCompanyAndFailsForTheRunWithoutSettings) {
    AppController& c = controller();
    runStartedTasks();
    // A missing company is not an error here: the field is empty, while the serial still comes
    // from the settings row.
    EXPECT_EQ(c.deviceInfo()["cnpj"], "");
    EXPECT_EQ(c.deviceInfo()["serial"], appConfig->get()->serialAplicativo.toStdString());
    empresa(QStringLiteral("529.982.247-25"));
    // The company was stored behind the controller's back, so it has to be loaded again. The
    // number is then given without its punctuation: "529.982.247-25" becomes "52998224725".
    c.carregarDadosEmpresa();
    EXPECT_EQ(c.deviceInfo()["cnpj"], "52998224725");

    // The fixture's app is released before the settings row goes, so the next controller starts
    // its run without settings.
    app.reset();
    db()->execute("DELETE FROM app_config");
    AppController& semSettings = controller();
    runStartedTasks();
    // Asking twice shows that the failure lasts: the second call must throw the same message and
    // not return something half built by the first.
    for (int vez = 0; vez < 2; ++vez) {
        try {
            semSettings.deviceInfo();
            FAIL() << "no settings row";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Serial do dispositivo não gerado"));
        }
    }
}

TEST_F(AppControllerTest, WritesAreRefusedFromTheSecondLocalServerFailure) {
    AppController& c = controller();
    c.sincInfo().setQtdFalhasConexaoServidorLocal(1);
    EXPECT_NO_THROW(c.verificarModoSomenteLeitura());
    c.sincInfo().setQtdFalhasConexaoServidorLocal(2);
    try {
        c.verificarModoSomenteLeitura();
        FAIL() << "read-only";
    } catch (const AppException& e) {
        // Only the first sentence is compared, so the advice that may follow it can change without
        // breaking the test.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A sincronização está em modo somente leitura.")));
    }
}

TEST_F(AppControllerTest, ForgettingTheCloudLeavesAnEmptyInactiveState) {
    AppController& c = controller();
    BaseCentralizadaDto record;
    record.ativada = true;
    record.idDispositivo = QStringLiteral("d-1");
    c.atualizarInstanciaBaseCentralizada(record);
    // Three failures put the controller past the read-only limit of two, so the check after the
    // reset shows that the counter is cleared and not just the record.
    c.sincInfo().setQtdFalhasConexaoServidorLocal(3);

    // The token is set on the API class and not on a controller, so it would outlive this one.
    // Forgetting the cloud must remove it there as well.
    BaseCentralizadaApi::setBearerToken(QStringLiteral("token-antigo"));
    c.limparDadosCloud();
    EXPECT_FALSE(c.baseCentralizada().ativada());
    // The device id goes back to the store's constant for "no device" and not to an empty text.
    EXPECT_EQ(c.baseCentralizada().idDispositivo(), BaseCentralizadaStore::kIdDispositivoZero);
    EXPECT_FALSE(c.sincInfo().modoNuvemReadOnly());
    EXPECT_EQ(BaseCentralizadaApi::bearerToken(), std::nullopt);
}

// The cloud client's calls run on workers, so they must see the store's changes in their copy.
TEST_F(AppControllerTest, TheCloudClientFollowsTheLocalServerAndTheReadOnlyMode) {
    AppController& c = controller();
    BaseCentralizadaDto record;
    record.ativada = true;
    record.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocal;
    record.ipServidorLocal = QStringLiteral("10.0.0.7");
    c.atualizarInstanciaBaseCentralizada(record);
    // The comparison stops at the colon before the port, so the test holds the address and leaves
    // the port free.
    EXPECT_TRUE(BaseCentralizadaApi::urlRedeLocal().startsWith(QLatin1String("http://10.0.0.7:")));

    // Nothing is passed to the API class here: the change of the counter alone has to reach its
    // static copy, and put() must then refuse the write.
    c.sincInfo().setQtdFalhasConexaoServidorLocal(2);
    try {
        BaseCentralizadaApi::put(QStringLiteral("produtos"), nlohmann::ordered_json::object());
        FAIL() << "read-only";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), BaseCentralizadaApi::kMensagemSomenteLeitura);
    }
    // Clears the counter at the end, because the client's copy is static and could otherwise keep
    // refusing writes after this test.
    c.sincInfo().reset();
}

TEST_F(AppControllerTest, DataResetSetsTheFileAsideAndStartsOnAnEmptyDatabase) {
    empresa(QStringLiteral("12345678000195"));
    AppController& c = controller();
    runStartedTasks();
    // An operator is logged in beforehand so that the empty operator after the reset proves
    // something.
    c.setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::caixa));
    std::vector<bool> loading;
    // Connected before the reset, so the recorder sees both changes: on at the start and off at
    // the end.
    QObject::connect(&c, &AppController::isLoadingChanged, [&loading](bool l) { loading.push_back(l); });

    // A static call that names no controller, yet it has to reach the running one: the loading
    // signal and the cleared operator are observed on c.
    AppController::renomearBancoLocal();

    const QFileInfo live(SQFLiteHelper().getPath());
    const QStringList aside = live.dir().entryList({QStringLiteral("oskel_db_deletado_*.db")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // Windows does not allow a colon in file names, so a time of day in the new name has to be
    // written without one.
    EXPECT_FALSE(aside.first().contains(QLatin1Char(':')));
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_FALSE(c.operador());
    EXPECT_FALSE(c.permissoes());
    // The next access builds a new database, without the old company.
    EXPECT_FALSE(dadosEmpresa->get());
    EXPECT_FALSE(c.baseCentralizada().ativada());
}

TEST_F(AppControllerTest, DataResetSetsADamagedDatabaseAside) {
    AppController& c = controller();
    runStartedTasks();
    // Closing the connection first keeps the overwrite from working against a database that is
    // still open.
    SQFLiteHelper::closeDb();
    QFile file(SQFLiteHelper().getPath());
    // A hard assertion, because with the file left undamaged the rest would pass without testing
    // anything.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 8192 bytes of 'x' do not begin with SQLite's file header, so the file cannot be read as a
    // database. The reset has to manage without a query on it succeeding.
    file.write(QByteArray(8192, 'x'));
    file.close();

    EXPECT_NO_THROW(AppController::renomearBancoLocal());
    const QFileInfo live(SQFLiteHelper().getPath());
    EXPECT_EQ(live.dir().entryList({QStringLiteral("oskel_db_deletado_*.db")}, QDir::Files).size(), 1);
    EXPECT_TRUE(appConfig->get()) << "a new database with its settings row";
    EXPECT_FALSE(c.isLoading());
}

TEST_F(AppControllerTest, DataResetWithoutADatabaseFileStillEndsOnTheFirstRoute) {
    AppController& c = controller();
    runStartedTasks();
    SQFLiteHelper::closeDb();
    // The connection is closed before this because Windows refuses to remove a file that is open.
    QFile::remove(SQFLiteHelper().getPath());

    EXPECT_NO_THROW(AppController::renomearBancoLocal());
    const QFileInfo live(SQFLiteHelper().getPath());
    // The pattern has no extension, unlike the one in the tests above, so a set-aside file of any
    // ending would be noticed.
    EXPECT_TRUE(live.dir().entryList({QStringLiteral("oskel_db_deletado_*")}, QDir::Files).isEmpty());
    // The loading state must end also when there was nothing to rename; otherwise the application
    // would stay on its waiting display.
    EXPECT_FALSE(c.isLoading());
}

// The certificate of NFC-e emission is refused once expired or fewer than 30 whole days from it.
TEST_F(AppControllerTest, CertificateCloseToItsExpiryOrExpiredIsRefused) {
    TestDeploymentSettings::install();
    AppController& c = controller();
    EXPECT_NO_THROW(c.verificaValidadeCertificado()) << "no configuration";
    // nfc_habilitada is left to its column default, and the refusals below rely on that default
    // counting as on. The test switches it off only in its last step.
    db()->execute("INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, "
                  "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, "
                  "ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe) "
                  "VALUES ('c1', '', x'01', 1, 'csc', '', 1, '', 1, 0, 1, 0)");
    // Writes the expiry date straight into the row. An invalid QDateTime becomes NULL, which is
    // how the case without a date is made.
    const auto vence = [this](const QDateTime& quando) {
        db()->execute("UPDATE config_nfe SET vencimento = ?", {quando.isValid() ? BaseDtoTime::toIso(quando) : QVariant()});
    };
    // Turns a refusal into its text and acceptance into an empty string. An exception of another
    // type is not caught here and fails the test.
    const auto recusa = [&c]() -> QString {
        try {
            c.verificaValidadeCertificado();
        } catch (const ExpiredCertificateException& e) {
            return e.text();
        }
        return QString();
    };
    const QDateTime agora = QDateTime::currentDateTime();
    // The extra five hours hold the count at 29 whole days although the check reads the clock
    // slightly later than agora was taken. 29 is below the limit of 30, so it is refused.
    const QDateTime em29Dias = agora.addDays(29).addSecs(3600 * 5);
    vence(em29Dias);
    EXPECT_EQ(recusa(), QStringLiteral("O certificado digital irá vencer em ") + em29Dias.toString("dd/MM/yyyy") + ".");
    // The extra minute covers the time between taking agora and the check. Without it the count
    // could drop to 29 whole days and be refused; with it 30 remain and the certificate is
    // accepted.
    vence(agora.addDays(30).addSecs(60));
    EXPECT_EQ(recusa(), QString());
    // Already past by an hour, which gives a message of its own instead of the one that names the
    // coming date.
    vence(agora.addSecs(-3600));
    EXPECT_EQ(recusa(), QStringLiteral("Certificado digital está vencido."));
    vence(QDateTime());
    EXPECT_EQ(recusa(), QString()) << "no expiry date";
    // The certificate is made expired again, so the silence that follows can only come from NFC-e
    // emission being off.
    vence(agora.addSecs(-3600));
    db()->execute("UPDATE config_nfe SET nfc_habilitada = 0");
    EXPECT_EQ(recusa(), QString()) << "NFC-e emission off";
}

// Whole days in contingency count on the application's clock, so a clock moved by the tests
// (or corrected on the device) is the one the warning follows.
TEST_F(AppControllerTest, DaysInContingencyCountOnTheApplicationClock) {
    ManualClock relogio(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    // The contingency began on 7 March at 10:00 and the clock stands at 9:00 on 10 March, one hour
    // short of three days. Emission type 9 is what makes the row count as being in contingency.
    db()->execute("INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, "
                  "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, "
                  "ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, nfc_habilitada, "
                  "data_hora_entrada_em_contingencia) "
                  "VALUES ('c1', '', x'01', 1, 'csc', '', 9, 'Sem internet na loja', 1, 0, 1, 0, 1, ?)",
                  {BaseDtoTime::toIso(QDateTime(QDate(2026, 3, 7), QTime(10, 0)))});
    AppController& c = controller();
    EXPECT_EQ(c.verificarContingencia(), 2) << "two whole days and 23 hours";
    // Advances by 3,600,000 milliseconds, one hour, to 10:00. Exactly 72 hours have then passed,
    // which is the boundary where the count goes from 2 to 3.
    relogio.advance(3600 * 1000);
    EXPECT_EQ(c.verificarContingencia(), 3);
    // The entry date stays in the row, so the -1 shows that the emission type decides and a
    // leftover date is ignored.
    db()->execute("UPDATE config_nfe SET tipo_emissao_nfce = 1");
    EXPECT_EQ(c.verificarContingencia(), -1) << "back to normal emission";
}

TEST_F(AppControllerTest, LoginIsAwaitedOnlyWhileOperatorsExistAndNobodyIsLoggedIn) {
    AppController& c = controller();
    // True means that no login has to be awaited, which is wider than somebody being logged in: it
    // also holds while the operator table has nobody to log in.
    EXPECT_TRUE(c.verificaOperadorLogado()) << "no operators: single-user mode";
    // Deletion is a mark in data_hora_deletado and the row stays, so the check must filter on that
    // column and not just count rows.
    db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao, data_hora_deletado) "
                  "VALUES ('velho', 'Antigo', 'antigo', 'x', 0, '2026-01-01T10:00:00.000')");
    EXPECT_TRUE(c.verificaOperadorLogado()) << "a deleted operator counts for nothing";
    db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('ana', 'Ana', 'ana', 'x', 0)");
    EXPECT_FALSE(c.verificaOperadorLogado());
    c.setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::admin, QStringLiteral("ana")));
    EXPECT_TRUE(c.verificaOperadorLogado());
}

TEST_F(AppControllerTest, ForgettingTheRememberedOperatorKeepsTheSessionUnlessAsked) {
    AppConfigDto settings = *appConfig->get();
    settings.idOperador = QStringLiteral("ana");
    settings.senhaOperadorLogado = QStringLiteral("segredo");
    appConfig->saveOrUpdate(settings);
    AppController& c = controller();
    c.setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::admin, QStringLiteral("ana")));

    c.limpaInformacoesOperador();
    // Both columns must be NULL, not empty texts, for the remembered login to count as forgotten.
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_config WHERE id_operador IS NULL AND senha_operador_logado IS NULL"), 1);
    EXPECT_TRUE(c.operador()) << "the session goes on";
    c.limpaInformacoesOperador(true);
    EXPECT_FALSE(c.operador());

    // With the settings row gone the call ends early: it neither throws, nor ends the session
    // though asked to, nor creates a new row.
    db()->execute("DELETE FROM app_config");
    c.setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::admin));
    EXPECT_NO_THROW(c.limpaInformacoesOperador(true));
    EXPECT_TRUE(c.operador()) << "without a settings row nothing changes";
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_config"), 0);
}

TEST_F(AppControllerTest, PafNfceRulesApplyToNfceEmissionInSantaCatarinaOnly) {
    db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                  "VALUES ('floripa', 4205407, 'Florianópolis', 'SC'), ('maringa', 4115200, 'Maringá', 'PR')");
    db()->execute("INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, "
                  "motivo_cancelamento_nfce, tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, "
                  "ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, nfc_habilitada) "
                  "VALUES ('c1', '', x'01', 1, 'csc', '', 1, '', 1, 0, 1, 0, 1)");
    empresa(QStringLiteral("12345678000195"));
    AppController& c = controller();
    // Configuration and company are both loaded again before asking, so that rows changed by raw
    // SQL reach the controller.
    const auto pafDepoisDeCarregar = [&c] {
        c.carregarConfigNfe();
        c.carregarDadosEmpresa();
        return c.isPAFNFCe();
    };
    EXPECT_FALSE(pafDepoisDeCarregar()) << "company without an address city";
    db()->execute("UPDATE dados_empresa SET id_cidade = 'floripa'");
    EXPECT_TRUE(pafDepoisDeCarregar());
    db()->execute("UPDATE dados_empresa SET id_cidade = 'maringa'");
    EXPECT_FALSE(pafDepoisDeCarregar()) << "another state";
    // Back to the city that qualified, so the next result hangs on the emission switch alone.
    db()->execute("UPDATE dados_empresa SET id_cidade = 'floripa'");
    db()->execute("UPDATE config_nfe SET nfc_habilitada = 0");
    EXPECT_FALSE(pafDepoisDeCarregar()) << "NFC-e emission off";
    db()->execute("DELETE FROM config_nfe");
    EXPECT_FALSE(pafDepoisDeCarregar()) << "no NF-e configuration";
}

// The accreditation is what the maker's portal answer says for the company held: a plain true
// only, and never past a change of company.
TEST_F(AppControllerTest, PafNfceAccreditationComesFromThePortalAnswerForTheCompanyHeld) {
    const struct Caso {
        const char* nome;
        OskelApiTestCompany conhecida;
        const char* resposta;  // the portal's raw answer, when not the stand-in's own
        bool credenciada;
    } casos[] = {
        {"the accredited company in Santa Catarina", OskelApiTestCompany::lojaFlorianopolis(), nullptr, true},
        {"a company the maker did not accredit", OskelApiTestCompany::mercadoExemplo(), nullptr, false},
        {"an answer without the field", OskelApiTestCompany::mercadoExemplo(),
         R"({"id_cliente_portal":5012,"id_parceiro_portal":77,"parceiro_proprio":false})", false},
        {"a text instead of a boolean", OskelApiTestCompany::mercadoExemplo(),
         R"({"id_cliente_portal":5012,"id_parceiro_portal":77,"parceiro_proprio":false,"paf_nfce_credenciado":"true"})",
         false},
        {"a number instead of a boolean", OskelApiTestCompany::mercadoExemplo(),
         R"({"id_cliente_portal":5012,"id_parceiro_portal":77,"parceiro_proprio":false,"paf_nfce_credenciado":1})", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        OskelApiStandIn api;
        // The known company is served first and a case's raw answer set afterwards, so that the
        // raw answer takes the place of the one for the portal account.
        api.serveTestCompany(caso.conhecida);
        if (caso.resposta) api.answer(QStringLiteral("oskel/conta_portal"), QByteArray(caso.resposta));
        AppController& c = controller();
        DadosEmpresaDto dados;
        dados.cpfCnpj = caso.conhecida.cnpj;
        c.setDadosEmpresa(dados);
        EXPECT_FALSE(c.PAFNFCeCredenciado()) << "before the portal answers";
        bool carregada = false;
        // Connected before the request starts so that the end cannot be missed. The signal's
        // argument is ignored, since the assertions look at the controller's state.
        QObject::connect(&c, &AppController::contaPortalCarregada, [&carregada](bool) { carregada = true; });
        c.carregarContaPortal();
        ASSERT_TRUE(ScreenTest::waitFor([&carregada] { return carregada; }, 20000));
        EXPECT_EQ(c.contaPortal().idParceiro, 77) << "the portal ids are kept whatever the flag";
        EXPECT_EQ(c.PAFNFCeCredenciado(), caso.credenciada);

        // This matters most in the first case: there the flag was true, and it must drop at once
        // when another number is held, without a new answer from the portal.
        dados.cpfCnpj = QStringLiteral("98765432000198");
        c.setDadosEmpresa(dados);
        EXPECT_FALSE(c.PAFNFCeCredenciado()) << "another company held";
    }
}

// Answers the count it is given, as often as it is asked.
class CountingVendaRepository : public IVendaRepositoryLocal {
public:
    int getCountDeliveryAguardandoConfirmacao() const override {
        if (falhar) throw AppException(QStringLiteral("Banco de dados indisponível."));
        return quantidade;
    }
    // Atomic because the controller counts on a worker thread while the test changes these values
    // from its own.
    std::atomic<int> quantidade{0};
    std::atomic<bool> falhar{false};
};

TEST_F(AppControllerTest, WaitingDeliveriesCountChangesOnlyWhenItDiffers) {
    const auto vendas = std::make_shared<CountingVendaRepository>();
    // Has to come before controller(), which hands over the repository held at that moment.
    vendaRepository = vendas;
    AppController& c = controller();
    std::vector<int> avisos;
    QObject::connect(&c, &AppController::quantidadeDeliveriesAguardandoChanged,
                     [&avisos](int quantidade) { avisos.push_back(quantidade); });
    // Starts one refresh and waits for its finished callback. It returns false when the wait ran
    // out, so each ASSERT_TRUE on it also proves that the callback was called.
    const auto atualizar = [&c] {
        bool concluido = false;
        c.atualizarQuantidadeDeliveriesAguardando([&concluido] { concluido = true; });
        ScreenTest::waitFor([&concluido] { return concluido; });
        return concluido;
    };
    ASSERT_TRUE(atualizar());
    EXPECT_TRUE(avisos.empty()) << "0 orders, as before";
    vendas->quantidade = 3;
    ASSERT_TRUE(atualizar());
    // The second refresh finds 3 again. The single entry in avisos shows that the signal compares
    // with the last count and does not follow every query.
    ASSERT_TRUE(atualizar());
    EXPECT_EQ(avisos, std::vector<int>{3}) << "the unchanged count redraws nothing";
    EXPECT_EQ(c.quantidadeDeliveriesAguardando(), 3);

    // A failing query still has to call the finished callback, or the assertion on atualizar()
    // would fail. The count stays at 3 and the error goes to the log.
    vendas->falhar = true;
    ASSERT_TRUE(atualizar());
    EXPECT_EQ(c.quantidadeDeliveriesAguardando(), 3) << "a failed count keeps the last one";
    EXPECT_TRUE(logText().contains(QStringLiteral("Banco de dados indisponível.")));
}

// Whoever awaits the count hears that it is over also when the controller went while the
// count was on its worker: a home screen's load awaiting it would otherwise never end.
TEST_F(AppControllerTest, WaitingDeliveriesCountTellsItsEndAlsoWhenTheControllerWent) {
    const auto vendas = std::make_shared<CountingVendaRepository>();
    vendas->quantidade = 2;
    AppController::Services services = localAppControllerServices();
    services.vendaRepository = vendas;
    // Held by the test itself and not made through newController(), so that it can be destroyed
    // while the count is still pending.
    auto c = std::make_unique<AppController>(std::move(services));
    bool concluido = false;
    c->atualizarQuantidadeDeliveriesAguardando([&concluido] { concluido = true; });
    // Destroys the controller straight after the request. From here on the callback has to arrive
    // without using anything of the controller.
    c.reset();
    EXPECT_TRUE(ScreenTest::waitFor([&concluido] { return concluido; }));
}

TEST_F(AppControllerTest, DigitalAccountAddressCarriesTheCompanyInUrlSafeBase64) {
    // The address comes from the environment, so it is set before the controller is asked for it.
    // It ends in a slash, and the path must join without doubling it.
    qputenv(AppController::kContaDigitalUrlSetting, "https://conta.exemplo.com.br/");
    AppController& c = controller();
    EXPECT_EQ(c.contaDigitalPainelUrl(), QStringLiteral("https://conta.exemplo.com.br/"));
    // The short form needs no company, but the registration form cannot be built without one and
    // says so with an exception.
    EXPECT_THROW(c.contaDigitalPainelUrl(true), DadosEmpresaIncompletoException);

    DadosEmpresaDto semContato;
    semContato.cpfCnpj = QStringLiteral("12345678000195");
    semContato.nome = QStringLiteral("Açaí do Zé");
    c.setDadosEmpresa(semContato);
    // Encodes as the address should: the URL alphabet has '-' and '_' in place of '+' and '/', and
    // the '=' padding is kept because it is not asked to be left out.
    const auto b64 = [](const char* text) {
        return QString::fromLatin1(QByteArray(text).toBase64(QByteArray::Base64UrlEncoding));
    };
    // The company has neither e-mail nor phone here, and both parameters are missing from the
    // expected address instead of appearing empty.
    EXPECT_EQ(c.contaDigitalPainelUrl(true),
              QStringLiteral("https://conta.exemplo.com.br/admin/register?new-app=") + b64("BELTRO") +
                  QStringLiteral("&cpf-cnpj=") + b64("12345678000195") + QStringLiteral("&nome=") +
                  b64("Açaí do Zé"));
    // "Açaí do Zé" is 13 bytes in UTF-8: its Base64 ends with padding.
    EXPECT_TRUE(c.contaDigitalPainelUrl(true).endsWith(QLatin1Char('=')));

    semContato.email = QStringLiteral("ze@acai.com.br");
    semContato.fone = QStringLiteral("   ");
    c.setDadosEmpresa(semContato);
    // A phone made only of spaces counts as missing, so the e-mail is the last parameter.
    EXPECT_TRUE(c.contaDigitalPainelUrl(true).endsWith(QStringLiteral("&email=") + b64("ze@acai.com.br")));
    // The variable belongs to the whole process and would otherwise still be set for the tests
    // that follow.
    qunsetenv(AppController::kContaDigitalUrlSetting);
}

TEST_F(AppControllerTest, MarketplaceMenuChangesAreQueuedOnceWhileTheLinkIsOn) {
    TestDeploymentSettings::install();
    AppController& c = controller();
    ConfiguracaoIFoodService ifood(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    const auto fila = [this] { return count("SELECT COUNT(*) FROM sincronizacao_ifood"); };

    c.gerarSincronizacaoIFood(QStringLiteral("produto"), QStringLiteral("p-1"));
    EXPECT_EQ(fila(), 0) << "no marketplace configuration";

    // The marketplace settings are never stored without their tokens.
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    config.iFoodHabilitado = false;
    config.accessToken = QStringLiteral("token-ifood");
    config.refreshToken = QStringLiteral("refresh-ifood");
    // The stored record replaces the local one, so the later save with the integration on is a
    // change to that same record.
    config = ifood.saveOrUpdate(config);
    c.gerarSincronizacaoIFood(QStringLiteral("produto"), QStringLiteral("p-1"));
    EXPECT_EQ(fila(), 0) << "integration off";

    config.iFoodHabilitado = true;
    ifood.saveOrUpdate(config);
    c.gerarSincronizacaoIFood(QStringLiteral("produto"), QStringLiteral("p-1"));
    // The same type and id again: the change already waits in the queue and must not be added
    // twice.
    c.gerarSincronizacaoIFood(QStringLiteral("produto"), QStringLiteral("p-1"));
    // Inside an open transaction the call is given that transaction to write through. The id is
    // again "p-1" but the type differs, so it is an entry of its own and the total becomes 2.
    db()->transaction([&c](Transaction& txn) {
        c.gerarSincronizacaoIFood(QStringLiteral("prod_grupo"), QStringLiteral("p-1"), &txn);
    });
    EXPECT_EQ(fila(), 2);
}

// The usage report against a loopback HTTPS stand-in for the maker's application API.
class UsageReportTest : public AppControllerTest {
protected:
    void SetUp() override {
        AppControllerTest::SetUp();
        // The answer is registered before any controller exists, so a report finds it whenever it
        // is sent.
        api.answer(QStringLiteral("oskel/cadastrar_info_entrada"), "{}");
    }
    // Starts one report and waits for its end; false when it failed.
    static bool enviar(AppController& c) {
        // Empty means that the end was not signalled yet, which a plain bool could not tell from a
        // failure. If the wait runs out it stays empty and the result is false.
        std::optional<bool> enviado;
        const auto connection = QObject::connect(&c, &AppController::envioLogsApiConcluido,
                                                 [&enviado](bool ok) { enviado = ok; });
        c.enviarLogsApi();
        ScreenTest::waitFor([&enviado] { return enviado.has_value(); }, 20000);
        // The slot writes to a local variable by reference and the controller outlives this
        // function, so the connection must not survive the return.
        QObject::disconnect(connection);
        return enviado.value_or(false);
    }
    // The start-up's update check may reach the same service: only reports count.
    qsizetype relatorios() const { return api.requestsTo(QStringLiteral("oskel/cadastrar_info_entrada")).size(); }
    OskelApiStandIn api;
};

TEST_F(UsageReportTest, WithoutCompanyEveryCallTriesAgainAndLogsTheFailure) {
    AppController& c = controller();
    runStartedTasks();
    EXPECT_FALSE(enviar(c));
    // The second call fails in the same way, which shows that a failure does not mark the report
    // as sent. No request goes out, as the missing company is noticed first.
    EXPECT_FALSE(enviar(c));
    EXPECT_FALSE(c.logApiEnviado());
    EXPECT_EQ(relatorios(), 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("Dados empresa não cadastrado")));
}

TEST_F(UsageReportTest, OneSuccessfulReportPerRun) {
    empresa(QStringLiteral("12345678000195"));
    AppController& c = controller();
    runStartedTasks();
    EXPECT_TRUE(enviar(c));
    EXPECT_TRUE(c.logApiEnviado());
    EXPECT_EQ(relatorios(), 1);
    // Called directly and not through enviar(), which would wait its full 20 seconds if a skipped
    // report signals no end. The event pass after it gives a wrongly started request the chance to
    // go out before the count.
    c.enviarLogsApi();
    QCoreApplication::processEvents();
    EXPECT_EQ(relatorios(), 1);
}

}  // namespace
