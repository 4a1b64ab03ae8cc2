#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/utils/certificado_digital_utils.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_widget.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/pages/nota_fiscal_compra_page.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/consulta_dfe_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/documentos_dfe.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/extensions/async_result.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace nota_fiscal_compra_importar_sefaz_test {

using namespace documentos_dfe;

// Notes whether the dialog asking for a certificate ever showed.
class VigiaSemCertificado : public QObject {
public:
    // The filter only ever sets this, so a test that imports more than once must clear it between
    // rounds.
    bool semCertificado = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Installed on the application, the filter sees the events of all its objects, so the
        // dialog is noticed even when it closes before the test looks for it.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("SemCertificadoDfeDialog"))
            semCertificado = true;
        // False lets the event go on to its receiver; true would swallow it and disturb the screen
        // being tested.
        return false;
    }
};

// "Importar da Sefaz" on the invoice list of the SEFAZ stand-in's company, on the real
// database, with the maker's API stand-in keeping (or not) copies of its certificate.
class ImportarSefazTest : public ConsultaDfeTest {
protected:
    void SetUp() override {
        ConsultaDfeTest::SetUp();
        // The company and the settings come from the base fixture's repositories, which is why its
        // SetUp runs first.
        AppController::instance().setDadosEmpresa(dadosEmpresa->get());
        AppController::instance().setNfeConfigDto(nfeConfig->get());
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(janela.get());
        ScreenTest::showAt(janela.get());
        qApp->installEventFilter(&vigia);
    }
    void TearDown() override {
        qApp->removeEventFilter(&vigia);
        // Tests replace these prompts with lambdas that capture the fixture; left in place, they
        // would point to a destroyed object in the next test.
        CertificadoDigitalUtils::interaction() = CertificadoDigitalUtils::defaultInteraction();
        // Dialogs are closed and pending events run while the window still exists; only then is it
        // destroyed and the Navigator's pointer to it cleared.
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        Navigator::instance().setMainWindow(nullptr);
        AppController::instance().setDadosEmpresa(std::nullopt);
        AppController::instance().setNfeConfigDto(std::nullopt);
        ConsultaDfeTest::TearDown();
    }

    // The stand-in's valid certificate in the settings, changed by `mudar` (none, expired...).
    void certificadoConfigurado(const std::function<void(NfeConfigDto&)>& mudar) {
        // Needs a stored settings row, as the result is dereferenced unchecked. In a loop it
        // starts from the row the previous round left, so only the certificate and the NFC-e
        // switch are sure to be fresh when mudar runs.
        NfeConfigDto config = *nfeConfig->get();
        const TestCertificate& certificado = sefaz.certificadoEmpresa();
        const CertificadoDigitalDto valido{certificado.pkcs12Password, Clock::current().now().addDays(300),
                                           certificado.subject, certificado.pkcs12};
        config.certificadoDigital = valido;
        config.nfcHabilitada = true;
        mudar(config);
        // The settings' form stores neither a row without a certificate nor the rest of a row
        // whose NFC-e is off: the columns are set as such a row would stand.
        const bool semCertificado = !config.certificadoDigital;
        // An absent switch counts as off, so it too ends as 0 in the stored row.
        const bool nfcHabilitada = config.nfcHabilitada.value_or(false);
        if (semCertificado) config.certificadoDigital = valido;
        config.nfcHabilitada = true;
        NfeConfigService(nfeConfig).saveOrUpdate(config);
        // Only the file column is emptied; what the save wrote in the other columns stays. The
        // tests count on such a row being taken as having no certificate.
        if (semCertificado) db()->execute("UPDATE config_nfe SET certificado_digital_arquivo = X''");
        if (!nfcHabilitada) db()->execute("UPDATE config_nfe SET nfc_habilitada = 0");
        // Read again after the direct updates, or the AppController would keep the settings from
        // before them.
        AppController::instance().setNfeConfigDto(nfeConfig->get());
    }
    static void vencido(NfeConfigDto& config) {
        // One day before the current Clock, so the certificate is expired whatever the real date.
        // The config must hold a certificate, as it does when certificadoConfigurado calls mudar.
        config.certificadoDigital->vencimento = Clock::current().now().addDays(-1);
    }
    // A cloud copy of the same certificate file, told apart by its id and uuid. It expires in a
    // year, later than the 300 days given to the configured one. Its "2" is the CSC's id as text,
    // which installing the copy stores as the number 2.
    OskelApiCertificateCopy copiaValida(int id, const QString& uuid) const {
        const TestCertificate& certificado = sefaz.certificadoEmpresa();
        return OskelApiCertificateCopy{id,
                                       uuid,
                                       certificado.subject,
                                       Clock::current().now().addYears(1).toString(Qt::ISODateWithMs),
                                       certificado.pkcs12Password,
                                       QStringLiteral("2"),
                                       QStringLiteral("CSC-NUVEM"),
                                       certificado.pkcs12};
    }

