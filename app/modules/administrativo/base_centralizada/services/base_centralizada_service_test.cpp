#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"

#include <gtest/gtest.h>

#include <atomic>

#include <QFile>
#include <QFileInfo>

#include "app/modules/administrativo/base_centralizada/testdata/base_centralizada_fixture.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/services/conta_pagar_receber_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/financeiro_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/sangria_sinc_de_teste.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "testing/app_exception_message.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace base_centralizada_service_test {

using json = nlohmann::ordered_json;

// An entity whose initial download fails the first time (a connection lost half-way), and
// that counts what it was asked.
class EntidadeInstavel : public ISincService {
public:
    QString endPoint() const override { return QStringLiteral("instavel"); }
    QString getNomeEntidade() const override { return QStringLiteral("instavel"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("instáveis"); }
    void sincToCloud(const SincronizacaoDto&) override {}
    void sincFromCloud(const SincronizacaoContract&) override {}
    void enviarCargaInicial(LoadingDialogController&) override { ++envios; }
    void buscarCargaInicial(LoadingDialogController& loading) override {
        ++buscas;
        loading.setMessage(QStringLiteral("Sincronizando instáveis"));
        if (falhaDoBanco) SQFLiteHelper().getDb()->execute("INSERT INTO tabela_inexistente VALUES (1)");
        if (falhas-- > 0) throw AppException(QStringLiteral("Conexão perdida."));
    }
    void limparTabela() override { ++limpezas; }
    int falhas = 0;
    bool falhaDoBanco = false;
    int buscas = 0;
    int envios = 0;
    int limpezas = 0;
};

json sangria(const char* id, const char* criado, double valor) {
    return {{"id", id},           {"dataHoraCriado", criado}, {"dataHoraDeletado", nullptr},
            {"dataHoraUltimaAlteracao", criado}, {"idDispositivo", "outro"}, {"valor", valor},
            {"idOperador", nullptr}};
}

LoopbackResponse corpo(const json& body) { return LoopbackResponse::of(200, QByteArray::fromStdString(body.dump())); }

class CargaInicialTest : public BaseCentralizadaServiceTest {
protected:
    void SetUp() override {
        BaseCentralizadaServiceTest::SetUp();
        sincServices = {sangrias, instavel};
    }

    void salvarSangriaLocal(const QString& id) {
        SangriaDto registro;
        registro.base = BaseDtoFields();
        registro.base->id = id;
        registro.valor = -10;
        registro.idDispositivo = estado.idDispositivo;
        SangriaRepositoryLocal().save(registro, true);
    }

    QStringList idsSangrias() {
        QStringList ids;
        for (const SqlRow& row : db()->rawQuery("SELECT id_sangria FROM sangria ORDER BY id_sangria"))
            ids << row.value("id_sangria").toString();
        return ids;
    }

