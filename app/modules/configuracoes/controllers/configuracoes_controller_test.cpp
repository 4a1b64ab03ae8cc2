/*
 * Checks the menu that the settings controller builds, using the fixture's database and a version
 * service replaced by lambdas. A test prepares the company, the tables and the announced version,
 * then calls abrir(), which creates the controller and waits for its first loads. The menu is then
 * reduced to plain titles by the helpers and compared as text. Because the company and the tables
 * are read at creation, a later change shows up only in a new controller, so tests that change
 * them call abrir() again.
 */
#include "app/modules/configuracoes/controllers/configuracoes_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include "app/modules/configuracoes/services/configuracoes_service.h"
#include "app/modules/configuracoes/testdata/configuracoes_fixture.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/screen_testing.h"

namespace configuracoes_controller_test {

// The groups as the page draws them: for each group with a visible entry, the titles of its
// visible entries.
QList<QStringList> desenhados(const QList<MenuGrupo>& grupos) {
    QList<QStringList> titulos;
    for (const MenuGrupo& grupo : grupos) {
        // A search that matches nothing leaves one empty group in the display list. Skipping empty
        // groups turns that into an empty result, which prints as "".
        if (!grupo.visible || grupo.isEmpty()) continue;
        QStringList visiveis;
        for (const MenuItem& item : grupo.items) {
            if (item.visible) visiveis << item.title;
        }
        titulos << visiveis;
    }
    return titulos;
}

// Readable in a failure message.
std::string texto(const QList<QStringList>& grupos) {
    // One line per group, so {{"A", "B"}, {"C"}} becomes "A | B", a line break and "C". Comparing
    // this text makes a failure print both menus.
    QStringList linhas;
    for (const QStringList& grupo : grupos) linhas << grupo.join(QStringLiteral(" | "));
    return linhas.join(QStringLiteral("\n")).toStdString();
}
std::string texto(const QStringList& titulos) { return titulos.join(QStringLiteral(" | ")).toStdString(); }

QStringList comSelo(const QList<MenuGrupo>& grupos) {
    QStringList titulos;
    for (const MenuGrupo& grupo : grupos) {
        for (const MenuItem& item : grupo.items) {
            // The trailing widget is what the tests take as the "enabled" badge. An invisible
            // entry is left out even if it carries one, and the titles come out in menu order
            // across the groups.
            if (item.visible && item.trailing) titulos << item.title;
        }
    }
    return titulos;
}

// Holds what a controller refers to. The controller takes the application controller and the
// update plugin by reference, so both have to stay alive while it does.
class ConfiguracoesControllerTest : public ConfiguracoesDatabaseTest {
protected:
    void SetUp() override {
        ConfiguracoesDatabaseTest::SetUp();
        app = novoAppController();
        // Equal to the running version returned in abrir(), so no update is offered unless a test
        // sets a newer one before calling abrir().
        publicada = QStringLiteral("1.5.0");
    }
    void TearDown() override {
        // The controller goes first because it refers to the objects released later. Its update
        // check may still be running, so the pool is drained before the application controller and
        // the database fixture are taken down.
        controller.reset();
        workerPool()->waitForDone();
        app.reset();
        ConfiguracoesDatabaseTest::TearDown();
    }

    // A controller created as the settings page creates it, once its three loads are over.
    ConfiguracoesController& abrir(ConfiguracoesController::Fenmar fenmar = {}) {
        AutoUpdateEnvironment environment;
        // The lambdas read the fixture's members when the check calls them, not here. A test
        // therefore sets `publicada` and `versaoIlegivel` before abrir() and leaves them alone
        // while the check runs.
        environment.fetchVersionInfo = [this] {
            // A null string, as opposed to a version text, stands for a service that cannot be
            // reached.
            if (publicada.isNull()) throw AppException(QStringLiteral("Conexão com a internet indisponível."));
            return nlohmann::ordered_json{{"windows", publicada.toStdString()},
                                          {"minimum_version", "1.0.0"},
                                          {"windows_path_download", "https://127.0.0.1/setup.exe"},
                                          {"windows_app_name", "setup.exe"}};
        };
        environment.appVersion = [this] {
            if (versaoIlegivel) throw AppException(QStringLiteral("Versão do aplicativo não encontrada."));
            return QStringLiteral("1.5.0");
        };
        environment.readVersaoMinima = [] { return std::optional<QString>(QString()); };
        environment.saveVersaoMinima = [](const QString&) {};
        // A check of an earlier controller may still be running on its worker.
        workerPool()->waitForDone();
        // The assignment destroys the previous plugin, which a running check would still be using;
        // that is why the pool is drained first.
        updater = std::make_unique<AutoUpdatePluginLinux>(environment);
        controller = std::make_unique<ConfiguracoesController>(
            std::make_shared<ConfiguracoesService>(std::make_shared<ConfiguracoesRepositoryLocal>()), *app, *updater, std::move(fenmar));
        EXPECT_TRUE(ScreenTest::waitFor([&] { return controller->configuracoesResumoDto().has_value(); }));
        // The update check's answer comes back as a queued call once its worker is done.
        workerPool()->waitForDone();
        QCoreApplication::processEvents();
        return *controller;
    }

