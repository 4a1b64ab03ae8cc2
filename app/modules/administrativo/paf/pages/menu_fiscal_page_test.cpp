/*
 * Drives the fiscal menu through the real router, modules and local database, clicking buttons by
 * object name and waiting for what appears on screen. The fixture mounts PAFModule under a test
 * root and offers helpers to open the menu, press a button and look for a visible text. The tests
 * cover an empty shop, a registry refused for lack of a certificate, and the delivery of a zip to
 * a folder. In the last one the process-wide sharing environment is replaced and has to be put
 * back before the test ends.
 */
#include "app/modules/administrativo/paf/pages/menu_fiscal_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/paf/paf_module.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/administrativo/paf/testdata/loja_paf_nfce_database.h"
#include "app/modules/administrativo/paf/widgets/entregar_arquivos_paf_nfce.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/shared/utils/export_target.h"
#include "app/testdata/routed_root_module.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace menu_fiscal_page_test {

// The fiscal menu where the root mounts it, with the receipt services the root holds.
class MenuFiscalPageTest : public RoutedScreenTest<LojaPAFNFCeDatabaseTest> {
protected:
    // Root module of the tests: the common routed root plus the company and configuration
    // services.
    class Raiz : public RoutedRootModule {
    public:
        using RoutedRootModule::RoutedRootModule;
        std::vector<Binding> binds() const override {
            // Starts from the base's bindings and appends, so nothing the common root provides is
            // lost.
            std::vector<Binding> b = RoutedRootModule::binds();
            b.push_back(Bind::lazySingleton<DadosEmpresaRepositoryLocal>(As<IDadosEmpresaRepositoryLocal>{}));
            b.push_back(Bind::lazySingleton<DadosEmpresaService>(
                [](Injector& i) { return std::make_shared<DadosEmpresaService>(i.get<IDadosEmpresaRepositoryLocal>()); }));
            // The company repository comes from the injector, so this service and
            // DadosEmpresaService both get it through the same binding; the other two repositories
            // are made here for this service alone.
            b.push_back(Bind::lazySingleton<AppConfigService>(As<IAppConfigService>{}, [](Injector& i) {
                return std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(),
                                                          i.get<IDadosEmpresaRepositoryLocal>(),
                                                          std::make_shared<AppConfigDefaultUfRepositoryLocal>());
            }));
            return b;
        }
        std::vector<std::shared_ptr<Module>> imports() const override { return {std::make_shared<ComprovanteExportModule>()}; }
    };
    std::shared_ptr<Module> rootModule() override {
        // The mount path is joined to the module's own route: "/paf" plus "/" gives the "/paf/"
        // that abrirMenu() pushes.
        return std::make_shared<Raiz>(app, std::vector{ModuleRoute::mount(QStringLiteral("/paf"), std::make_shared<PAFModule>())});
    }

    // A failed ASSERT leaves this helper and not the test that called it, which goes on to its
    // next step; the same holds for tocar().
    static void abrirMenu() {
        Modular::instance().pushNamed(QStringLiteral("/paf/"));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("MenuFiscalPage")), nullptr);
    }
    static void tocar(const QString& nome) {
        // Waits for the widget before casting, so a button of a dialog that is still opening can
        // be pressed. A widget of that name that is no button gives null and fails with the name
        // in the message.
        auto* botao = qobject_cast<QAbstractButton*>(ScreenTest::shownWhen(nome));
        ASSERT_NE(botao, nullptr) << nome.toStdString();
        botao->click();
    }

    // A visible text of an open window holds `texto`.
    static bool mostra(const QString& texto) {
        // Searches again until the text turns up or the wait gives up. All top-level windows are
        // searched because dialogs have windows of their own, and hidden labels are skipped since
        // a text not yet on display proves nothing. A part of the label's text is enough to match.
        return ScreenTest::waitFor([texto] {
            for (QWidget* janela : QApplication::topLevelWidgets())
                for (QLabel* l : janela->findChildren<QLabel*>())
                    if (l->isVisible() && l->text().contains(texto)) return true;
            return false;
        });
    }

    // GoogleTest makes a new fixture object for every test, so no application state passes from
    // one to the next. The fixture's shared pointer also keeps the controller alive for the
    // bindings, which hold it weakly.
    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};

