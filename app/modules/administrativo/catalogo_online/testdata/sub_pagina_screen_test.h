#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <functional>
#include <memory>
#include <vector>

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"

namespace sub_pagina_screen_test {

inline const QString kModulo = QStringLiteral("/configuracoes/catalogo_online_menu_digital");

class Rotas : public Module {
public:
    explicit Rotas(std::vector<ModuleRoute> rotas) : rotas_(std::move(rotas)) {}
    std::vector<ModuleRoute> routes() const override { return rotas_; }

private:
    std::vector<ModuleRoute> rotas_;
};

// The catalogue's settings service over the real file (no platform, no cloud) with the payment
// settings services at the root, the pages under test mounted where the settings module puts
// them, and the routes a test adds beside them.
class Raiz : public Module {
public:
    Raiz(std::vector<ModuleRoute> paginas, std::vector<ModuleRoute> outras,
         std::shared_ptr<ConfiguracaoCatalogoService> servico)
        : paginas_(std::move(paginas)), outras_(std::move(outras)), servico_(std::move(servico)) {}
    std::vector<Binding> binds() const override {
        return {Bind::instance<ConfiguracaoCatalogoService>(servico_),
                Bind::lazySingleton<ContaDigitalConfigService>(As<IContaDigitalConfigService>{}),
                Bind::lazySingleton<PixConfigService>(As<IPixConfigService>{}),
                Bind::instance<AppController>(std::make_shared<AppController>())};
    }
    std::vector<ModuleRoute> routes() const override {
        std::vector<ModuleRoute> rotas{ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                                       ModuleRoute::mount(kModulo, std::make_shared<Rotas>(paginas_))};
        rotas.insert(rotas.end(), outras_.begin(), outras_.end());
        return rotas;
    }

private:
    std::vector<ModuleRoute> paginas_;
    std::vector<ModuleRoute> outras_;
    std::shared_ptr<ConfiguracaoCatalogoService> servico_;
};

// The store a hub hands its sub-pages, read from the route's data.
inline std::shared_ptr<ConfiguracaoCatalogoStore> storeDe(const RouteArgs& args) {
    return args.data.value(ConfiguracaoCatalogoStore::kArgumentoRota).value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
}

// A settings sub-page opened as a hub opens it, saved, left and answered, over the database
// fixture `DatabaseTest`.
template <class DatabaseTest = AppDatabaseTest>
class SubPaginaScreenTestDe : public RoutedScreenTest<DatabaseTest> {
protected:
    // The page routes under test, below kModulo.
    virtual std::vector<ModuleRoute> paginas() = 0;
    // Routes beside the settings module (pages the one under test opens).
    virtual std::vector<ModuleRoute> outras() { return {}; }
    virtual std::shared_ptr<ConfiguracaoCatalogoService> criarServico() {
        return std::make_shared<ConfiguracaoCatalogoService>(
            std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
            ConfiguracaoCatalogoService::Colaboradores{.formasPagamento = std::make_shared<ConfiguracaoCatalogoFormasPagamentoService>()});
    }
    std::shared_ptr<Module> rootModule() override {
        servico = criarServico();
        return std::make_shared<Raiz>(paginas(), outras(), servico);
    }

    // Opens `rota` of the settings module with `store` as a hub does, once `chave` is shown.
    RouteResult abrir(const QString& rota, const std::shared_ptr<ConfiguracaoCatalogoStore>& store, const QString& chave) {
        RouteResult resultado = Modular::instance().pushNamed(kModulo + rota,
                                                              {{ConfiguracaoCatalogoStore::kArgumentoRota, QVariant::fromValue(store)}});
        EXPECT_NE(ScreenTest::shownWhen(chave), nullptr) << chave.toStdString();
        ScreenTest::settle();
        return resultado;
    }
    // The store the page closed with; null when it closed without one, or is still open.
    static std::shared_ptr<ConfiguracaoCatalogoStore> resposta(const RouteResult& resultado) {
        if (!resultado.isGiven() || !resultado.value()) return nullptr;
        return resultado.value()->value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    }
    static void salvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    // The app bar's back; with `escolha`, that button of the unsaved-changes sheet.
    static bool voltar(const QString& escolha = QString()) {
        bool perguntou = false;
        if (!escolha.isEmpty())
            ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&perguntou, escolha](QWidget*) {
                perguntou = true;
                ScreenTest::click(ScreenTest::find(escolha));
            });
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
        ScreenTest::settle();
        return perguntou;
    }
    static void marcar(const QString& chave) {
        auto* caixa = ScreenTest::find<QAbstractButton>(chave);
        ASSERT_NE(caixa, nullptr) << chave.toStdString();
        ScreenTest::click(caixa);
    }
    static bool marcado(const QString& chave) {
        auto* caixa = ScreenTest::find<QAbstractButton>(chave);
        return caixa && caixa->isChecked();
    }
    // The text of the error dialog on screen, empty when none is.
    static QString erroNaTela() {
        QWidget* dialogo = ScreenTest::find(QStringLiteral("ErrorDialog"));
        if (!dialogo) return QString();
        QStringList textos;
        for (const QLabel* l : dialogo->findChildren<QLabel*>())
            if (!l->text().isEmpty()) textos << l->text();
        return textos.join(QLatin1Char('|'));
    }
    // The stored settings, the catalogue enabled or not, with no way to pay unless a test adds one.
    std::shared_ptr<ConfiguracaoCatalogoStore> salva(bool catalogo,
                                                     const std::function<void(ConfiguracaoCatalogoDto&)>& ajuste = {}) {
        ConfiguracaoCatalogoDto config = configuracaoCatalogoDeTeste(*servico, catalogo, false, QString());
        if (ajuste) ajuste(config);
        return ConfiguracaoCatalogoFactory::fromDto(servico->saveOrUpdate(config));
    }

    std::shared_ptr<ConfiguracaoCatalogoService> servico;
};

using SubPaginaScreenTest = SubPaginaScreenTestDe<>;

}  // namespace sub_pagina_screen_test
