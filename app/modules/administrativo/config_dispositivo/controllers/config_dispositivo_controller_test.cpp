/*
 * Drives the controller against a real SQLite database, going from stored invoices and a company
 * document through cleaning, audit switching and CSV export. The fixture wires the controller to
 * repositories the tests also reach directly, so SQL counts can check what the controller reports.
 * One helper class listens to the shared connection and records which thread ran each statement,
 * proving where the report does its reading. The failure tests break the database on purpose, by
 * dropping a table or capping its size, and then look at both the error and the state left behind.
 */
#include "app/modules/administrativo/config_dispositivo/controllers/config_dispositivo_controller.h"
#include "app/modules/administrativo/config_dispositivo/testdata/nota_com_xml.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <mutex>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/exceptions/db_sem_espaco_exception.h"
#include "app/shared/utils/export_target.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace config_dispositivo_controller_test {

// The fixture is built before SetUp runs, so the controller receives the address of app while no
// company is set yet. It has to ask app for the document on each use, which the tests rely on when
// they swap the company midway.
class ConfigDispositivoControllerTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        // Fourteen digits without a mask make this company a CNPJ; the eleven-digit one used later
        // is labelled CPF.
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        app.setDadosEmpresa(empresa);
    }
    // Documents authorised four months ago, each with 1 KB of XML.
    void notasAntigas(int quantidade) {
        // Four months is past both the one-month and the three-month limits, so these documents
        // count as old under either period.
        const QDateTime antiga = QDateTime::currentDateTime().addMonths(-4);
        for (int i = 1; i <= quantidade; ++i) salvarNotaComXml(i, antiga);
    }

    // Declared before the controller, which keeps a plain pointer to it: members are destroyed in
    // reverse order, so app outlives its user.
    AppController app;
    std::shared_ptr<NotaFiscalRepositoryLocal> notas = std::make_shared<NotaFiscalRepositoryLocal>();
    std::shared_ptr<AuditoriaRepositoryLocal> auditoria = std::make_shared<AuditoriaRepositoryLocal>();
    std::shared_ptr<ConfigDispositivoService> service =
        std::make_shared<ConfigDispositivoService>(std::make_shared<ConfigDispositivoRepository>(), notas, auditoria);
    // The cleaning service and the invoice service share one invoice repository, and the audit
    // repository is likewise the same object in both places. The cleaning and the report need none
    // of the collaborators passed as null here.
    ConfigDispositivoController controller{ConfigDispositivoController::Servicos{
        .configDispositivo = service,
        .notaFiscal = std::make_shared<NotaFiscalService>(notas, nullptr, nullptr, nullptr, nullptr, nullptr),
        .auditoria = auditoria,
        .configComprovantes =
            std::make_shared<ConfigComprovantesService>(std::make_shared<ConfigComprovantesRepositoryLocal>()),
        .app = &app}};
};