TEST_F(MenuFiscalPageTest, TheMenuListsItsFiveEntriesAndAnEmptyShopHasNoOpenTable) {
    abrirMenu();
    // The entries are looked up by object name, which the page sets to the visible label.
    for (const char* entrada : {"Identificação do PAF-NFC-e", "Registros do PAF-NFC-e", "Saídas identificadas pelo CPF/CNPJ",
                                "Mesas abertas", "Transferências entre mesas"})
        EXPECT_NE(ScreenTest::find(QString::fromUtf8(entrada)), nullptr) << entrada;
    ScreenTest::saveScreenshot(QStringLiteral("menu_fiscal"));

    tocar(QStringLiteral("Mesas abertas"));
    // The reading runs on a worker, whose end only the event loop takes in: until then the
    // dialog shows its progress indicator.
    bool emProgresso = false;
    // No wait may come between the click and this loop: a wait runs the event loop, which could
    // finish the load and take the indicator away.
    for (QWidget* janela : QApplication::topLevelWidgets())
        emProgresso = emProgresso || !janela->findChildren<CircularProgressIndicator*>().isEmpty();
    EXPECT_TRUE(emProgresso) << "the load under way shows a progress indicator";
    // Waiting for the empty message also makes sure that the load has ended before the print
    // button is examined.
    ASSERT_TRUE(mostra(QStringLiteral("Nenhuma mesa aberta.")));
    auto* imprimir = qobject_cast<QAbstractButton*>(ScreenTest::find(QStringLiteral("IMPRIMIR")));
    ASSERT_NE(imprimir, nullptr);
    EXPECT_FALSE(imprimir->isEnabled()) << "nothing to print";
    ScreenTest::saveScreenshot(QStringLiteral("menu_fiscal_mesas_abertas_vazio"));
}

TEST_F(MenuFiscalPageTest, WithoutACertificateTheRegistryIsRefusedAndNoFileIsWritten) {
    abrirMenu();
    tocar(QStringLiteral("Registros do PAF-NFC-e"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("RegistroPAFNFCeDialog")), nullptr);
    // The controller starts without a certificate and this test sets none, so the function that
    // PAFModule gives the service returns an empty optional.
    auto* parcial = qobject_cast<QAbstractButton*>(ScreenTest::find(QStringLiteral("Estoque parcial")));
    ASSERT_NE(parcial, nullptr);
    // Checked before the click, as the counterpart of the label that must appear after it.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Produtos selecionados")), nullptr) << "the total stock hides the products";
    parcial->click();
    auto* produtos = ScreenTest::shownWhen<QLabel>(QStringLiteral("Produtos selecionados"));
    ASSERT_NE(produtos, nullptr);
    EXPECT_EQ(produtos->text(), QStringLiteral("0 selecionados"));
    ScreenTest::saveScreenshot(QStringLiteral("menu_fiscal_registros"));

    // Pressed with partial stock and no product chosen; the message awaited is still the one about
    // the certificate.
    tocar(QStringLiteral("GERAR ARQUIVO"));
    ASSERT_TRUE(mostra(QStringLiteral("Certificado digital não encontrado.")));
    // Looks for files of any name directly in the temporary directory, so a half-written registry
    // would be noticed too; subfolders are not counted.
    EXPECT_TRUE(QDir(getCustomTemporaryDirectory()).entryList(QDir::Files).isEmpty());
    EXPECT_NE(ScreenTest::find(QStringLiteral("RegistroPAFNFCeDialog")), nullptr) << "the dialog stays open";
}