    std::shared_ptr<SangriaSincDeTeste> sangrias = std::make_shared<SangriaSincDeTeste>();
    std::shared_ptr<EntidadeInstavel> instavel = std::make_shared<EntidadeInstavel>();
    LoadingDialogController dialog{QStringLiteral("Ativando sincronização com a nuvem...")};
};

TEST_F(CargaInicialTest, TheFirstDeviceRegistersTheCompanyAndSendsItsData) {
    salvarSangriaLocal("s-1");
    salvarSangriaLocal("s-2");
    // What travels through the queue instead of the load: a finished sale and an exchange
    // coupon go, a sale still open does not.
    SQFLiteHelper::desabilitarForeignKeys(*db());
    inserirLinhaMinima(*db(), "venda", {{"id_venda", "v-finalizada"}, {"tipo_venda", 1},
                                        {"data_hora_finalizada", "2026-12-01T10:00:00.000"}});
    inserirLinhaMinima(*db(), "venda", {{"id_venda", "v-aberta"}, {"tipo_venda", 1}});
    inserirLinhaMinima(*db(), "cupom_troca", {{"id_cupom_troca", "c-1"}});
    SQFLiteHelper::habilitarForeignKeys(*db());
    base.setLastFeedId(41);
    base.script("POST", "sangrias/carga-inicial", {LoopbackResponse::of(204)});
    base.script("DELETE", "sangrias/remover/todos", {LoopbackResponse::of(204)});

    ASSERT_FALSE(service->empresaCadastrada(kCnpj));
    const BaseCentralizadaDto cadastro = service->cadastrarBaseCentralizada(deviceInfo);
    EXPECT_FALSE(cadastro.idDispositivo.isEmpty());
    EXPECT_NE(cadastro.idDispositivo, IBaseCentralizada::kIdDispositivoZero);
    EXPECT_EQ(cadastro.codigoDispositivo, 1);
    const json registro = json::parse(base.requestsTo("empresas").value(0).body.toStdString());
    EXPECT_EQ(registro.at("senha"), Encrypt::encrypt(kCnpj).toStdString());
    EXPECT_EQ(registro.at("dispositivoSerial"), "serial-instalacao-a");
    EXPECT_EQ(base.requestsTo("empresas/" + cadastro.idEmpresa + "/ativar").size(), 1);
    EXPECT_TRUE(service->empresaCadastrada(kCnpj));

    service->realizarSincronizacaoInicial(dialog, cadastro);

    // Every local row went up under this device's id, after the server's rows were removed.
    const QList<LoopbackRequest> enviados = base.requestsTo("sangrias/carga-inicial");
    ASSERT_EQ(enviados.size(), 1);
    const json pagina = json::parse(enviados[0].body.toStdString());
    ASSERT_EQ(pagina.size(), 2u);
    EXPECT_EQ(pagina[0].at("idDispositivo"), cadastro.idDispositivo.toStdString());
    EXPECT_EQ(instavel->limpezas, 1);
    EXPECT_EQ(instavel->envios, 1);
    const BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(row.ultimoIdSincronizado, 41);
    EXPECT_FALSE(row.dataUltimaSincronizacao.isNull());
    EXPECT_EQ(base.requestsTo("empresas/carga-inicial/" + cadastro.idEmpresa + "/concluir").size(), 1);
    EXPECT_EQ(dispositivos->getByIdDispositivo(row.idDispositivo)->nome, QStringLiteral("Dispositivo 01"));
    // The queue was emptied; this device's new row waits in it, for the other devices, and then
    // what the load leaves to the queue, in its order. The start of sync (which registers this
    // device once here) opens no cash register: nothing else is queued.
    QStringList fila;
    for (const SqlRow& linha : db()->rawQuery("SELECT nome_entidade, id_entidade, operacao FROM sincronizacao ORDER BY id_sincronizacao"))
        fila << linha.value("nome_entidade").toString() + " " + linha.value("id_entidade").toString() + " " +
                    linha.value("operacao").toString();
    ASSERT_EQ(fila.size(), 3) << fila.join(", ").toStdString();
    EXPECT_TRUE(fila[0].startsWith("dispositivo_cliente ") && fila[0].endsWith(" insert")) << fila[0].toStdString();
    EXPECT_EQ(fila.mid(1, 2), QStringList({"venda v-finalizada insert", "cupom_troca c-1 insert"}));
    EXPECT_FALSE(caixas->getCurrent(row.idDispositivo));
    EXPECT_EQ(ciclosIniciados, 1);

    // A second device of the company now downloads instead.
    EXPECT_TRUE(service->verificarCargaInicialRealizada(cadastro.idEmpresa));
}

// While the build cannot exchange one of the synchronised entities, switching sync on would
// leave every later write of that entity refused: registration, taking a registration over and
// the initial load all refuse before any request, and the row stays switched off.
TEST_F(CargaInicialTest, SyncIsNotSwitchedOnWhileAnEntityHasNoSyncService) {
    entidadesSemServico = {QStringLiteral("venda")};
    const QString mensagem = QStringLiteral("A sincronização com a nuvem não está disponível nesta versão do aplicativo.");
    const BaseCentralizadaDto antes = service->get().value_or(BaseCentralizadaDto{});
    const int pedidosAntes = base.requestsTo().size();

    EXPECT_EQ(appExceptionMessage([&] { service->cadastrarBaseCentralizada(deviceInfo); }), mensagem);
    EXPECT_EQ(appExceptionMessage([&] { service->buscarCadastroNoCloud(deviceInfo); }), mensagem);
    EXPECT_EQ(appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, antes); }), mensagem);

    EXPECT_EQ(base.requestsTo().size(), pedidosAntes);
    EXPECT_FALSE(service->get().value_or(BaseCentralizadaDto{}).ativada);
    EXPECT_EQ(instavel->envios + instavel->buscas + instavel->limpezas, 0);
    EXPECT_EQ(ciclosIniciados, 0);
}

