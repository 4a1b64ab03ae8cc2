/*
 * Runs the real page inside a routed window, over a test database, and works it as an operator
 * would: clicking, typing and waiting for captions. Each page test opens the route, acts inside
 * naPagina and pops the route at the end, and the cleaning tests then check the tables with SQL.
 * Since the page does its database work on another thread, results are waited for and not read
 * straight after a click. The last test needs no database and checks the storage warning card
 * alone.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"
#include "app/modules/administrativo/config_dispositivo/config_dispositivo_module.h"
#include "app/modules/administrativo/config_dispositivo/testdata/nota_com_xml.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/components/buttons/default_segmented_button.h"
#include "app/shared/components/widgets/testdata/legenda_da_espera.h"
#include "app/shared/extensions/async_result.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/shared/utils/export_target.h"
#include "app/testdata/app_database_test.h"

namespace config_dispositivo_page_test {

// Supplies just enough of the application for the route to open. The AppController is passed in
// ready made, so the company a test sets on it is the one the page sees.
class RootModule : public Module {
public:
    explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
    std::vector<Binding> binds() const override {
        // The invoice service takes its repository from the injector, so both come from the same
        // bindings. Its other collaborators stay null because the flows exercised here do not use
        // them.
        return {Bind::instance(app_), Bind::lazySingleton<NotaFiscalRepositoryLocal>(),
                Bind::lazySingleton<NotaFiscalService>([](Injector& i) {
                    return std::make_shared<NotaFiscalService>(i.get<NotaFiscalRepositoryLocal>(), nullptr, nullptr, nullptr,
                                                               nullptr, nullptr);
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        // The plain start page at "/" gives the navigator something to return to when a test pops
        // the settings page.
        return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/configuracao_dispositivo"), std::make_shared<ConfigDispositivoModule>())};
    }

private:
    std::shared_ptr<AppController> app_;
};

class ConfigDispositivoPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        app->setDadosEmpresa(empresa);
        // Three documents of 1 KB, older than the page's starting period of one month, so it opens
        // with "Liberar 3.0 KB".
        notasAntigas(1, 3);
    }
    // Documents authorised four months ago, numbered `de` to `ate`, each with 1 KB of XML.
    static void notasAntigas(int de, int ate) {
        const QDateTime antiga = QDateTime::currentDateTime().addMonths(-4);
        for (int i = de; i <= ate; ++i) salvarNotaComXml(i, antiga);
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracao_dispositivo")); }
    // Waits for the button to offer a size, which shows that loading has finished. The trailing
    // space matters, and "Carregando..." or "Sem xml para excluir" do not count, so this needs at
    // least one document to clear.
    static QWidget* carregada() {
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("ConfigDispositivoPage"), [](QWidget*) {
            auto* b = ScreenTest::find<QPushButton>(QStringLiteral("Liberar"));
            return b && b->text().startsWith(QStringLiteral("Liberar "));
        });
    }
    static QPushButton* liberar() { return ScreenTest::find<QPushButton>(QStringLiteral("Liberar")); }
    // The button may belong to a dialog that is still opening, so it is waited for before the
    // click.
    static void clicarBotao(const QString& legenda) {
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::findButton(legenda) != nullptr; })) << legenda.toStdString();
        ScreenTest::click(ScreenTest::findButton(legenda));
    }
    // Joins the visible texts of the dialog, each followed by a bar, so a test can check where a
    // text ends: "3 meses|" matches only if nothing follows it. Gives an empty string when the
    // dialog does not appear in time.
    static QString mensagemDoDialogo(const QString& chave) {
        QString texto;
        ScreenTest::waitFor([&] {
            QWidget* dialogo = ScreenTest::find(chave);
            if (!dialogo) return false;
            for (const QLabel* l : dialogo->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) texto += l->text() + QLatin1Char('|');
            return true;
        });
        return texto;
    }
    qint64 triggersAuditoria() {
        // The underscore is escaped because LIKE would otherwise let it stand for any character.
        return count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'auditoria\\_%' ESCAPE '\\'");
    }
    // Waits for the dialog's field and types into it. It returns nothing because ASSERT leaves the
    // function with a plain return.
    void digitarCnpj(const QString& texto) {
        QLineEdit* campo = nullptr;
        ASSERT_TRUE(ScreenTest::waitFor([&] { return (campo = ScreenTest::find<QLineEdit>(QStringLiteral("Documento"))) != nullptr; }));
        ScreenTest::type(campo, texto);
    }

    // Exists before SetUp starts, so rootModule() can hand it to the module and the company can be
    // set on it afterwards.
    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};

TEST_F(ConfigDispositivoPageTest, ClearingAsksForTheCnpjAndTheButtonFollowsThePeriod) {
    naPagina(QStringLiteral("ConfigDispositivoPage"), abrir, [&](QWidget*) {
        ASSERT_NE(carregada(), nullptr);
        EXPECT_EQ(liberar()->text(), "Liberar 3.0 KB");
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("config_dispositivo_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        }
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
        EXPECT_FALSE(ScreenTest::find<QPushButton>(QStringLiteral("Exportar para CSV"))->isEnabled()) << "audit off";

        auto* periodos = ScreenTest::find<DefaultSegmentedButton>(QStringLiteral("Período"));
        ASSERT_NE(periodos, nullptr);
        // The fourth segment stands for a period longer than four months, so none of the stored
        // documents is old enough and the button has nothing to offer.
        QTest::mouseClick(periodos, Qt::LeftButton, {}, periodos->segmentRect(3).center());
        ASSERT_TRUE(ScreenTest::waitFor([] { return liberar()->text() == "Sem xml para excluir"; }));
        EXPECT_FALSE(liberar()->isEnabled());
        // Back to three months, which four-month-old documents exceed, so the same 3.0 KB returns.
        QTest::mouseClick(periodos, Qt::LeftButton, {}, periodos->segmentRect(1).center());
        ASSERT_TRUE(ScreenTest::waitFor([] { return liberar()->text() == "Liberar 3.0 KB"; }));

        ScreenTest::click(liberar());
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Confirmar limpeza")) != nullptr; }));
        EXPECT_TRUE(mensagemDoDialogo(QStringLiteral("Confirmar limpeza")).contains("Você manterá apenas os XML dos últimos 3 meses|"));
        ScreenTest::saveScreenshot(QStringLiteral("config_dispositivo_limpar_xmls"));
        auto* confirmar = qobject_cast<QAbstractButton*>(ScreenTest::find(QStringLiteral("CONFIRMAR")));
        ASSERT_NE(confirmar, nullptr);
        EXPECT_FALSE(confirmar->isEnabled());
        // Thirteen digits, one short of a CNPJ, keep the confirmation disabled. The next call adds
        // the missing 5 to what is already typed and completes the fourteen.
        digitarCnpj(QStringLiteral("1234567800019"));
        EXPECT_FALSE(confirmar->isEnabled()) << "13 characters";
        digitarCnpj(QStringLiteral("5"));
        EXPECT_TRUE(confirmar->isEnabled());
        ScreenTest::click(confirmar);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
        EXPECT_TRUE(mensagemDoDialogo(QStringLiteral("ConfirmDialog")).contains("3 notas fiscais foram excluídas do dispositivo."));
        clicarBotao(QStringLiteral("OK"));
        // The page measures again once the dialog has closed, and this time finds nothing.
        ASSERT_TRUE(ScreenTest::waitFor([] { return liberar() && liberar()->text() == "Sem xml para excluir"; }));
        Navigator::instance().popRoute();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal WHERE xml_enviado_autorizacao IS NOT NULL"), 0);
}

TEST_F(ConfigDispositivoPageTest, TheAuditSwitchAsksFirstAndAFullStorageOffersToTryAgain) {
    naPagina(QStringLiteral("ConfigDispositivoPage"), abrir, [&](QWidget*) {
        ASSERT_NE(carregada(), nullptr);
        QCheckBox* chave = ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar"));
        // A tap on the switch's middle, where it answers only while as wide as its caption.
        ScreenTest::click(chave);
        clicarBotao(QStringLiteral("CANCELAR"));
        EXPECT_FALSE(chave->isChecked());
        // Cancelling must leave the database alone as well as the box, so the triggers are counted
        // too.
        EXPECT_EQ(triggersAuditoria(), 0);

        chave->click();
        EXPECT_TRUE(mensagemDoDialogo(QStringLiteral("WarningDialog")).contains("Habilitar auditoria"));
        clicarBotao(QStringLiteral("HABILITAR"));
        // The box turns on only after the switch was saved on the other thread, so its state also
        // tells that the triggers are in place.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return chave->isChecked(); }));
        EXPECT_GT(triggersAuditoria(), 0);
        EXPECT_TRUE(ScreenTest::find<QPushButton>(QStringLiteral("Exportar para CSV"))->isEnabled());

        // With the audit copying every cleared row, a file that may not grow is full.
        notasAntigas(4, 60);
        // Gives free pages back first. Left in the file, they could take the audit copies without
        // any growth, and the limit set next would not be reached.
        db()->rawQuery("PRAGMA incremental_vacuum");
        db()->execute(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count")));
        // The documents just added went straight to the database, so the button still shows the
        // old size. The cleaning works from the tables, not from that caption.
        ScreenTest::click(liberar());
        digitarCnpj(QStringLiteral("12.345.678/0001-95"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("CONFIRMAR")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("dialog error")) != nullptr; }));
        EXPECT_TRUE(mensagemDoDialogo(QStringLiteral("dialog error")).contains("O armazenamento do dispositivo está cheio."));
        ScreenTest::saveScreenshot(QStringLiteral("config_dispositivo_armazenamento_cheio"));
        // Lifts the limit so that the same cleaning has room when it is tried again.
        db()->execute("PRAGMA max_page_count = 1073741823");
        clicarBotao(QStringLiteral("Tentar novamente"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
        // The 3 documents from SetUp and the 57 numbered 4 to 60 make 60. Counting all of them on
        // the retry shows that the failed attempt cleared none.
        EXPECT_TRUE(mensagemDoDialogo(QStringLiteral("ConfirmDialog")).contains("60 notas fiscais foram excluídas do dispositivo."));
        clicarBotao(QStringLiteral("OK"));
        EXPECT_NE(ScreenTest::find(QStringLiteral("Confirmar limpeza")), nullptr) << "stays open after a retry";
        while (Navigator::instance().topDialog()) Navigator::instance().popRoute();
        Navigator::instance().popRoute();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal WHERE xml_enviado_autorizacao IS NOT NULL"), 0);
}

TEST_F(ConfigDispositivoPageTest, TheAuditExportShowsItsOverlayUntilTheReportIsDone) {
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    const ShareEnvironment antes = ambiente;
    // The environment is shared by the whole process, so it is restored however the test ends.
    const auto restaura = qScopeGuard([&] { ambiente = antes; });
    // The operator takes a while to choose where the file goes, then dismisses the choice.
    AsyncResult<bool> escolhido;
    ambiente.hasScreen = [] { return true; };
    // Holds the export at the question until the test answers. The lambda has its own copy of the
    // result, yet give() on the one outside wakes it, because copies share their state. The empty
    // answer then stands for a dismissed choice, so no file is written.
    ambiente.askMode = [escolhido]() -> QCoro::Task<std::optional<EnumSharingMode>> {
        co_await escolhido;
        co_return std::nullopt;
    };
    naPagina(QStringLiteral("ConfigDispositivoPage"), abrir, [&](QWidget* pagina) {
        ASSERT_NE(carregada(), nullptr);
        ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar"))->click();
        clicarBotao(QStringLiteral("HABILITAR"));
        auto* csv = ScreenTest::find<QPushButton>(QStringLiteral("Exportar para CSV"));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return csv->isEnabled(); }));
        // The caption is empty before the export, so the text seen later can only come from it.
        EXPECT_EQ(legendaDaEspera(pagina), "");

        ScreenTest::click(csv);
        EXPECT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina) == "Gerando relatório"; }))
            << legendaDaEspera(pagina).toStdString();
        ScreenTest::saveScreenshot(QStringLiteral("config_dispositivo_gerando_relatorio"));
        escolhido.give(true);
        // The overlay and the button both follow the report's waiting flag, so a dismissed choice
        // must clear the one and enable the other.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina).isEmpty() && csv->isEnabled(); }));
        Navigator::instance().popRoute();
    });
}

TEST(AvisoArmazenamentoStatusCardTest, ShowsFromNinetyFivePercentWithTwoDecimals) {
    // The limit itself counts: 95.00 shows the card and 94.99 does not.
    EXPECT_TRUE(AvisoArmazenamentoStatusCard::deveExibir(95.00));
    EXPECT_TRUE(AvisoArmazenamentoStatusCard::deveExibir(96.37));
    EXPECT_FALSE(AvisoArmazenamentoStatusCard::deveExibir(94.99));
    int fechado = 0;
    AvisoArmazenamentoStatusCard card([&] { ++fechado; });
    card.setPorcentagemArmazenamento(96.37);
    // The percentage is written with a decimal comma and two places, so 96.37 reads 96,37%.
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("Espaço utilizado"))->text(), "Espaço utilizado: 96,37%");
    // The button reports the closing through the callback given to the constructor, exactly once
    // per click.
    card.findChild<QToolButton*>(QStringLiteral("Fechar aviso de armazenamento"))->click();
    EXPECT_EQ(fechado, 1);
}

}  // namespace config_dispositivo_page_test
