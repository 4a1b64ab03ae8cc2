/*
 * Drives the financial settings page through its route, with a double standing in for the
 * centralised base, and checks the stored row, the base's record and the waiting dialog's message.
 * The fixture's root module ties the settings' service to a sync service over the same local
 * repository. A test first sets whether the base is active and prepares the row, then opens the
 * page, since the fields show the record as it was loaded. Typing and saving happen in the
 * callback given to `naPagina`; the row is compared after that call returns.
 */
#include "app/modules/administrativo/financeiro_config/pages/financeiro_config_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/financeiro_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"

namespace financeiro_config_page_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The settings' routes as the shell's root reaches them, with the financial settings' service
// writing through its sync service.
class CrediarioRoot : public Module {
public:
    explicit CrediarioRoot(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
    std::vector<Binding> binds() const override {
        return {Bind::instance(app_), Bind::lazySingleton<FinanceiroConfigService>([](Injector&) {
                    // One repository object goes to both the service and its sync service, so the
                    // two reach the row through the same instance.
                    auto repositorio = std::make_shared<FinanceiroConfigRepositoryLocal>();
                    return std::make_shared<FinanceiroConfigService>(repositorio,
                                                                     std::make_shared<FinanceiroConfigSincService>(repositorio));
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        // The mount prefix and the module's own route together make the path that `abrir` pushes,
        // "/configuracoes/financeiro_config".
        return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>())};
    }

private:
    std::shared_ptr<AppController> app_;
};

// Reads the waiting dialog's message as it shows, before the work under it can end.
class MensagemDeEspera : public QObject {
public:
    // The filter sits on the application because the save creates the dialog itself and a test has
    // no pointer to it beforehand.
    MensagemDeEspera() { qApp->installEventFilter(this); }
    ~MensagemDeEspera() override { qApp->removeEventFilter(this); }
    // One entry for each time the dialog is shown, in order, so comparing with a one-item list
    // also proves that it appeared just once.
    QStringList vistas;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto->objectName() == QStringLiteral("LoadingDialog"))
            if (auto* mensagem = objeto->findChild<QLabel*>(QStringLiteral("LoadingMessage"))) vistas << mensagem->text();
        // False lets the event go on to the dialog; true would swallow its Show event.
        return false;
    }
};

// "Crediário" under "/configuracoes", on a device whose centralised base the test switches on
// or off, against the base's double serving the settings' end point.
class FinanceiroConfigPageTest : public RoutedScreenTest<SincronizacaoNuvemTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<CrediarioRoot>(app); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // The first name is the one the tests use later with `put`, `scriptOnce` and `records`, so
        // they have to stay the same.
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("financeiroconfigs"), QStringLiteral("financeiro_config"));
        });
    }
    // Changes the row and then refills the store from the repository, because the update alone
    // leaves the state in memory as it was. The final ASSERT leaves only this helper when it
    // fails, and the calling test still runs on.
    void baseAtiva(bool ativa) {
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = ?"), {ativa ? 1 : 0});
        store.fromDto(*baseRepository->get());
        ASSERT_EQ(BaseCentralizadaState::ativada(), ativa);
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/financeiro_config")); }
    // The page counts as open once its "Juros" field can be found. The result is null otherwise,
    // so the tests assert on it before touching a field.
    static QWidget* aberta() {
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("FinanceiroConfigPage"),
                                              [](QWidget*) { return ScreenTest::find(QStringLiteral("Juros")) != nullptr; });
    }
    static QComboBox* tipo() { return ScreenTest::find<QComboBox>(QStringLiteral("Tipo de juros")); }
    // The name "Dias de carência" belongs to an inner widget; the form field with the buttons and
    // the value is its parent.
    static NumericUpDownFormFieldWidget* carencia() {
        return qobject_cast<NumericUpDownFormFieldWidget*>(ScreenTest::find(QStringLiteral("Dias de carência"))->parentWidget());
    }
    // The stored row: kind, interest, fine and grace days.
    QString linha() {
        // The row becomes one text so that a single comparison covers all four columns. Whole
        // percentages lose their decimals: 3.0 reads "3" and 2.5 stays "2.5".
        const auto r = db()->rawQuery(QStringLiteral("SELECT tipo_juros, juros_percentual, multa_percentual, carencia FROM financeiro_config"));
        EXPECT_EQ(r.size(), 1);
        const auto& l = r.first();
        return QStringLiteral("%1 %2 %3 %4")
            .arg(l.value(QStringLiteral("tipo_juros")).toInt())
            .arg(l.value(QStringLiteral("juros_percentual")).toDouble())
            .arg(l.value(QStringLiteral("multa_percentual")).toDouble())
            .arg(l.value(QStringLiteral("carencia")).toInt());
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};

