/*
 * Supplies the application's own pages for the order view, filling only the members a caller left
 * empty. The searches go through a named route whose answer is converted to the wanted type.
 */
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_telas.h"

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/pages/geolocalizacao_page.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/shared/router/modular.h"

namespace delivery_pedido_telas {
namespace {

// Leaving the page without an answer gives nullopt.
template <typename T>
QCoro::Task<std::optional<T>> escolha(QString rota, QVariantMap argumentos) {
    const RouteResult pagina = Modular::instance().pushNamed(rota, argumentos);
    const std::optional<QVariant> resposta = co_await pagina;
    // The type must match exactly; another type also counts as no choice, instead of being
    // converted to a default value.
    if (!resposta || resposta->metaType() != QMetaType::fromType<T>()) co_return std::nullopt;
    co_return resposta->value<T>();
}

}  // namespace
}  // namespace delivery_pedido_telas

DeliveryPedidoTelas DeliveryPedidoTelas::completadas() const {
    using delivery_pedido_telas::escolha;
    // Works on a copy, so the original keeps its empty members.
    DeliveryPedidoTelas t = *this;
    if (!t.buscarCliente) t.buscarCliente = [] { return escolha<ClienteDto>(QStringLiteral("/cliente/buscar"), {}); };
    if (!t.buscarEntregador)
        t.buscarEntregador = [](bool rovix) {
            return escolha<EntregadorConfigDto>(QStringLiteral("/configuracoes/entregador/buscar"), {{QStringLiteral("rovix"), rovix}});
        };
    if (!t.clienteDelivery) t.clienteDelivery = &PdvClienteDeliveryWidget::abrir;
    if (!t.acompanhar) t.acompanhar = &GeolocalizacaoPage::acompanhar;
    return t;
}
