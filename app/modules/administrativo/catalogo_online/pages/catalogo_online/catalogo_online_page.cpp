/*
 * Turns the controller's current state into the hub's rows, each bound to the controller coroutine
 * that opens its page. The list is built afresh on every call, so a replaced configuration store
 * or newly read WhatsApp settings show up the next time it is asked for.
 */
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_page.h"

#include "app/shared/components/menus/menu_item_habilitado_widget.h"

// The base is initialised before the member, so it copies the pointer before the move empties the
// parameter.
CatalogoOnlinePage::CatalogoOnlinePage(std::shared_ptr<CatalogoOnlineController> controller, QWidget* parent)
    : CanalCatalogoPage(controller, parent), catalogo_(std::move(controller)) {
    setObjectName(QStringLiteral("CatalogoOnlinePage"));
    // Called here and not in the base constructor, where a virtual call to `entradas` would not
    // reach this override.
    iniciar();
}

QList<MenuItem> CatalogoOnlinePage::entradas() {
    // The rows' lambdas capture this raw pointer; `catalogo_` keeps the controller alive as long
    // as the page.
    CatalogoOnlineController* c = catalogo_.get();
    const ConfiguracaoCatalogoStore& config = *c->configuracaoCatalogo();
    // An empty sub-domain becomes no subtitle instead of a blank one.
    const std::optional<QString> subdominio = config.subdominio().isEmpty() ? std::nullopt : std::optional(config.subdominio());
    MenuItem whatsapp = entrada(QStringLiteral("WhatsApp"), AppIcons::send,
                                QStringLiteral("Ative esta opção para enviar notificações automáticas para os clientes."),
                                [c] { return c->configurarWhatsApp(); }, /*mostrarFalha=*/true);
    // The tag must be set before the list below copies the item.
    if (c->whatsappHabilitado()) whatsapp.trailing = [] { return new MenuItemHabilitadoWidget; };
    return {
        entrada(QStringLiteral("Identificação"), AppIcons::store, subdominio, [c] { return c->identificacao(); }),
        entrada(QStringLiteral("Horário de atendimento"), AppIcons::calendar, config.horarioAtendimentoDisplay(),
                [c] { return c->selecionarHorarioAtendimento(); }),
        entrada(QStringLiteral("Produtos"), AppIcons::shoppingBag, c->produtosDisplay(), [c] { return c->selecionarProdutos(); }),
        entrada(QStringLiteral("Controle de estoque"), AppIcons::inventory,
                QStringLiteral("Controle de exibição e venda dos produtos com base no estoque."),
                [c] { return c->opcoesEstoque(); }, /*mostrarFalha=*/true),
        entrada(QStringLiteral("Aviso de escassez"), AppIcons::warningOutline, std::nullopt, [c] { return c->avisoEscassez(); },
                /*mostrarFalha=*/true),
        entrada(QStringLiteral("Formas de pagamento"), AppIcons::creditCard, std::nullopt, [c] { return c->formasPagamento(); }),
        entrada(QStringLiteral("Opções de entrega"), AppIcons::scooter, std::nullopt, [c] { return c->opcoesEntrega(); }),
        whatsapp,
        entrada(QStringLiteral("Cupons de desconto"), AppIcons::tag, std::nullopt, [c] { return c->cuponsDeDesconto(); }),
        entrada(QStringLiteral("Opções de pedido"), AppIcons::receipt, std::nullopt, [c] { return c->opcoesPedido(); }),
    };
}