TEST_F(CargaInicialTest, AnInterruptedDownloadResumesAfterTheTablesAlreadyFetched) {
    base.registerCompany(kCnpj, true);
    base.setLastFeedId(77);
    salvarSangriaLocal("local-antiga");
    base.script("GET", "sangrias/count", {corpo({{"value", 3}})});
    base.script("GET", "sangrias/carga-inicial-cursor/1000/limit",
                {corpo(json::array({sangria("n-1", "2026-01-02T10:00:00.000", -5), sangria("n-2", "2026-01-02T10:00:01.000", -6),
                                    sangria("n-3", "2026-01-02T10:00:02.000", -7)}))});
    instavel->falhas = 1;

    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);
    EXPECT_TRUE(cadastro.cargaInicial);
    EXPECT_EQ(cadastro.codigoDispositivo, 1);
    EXPECT_EQ(appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, cadastro); }),
              QString::fromUtf8("Houve um erro durante a sincronização.\nErro: Conexão perdida."));
    BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.sincronizando);
    EXPECT_FALSE(row.ativada);
    EXPECT_EQ(row.tabelasSincronizadas, QStringList{"sangrias"});
    EXPECT_EQ(row.ultimoIdSincronizado, 77);
    EXPECT_EQ(idsSangrias(), QStringList({"n-1", "n-2", "n-3"}));

    // The next attempt keeps the fetched table and the feed position, and fetches the rest.
    base.setLastFeedId(90);
    service->realizarSincronizacaoInicial(dialog, row);
    EXPECT_EQ(base.requestsTo("sangrias/count").size(), 1);
    EXPECT_EQ(instavel->buscas, 2);
    EXPECT_EQ(idsSangrias(), QStringList({"n-1", "n-2", "n-3"}));
    row = *service->get();
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_TRUE(row.tabelasSincronizadas.isEmpty());
    EXPECT_EQ(row.ultimoIdSincronizado, 77);
    EXPECT_EQ(dispositivos->getByIdDispositivo(row.idDispositivo)->nome, QStringLiteral("Dispositivo 01"));
    EXPECT_FALSE(caixas->getCurrent(row.idDispositivo)) << "a register opens only through its opening screen";
    EXPECT_EQ(db()->rawQuery("PRAGMA integrity_check").first().first().toString(), "ok");
}

// A device joining a company whose centralised base holds no financial settings (its first
// device never sent any) keeps its own settings row, values and all; one whose base holds them
// takes the company's in place of its own.
TEST_F(BaseCentralizadaServiceTest, AJoiningDeviceKeepsItsOwnFinancialSettingsOnlyWhenTheCompanysBaseHoldsNone) {
    sincServices = {std::make_shared<FinanceiroConfigSincService>(std::make_shared<FinanceiroConfigRepositoryLocal>())};
    base.registerCompany(kCnpj, true);
    base.withStore([](FakeCentralizedBaseStore& s) {
        s.serveEntity(QStringLiteral("financeiroconfigs"), QStringLiteral("financeiro_config"));
    });
    const FinanceiroConfigRepositoryLocal configuracoes;
    FinanceiroConfigDto proprias = configuracoes.get().value();
    proprias.jurosPercentual = 2.5;
    proprias.multaPercentual = 2;
    proprias.carencia = 5;
    configuracoes.update(proprias, true);
    FinanceiroConfigDto daEmpresa = proprias;
    daEmpresa.base = BaseDtoFields{QStringLiteral("fc-empresa"), QDateTime(QDate(2026, 12, 1), QTime(8, 0)), {}, {}};
    daEmpresa.jurosPercentual = 1;
    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);
    LoadingDialogController dialog{QStringLiteral("Ativando sincronização com a nuvem...")};

    service->realizarSincronizacaoInicial(dialog, cadastro);

    ASSERT_TRUE(service->get()->ativada);
    EXPECT_EQ(count("SELECT COUNT(*) FROM financeiro_config"), 1);
    std::optional<FinanceiroConfigDto> depois = configuracoes.get();
    ASSERT_TRUE(depois);
    EXPECT_EQ(depois->base->id, proprias.base->id);
    EXPECT_EQ(depois->jurosPercentual, 2.5);
    EXPECT_EQ(depois->multaPercentual, 2);
    EXPECT_EQ(depois->carencia, 5);

    // The same device joining again, the company's base now holding its settings.
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("financeiroconfigs"), FinanceiroConfigContract(daEmpresa, QStringLiteral("outro")).toJson());
    });
    BaseCentralizadaDto denovo = *service->get();
    denovo.ativada = false;
    service->realizarSincronizacaoInicial(dialog, service->saveOrUpdate(denovo));

    EXPECT_EQ(count("SELECT COUNT(*) FROM financeiro_config"), 1);
    depois = configuracoes.get();
    ASSERT_TRUE(depois);
    EXPECT_EQ(depois->base->id, QStringLiteral("fc-empresa"));
    EXPECT_EQ(depois->jurosPercentual, 1);
}

