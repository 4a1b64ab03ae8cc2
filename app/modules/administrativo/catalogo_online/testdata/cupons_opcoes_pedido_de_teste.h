#pragma once

#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_busca_page.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_detalhes_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_menu_digital_page.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/module.h"

// The coupon and order-options pages at their catalogue-settings paths, bound as the
// catalogue settings module binds them; the services come from the test's root module.
class CuponsOpcoesPedidoDeTeste : public Module {
public:
    static std::shared_ptr<ConfiguracaoCatalogoStore> store(const RouteArgs& args) {
        return args.data.value(QStringLiteral("configuracaoCatalogo")).value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    }

    std::vector<Binding> binds() const override {
        return {
            Bind::perPage<OpcoesPedidoCatalogoOnlineController>([](Injector& i) {
                return std::make_shared<OpcoesPedidoCatalogoOnlineController>(
                    i.get<ConfiguracaoCatalogoService>(), i.get<DispositivoClienteService>(), i.get<CatalogoCupomService>());
            }),
            Bind::perPage<OpcoesPedidoMenuDigitalController>([](Injector& i) {
                return std::make_shared<OpcoesPedidoMenuDigitalController>(i.get<ConfiguracaoCatalogoService>(),
                                                                           i.get<DispositivoClienteService>());
            }),
            Bind::lazySingleton<CatalogoCupomBuscaController>(
                [](Injector& i) { return std::make_shared<CatalogoCupomBuscaController>(i.get<CatalogoCupomService>()); }),
            Bind::perPage<CatalogoCupomDetalhesController>([](Injector& i) {
                return std::make_shared<CatalogoCupomDetalhesController>(
                    i.get<CatalogoCupomService>(), i.get<CatalogoCupomBuscaController>(), i.get<ConfiguracaoCatalogoService>());
            }),
        };
    }
    std::vector<ModuleRoute> routes() const override {
        return {
            ModuleRoute::child(QStringLiteral("/opcoes_pedido_menu_digital"),
                               [](Injector& i, const RouteArgs& a) -> QWidget* {
                                   return new OpcoesPedidoMenuDigitalPage(i.get<OpcoesPedidoMenuDigitalController>(), store(a));
                               }),
            ModuleRoute::child(QStringLiteral("/opcoes_pedido_catalogo"),
                               [](Injector& i, const RouteArgs&) -> QWidget* {
                                   return new OpcoesPedidoCatalogoOnlinePage(i.get<OpcoesPedidoCatalogoOnlineController>());
                               }),
            ModuleRoute::child(QStringLiteral("/lista_cupons_catalogo"),
                               [](Injector& i, const RouteArgs& a) -> QWidget* {
                                   return new CupomBuscaPage(i.get<CatalogoCupomBuscaController>(), store(a));
                               }),
            ModuleRoute::child(QStringLiteral("/criar_cupom_catalogo"),
                               [](Injector& i, const RouteArgs& a) -> QWidget* {
                                   return new CupomDetalhesPage(i.get<CatalogoCupomDetalhesController>(), std::nullopt, store(a));
                               }),
            ModuleRoute::child(QStringLiteral("/editar_cupom_catalogo"),
                               [](Injector& i, const RouteArgs& a) -> QWidget* {
                                   const QVariant dto = a.data.value(QStringLiteral("dto"));
                                   return new CupomDetalhesPage(
                                       i.get<CatalogoCupomDetalhesController>(),
                                       dto.isValid() ? std::optional(dto.value<CatalogoCupomDto>()) : std::nullopt, store(a));
                               }),
        };
    }
};

// The test's root: the coupon service it is given (with or without the cloud), the catalogue
// settings and devices over the real tables, a blank "/" and the pages mounted at their path.
class CuponsOpcoesPedidoRaizDeTeste : public Module {
public:
    using FabricaCupons = std::function<std::shared_ptr<CatalogoCupomService>()>;
    explicit CuponsOpcoesPedidoRaizDeTeste(FabricaCupons cupons) : cupons_(std::move(cupons)) {}

    std::vector<Binding> binds() const override {
        return {Bind::lazySingleton<CatalogoCupomService>([cupons = cupons_](Injector&) { return cupons(); }),
                Bind::lazySingleton<ConfiguracaoCatalogoService>([](Injector&) {
                    return std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
                }),
                Bind::lazySingleton<DispositivoClienteService>([](Injector&) {
                    return std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes/catalogo_online_menu_digital"),
                                   std::make_shared<CuponsOpcoesPedidoDeTeste>())};
    }

private:
    FabricaCupons cupons_;
};
