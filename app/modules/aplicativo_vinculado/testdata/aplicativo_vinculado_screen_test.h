#pragma once

#include <memory>

#include "app/app_controller.h"
#include "app/app_module_provisorio.h"
#include "app/modules/busca_preco/busca_preco_module.h"
#include "app/modules/pesagem_automatica/pesagem_automatica_module.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/router/injector.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"
#include "testing/test_deployment_settings.h"

// The companion apps' settings screens on their settings routes, over the whole schema.
class AplicativoVinculadoScreenTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
        std::vector<Binding> binds() const override { return {Bind::instance(app_)}; }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/busca_preco_config"), std::make_shared<BuscaPrecoModule>()),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/pesagem_automatica_config"),
                                       std::make_shared<PesagemAutomaticaModule>())};
        }

    private:
        std::shared_ptr<AppController> app_;
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(app); }

    void SetUp() override {
        TestDeploymentSettings::install();
        RoutedScreenTest::SetUp();
    }

    // The text field whose box has this key.
    static TextFormFieldWidget* campo(const QString& chave) {
        QWidget* box = ScreenTest::find(chave);
        return box ? qobject_cast<TextFormFieldWidget*>(box->parentWidget()) : nullptr;
    }
    // Waits for the page to say, in `erro`, that the stored password could not be read, and for
    // that message to be closed.
    static void avisouSenhaIlegivel(const QString& erro) {
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(AplicativoVinculadoEncrypterAes::mensagemSenhaIlegivel())) << erro.toStdString();
        ASSERT_TRUE(ScreenTest::waitFor([] { return !Navigator::instance().topDialog(); }));
    }
    // Saves the screen's shot at the three sizes the shop's screens come in.
    void fotografar(const QString& nome) {
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("%1_%2x%3").arg(nome).arg(tamanho.width()).arg(tamanho.height()));
        }
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};