// The operator reads the failure in Portuguese; SQLite's own words, which say what went wrong,
// are in the log, since no screen that shows the failure keeps them.
TEST_F(CargaInicialTest, AFailedDownloadLogsTheDatabasesOwnWords) {
    base.registerCompany(kCnpj, true);
    base.script("GET", "sangrias/count", {corpo({{"value", 0}})});
    instavel->falhaDoBanco = true;
    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);

    const QString mensagem = appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, cadastro); });
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Houve um erro durante a sincronização.\nErro: "))) << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains(QStringLiteral("no such table"))) << mensagem.toStdString();
    const QString log = logText();
    EXPECT_TRUE(log.contains(mensagem)) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("no such table: tabela_inexistente"))) << log.toStdString();
}

// A download that stops inside a table (its pages are written as they arrive) leaves that
// table out of the fetched ones; the next attempt keeps the rest of the database and fetches
// that table again from its first page, with no row twice.
TEST_F(CargaInicialTest, ADownloadInterruptedInsideATableFetchesThatTableAgainWhole) {
    base.registerCompany(kCnpj, true);
    base.script("GET", "sangrias/count", {corpo({{"value", 3}})});
    const LoopbackResponse primeiraPagina = corpo(json::array(
        {sangria("n-1", "2026-01-02T10:00:00.000", -5), sangria("n-2", "2026-01-02T10:00:01.000", -6)}));
    base.script("GET", "sangrias/carga-inicial-cursor/1000/limit",
                {primeiraPagina, LoopbackResponse::of(500), primeiraPagina,
                 corpo(json::array({sangria("n-3", "2026-01-02T10:00:02.000", -7)}))});
    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);

    EXPECT_TRUE(appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, cadastro); })
                    .startsWith(QStringLiteral("Houve um erro durante a sincronização.")));
    BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.sincronizando);
    EXPECT_TRUE(row.tabelasSincronizadas.isEmpty());
    EXPECT_EQ(idsSangrias(), QStringList({"n-1", "n-2"}));

    service->realizarSincronizacaoInicial(dialog, row);
    EXPECT_EQ(idsSangrias(), QStringList({"n-1", "n-2", "n-3"}));
    row = *service->get();
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(db()->rawQuery("PRAGMA integrity_check").first().first().toString(), "ok");
}

// A first attempt that stops while it empties the old tables (a process killed there) must not
// leave the row saying the load began: the next attempt would skip the emptying and load over
// the old company's data.
TEST_F(CargaInicialTest, AFirstDownloadStoppedWhileEmptyingTheOldTablesEmptiesThemOnTheNextAttempt) {
    base.registerCompany(kCnpj, true);
    base.script("GET", "sangrias/count", {corpo({{"value", 0}})});
    db()->execute("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('antiga', 'CX', 0)");
    db()->execute("CREATE TRIGGER recusa_limpeza BEFORE DELETE ON prod_unidade BEGIN SELECT RAISE(ABORT, 'parado'); END");
    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);

    EXPECT_FALSE(appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, cadastro); }).isEmpty());
    db()->execute("DROP TRIGGER recusa_limpeza");
    const BaseCentralizadaDto row = *service->get();
    EXPECT_FALSE(row.sincronizando) << "the load counts as begun over the old data";

    service->realizarSincronizacaoInicial(dialog, row);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_unidade WHERE id_prod_unidade = 'antiga'"), 0);
    EXPECT_TRUE(service->get()->ativada);
}