    // Puts a new page with a new controller in the window and returns once the first load has
    // ended, so a test can read or reload the list at once.
    NotaFiscalCompraPage* abrir() {
        // The service is a member of the fixture: built over an empty shared_ptr, this pointer
        // owns nothing, so releasing the controller does not delete the service.
        controller = std::make_shared<NotaFiscalCompraController>(
            std::shared_ptr<NotaFiscalCompraService>(std::shared_ptr<NotaFiscalCompraService>(), &service), dfeConfig,
            std::make_shared<NfeConfigService>(nfeConfig), &AppController::instance());
        auto* page = new NotaFiscalCompraPage(controller, false);
        janela->replaceAll(page, QStringLiteral("/estoque/nota_fiscal_compra/"));
        EXPECT_TRUE(ScreenTest::waitFor([this] { return !controller->loading(); }));
        EXPECT_TRUE(ScreenTest::settle());
        return page;
    }
    // Presses the button once SEFAZ may be asked.
    void importar() {
        // The state of a first query puts it at the present moment, allowed from the next second.
        relogio.advance(1000);
        // A failed ASSERT leaves only this helper, not the test that called it, whose own checks
        // still run afterwards.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* botao = ScreenTest::find<QPushButton>(QStringLiteral("BtnImportarSefaz"));
            return botao && botao->isEnabled();
        }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnImportarSefaz")));
    }
    // Waits for a visible label whose whole text equals this one; a label that merely contains it
    // does not count. False when the wait runs out.
    static bool mostra(const QString& texto) {
        return ScreenTest::waitFor([&texto] {
            for (auto* label : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
                if (static_cast<QLabel*>(label)->text() == texto) return true;
            return false;
        });
    }
    // Joins every log file in the folder, whatever its day. A file that cannot be opened adds
    // nothing, and with no files the text is empty.
    static QString logDoDia() {
        const QString pasta = WorkingFolder::path() + QStringLiteral("/logs/");
        QString texto;
        for (const QString& nome : QDir(pasta).entryList({QStringLiteral("*-log.txt")}, QDir::Files)) {
            QFile arquivo(pasta + nome);
            if (arquivo.open(QIODevice::ReadOnly)) texto += QString::fromUtf8(arquivo.readAll());
        }
        return texto;
    }
    int consultasSefaz() const { return int(sefaz.mensagens(SefazServico::DistribuicaoDFe).size()); }

    std::unique_ptr<MainWindow> janela;
    OskelApiStandIn api;
    // Shared with the page opened last. Each abrir replaces it, so a looped test talks to the
    // controller of its current round.
    std::shared_ptr<NotaFiscalCompraController> controller;
    VigiaSemCertificado vigia;
};