TEST_F(FinanceiroConfigPageTest, TheFieldsReachTheRowOnSaveWithTheLocalMessageWhileTheBaseIsInactive) {
    baseAtiva(false);
    // 7 is outside the kinds 0 and 1 that the repository accepts, so the record loads without a
    // kind. The other columns keep their default of 0.
    db()->execute("UPDATE financeiro_config SET tipo_juros = 7");
    // Created before the page opens, so a waiting dialog shown by the load would also be listed
    // and fail the comparison at the end.
    MensagemDeEspera espera;
    naPagina(QStringLiteral("FinanceiroConfigPage"), abrir, [this](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Juros")) == QStringLiteral("0,00"); }));
        ASSERT_NE(tipo(), nullptr);
        EXPECT_EQ(tipo()->currentText(), QStringLiteral("Simples")) << "an unknown stored kind shows simple interest";
        EXPECT_EQ(texto(QStringLiteral("Multa")), QStringLiteral("0,00"));
        EXPECT_EQ(texto(QStringLiteral("Dias de carência")), QStringLiteral("0"));
        // These sizes only produce screenshots; the window returns to landscape before the clicks
        // that follow.
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("financeiro_config_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        }
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
        // As the operator picks it from the open list.
        tipo()->setCurrentIndex(1);
        // Qt sends `activated` only for a choice made by the user, not for `setCurrentIndex`, so
        // the test emits it by hand.
        emit tipo()->activated(1);
        digitar(QStringLiteral("Juros"), QString());
        digitar(QStringLiteral("Multa"), QStringLiteral("2,50"));
        EXPECT_EQ(texto(QStringLiteral("Multa")), QStringLiteral("2,50"));
        // The value is already 0 here. Were it to drop to -1, the three increases below would end
        // at 2 instead of 3.
        ScreenTest::click(carencia()->decreaseButton());
        EXPECT_EQ(carencia()->value(), 0) << "the grace days never go below 0";
        for (int i = 0; i < 3; ++i) ScreenTest::click(carencia()->increaseButton());
        clicarSalvar();
    });
    // Kind 1 from the list, the emptied interest as 0, "2,50" as 2.5 and three clicks as 3.
    EXPECT_EQ(linha(), QStringLiteral("1 0 2.5 3"));
    EXPECT_EQ(espera.vistas, QStringList{QStringLiteral("Salvando...")});
    EXPECT_TRUE(chamadas().isEmpty()) << chamadas().join(u',').toStdString();
}

TEST_F(FinanceiroConfigPageTest, WithTheBaseActiveTheSaveGoesThroughTheCloudAndARefusalLeavesTheRow) {
    baseAtiva(true);
    // The four values all differ, so two swapped columns would show up in the comparisons.
    db()->execute("UPDATE financeiro_config SET tipo_juros = 0, juros_percentual = 1, multa_percentual = 2, carencia = 5");
    const QString antes = linha();
    // The base holds the row as the device's first load sent it.
    const QString id = db()->rawQuery(QStringLiteral("SELECT id_financeiro_config FROM financeiro_config")).first().value(QStringLiteral("id_financeiro_config")).toString();
    // The record carries the local row's id, so both sides hold the same record.
    base.withStore([&id](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("financeiroconfigs"), Json{{"id", id.toStdString()}, {"dataHoraCriado", "2026-01-05T09:00:00.000"},
                                                        {"idDispositivo", kEste.toStdString()}, {"tipoJuros", 0},
                                                        {"jurosPercentual", 1.0}, {"multaPercentual", 2.0}, {"carencia", 5}});
    });
    MensagemDeEspera espera;
    // This answer serves one PUT only: the first save uses it up, and the second save further down
    // meets the double's normal behaviour.
    base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("financeiroconfigs"),
                {LoopbackResponse::of(500, R"({"errors":{"messages":["Falha no servidor."]}})")});
    QString erro;
    naPagina(QStringLiteral("FinanceiroConfigPage"), abrir, [&erro](QWidget* pagina) {
        ASSERT_NE(aberta(), nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Juros")) == QStringLiteral("1,00"); }));
        EXPECT_EQ(texto(QStringLiteral("Dias de carência")), QStringLiteral("5"));
        digitar(QStringLiteral("Juros"), QStringLiteral("3,00"));
        // Set before the click so that an error raised by the save is caught from the start.
        aoErro(erro);
        clicarSalvar();
        ASSERT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }));
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("FinanceiroConfigPage"))->isVisible()) << "the page stays open";
        EXPECT_EQ(texto(QStringLiteral("Juros")), QStringLiteral("3,00")) << "with the values typed";
        // Nothing was stored, so the form's changed mark is cleared by hand before the page is
        // popped.
        static_cast<FinanceiroConfigPage*>(pagina)->scaffold()->controller().setFormChanged(false);
        Navigator::instance().popRoute();
    });
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(linha(), antes) << "the cloud refused: the row stays as it was";
    EXPECT_EQ(espera.vistas, QStringList{QStringLiteral("Salvando na nuvem...")});

    // Opened again, the page must show the stored 1,00 and not the refused 3,00.
    naPagina(QStringLiteral("FinanceiroConfigPage"), abrir, [](QWidget*) {
        ASSERT_NE(aberta(), nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Juros")) == QStringLiteral("1,00"); }));
        digitar(QStringLiteral("Juros"), QStringLiteral("3,00"));
        clicarSalvar();
    });
    EXPECT_EQ(linha(), QStringLiteral("0 3 2 5"));
    std::vector<Json> naNuvem;
    base.withStore([&](FakeCentralizedBaseStore& s) { naNuvem = s.records(QStringLiteral("financeiroconfigs")); });
    // Still one record: the save updated the one put there earlier and did not add a second.
    ASSERT_EQ(naNuvem.size(), 1u);
    EXPECT_EQ(naNuvem.front().at("jurosPercentual"), 3.0);
}

}  // namespace financeiro_config_page_test