TEST_F(ConfigDispositivoControllerTest, TheCleaningAsksForTheCompanysDocumentWithOrWithoutItsMask) {
    controller.load();
    EXPECT_FALSE(controller.loading());
    EXPECT_EQ(controller.armazenamentoDisplay(), QString()) << "nothing to clear yet";
    EXPECT_EQ(controller.labelCpfCnpj(), "CNPJ");

    notasAntigas(3);
    controller.setPeriodoSelecionado(EnumPeriodoLimpezaXml::tresMeses);
    controller.setBytesArmazenamento();
    // Three documents of 1 KB each give 3 x 1024 = 3072 bytes, shown as 3.0 KB.
    EXPECT_EQ(controller.armazenamentoDisplay(), "3.0 KB");

    // A well-formed document of another company is refused before anything is deleted, which the
    // count of 3 below confirms.
    EXPECT_EQ(appExceptionMessage([&] { controller.onConfirmLimparXmls(QStringLiteral("11.222.333/0001-81"), {}); }),
              "CNPJ informado não confere.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal WHERE xml_enviado_autorizacao IS NOT NULL"), 3);

    QStringList progresso;
    // The typed text carries a mask and outer spaces while the stored one is bare digits; both
    // come down to 12345678000195, so they match.
    EXPECT_EQ(controller.onConfirmLimparXmls(QStringLiteral(" 12.345.678/0001-95 "), [&](const QString& m) { progresso << m; }), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal WHERE xml_enviado_autorizacao IS NOT NULL"), 0);
    EXPECT_FALSE(progresso.isEmpty());
    // A second run with the right document is no error: nothing is left to clear, so it gives 0.
    EXPECT_EQ(controller.onConfirmLimparXmls(QStringLiteral("12345678000195"), {}), 0);

    // A company known by its CPF cannot be confirmed with anything else; none at all neither.
    DadosEmpresaDto pessoa;
    pessoa.cpfCnpj = QStringLiteral("12345678909");
    app.setDadosEmpresa(pessoa);
    EXPECT_EQ(appExceptionMessage([&] { controller.onConfirmLimparXmls(QStringLiteral("12345678000195"), {}); }),
              "CPF informado não confere.");
    // Without a company the expected document is empty, and so is the typed one. Equality alone
    // would let that through, so the empty case must be refused separately.
    app.setDadosEmpresa(std::nullopt);
    EXPECT_EQ(appExceptionMessage([&] { controller.onConfirmLimparXmls(QString(), {}); }), "CPF informado não confere.");
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller.exportarParaCsv(nullptr)); }),
              "Não foi possível carregar os dados da empresa.");
    // The export gave up before producing a report, and the waiting flag must still come down or
    // the page would stay covered.
    EXPECT_FALSE(controller.loadingReport());
}

// Which thread ran each statement on the shared connection while it lived (SQLite keeps one
// trace per connection).
class ThreadsDasInstrucoes {
public:
    // SQLite calls the trace on the thread that runs the statement, so asking for the current
    // thread inside it identifies the reader. The connection is locked while the trace is
    // installed, because other threads may be using it.
    explicit ThreadsDasInstrucoes(std::shared_ptr<SqliteDatabase> db) : db_(std::move(db)) {
        auto guard = db_->lock();
        sqlite3_trace_v2(
            db_->handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* contexto, void* stmt, void*) {
                auto& self = *static_cast<ThreadsDasInstrucoes*>(contexto);
                const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
                // Statements can arrive from a worker while the test thread reads the list, so
                // both sides take this mutex.
                const std::lock_guard<std::mutex> vez(self.mutex_);
                self.instrucoes_.append({sql, QThread::currentThread()});
                return 0;
            },
            this);
    }
    // The trace holds a bare pointer to this object, so it must be taken off the connection before
    // the members go away; a later statement would otherwise write into freed memory.
    ~ThreadsDasInstrucoes() {
        auto guard = db_->lock();
        sqlite3_trace_v2(db_->handle(), 0, nullptr, nullptr);
    }
    // The threads of the reads of `tabela`, in order.
    QList<QThread*> leiturasDe(const QString& tabela) {
        // The name must be followed by a space or the end, so looking for auditoria accepts FROM
        // "auditoria" ORDER BY but not a longer name starting the same way. Anchoring on SELECT
        // leaves out the inserts made by triggers, and the dot option lets a column list span
        // several lines.
        const QRegularExpression leitura(QStringLiteral("^SELECT .* FROM \"?%1\"?(\\s|$)").arg(tabela),
                                         QRegularExpression::DotMatchesEverythingOption);
        const std::lock_guard<std::mutex> vez(mutex_);
        QList<QThread*> threads;
        for (const auto& [sql, thread] : instrucoes_)
            if (leitura.match(sql).hasMatch()) threads << thread;
        return threads;
    }

private:
    std::shared_ptr<SqliteDatabase> db_;
    std::mutex mutex_;
    QList<std::pair<QString, QThread*>> instrucoes_;
};