// Saved to a folder, the zip closes the dialog and the page tells so with "ABRIR" beside, on the
// page's own window also when the page was opened over a dialog (as from the counter's menu).
TEST_F(MenuFiscalPageTest, AZipSavedToAFolderClosesTheDialogAndTheNoticeStaysOnThePage) {
    // Opened before the menu so that the page is pushed over an open dialog. With the main window
    // alone, a notice placed on the wrong window could pass unnoticed.
    auto* menuDoCaixa = new DialogRoute(window.get());
    menuDoCaixa->setObjectName(QStringLiteral("MenuDoCaixa"));
    menuDoCaixa->setCard(new QLabel(QStringLiteral("Menu")));
    DialogRoute::launch(menuDoCaixa);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("MenuDoCaixa")), nullptr);
    abrirMenu();
    QWidget* pagina = ScreenTest::find(QStringLiteral("MenuFiscalPage"));
    ASSERT_NE(pagina, nullptr);
    tocar(QStringLiteral("Registros do PAF-NFC-e"));
    QWidget* conteudo = ScreenTest::shownWhen(QStringLiteral("RegistroPAFNFCeDialog"));
    ASSERT_NE(conteudo, nullptr);
    // A QPointer because the dialog may be deleted when it closes; the wait below reads it after
    // that moment.
    const QPointer<DialogRoute> dialogo = qobject_cast<DialogRoute*>(conteudo->window());
    ASSERT_NE(dialogo, nullptr);
    TempFolder pasta;
    // A ready-made file takes the place of the generated registry, so the delivery is tested
    // without a certificate or any data.
    const QString arquivo = pasta.write(QStringLiteral("Registro PAF-NFC-e 06032025.txt"), "U1");
    const QString destino = pasta.file(QStringLiteral("salvo.zip"));
    // A reference to the environment shared by the whole process: the assignments below take
    // effect everywhere until the copy in `antes` is written back.
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    const ShareEnvironment antes = ambiente;
    ambiente.hasScreen = [] { return true; };
    // Answers the question about the sharing mode at once, so no dialog waits for a user; the save
    // path below is answered the same way.
    ambiente.askMode = []() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return EnumSharingMode::SO; };
    // The coroutine reads `destino` from the closure, so the closure stored in `ambiente` has to
    // live until the coroutine is done.
    ambiente.askSavePath = [destino](const QString&, const QString&) -> QCoro::Task<QString> { co_return destino; };
    const std::function<QStringList()> gerar = [arquivo] { return QStringList{arquivo}; };
    // Called directly and not through "GERAR ARQUIVO". Its second argument is a function that
    // returns the generator, not the generator itself.
    entregarArquivosPAFNFCe(dialogo, [gerar] { return gerar; }, QStringLiteral("Registros PAF-NFC-e"),
                            QStringLiteral("Registros do PAF-NFC-e"));
    // Either outcome counts as closed: the dialog deleted, which makes the pointer null, or merely
    // hidden.
    const bool fechado = ScreenTest::waitFor([dialogo] { return !dialogo || !dialogo->isVisible(); });
    const bool avisado = mostra(QStringLiteral("Arquivo salvo com sucesso."));
    // Put back before the first check that can leave the test, so that a failure does not hand the
    // replaced answers to the tests that follow. The results of the waits are kept in variables
    // for that reason.
    ambiente = antes;
    EXPECT_TRUE(fechado);
    // Checks that the zip is there, not what it contains.
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_TRUE(avisado);
    auto* aviso = qobject_cast<QWidget*>(ScreenTest::find(QStringLiteral("SnackBarOpenFile")));
    ASSERT_NE(aviso, nullptr);
    // Compares windows and not parents, as the notice may sit anywhere inside the page's window.
    EXPECT_EQ(aviso->window(), pagina->window()) << "beneath the page, out of sight";
    ScreenTest::saveScreenshot(QStringLiteral("menu_fiscal_arquivo_salvo"));
}

}  // namespace menu_fiscal_page_test
