#pragma once

#include <QLabel>
#include <QPointer>
#include <functional>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

// The catalogue's screens on a real database, reached by their routes as the settings menu
// opens them, in a main window.
class CatalogoScreenTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
        std::vector<Binding> binds() const override { return {Bind::instance(app_)}; }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/prod_grupo"), std::make_shared<ProdGrupoModule>()),
                    ModuleRoute::mount(QStringLiteral("/prod_unidade"), std::make_shared<ProdUnidadeModule>())};
        }

    private:
        std::shared_ptr<AppController> app_;
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    // The list page with this key once the row `chave` is on screen.
    template <typename Page>
    static Page* lista(const QString& pagina, const QString& chave) {
        Page* page = ScreenTest::shownWhen<Page>(pagina, [&chave](Page* shown) { return shown->indexOfKey(chave).isValid(); });
        EXPECT_NE(page, nullptr) << chave.toStdString();
        return page;
    }
    // Runs `naTela` on the page keyed `chave` that `abrir` pushes (a list row opens it on the
    // next turn of the event loop, a button at once) and returns once that page has closed.
    // A page `naTela` leaves open is closed as a failure, so a failed step cannot hold the run.
    static void naPagina(const QString& chave, const std::function<void()>& abrir,
                         std::function<void(QWidget*)> naTela) {
        auto fechou = std::make_shared<bool>(false);
        ScreenTest::whenShown(chave, [naTela, fechou](QWidget* pagina) {
            QPointer<QWidget> aberta(pagina);
            naTela(pagina);
            if (!ScreenTest::waitFor([aberta] { return !aberta || !aberta->isVisible(); })) {
                ADD_FAILURE() << aberta->objectName().toStdString() << " stayed open";
                while (Navigator::instance().topDialog()) Navigator::instance().popRoute();
                Navigator::instance().popRoute();
            }
            *fechou = true;
        });
        abrir();
        EXPECT_TRUE(ScreenTest::waitFor([fechou] { return *fechou; }, 30000)) << chave.toStdString();
    }
    // A visible label under `key` shows exactly this text.
    static bool mostra(const QString& key, const QString& texto) {
        QWidget* root = ScreenTest::find(key);
        if (!root) return false;
        for (const QLabel* label : root->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == texto) return true;
        return false;
    }
    // Answers the next error dialog with OK and gives its message.
    static void aoErro(QString& mensagem) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty()) mensagem += label->text() + QLatin1Char('|');
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }
    static void clicarSalvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
