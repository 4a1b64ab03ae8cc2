/*
 * Gives the channel base the Menu Digital's name and product-choice text, and opens the channel's
 * two further settings pages by route name. Each page receives an argument built from the
 * configuration held at the moment of the call, and each method finishes only when the awaited
 * task of abrir() does.
 */
#include "app/modules/administrativo/catalogo_online/pages/menu_digital/menu_digital_controller.h"

MenuDigitalController::MenuDigitalController(std::shared_ptr<ConfiguracaoCatalogoService> service)
    : CanalCatalogoController(std::move(service),
                              CanalCatalogo{.nome = QStringLiteral("Menu Digital"),
                                            .catalogoOnline = false,
                                            .textoSelecionarProdutos =
                                                QStringLiteral("Selecione os produtos para exibir no Menu Digital.")}) {}

QCoro::Task<> MenuDigitalController::opcoesEstoque() {
    QCoro::Task<> pagina = abrir(QStringLiteral("opcoes_estoque_menu_digital"), argumentoConfiguracao(configuracaoCatalogo()));
    co_await std::move(pagina);
}

QCoro::Task<> MenuDigitalController::opcoesPedido() {
    QCoro::Task<> pagina = abrir(QStringLiteral("opcoes_pedido_menu_digital"), argumentoConfiguracao(configuracaoCatalogo()));
    co_await std::move(pagina);
}