    // Searches in the current controller and returns what would be drawn. The text stays set
    // afterwards, until the next setSearch() or a new controller.
    QList<QStringList> busca(const QString& texto) {
        controller->setSearch(texto);
        return desenhados(controller->menuGruposDisplay());
    }

    // Members are destroyed in reverse order, so declaring these two before the controller lets it
    // go first even without TearDown().
    std::shared_ptr<AppController> app;
    std::unique_ptr<AutoUpdatePluginLinux> updater;
    std::unique_ptr<ConfiguracoesController> controller;
    QString publicada;
    // Makes reading the running version throw, so the check itself fails instead of receiving an
    // answer.
    bool versaoIlegivel = false;
};

TEST_F(ConfiguracoesControllerTest, ALegalEntityWithNfeAndANewerVersionSeesEveryEntryInOrder) {
    app->setDadosEmpresa(empresa(QStringLiteral("12.345.678/0001-95")));
    comNfeConfigurada();
    publicada = QStringLiteral("1.6.0");
    abrir();
    ASSERT_TRUE(controller->updateAvailable());
    // Every condition holds here: a 14-digit company number, NF-e configured and 1.6.0 newer than
    // 1.5.0. The list is therefore the whole menu, 39 entries in ten groups.
    const QList<QStringList> esperado = {
        {"Dados da empresa", "Sincronização"},
        {"Usuários", "Restrições de acesso", "Registro de autorizações"},
        {"Nota fiscal", "Configuração fiscal padrão", "Inutilização de nota fiscal", "Notas fiscais pendentes",
         "Fenmar", "Verificação de NCM"},
        {"Pagamento Integrado", "Ordem de Pagamento", "Conta Digital", "Pix PDV", "Pix", "Crediário"},
        {"Catálogo Online", "Rovix", "Entregadores", "iFood", "Taxas de entrega"},
        {"Varozove Rodez", "Vavaved Avavadived", "Menu Digital", "Mesas e comandas", "Autoatendimento"},
        {"Grupos e subgrupos", "Unidades", "Fornecedores", "Cidades"},
        {"Impressora", "Pontos de impressão", "Comprovantes"},
        {"Balança de checkout", "Balança etiquetadora"},
        {"Configurações do dispositivo", "Backup", "Atualização disponível"},
    };
    EXPECT_EQ(texto(desenhados(controller->menuGrupos())), texto(esperado));
    for (const MenuGrupo& grupo : controller->menuGrupos()) EXPECT_FALSE(grupo.title.has_value());

    // The keys automation reaches and a few subtitles, as drawn under the titles.
    QHash<QString, MenuItem> porTitulo;
    for (const MenuGrupo& grupo : controller->menuGrupos()) {
        for (const MenuItem& item : grupo.items) porTitulo.insert(item.title, item);
    }
    EXPECT_EQ(porTitulo["Sincronização"].key, QStringLiteral("btn sincronizacao"));
    EXPECT_EQ(porTitulo["Usuários"].key, QStringLiteral("btn operadores"));
    EXPECT_EQ(porTitulo["Restrições de acesso"].key, QStringLiteral("BtnRestricoesAcesso"));
    EXPECT_EQ(porTitulo["Nota fiscal"].subTitle->join("  •  "), QStringLiteral("NFC-e  •  NF-e  •  Certificado  •  Série e número"));
    EXPECT_EQ(*porTitulo["Crediário"].subTitle, QStringList({"Juros", "Multa", "Carência"}));
    EXPECT_FALSE(porTitulo["Backup"].subTitle.has_value());
    for (const MenuItem& item : porTitulo) {
        EXPECT_TRUE(item.icon) << item.title.toStdString();
        EXPECT_TRUE(item.onTap) << item.title.toStdString();
    }
}

// An installation without the tax-data service's address and secret cannot link: its "Fenmar"
// asks for a quote instead of opening the settings screen.
TEST_F(ConfiguracoesControllerTest, FenmarAsksForAQuoteWhereThisInstallationCannotLink) {
    bool vinculavel = false;
    int orcamentos = 0;
    // The callbacks capture by reference, so the test can switch the answer later without creating
    // another controller.
    abrir({[&] { return vinculavel; }, [&](QWidget*) { ++orcamentos; }});
    MenuItem fenmar;
    for (const MenuGrupo& grupo : controller->menuGrupos())
        for (const MenuItem& item : grupo.items)
            if (item.title == QStringLiteral("Fenmar")) fenmar = item;
    ASSERT_TRUE(fenmar.onTap);
    fenmar.onTap(nullptr);
    EXPECT_EQ(orcamentos, 1);

    // The same copied entry is tapped again. A different outcome shows that the condition is asked
    // at the tap and not stored when the menu is built.
    vinculavel = true;
    try {
        fenmar.onTap(nullptr);
    } catch (const std::exception&) {
        // No settings module is routed here: the screen's push is refused.
    }
    EXPECT_EQ(orcamentos, 1) << "the settings screen instead";
}

TEST_F(ConfiguracoesControllerTest, TheCompanyDecidesTheFiscalGroupAndTheNfeConfigurationItsEntries) {
    struct Case {
        const char* name;
        std::optional<QString> cpfCnpj;
        bool nfe;
        QStringList fiscal;  // empty: the group is not drawn
    };
    // Without company data the controller behaves as for a legal entity. An 11-digit number is a
    // person's, and then the whole fiscal group disappears, whatever the NF-e configuration says.
    const Case cases[] = {
        {"legal entity without NF-e", QStringLiteral("12345678000195"), false, {"Nota fiscal", "Fenmar"}},
        {"no company data", std::nullopt, false, {"Nota fiscal", "Fenmar"}},
        {"person, even with NF-e", QStringLiteral("123.456.789-09"), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables outlive a single case, so they are emptied to keep rows of one case out of
        // the next.
        esvaziarTabelas();
        app->setDadosEmpresa(c.cpfCnpj ? std::optional(empresa(*c.cpfCnpj)) : std::nullopt);
        if (c.nfe) comNfeConfigurada();
        abrir();
        const QList<QStringList> grupos = desenhados(controller->menuGrupos());
        EXPECT_EQ(controller->isPessoaJuridica(), !c.fiscal.isEmpty());
        EXPECT_EQ(grupos.size(), c.fiscal.isEmpty() ? 9 : 10);
        // Index 2 is the fiscal group only while that group is drawn. For a person the drawn list
        // has nine groups and another one moves into this place.
        if (!c.fiscal.isEmpty()) {
            EXPECT_EQ(texto(grupos[2]), texto(c.fiscal));
        }
        // The same version as the running one offers no update.
        EXPECT_FALSE(grupos.last().contains("Atualização disponível"));
        // The menu is there in full, the hidden entries too.
        EXPECT_EQ(controller->menuGrupos()[2].items.size(), 6);
    }
}

TEST_F(ConfiguracoesControllerTest, BadgesFollowTheSummaryAndTheTaxServiceIsAlwaysFoundAsEnabled) {
    app->setDadosEmpresa(empresa(QStringLiteral("12345678000195")));
    abrir();
    EXPECT_TRUE(comSelo(controller->menuGrupos()).isEmpty());
    EXPECT_EQ(texto(busca("habilitado")), "Fenmar");

    // The row has to exist already, since an UPDATE on an empty table would change nothing and the
    // badge expected below would not appear.
    db()->execute("UPDATE base_centralizada SET ativada = 1");
    inserir("config_pix", {{"caixa_habilitado", 1}});
    inserir("impressora_config", {{"impressora_habilitada", 1}});
    inserir("config_dorvak", {{"habilitado", 1}});
    comNfeConfigurada();
    // Nothing changes until the summary is read again (on return from an entry).
    EXPECT_TRUE(comSelo(controller->menuGrupos()).isEmpty());
    // A new controller stands in for the return from an entry: it reads the summary and the NF-e
    // test again.
    controller.reset();
    abrir();
    // Five badges for the five changes above, listed in menu order and not in the order of the
    // inserts.
    EXPECT_EQ(texto(comSelo(controller->menuGrupos())), "Sincronização | Nota fiscal | Fenmar | Pix | Impressora");
    EXPECT_EQ(texto(busca("ativado")), "Sincronização\nNota fiscal | Fenmar\nPix\nImpressora");
}

TEST_F(ConfiguracoesControllerTest, SearchKeepsTheEntriesMatchingEveryWord) {
    app->setDadosEmpresa(empresa(QStringLiteral("12345678000195")));
    abrir();
    // Kept for the last line of the test, where the menu with NF-e has to differ from it.
    const QList<QStringList> semNfe = desenhados(controller->menuGrupos());
    EXPECT_EQ(texto(busca("inutilização")), "");  // only hidden entries match
    EXPECT_TRUE(controller->menuGruposDisplay().size() == 1 && controller->menuGruposDisplay()[0].isEmpty());

    controller.reset();
    comNfeConfigurada();
    abrir();
    struct Case {
        QString texto;
        QList<QStringList> esperado;
    };
    // Case and accents are ignored, so "SINCRONIZACAO" finds "Sincronização". Words may match
    // outside the title: "juros" finds "Crediário" through its subtitle. The double space in "nota
    // fiscal" yields an empty word, which excludes nothing.
    const Case cases[] = {
        {"SINCRONIZACAO", {{"Sincronização"}}},
        {"juros", {{"Crediário"}}},
        {"fiscal cst", {{"Configuração fiscal padrão"}}},
        // "Notas fiscais pendentes" has "nota" but not "fiscal".
        {"nota fiscal", {{"Nota fiscal", "Inutilização de nota fiscal"}}},
        {"nota  fiscal", {{"Nota fiscal", "Inutilização de nota fiscal"}}},
        {"balanca", {{"Balança de checkout", "Balança etiquetadora"}}},
        {"pesagem", {{"Vavaved Avavadived"}, {"Balança de checkout"}}},
        {"xyzzy", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(texto(busca(c.texto)), texto(c.esperado));
    }
    controller->setSearch(QStringLiteral("nota  fiscal"));
    EXPECT_EQ(texto(controller->matches()), "nota |  | fiscal");
    // Three spaces split into four empty words. Each matches any entry, so all ten groups remain.
    EXPECT_EQ(busca("   ").size(), 10);
    controller->setSearch(std::nullopt);
    EXPECT_TRUE(controller->matches().isEmpty());
    EXPECT_EQ(desenhados(controller->menuGruposDisplay()).size(), 10);
    // Both menus have ten groups, so their number could not tell them apart; the text shows that
    // the NF-e entries were present in this controller.
    EXPECT_NE(texto(desenhados(controller->menuGruposDisplay())), texto(semNfe));
}

TEST_F(ConfiguracoesControllerTest, AFailedUpdateCheckIsLoggedAndOnlyHidesTheEntry) {
    // An unreachable version service reads as version 0.0.0: nothing to offer.
    publicada = QString();
    abrir();
    EXPECT_FALSE(controller->updateAvailable());
    controller.reset();

    // A newer version is announced this time, so only the failed check can be what keeps the entry
    // hidden.
    publicada = QStringLiteral("1.6.0");
    versaoIlegivel = true;
    abrir();
    // abrir() does not wait for the log, so the message is awaited before the menu is examined.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return logText().contains("Versão do aplicativo não encontrada."); }));
    EXPECT_FALSE(controller->updateAvailable());
    EXPECT_FALSE(desenhados(controller->menuGrupos()).last().contains("Atualização disponível"));
    EXPECT_TRUE(logText(QStringLiteral("message")).contains("Versão do aplicativo não encontrada."));
    EXPECT_EQ(ScreenTest::find("dialog error"), nullptr);
}

}  // namespace configuracoes_controller_test