// A valid certificate in the settings: the query runs without asking the maker's API, and the
// list is listed again with the filters of its last load.
TEST_F(ImportarSefazTest, AConfiguredCertificateQueriesAtOnceAndTheListKeepsItsFilters) {
    NFeProc proc;
    proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
    // Saved with its full XML, this invoice stands as entradaPendente. It is there to be filtered
    // out: it would appear in the list if the import forgot the filter.
    NotaFiscalCompraDto pendente = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
    NotaFiscalCompraService::compactarXML(pendente);
    notasRepositorio->save(pendente, false);
    // Only a summary is published, and importing it creates an invoice that still waits for its
    // XML.
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(1)));
    abrir();
    // The last load before the press, so its filter is the one the import has to repeat.
    ScreenTest::await(controller->load(std::nullopt, std::nullopt, std::nullopt, {EnumSituacaoNotaFiscalCompra::aguardandoXml}));
    ASSERT_TRUE(controller->notasFiscais().isEmpty());

    importar();
    EXPECT_TRUE(mostra(QStringLiteral("Lista de documentos atualizada com sucesso.")));
    EXPECT_EQ(consultasSefaz(), 1);
    EXPECT_TRUE(api.requestsTo(QStringLiteral("certificado_digital/latest")).isEmpty());
    EXPECT_FALSE(vigia.semCertificado);
    // Two invoices are stored by now and one passes the filter; a size of 2 would mean that the
    // list was read unfiltered.
    ASSERT_EQ(controller->notasFiscais().size(), 1);
    EXPECT_EQ(controller->notasFiscais().first()->situacao(), EnumSituacaoNotaFiscalCompra::aguardandoXml);
}

// An expired certificate with a newer valid copy in the maker's cloud: the copy is installed
// (the NFC-e switch of the stored row kept) and the query goes on without asking the operator.
TEST_F(ImportarSefazTest, AnExpiredCertificateIsReplacedByTheCloudsNewerCopy) {
    certificadoConfigurado([](NfeConfigDto& config) {
        vencido(config);
        // Differs from the uuid the cloud offers, which marks the cloud's copy as another
        // certificate, worth fetching.
        config.uuidCertificadoDigital = QStringLiteral("uuid-antigo");
        config.nfcHabilitada = false;
    });
    api.serveCertificateCopies(dadosEmpresa->get()->cpfCnpj, {copiaValida(4, QStringLiteral("uuid-novo"))});
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(1)));
    abrir();

    importar();
    EXPECT_TRUE(mostra(QStringLiteral("Lista de documentos atualizada com sucesso.")));
    EXPECT_FALSE(vigia.semCertificado);
    EXPECT_EQ(consultasSefaz(), 1);
    // Read through the repository, so the checks below are about what was stored and not about
    // what the controller holds.
    const NfeConfigDto config = *nfeConfig->get();
    EXPECT_EQ(config.uuidCertificadoDigital, QStringLiteral("uuid-novo"));
    ASSERT_TRUE(config.certificadoDigital);
    EXPECT_GT(config.certificadoDigital->vencimento, Clock::current().now());
    // The copy brings its CSC id along with the certificate: the text "2" arrives as the number 2.
    EXPECT_EQ(config.idCsc, 2);
    EXPECT_FALSE(config.nfcHabilitada.value_or(false)) << "the stored row keeps its NFC-e switch";
    EXPECT_TRUE(AppController::instance().certificado());
}