// The trail keeps up to twelve thousand rows: the window must stay alive while they are read,
// and the file must still hold each of them in order.
TEST_F(ConfigDispositivoControllerTest, TheAuditReportReadsTheTrailAndSettingsOffTheInterfaceThread) {
    // The audit goes on before the invoices are saved, so that their inserts leave rows in the
    // trail to export.
    controller.onAuditoriaHabilitadaChanged(true);
    notasAntigas(2);
    QStringList esperadas;
    for (const SqlRow& r : db()->rawQuery(
             "SELECT id_auditoria || '|' || tabela || '|' || operacao AS registro FROM auditoria ORDER BY id_auditoria"))
        esperadas << r.value("registro").toString();
    ASSERT_GE(esperadas.size(), 2);

    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    const ShareEnvironment antes = ambiente;
    // The sharing environment belongs to the whole process, so it is put back even when an ASSERT
    // leaves the test early.
    const auto restaura = qScopeGuard([&] { ambiente = antes; });
    const QString destino = folder().file("auditoria.csv");
    ambiente.hasScreen = [] { return true; };
    ambiente.askMode = []() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return EnumSharingMode::SO; };
    ambiente.askSavePath = [destino](const QString&, const QString&) -> QCoro::Task<QString> { co_return destino; };
    ambiente.showOpenFile = [](const QString&) {};

    // Installed only after the expected rows were read: that query runs on this thread and would
    // itself match as a read of auditoria.
    ThreadsDasInstrucoes instrucoes(db());
    ScreenTest::await(controller.exportarParaCsv(nullptr));
    EXPECT_FALSE(controller.loadingReport());
    for (const char* tabela : {"auditoria", "config_comprovantes"}) {
        const QList<QThread*> leituras = instrucoes.leiturasDe(QString::fromUtf8(tabela));
        // Without this check the loop below would pass on an empty list and prove nothing.
        ASSERT_FALSE(leituras.isEmpty()) << tabela;
        for (QThread* thread : leituras) EXPECT_NE(thread, QThread::currentThread()) << tabela;
    }

    QFile arquivo(destino);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.takeFirst(),
              "Id,Data e hora,Tabela,Operação,Id registro,Id operador,Dados anteriores,Dados novos");
    // Fields 0, 2 and 3 are the id, table and operation, rebuilt as the SQL above joined them.
    // Commas inside the later data columns cannot shift these early ones. A line break after the
    // last row would add an empty line, read as "||", and fail the comparison.
    QStringList lidas;
    for (const QString& linha : linhas) {
        const QStringList campos = linha.split(u',');
        lidas << QStringList{campos.value(0), campos.value(2), campos.value(3)}.join(u'|');
    }
    EXPECT_EQ(lidas, esperadas);
}

TEST_F(ConfigDispositivoControllerTest, AFailedReadOfTheTrailReachesTheScreenAndEndsTheWait) {
    // Dropping the table makes the read itself fail, so the error has to travel from the reading
    // thread back to whoever awaits the export.
    db()->execute("DROP TABLE auditoria");
    try {
        ScreenTest::await(controller.exportarParaCsv(nullptr));
        ADD_FAILURE() << "the export went on without its rows";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Erro no banco de dados.");
    }
    EXPECT_FALSE(controller.loadingReport());
}

TEST_F(ConfigDispositivoControllerTest, AFullDatabaseFileReachesTheCleaningAsStorageFull) {
    notasAntigas(40);
    // The audit trail copies every cleared row, so the cleaning itself needs room the file
    // is not allowed to take.
    controller.onAuditoriaHabilitadaChanged(true);
    ASSERT_TRUE(controller.configStore().auditoriaHabilitada);
    // Caps the file at the pages it already has, so any write that needs a new page fails as full.
    db()->execute(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count")));
    controller.setPeriodoSelecionado(EnumPeriodoLimpezaXml::umMes);
    EXPECT_THROW(controller.onConfirmLimparXmls(QStringLiteral("12345678000195"), {}), DbSemEspacoException);
}

TEST_F(ConfigDispositivoControllerTest, AFailedSwitchPutsTheBoxBack) {
    controller.load();
    db()->execute("DROP TABLE config_dispositivo");
    EXPECT_ANY_THROW(controller.onAuditoriaHabilitadaChanged(true));
    // The store must show the old value again, since the page draws its box from it.
    EXPECT_FALSE(controller.configStore().auditoriaHabilitada);
    // The escaped underscore is literal; unescaped, LIKE would take it for any character.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'auditoria\\_%' ESCAPE '\\'"), 0)
        << "the triggers roll back with the row";
}

}  // namespace config_dispositivo_controller_test
