/*
 * Wires the catalogue and digital menu settings: binds() says how each screen's controller is
 * built from the services, and routes() turns a path and its arguments into a page around that
 * controller. Sub-pages that work on the hub's configuration get it through storeDaRota, which
 * refuses to go on without one. Some pages take the store by reference and others the shared
 * pointer itself, while a few ignore the arguments. The WhatsApp and digital account settings are
 * modules of their own, mounted under a path here.
 */
#include "app/modules/administrativo/catalogo_online/configuracao_catalogo_module.h"

#include "app/modules/administrativo/catalogo_online/components/confirm_loja_fechada_dialog.h"
#include "app/modules/administrativo/catalogo_online/config_whatsapp_module.h"
#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_busca_page.h"
#include "app/modules/administrativo/catalogo_online/pages/cupons/cupom_detalhes_page.h"
#include "app/modules/administrativo/catalogo_online/pages/formas_pagamento/formas_pagamento_page.h"
#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/horario_atendimento_page.h"
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_page.h"
#include "app/modules/administrativo/catalogo_online/pages/menu_digital/menu_digital_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_entrega/opcoes_entrega_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/opcoes_estoque_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_menu_digital_page.h"
#include "app/modules/administrativo/config_conta_digital/conta_digital_module.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/shared/components/crop/crop_image_controller.h"
#include "app/shared/router/injector.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// The store a hub hands its sub-page; a route opened without one is a programming error that
// fails the opening instead of building a page over nothing.
std::shared_ptr<ConfiguracaoCatalogoStore> storeDaRota(const RouteArgs& args) {
    // A missing entry gives an invalid QVariant, and one of an unrelated type does not convert; in
    // both cases value() answers a null pointer, so the single test below covers them. The type
    // asked for must match what the caller stored, a shared pointer to a non-const store.
    auto store = args.data.value(ConfiguracaoCatalogoStore::kArgumentoRota).value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    if (!store) throw AppException(QStringLiteral("Configuração do catálogo não informada."));
    return store;
}

}  // namespace

std::vector<Binding> ConfiguracaoCatalogoModule::binds() const {
    // The factories run when a controller is asked for, not when this list is built, so the
    // services are looked up at that moment. A controller that gains a dependency needs it added
    // to its factory here, and the injector must be able to resolve it.
    return {
        Bind::perPage<CatalogoOnlineController>([](Injector& i) {
            // The catalogue hub also needs the WhatsApp service; the digital menu's hub controller
            // further down is built on the configuration service alone.
            return std::make_shared<CatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>(), i.get<IConfigWhatsAppService>());
        }),
        Bind::perPage<OpcoesPedidoCatalogoOnlineController>([](Injector& i) {
            // The catalogue's order options take the coupon service besides the client device one;
            // the digital menu's counterpart below has no coupons to deal with and goes without
            // it.
            return std::make_shared<OpcoesPedidoCatalogoOnlineController>(
                i.get<ConfiguracaoCatalogoService>(), i.get<DispositivoClienteService>(), i.get<CatalogoCupomService>());
        }),
        Bind::perPage<OpcoesPedidoMenuDigitalController>([](Injector& i) {
            return std::make_shared<OpcoesPedidoMenuDigitalController>(i.get<ConfiguracaoCatalogoService>(),
                                                                       i.get<DispositivoClienteService>());
        }),
        Bind::perPage<OpcoesEstoqueCatalogoOnlineController>([](Injector& i) {
            // Stock options have one controller type for each channel, both over the same
            // configuration service, so a dependency added to this one does not reach the digital
            // menu's.
            return std::make_shared<OpcoesEstoqueCatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>());
        }),
        Bind::perPage<AvisoEscassezCatalogoOnlineController>([](Injector& i) {
            return std::make_shared<AvisoEscassezCatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>());
        }),
        Bind::perPage<OpcoesEstoqueMenuDigitalController>([](Injector& i) {
            return std::make_shared<OpcoesEstoqueMenuDigitalController>(i.get<ConfiguracaoCatalogoService>());
        }),
        Bind::perPage<MenuDigitalController>(
            [](Injector& i) { return std::make_shared<MenuDigitalController>(i.get<ConfiguracaoCatalogoService>()); }),
        Bind::perPage<IdentificacaoController>(
            [](Injector& i) { return std::make_shared<IdentificacaoController>(i.get<ConfiguracaoCatalogoService>()); }),
        Bind::perPage<HorarioAtendimentoController>(
            [](Injector& i) { return std::make_shared<HorarioAtendimentoController>(i.get<ConfiguracaoCatalogoService>()); }),
        Bind::perPage<OpcoesEntregaController>(
            [](Injector& i) { return std::make_shared<OpcoesEntregaController>(i.get<ConfiguracaoCatalogoService>()); }),
        Bind::perPage<FormasPagamentoController>([](Injector& i) {
            // Payment methods depend on settings kept outside the catalogue too, hence the digital
            // account and Pix services next to the configuration one.
            return std::make_shared<FormasPagamentoController>(i.get<ConfiguracaoCatalogoService>(),
                                                               i.get<IContaDigitalConfigService>(), i.get<IPixConfigService>());
        }),
        Bind::perPage<CropImageController>(),
        // One list for the module's life: a coupon saved on its details page refreshes the very
        // list it was opened from.
        Bind::lazySingleton<CatalogoCupomBuscaController>(
            [](Injector& i) { return std::make_shared<CatalogoCupomBuscaController>(i.get<CatalogoCupomService>()); }),
        Bind::perPage<CatalogoCupomDetalhesController>([](Injector& i) {
            // The list controller handed over here is the same object that
            // "/lista_cupons_catalogo" gives its page. Were it bound per page, the details would
            // refresh a list nobody is looking at.
            return std::make_shared<CatalogoCupomDetalhesController>(
                i.get<CatalogoCupomService>(), i.get<CatalogoCupomBuscaController>(), i.get<ConfiguracaoCatalogoService>());
        }),
    };
}