// A company that never saved its NF-e settings: the cloud's copy and the operator's pick each
// make the first row from the defaults, the certificate in force and NFC-e left off.
TEST_F(ImportarSefazTest, WithoutSettingsEitherCertificateMakesTheirFirstRow) {
    const TestCertificate& certificado = sefaz.certificadoEmpresa();
    api.serveCertificateCopies(dadosEmpresa->get()->cpfCnpj, {copiaValida(5, QStringLiteral("uuid-primeiro"))});
    abrir();
    struct Caso {
        const char* nome;
        std::function<QCoro::Task<>()> instalar;
    };
    // Each case holds a function and not a running task, so its installation starts only when the
    // loop has removed the settings.
    const Caso casos[] = {
        {"the cloud's copy", [this] { return controller->atualizarCertificadoFromApi(); }},
        {"the operator's pick",
         [this, &certificado] {
             // Filled in by hand, this stands for a certificate already loaded, so neither the
             // file prompt nor the password prompt takes part.
             Certificate escolhido;
             escolhido.certificadoDigitalArquivo = certificado.pkcs12;
             escolhido.password = certificado.pkcs12Password;
             escolhido.subject = certificado.subject;
             escolhido.expirationTime = Clock::current().now().addYears(1).toString(Qt::ISODateWithMs);
             return controller->atualizarCertificado(escolhido);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The row and the AppController's copy both go, otherwise the second case would find the
        // settings the first one made.
        db()->execute("DELETE FROM config_nfe");
        AppController::instance().setNfeConfigDto(std::nullopt);
        ScreenTest::await(caso.instalar());
        const std::optional<NfeConfigDto> config = nfeConfig->get();
        ASSERT_TRUE(config && config->certificadoDigital);
        EXPECT_EQ(config->certificadoDigital->certificadoDigitalArquivo, certificado.pkcs12);
        // The query selects the switch itself, so 0 means off and not a missing row; the checks
        // above have already shown that the row exists.
        EXPECT_EQ(count("SELECT nfc_habilitada FROM config_nfe"), 0) << "NFC-e waits for the operator's own switch";
        EXPECT_TRUE(ScreenTest::await(controller->verificarCertificadoConfigurado()));
        EXPECT_TRUE(AppController::instance().certificado());
    }
}

// Without a usable certificate anywhere the operator is asked for one, told why; "CANCELAR"
// ends it all: no query, no message.
TEST_F(ImportarSefazTest, WithoutAUsableCertificateTheOperatorIsAskedAndMayGiveUp) {
    struct Caso {
        const char* nome;
        std::function<void(NfeConfigDto&)> configurado;
        std::function<void(OskelApiStandIn&, const QString& cnpj)> nuvem;
        QString texto;
        // What the day's log says of the cloud's failure; empty when there is none.
        QString registro;
    };
    // The first two cases show the operator the same text: a failing cloud differs from an empty
    // one only by its line in the log.
    const Caso casos[] = {
        {"no certificate, no copy", [](NfeConfigDto& c) { c.certificadoDigital.reset(); },
         [](OskelApiStandIn& a, const QString& cnpj) { a.serveCertificateCopies(cnpj, {}); },
         QStringLiteral("Certificado digital não encontrado."), QString()},
        {"no certificate, the API failing", [](NfeConfigDto& c) { c.certificadoDigital.reset(); },
         [](OskelApiStandIn& a, const QString&) { a.failLatestCertificateCopy(500); },
         QStringLiteral("Certificado digital não encontrado."), QStringLiteral("Cópia do certificado digital: ")},
        {"expired, the cloud's copy the same one",
         [](NfeConfigDto& c) {
             // With uuid-3 both in the settings and in the cloud, the copy is the certificate
             // already configured. Fetching it would change nothing, so the operator is asked and
             // told of the expiry.
             vencido(c);
             c.uuidCertificadoDigital = QStringLiteral("uuid-3");
         },
         [this](OskelApiStandIn& a, const QString& cnpj) {
             OskelApiCertificateCopy copia = copiaValida(3, QStringLiteral("uuid-3"));
             a.serveCertificateCopies(cnpj, {copia});
         },
         QStringLiteral("Certificado digital está vencido."), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Still true from the previous case, the flag would let the wait below pass before this
        // round's dialog had shown.
        vigia.semCertificado = false;
        certificadoConfigurado(caso.configurado);
        caso.nuvem(api, dadosEmpresa->get()->cpfCnpj);
        abrir();

        importar();
        ASSERT_TRUE(ScreenTest::waitFor([this] { return vigia.semCertificado; }));
        EXPECT_TRUE(mostra(caso.texto));
        // The path ends in the id given to copiaValida in the third case. The other two offer no
        // copy, so there the check cannot fail.
        EXPECT_TRUE(api.requestsTo(QStringLiteral("certificado_digital/3")).isEmpty()) << "the configured copy is not fetched";
        if (!caso.registro.isEmpty()) {
            const QString registro = logDoDia();
            EXPECT_TRUE(registro.contains(caso.registro)) << registro.toStdString();
            EXPECT_FALSE(registro.contains(kCsc)) << "the settings' CSC never reaches the log";
        }
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnCancelarSemCertificado")));
        // Pending work runs first, so a query or message set off by the cancel would already be
        // there for the checks that follow.
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(ScreenTest::find(QStringLiteral("SemCertificadoDfeDialog")), nullptr);
        EXPECT_TRUE(ScreenTest::visibleWidgets(QStringLiteral("DefaultDialog")).isEmpty()) << "no message follows";
        EXPECT_EQ(consultasSefaz(), 0);
    }
}

// The operator picks the certificate file: a pick given up leaves the dialog open; a loaded one
// is installed (the stored row keeping its NFC-e switch) and the query goes on.
TEST_F(ImportarSefazTest, ACertificatePickedByTheOperatorIsInstalledAndQueried) {
    certificadoConfigurado([](NfeConfigDto& c) {
        c.certificadoDigital.reset();
        c.nfcHabilitada = false;
    });
    api.serveCertificateCopies(dadosEmpresa->get()->cpfCnpj, {});
    sefaz.publicarDfe(kSchemaResumo, resumo(chave(1)));
    TempFolder pasta;
    // Shared with the prompt below, so the test can change the answer between the two presses:
    // empty is a pick given up, later it is the path of a real file.
    auto arquivo = std::make_shared<QString>();
    CertificadoDigitalUtils::interaction().escolherArquivo = [arquivo](QWidget*) -> QCoro::Task<QString> {
        co_return QString(*arquivo);
    };
    // Answers with the password of the same certificate whose file is written further down, so the
    // loading can succeed.
    CertificadoDigitalUtils::interaction().pedirSenha = [this](QWidget*) -> QCoro::Task<std::optional<QString>> {
        co_return std::optional<QString>(sefaz.certificadoEmpresa().pkcs12Password);
    };
    abrir();
    importar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return vigia.semCertificado; }));
    // First press, with the path still empty: nothing is loaded and nothing may be sent to SEFAZ.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSelecionarCertificado")));
    // The dialog stays, its actions enabled again once the pick ended.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        // The loading card counts as gone whether it was never created or is just hidden.
        QWidget* botao = ScreenTest::find(QStringLiteral("BtnSelecionarCertificado"));
        QWidget* card = ScreenTest::find(QStringLiteral("CardCarregandoCertificado"));
        return botao && botao->isEnabled() && !(card && card->isVisible());
    }));
    EXPECT_EQ(consultasSefaz(), 0);

    *arquivo = pasta.write(QStringLiteral("empresa.pfx"), sefaz.certificadoEmpresa().pkcs12);
    // Second press, now with a real file. The import waiting behind the dialog carries on by
    // itself, without the import button being pressed again.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSelecionarCertificado")));
    EXPECT_TRUE(mostra(QStringLiteral("Lista de documentos atualizada com sucesso.")));
    // One query in all: the pick given up earlier had sent none.
    EXPECT_EQ(consultasSefaz(), 1);
    const NfeConfigDto config = *nfeConfig->get();
    ASSERT_TRUE(config.certificadoDigital);
    EXPECT_EQ(config.certificadoDigital->certificadoDigitalArquivo, sefaz.certificadoEmpresa().pkcs12);
    EXPECT_FALSE(config.nfcHabilitada.value_or(false)) << "the stored row keeps its NFC-e switch";
    EXPECT_TRUE(AppController::instance().certificado());
}

