#include "app/modules/administrativo/catalogo_online/configuracao_catalogo_module.h"

#include "app/app_module_provisorio.h"
#include "app/modules/administrativo/catalogo_online/config_whatsapp_module.h"
#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_page.h"
#include "app/modules/administrativo/catalogo_online/pages/menu_digital/menu_digital_page.h"
#include "app/modules/administrativo/config_conta_digital/conta_digital_module.h"
#include "app/shared/components/crop/crop_image_controller.h"
#include "app/shared/router/injector.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// The store a hub hands its sub-page; a route opened without one is a programming error that
// fails the opening instead of building a page over nothing.
std::shared_ptr<ConfiguracaoCatalogoStore> storeDaRota(const RouteArgs& args) {
    auto store = args.data.value(QStringLiteral("configuracaoCatalogo")).value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    if (!store) throw AppException(QStringLiteral("Configuração do catálogo não informada."));
    return store;
}

}  // namespace

std::vector<Binding> ConfiguracaoCatalogoModule::binds() const {
    return {
        Bind::perPage<CatalogoOnlineController>([](Injector& i) {
            return std::make_shared<CatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>(), i.get<IConfigWhatsAppService>());
        }),
        Bind::perPage<MenuDigitalController>(
            [](Injector& i) { return std::make_shared<MenuDigitalController>(i.get<ConfiguracaoCatalogoService>()); }),
        Bind::perPage<IdentificacaoController>(
            [](Injector& i) { return std::make_shared<IdentificacaoController>(i.get<ConfiguracaoCatalogoService>()); }),
        Bind::perPage<AvisoEscassezCatalogoOnlineController>([](Injector& i) {
            return std::make_shared<AvisoEscassezCatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>());
        }),
        Bind::perPage<CropImageController>(),
    };
}

std::vector<ModuleRoute> ConfiguracaoCatalogoModule::routes() const {
    // The sub-pages still being built: each path already opens, and says so.
    const auto provisoria = [](const QString& caminho, const QString& titulo) {
        return ModuleRoute::mount(caminho, std::make_shared<AppModuleProvisorio>(titulo));
    };
    return {
        ModuleRoute::child(QStringLiteral("/catalogo_online"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new CatalogoOnlinePage(i.get<CatalogoOnlineController>());
                           }),
        ModuleRoute::child(QStringLiteral("/menu_digital"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new MenuDigitalPage(i.get<MenuDigitalController>());
                           }),
        ModuleRoute::child(QStringLiteral("/identificacao"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               IdentificacaoArgsPage argumentos{
                                   storeDaRota(args), args.data.value(QStringLiteral("catalogoOnline"), true).toBool()};
                               return new IdentificacaoPage(i.get<IdentificacaoController>(), std::move(argumentos));
                           }),
        provisoria(QStringLiteral("/horario_atendimento"), QStringLiteral("Horário de atendimento")),
        ModuleRoute::mount(QStringLiteral("/config_whatsapp_route"), std::make_shared<ConfigWhatsAppModule>()),
        provisoria(QStringLiteral("/formas_pagamento"), QStringLiteral("Formas de pagamento")),
        ModuleRoute::mount(QStringLiteral("/conta_digital_config"), std::make_shared<ContaDigitalModule>()),
        provisoria(QStringLiteral("/opcoes_entrega"), QStringLiteral("Opções de entrega")),
        provisoria(QStringLiteral("/opcoes_estoque_catalogo"), QStringLiteral("Controle de estoque")),
        // The caller's store travels, but the page reads the saved configuration itself.
        ModuleRoute::child(QStringLiteral("/aviso_escassez_catalogo"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new AvisoEscassezCatalogoOnlinePage(i.get<AvisoEscassezCatalogoOnlineController>());
                           }),
        provisoria(QStringLiteral("/opcoes_pedido_menu_digital"), QStringLiteral("Opções de pedido")),
        provisoria(QStringLiteral("/opcoes_estoque_menu_digital"), QStringLiteral("Controle de estoque")),
        provisoria(QStringLiteral("/opcoes_pedido_catalogo"), QStringLiteral("Opções de pedido")),
        provisoria(QStringLiteral("/lista_cupons_catalogo"), QStringLiteral("Cupons de desconto")),
        provisoria(QStringLiteral("/criar_cupom_catalogo"), QStringLiteral("Cupom de desconto")),
        provisoria(QStringLiteral("/editar_cupom_catalogo"), QStringLiteral("Cupom de desconto")),
    };
}