std::vector<ModuleRoute> ConfiguracaoCatalogoModule::routes() const {
    // Paths are relative to this module, and a mounted module adds its own below its prefix: the
    // "/" page of ConfigWhatsAppModule is reached at "/config_whatsapp_route". Renaming a path
    // means changing the callers that push it.
    return {
        ModuleRoute::child(QStringLiteral("/catalogo_online"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The hub is where a store comes from, so it asks for none in its
                               // arguments.
                               return new CatalogoOnlinePage(i.get<CatalogoOnlineController>());
                           }),
        ModuleRoute::child(QStringLiteral("/menu_digital"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new MenuDigitalPage(i.get<MenuDigitalController>());
                           }),
        ModuleRoute::child(QStringLiteral("/identificacao"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Without the "catalogoOnline" entry the page opens as for the
                               // online catalogue, so the digital menu has to pass false
                               // explicitly. The store is read first, and its absence fails the
                               // opening before the flag matters.
                               IdentificacaoArgsPage argumentos{
                                   storeDaRota(args), args.data.value(QStringLiteral("catalogoOnline"), true).toBool()};
                               return new IdentificacaoPage(i.get<IdentificacaoController>(), std::move(argumentos));
                           }),
        ModuleRoute::child(QStringLiteral("/horario_atendimento"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The page gets a reference to the store. The temporary pointer
                               // behind it lasts only until the constructor returns, so the
                               // constructor should copy what it needs and not keep the reference.
                               // If storeDaRota throws, the constructor does not run at all. The
                               // closed-store confirmation is passed as a function for the page to
                               // call.
                               return new HorarioAtendimentoPage(i.get<HorarioAtendimentoController>(), *storeDaRota(args),
                                                                 &ConfirmLojaFechadaDialog::show);
                           }),
        ModuleRoute::mount(QStringLiteral("/config_whatsapp_route"), std::make_shared<ConfigWhatsAppModule>()),
        ModuleRoute::child(QStringLiteral("/formas_pagamento"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Also by reference, under the same rule as the opening hours: the
                               // store is lent for the construction only.
                               return new FormasPagamentoPage(i.get<FormasPagamentoController>(), *storeDaRota(args));
                           }),
        ModuleRoute::mount(QStringLiteral("/conta_digital_config"), std::make_shared<ContaDigitalModule>()),
        ModuleRoute::child(QStringLiteral("/opcoes_entrega"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               return new OpcoesEntregaPage(i.get<OpcoesEntregaController>(), *storeDaRota(args));
                           }),
        ModuleRoute::child(QStringLiteral("/opcoes_estoque_catalogo"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               return new OpcoesEstoqueCatalogoOnlinePage(i.get<OpcoesEstoqueCatalogoOnlineController>(),
                                                                          *storeDaRota(args));
                           }),
        // The caller's store travels, but the page reads the saved configuration itself.
        ModuleRoute::child(QStringLiteral("/aviso_escassez_catalogo"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // The arguments are left unnamed because nothing is read from them,
                               // so this route also opens when no store was passed.
                               return new AvisoEscassezCatalogoOnlinePage(i.get<AvisoEscassezCatalogoOnlineController>());
                           }),
        ModuleRoute::child(QStringLiteral("/opcoes_pedido_menu_digital"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Here the shared pointer itself is handed over, so the page can
                               // hold on to the hub's store for as long as it needs; the
                               // catalogue's order options below take none.
                               return new OpcoesPedidoMenuDigitalPage(i.get<OpcoesPedidoMenuDigitalController>(),
                                                                      storeDaRota(args));
                           }),
        ModuleRoute::child(QStringLiteral("/opcoes_estoque_menu_digital"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // Back to a reference: unlike the order options just above, this
                               // page is not given a share in the store's ownership.
                               return new OpcoesEstoqueMenuDigitalPage(i.get<OpcoesEstoqueMenuDigitalController>(),
                                                                       *storeDaRota(args));
                           }),
        ModuleRoute::child(QStringLiteral("/opcoes_pedido_catalogo"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // No store is asked for, so a caller that passes none does not get
                               // the exception that storeDaRota raises for the other sub-pages.
                               return new OpcoesPedidoCatalogoOnlinePage(i.get<OpcoesPedidoCatalogoOnlineController>());
                           }),
        ModuleRoute::child(QStringLiteral("/lista_cupons_catalogo"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The controller outlives the page, so what it holds after one
                               // visit is still there at the next. The store is not part of that:
                               // it comes with the route each time, and belongs to the hub that
                               // opened this visit.
                               return new CupomBuscaPage(i.get<CatalogoCupomBuscaController>(), storeDaRota(args));
                           }),
        ModuleRoute::child(QStringLiteral("/criar_cupom_catalogo"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The same page serves creating and editing; the empty optional is
                               // what tells it that there is no coupon yet.
                               return new CupomDetalhesPage(i.get<CatalogoCupomDetalhesController>(), std::nullopt,
                                                            storeDaRota(args));
                           }),
        // Without "dto" the coupon screen opens as for a new coupon.
        ModuleRoute::child(QStringLiteral("/editar_cupom_catalogo"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               const QVariant dto = args.data.value(QStringLiteral("dto"));
                               // Stays empty unless the route brought a coupon. No "dto" entry
                               // gives an invalid QVariant and a new coupon, a CatalogoCupomDto
                               // gives that coupon to edit, and a valid value of another type,
                               // such as a string, is refused.
                               std::optional<CatalogoCupomDto> cupom;
                               if (dto.isValid()) {
                                   // Anything else there would open a new coupon over the one meant.
                                   if (dto.metaType() != QMetaType::fromType<CatalogoCupomDto>())
                                       throw AppException(QStringLiteral("Cupom a editar inválido."));
                                   // The exact type has been checked, so this copies the caller's
                                   // coupon. On a mismatch value() would not throw but answer a
                                   // default-constructed one.
                                   cupom = dto.value<CatalogoCupomDto>();
                               }
                               return new CupomDetalhesPage(i.get<CatalogoCupomDetalhesController>(), cupom,
                                                            storeDaRota(args));
                           }),
    };
}