// While a certificate loads, the dialog whose actions are disabled cannot be left by Escape or a
// tap outside either; once the pick ends, loading nothing, they dismiss it again.
TEST_F(ImportarSefazTest, WhileACertificateLoadsTheDialogCannotBeDismissed) {
    certificadoConfigurado([](NfeConfigDto& c) { c.certificadoDigital.reset(); });
    api.serveCertificateCopies(dadosEmpresa->get()->cpfCnpj, {});
    // Left unanswered, it keeps the pick open for as long as the test needs. The prompt captures a
    // copy, so the copies have to share one state for the later give to reach the waiting
    // coroutine.
    AsyncResult<QString> escolha;
    CertificadoDigitalUtils::interaction().escolherArquivo = [escolha](QWidget*) -> QCoro::Task<QString> {
        co_return co_await escolha;
    };
    abrir();
    importar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return vigia.semCertificado; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSelecionarCertificado")));
    // The card on screen proves that the pick is under way; an Escape pressed earlier would meet a
    // dialog that may still be dismissed.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QWidget* card = ScreenTest::find(QStringLiteral("CardCarregandoCertificado"));
        return card && card->isVisible();
    }));

    // Becomes null if the dialog is destroyed, so a dialog that Escape did close fails the next
    // assertion instead of being read after its end.
    const QPointer<DialogRoute> rota = Navigator::instance().topDialog();
    ASSERT_TRUE(rota);
    ScreenTest::press(ScreenTest::find(QStringLiteral("SemCertificadoDfeDialog")), Qt::Key_Escape);
    ASSERT_TRUE(rota);
    EXPECT_FALSE(rota->isClosed()) << "Escape";
    // Called directly in place of the tap; false means that the dialog refused to close.
    EXPECT_FALSE(rota->dismiss()) << "a tap outside";

    // An empty path ends the pick as one given up: no certificate is loaded and the buttons come
    // back.
    escolha.give(QString());
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QWidget* botao = ScreenTest::find(QStringLiteral("BtnSelecionarCertificado"));
        return botao && botao->isEnabled();
    }));
    // The same key as before now closes the dialog, which shows that the loading, and not the key,
    // was what held it.
    ScreenTest::press(ScreenTest::find(QStringLiteral("SemCertificadoDfeDialog")), Qt::Key_Escape);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("SemCertificadoDfeDialog")), nullptr);
    // Leaving by Escape ends the import just as the cancel button does, with no query sent.
    EXPECT_EQ(consultasSefaz(), 0);
}