// A load killed half-way leaves the file without its triggers; resumed and stopped before the
// download itself (no restore point could be made), it still puts them back, so the sales made
// before the next attempt are queued for the cloud.
TEST_F(CargaInicialTest, AResumedDownloadStoppedBeforeTheDownloadPutsBackTheTriggersAKilledOneLeftOut) {
    base.registerCompany(kCnpj, true);
    BaseCentralizadaDto retomada = service->buscarCadastroNoCloud(deviceInfo);
    retomada.sincronizando = true;
    db()->transaction([](Transaction& txn) { SQFliteUtils::removerTodasTiggers(txn); });
    // A file where the restore points' folder goes.
    QFile bloqueio(QFileInfo(SQFLiteHelper().getPath()).absolutePath() + QStringLiteral("/backup_ativacao_cloud"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();

    EXPECT_TRUE(appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, retomada); })
                    .startsWith(QStringLiteral("Houve um erro durante a sincronização.")));
    EXPECT_TRUE(base.requestsTo("sangrias/count").isEmpty()) << "the download was reached";

    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = 'sincronizacao_venda_insert'"), 1);
}

TEST_F(CargaInicialTest, ACancelledDownloadRestoresTheDatabaseAndSwitchesSyncOff) {
    base.registerCompany(kCnpj, true);
    salvarSangriaLocal("local-antiga");
    base.script("GET", "sangrias/count", {corpo({{"value", 1}})});
    base.script("GET", "sangrias/carga-inicial-cursor/1000/limit",
                {corpo(json::array({sangria("n-1", "2026-01-02T10:00:00.000", -5)}))});
    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);
    // The operator presses "CANCELAR" while the first table downloads: the next step stops.
    dialog.setOnMessageChanged([this](const QString& message) {
        if (message.contains(QStringLiteral("sangrias"))) dialog.setCancel(true);
    });

    try {
        service->realizarSincronizacaoInicial(dialog, cadastro);
        FAIL() << "the load went on";
    } catch (const LoadingDialogCancelException& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Você escolheu cancelar a sincronização com a nuvem, seu banco "
                                                       "foi restaurado ao estado anterior.\nErro: ")));
    }
    EXPECT_EQ(idsSangrias(), QStringList{"local-antiga"});
    const BaseCentralizadaDto row = *service->get();
    EXPECT_FALSE(row.ativada || row.sincronizando || row.cargaInicial);
    EXPECT_TRUE(row.idEmpresa.isEmpty());
    EXPECT_EQ(row.idDispositivo, cadastro.idDispositivo);
}

// The loose accounts' pages are written as they arrive, as every entity's are: a cancel after
// one of them was kept still gives back the local accounts as they were before the load.
TEST_F(CargaInicialTest, ACancelledDownloadOfTheAccountsGivesBackTheLocalAccounts) {
    sincServices = {std::make_shared<ContaPagarReceberSincService>(std::make_shared<ContaPagarReceberRepositoryLocal>())};
    base.registerCompany(kCnpj, true);
    SQFLiteHelper::desabilitarForeignKeys(*db());
    inserirLinhaMinima(*db(), "conta_pagar_receber", {{"id_conta_pagar_receber", "local-antiga"}, {"valor", 10.0}});
    SQFLiteHelper::habilitarForeignKeys(*db());
    constexpr int kContas = ContaPagarReceberSincService::kContasPorPagina + 1;
    base.withStore([](FakeCentralizedBaseStore& s) {
        s.serveEntity(QStringLiteral("contaPagarReceber"), QStringLiteral("conta_pagar_receber"));
        for (int i = 0; i < kContas; ++i)
            s.put(QStringLiteral("contaPagarReceber"),
                  {{"id", QStringLiteral("n-%1").arg(i).toStdString()}, {"dataHoraCriado", "2026-11-01T10:00:00.000"},
                   {"dataHoraDeletado", nullptr}, {"idDispositivo", "outro"}, {"tipoConta", 0},
                   {"positivaNegativa", 1}, {"valor", 25.0}, {"vencimento", "2026-12-01T00:00:00.000"},
                   {"documento", nullptr}, {"idCliente", nullptr}, {"idVenda", nullptr},
                   {"idVendaFormaPagamento", nullptr}});
    });
    const BaseCentralizadaDto cadastro = service->buscarCadastroNoCloud(deviceInfo);
    // "CANCELAR" is pressed while the first page downloads; the download stops before the
    // second, with the first one written.
    std::atomic<int> primeiraPagina = -1;
    dialog.setOnMessageChanged([&](const QString& message) {
        if (!message.endsWith(QStringLiteral("\n0 de %1 baixados").arg(kContas))) return;
        dialog.setCancel(true);
        primeiraPagina = 0;
    });
    base.withStore([&](FakeCentralizedBaseStore& s) { s.setOnInitialPage([&] { if (primeiraPagina >= 0) ++primeiraPagina; }); });

    EXPECT_THROW(service->realizarSincronizacaoInicial(dialog, cadastro), LoadingDialogCancelException);
    base.withStore([](FakeCentralizedBaseStore& s) { s.setOnInitialPage({}); });

    EXPECT_EQ(primeiraPagina, 1);
    QStringList ids;
    for (const SqlRow& row : db()->rawQuery("SELECT id_conta_pagar_receber FROM conta_pagar_receber"))
        ids << row.first().toString();
    EXPECT_EQ(ids, QStringList{"local-antiga"});
    EXPECT_FALSE(service->get()->ativada);
}

