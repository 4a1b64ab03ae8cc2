/*
 * Backs the entries of the catalogue hub with coroutines that open a named sub-page through the
 * base's `abrir` and wait for it. What a page receives decides how its edits come back: a clone
 * keeps them apart until the page answers, while the live store shares them at once. The WhatsApp
 * settings live outside that store, so they are read separately, with the base's extras and again
 * after their own page closes.
 */
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_controller.h"

#include "app/shared/components/dialogs/off_ui_thread.h"

CatalogoOnlineController::CatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> service,
                                                   std::shared_ptr<IConfigWhatsAppService> whatsapp)
    : CanalCatalogoController(std::move(service),
                              CanalCatalogo{.nome = QStringLiteral("Catálogo Online"),
                                            .catalogoOnline = true,
                                            .textoSelecionarProdutos =
                                                QStringLiteral("Selecione os produtos para vender no Catálogo Online.")}),
      whatsapp_(std::move(whatsapp)) {}

QCoro::Task<> CatalogoOnlineController::carregarExtras() {
    QCoro::Task<> whatsapp = buscarConfigWhatsApp();
    co_await std::move(whatsapp);
}

// The worker's lambda holds only shared pointers, so the read can finish even if the controller is
// destroyed meanwhile. A failure is rethrown to the awaiting caller before `self` is looked at,
// leaving the current settings untouched.
QCoro::Task<> CatalogoOnlineController::buscarConfigWhatsApp() {
    QPointer<CatalogoOnlineController> self(this);
    const auto lida = std::make_shared<std::optional<ConfigWhatsAppDto>>();
    const std::shared_ptr<IConfigWhatsAppService> whatsapp = whatsapp_;
    std::function<void()> ler = [lida, whatsapp] { *lida = whatsapp->get(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (falha) std::rethrow_exception(falha);
    // No stored record leaves the tag as it was.
    if (!self || !*lida) co_return;
    // Deferred deletion lets code still running on the old store finish; the pointer is replaced
    // straight after, so later readers get the new one.
    if (self->whatsappConfig_) self->whatsappConfig_->deleteLater();
    self->whatsappConfig_ = WhatsappConfigStoreFactory::fromDto(**lida, self);
    self->notify();
}

QCoro::Task<> CatalogoOnlineController::selecionarHorarioAtendimento() {
    // The hours page edits a clone, so closing it without an answer leaves the hub's store
    // unchanged.
    QCoro::Task<> pagina = abrir(QStringLiteral("horario_atendimento"), argumentoConfiguracao(configuracaoCatalogo()->clone()));
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::opcoesEstoque() {
    QCoro::Task<> pagina = abrir(QStringLiteral("opcoes_estoque_catalogo"), argumentoConfiguracao(configuracaoCatalogo()));
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::avisoEscassez() {
    QCoro::Task<> pagina = abrir(QStringLiteral("aviso_escassez_catalogo"), argumentoConfiguracao(configuracaoCatalogo()));
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::formasPagamento() {
    QCoro::Task<> pagina = abrir(QStringLiteral("formas_pagamento"), argumentoConfiguracao(configuracaoCatalogo()));
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::opcoesEntrega() {
    QCoro::Task<> pagina = abrir(QStringLiteral("opcoes_entrega"), argumentoConfiguracao(configuracaoCatalogo()));
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::opcoesPedido() {
    QCoro::Task<> pagina = abrir(QStringLiteral("opcoes_pedido_catalogo"), {});
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::cuponsDeDesconto() {
    // The coupon page gets the live store, but its answer must not become the hub's configuration.
    QCoro::Task<> pagina = abrir(QStringLiteral("lista_cupons_catalogo"), argumentoConfiguracao(configuracaoCatalogo()),
                                 /*respostaSubstitui=*/false);
    co_await std::move(pagina);
}

QCoro::Task<> CatalogoOnlineController::configurarWhatsApp() {
    QPointer<CatalogoOnlineController> self(this);
    QCoro::Task<> pagina = abrir(QStringLiteral("config_whatsapp_route"), {}, /*respostaSubstitui=*/false);
    co_await std::move(pagina);
    // The controller may have gone while the page was open, and the next call uses its members.
    if (!self) co_return;
    QCoro::Task<> whatsapp = buscarConfigWhatsApp();
    co_await std::move(whatsapp);
}
