#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "app/app_module.h"
#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/dados_empresa/dados_empresa_module.h"
#include "app/modules/administrativo/dispositivo_cliente/dispositivo_module.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog_controller.h"
#include "app/modules/administrativo/operadores/operador_module.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/log_autenticacao_module.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/permissoes_module.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

// The operators' and the company's screens on a real database, reached by their routes in a
// main window, over the root's shared bindings and the test's application controller, with the
// authorisation dialog installed as the application installs it.
class OperadoresScreenTest : public OperadoresDatabaseTest {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
        std::vector<Binding> binds() const override {
            std::vector<Binding> binds = AppModule::sharedBinds();
            binds.push_back(Bind::instance(app_));
            binds.push_back(Bind::lazySingleton<SolicitarPermissaoAdminDialogController>([](Injector& i) {
                return std::make_shared<SolicitarPermissaoAdminDialogController>(
                    i.get<IOperadorService>(), i.get<ILogAutenticacaoService>(), *i.get<AppController>());
            }));
            return binds;
        }
        std::vector<ModuleRoute> routes() const override {
            const auto provisorio = [](const QString& titulo) { return std::make_shared<AppModuleProvisorio>(titulo); };
            return {ModuleRoute::mount(QStringLiteral("/"), provisorio(QStringLiteral("Configurações"))),
                    ModuleRoute::mount(QStringLiteral("/dashboard"), provisorio(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/operador"), std::make_shared<OperadorModule>()),
                    ModuleRoute::mount(QStringLiteral("/permissoes"), std::make_shared<PermissoesModule>()),
                    ModuleRoute::mount(QStringLiteral("/log_autenticacao"), std::make_shared<LogAutenticacaoModule>()),
                    ModuleRoute::mount(QStringLiteral("/dispositivo"), std::make_shared<DispositivoModule>()),
                    ModuleRoute::mount(QStringLiteral("/dados_empresa"), std::make_shared<DadosEmpresaModule>())};
        }

    private:
        std::shared_ptr<AppController> app_;
    };

    void SetUp() override {
        OperadoresDatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        // The fixture owns the controller; the router only borrows it.
        Modular::instance().start(std::make_shared<RootModule>(std::shared_ptr<AppController>(app.get(), [](AppController*) {})));
        SolicitarPermissaoAdminDialog::setHandler([](const SolicitacaoPermissaoAdmin& solicitacao) {
            return SolicitarPermissaoAdminDialog::abrir(Modular::get<SolicitarPermissaoAdminDialogController>(), solicitacao);
        });
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
        Modular::instance().navigate(QStringLiteral("/"));
    }
    void TearDown() override {
        closeOpenDialogs();
        SolicitarPermissaoAdminDialog::setHandler({});
        Modular::instance().stop();
        window.reset();
        OperadoresDatabaseTest::TearDown();
    }

    // Opens `path` over the current page and gives the page keyed `pagina` once it is shown.
    template <typename Page = QWidget>
    static Page* abrir(const QString& path, const QString& pagina, const QVariantMap& data = {},
                       const std::function<bool(Page*)>& pronta = {}) {
        Modular::instance().pushNamed(path, data);
        Page* page = ScreenTest::shownWhen<Page>(pagina, pronta);
        EXPECT_NE(page, nullptr) << pagina.toStdString();
        return page;
    }
    // The page of the current route is the form keyed `pagina`, showing its fields.
    static bool paginaAtual(const QString& pagina) { return formLoaded(pagina) != nullptr; }
    // Replaces a field's text as the operator types it.
    static void digitar(const QString& campo, const QString& texto) {
        auto* edit = qobject_cast<QLineEdit*>(ScreenTest::find(campo));
        ASSERT_NE(edit, nullptr) << campo.toStdString();
        edit->setFocus();
        edit->selectAll();
        ScreenTest::press(edit, Qt::Key_Backspace);
        ScreenTest::type(edit, texto);
    }
    // The message under the field whose text box is keyed `campo`.
    static QString erroDe(const QString& campo) {
        QWidget* edit = ScreenTest::find(campo);
        for (QWidget* w = edit; w; w = w->parentWidget())
            if (auto* field = qobject_cast<TextFormFieldWidget*>(w)) return field->shownError();
        return QStringLiteral("<no field>");
    }
    // The message an error dialog shows (its title left out).
    static QString mensagemDoErro(QWidget* dialog) {
        QString mensagem;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty() && label->text() != QStringLiteral("Ops!"))
                mensagem += label->text();
        return mensagem;
    }
    // Answers the next error dialog with OK and adds its message and a "|" to `mensagem`.
    static void aoErro(QString& mensagem) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
            mensagem += mensagemDoErro(dialog) + QLatin1Char('|');
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }
    // A visible label under `key` (the newest window when empty) shows exactly this text.
    static bool mostra(const QString& texto, const QString& key = QString()) {
        const QList<QWidget*> raizes = key.isEmpty() ? QApplication::topLevelWidgets() : QList<QWidget*>{ScreenTest::find(key)};
        for (QWidget* raiz : raizes) {
            if (!raiz || !raiz->isVisible()) continue;
            for (const QLabel* label : raiz->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == texto) return true;
        }
        return false;
    }
    // Ticks or unticks the box as the operator does, on the box itself.
    static void marcar(const QString& key) {
        auto* box = ScreenTest::find<QCheckBox>(key);
        ASSERT_NE(box, nullptr) << key.toStdString();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->contentsRect().left() + 24, box->height() / 2));
    }
    static void clicar(const QString& key) {
        QWidget* alvo = ScreenTest::find(key);
        ASSERT_NE(alvo, nullptr) << key.toStdString();
        ScreenTest::click(alvo);
    }
    std::unique_ptr<MainWindow> window;
};
