/*
 * Drives the settings page inside a real main window over a database fixture. Each test hands
 * `abrir` a callback that clicks through the page once it is shown; `abrir` pushes the page, waits
 * for its route to end and returns the route's answer. The test then compares that answer with the
 * app_config row read back from the database. Whatever closes the page has to happen inside the
 * callback, because the test body is blocked until then.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_controller.h"
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_page.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

namespace customizacao_pdv_page_test {

// The page pushed over a main window, on this device's settings record in a real file.
class CustomizacaoPdvPageTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        // There is no WHERE, so every row of app_config gets the same serial.
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador'");
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        // The navigator is one shared instance, so it has to point at this test's window before
        // `abrir` pushes onto it.
        Navigator::instance().setMainWindow(janela.get());
        auto* inicio = new QWidget;
        inicio->setObjectName(QStringLiteral("Inicio"));
        // A plain base page lies under the pushed one, so closing the settings page has somewhere
        // to return to.
        janela->replaceAll(inicio, QStringLiteral("/"));
        ScreenTest::showAt(janela.get(), ScreenTest::kLandscape);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: dialogs close while their window still exists, and the window
        // goes before the database its pages were built on.
        closeOpenDialogs();
        janela.reset();
        ProdutoDatabaseTest::TearDown();
    }

    // The callback is registered before the push, since the await that follows does not return
    // until the route has ended.
    std::optional<QVariant> abrir(std::function<void(QWidget*)> naTela) {
        auto controller = std::make_shared<CustomizacaoPdvController>(service, QStringLiteral("SP"));
        ScreenTest::whenShown(QStringLiteral("CustomizacaoPDVPage"), std::move(naTela));
        return ScreenTest::await(
            Navigator::instance().push(new CustomizacaoPDVPage(controller, nullptr), QStringLiteral("/pdv/customizacao_pdv")),
            20000);
    }

    // Queries again at each call, so it shows what is stored at that moment; it needs at least one
    // row.
    SqlRow linha() { return db()->rawQuery("SELECT * FROM app_config").first(); }

    std::shared_ptr<AppConfigService> service = std::make_shared<AppConfigService>(
        std::make_shared<AppConfigRepositoryLocal>(), std::make_shared<DadosEmpresaRepositoryLocal>(),
        std::make_shared<AppConfigDefaultUfRepositoryLocal>());
    std::unique_ptr<MainWindow> janela;
};

TEST_F(CustomizacaoPdvPageTest, TheDefaultMethodStaysAndTheCheckMarkSavesAndHandsTheRecordBack) {
    const std::optional<QVariant> salvo = abrir([](QWidget* pagina) {
        // Without fiscal settings the CPF group stays hidden.
        EXPECT_FALSE(pagina->findChild<QWidget*>(QStringLiteral("GrupoFiscal"))->isVisible());
        auto* dinheiro = ScreenTest::find<QCheckBox>(QStringLiteral("CheckForma Dinheiro"));
        ASSERT_NE(dinheiro, nullptr);
        ASSERT_TRUE(dinheiro->isChecked());
        // Registered ahead of the click on the check box, so the handler is already waiting when
        // that click raises the error.
        ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [](QWidget* erro) {
            QStringList textos;
            for (QLabel* l : erro->findChildren<QLabel*>()) textos << l->text();
            EXPECT_TRUE(textos.join('\n').contains("A forma de pagamento padrão não pode ser desabilitada."))
                << textos.join('\n').toStdString();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        ScreenTest::click(dinheiro);
        // The error closes through the event loop, so its disappearance is polled for before the
        // check box is read again.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ErrorDialog")); }));
        EXPECT_TRUE(dinheiro->isChecked()) << "the pre-selected method cannot be disabled";
        // Pix starts enabled, so this click switches it off; the last expectation looks for its
        // number being gone from the stored list.
        ScreenTest::click(ScreenTest::find(QStringLiteral("CheckForma Pix")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("RadioPaginaResumo")));
        ScreenTest::saveScreenshot(QStringLiteral("customizacao_pdv"));
        ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    });
    // Stops here when the page closed without an answer, since the next line dereferences it.
    ASSERT_TRUE(salvo.has_value());
    EXPECT_EQ(salvo->value<AppConfigDto>().paginaPrincipalPdv, PaginasPdvEnum::resumo);
    EXPECT_EQ(linha().value("pagina_principal_pdv").toInt(), 1);
    EXPECT_FALSE(linha().value("formas_pagamento_pdv_habilitadas").toString().contains(
        QString::number(EnumFormaPagamentoExtension::value(EnumFormaPagamento::pix))));
}

TEST_F(CustomizacaoPdvPageTest, LeavingWithAChangeAsksAndDiscardingStoresNothing) {
    const QString antes = linha().value("pagina_principal_pdv").toString();
    bool perguntou = false;
    // `perguntou` is captured by reference, which works because `abrir` waits for the page while
    // this local is still alive.
    const std::optional<QVariant> resposta = abrir([&perguntou](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("RadioPaginaResumo")));
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&perguntou](QWidget*) {
            perguntou = true;
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
    });
    EXPECT_TRUE(perguntou);
    // Leaving without saving may give no answer at all or an invalid QVariant; both count as
    // nothing handed back.
    EXPECT_FALSE(resposta.has_value() && resposta->isValid());
    EXPECT_EQ(linha().value("pagina_principal_pdv").toString(), antes);
}

}  // namespace customizacao_pdv_page_test