TEST_F(CargaInicialTest, ASecondDeviceCannotUploadWhileAnotherOneDoes) {
    const BaseCentralizadaDto primeiro = service->cadastrarBaseCentralizada(deviceInfo);
    BaseCentralizadaDto segundo = primeiro;
    segundo.idDispositivo = QStringLiteral("outro-dispositivo");
    EXPECT_EQ(appExceptionMessage([&] { service->realizarSincronizacaoInicial(dialog, segundo); }),
              QString::fromUtf8("Outro dispositivo já iniciou o processo de envio da carga inicial nesta empresa, é necessário que ele termine "
        "o envio dos dados para que outros dispositivos possam iniciar a sincronização."));
    EXPECT_EQ(instavel->limpezas, 0);
    EXPECT_FALSE(service->get()->ativada);
}

TEST_F(BaseCentralizadaServiceTest, ANewDeviceRowIsNamedByItsTwoDigitCode) {
    const std::pair<qint64, const char*> casos[] = {{1, "Dispositivo 01"}, {12, "Dispositivo 12"}, {123, "Dispositivo 123"}};
    for (const auto& [codigo, nome] : casos) {
        BaseCentralizadaDto record = *service->get();
        record.codigoDispositivo = codigo;
        record.idDispositivo = QStringLiteral("d-%1").arg(codigo);
        db()->transaction([&](Transaction& txn) { service->cadastrarDispositivoCliente(record, txn); });
        EXPECT_EQ(dispositivos->getByIdDispositivo(record.idDispositivo)->nome, QString::fromUtf8(nome));
    }
}

TEST_F(BaseCentralizadaServiceTest, StartingSyncRegistersTheDeviceOnceAndWaitsForAReactivationAfterAnEnvironmentChange) {
    base.registerCompany(kCnpj, true);
    BaseCentralizadaDto record = *service->get();
    record.idEmpresa = FakeCentralizedBase::kIdEmpresa;
    publicar(service->saveOrUpdate(record));

    service->start_sync();
    EXPECT_EQ(ciclosIniciados, 1);
    EXPECT_TRUE(appConfig->get()->migracaoSerialRealizada);
    const BaseCentralizadaDto registrado = *service->get();
    EXPECT_NE(registrado.idDispositivo, IBaseCentralizada::kIdDispositivoZero);
    EXPECT_TRUE(dispositivos->getByIdDispositivo(registrado.idDispositivo));
    EXPECT_FALSE(caixas->getCurrent(registrado.idDispositivo)) << "a register opens only through its opening screen";

    // Later starts only start the cycle.
    const qsizetype chamadas = base.requestsTo().size();
    service->start_sync();
    EXPECT_EQ(ciclosIniciados, 2);
    EXPECT_EQ(base.requestsTo().size(), chamadas);

    estado.ambienteAlteradoRequerReativacao = true;
    service->start_sync();
    EXPECT_EQ(ciclosIniciados, 2);
}

}  // namespace base_centralizada_service_test