// SEFAZ has nothing after the NSU asked (137): its status line, and the NSUs behind
// "DETALHES"; the list was read again all the same, with its last filters.
TEST_F(ImportarSefazTest, AnAnswerWithNothingNewShowsItsStatusAndTheNsusBehindDetails) {
    abrir();
    ScreenTest::await(controller->load(std::nullopt, std::nullopt, std::nullopt, {EnumSituacaoNotaFiscalCompra::entradaPendente}));
    // Empty because the invoice is saved only afterwards, without the controller knowing. It can
    // therefore reach the list only when the import reads it again.
    ASSERT_TRUE(controller->notasFiscais().isEmpty());
    NFeProc proc;
    proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
    NotaFiscalCompraDto importada = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
    NotaFiscalCompraService::compactarXML(importada);
    notasRepositorio->save(importada, false);

    importar();
    EXPECT_TRUE(mostra(QStringLiteral("137 - Nenhum documento localizado")));
    ASSERT_EQ(controller->notasFiscais().size(), 1) << "the list is read again before the failure is shown";
    EXPECT_EQ(controller->notasFiscais().first()->situacao(), EnumSituacaoNotaFiscalCompra::entradaPendente);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("DETALHES")));
    // With no earlier query and no document, the NSU asked and both NSUs answered are 0. The three
    // lines are one label's text, so they are compared whole, line breaks included.
    EXPECT_TRUE(mostra(QStringLiteral("UltNSU consultado: 0\nMaxNSU: 0\nUltNSU: 0")));
    EXPECT_EQ(consultasSefaz(), 1);
}

}  // namespace nota_fiscal_compra_importar_sefaz_test
