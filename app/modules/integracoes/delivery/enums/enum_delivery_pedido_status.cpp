/*
 * Maps order statuses to display texts and catalogue codes, reads them back from stored numbers,
 * and tells which statuses clash with a delivery type. The list in values() is what getByValue
 * searches, so a status left out of it cannot be read back. The switches and the table of clashes
 * do not depend on that list, so a new status has to be considered in each of them.
 */
#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"

namespace EnumDeliveryPedidoStatusHelper {

using S = EnumDeliveryPedidoStatus;

// The list is built on the first call and then shared, so the returned reference stays valid
// between calls.
const QList<EnumDeliveryPedidoStatus>& values() {
    static const QList<S> all = {S::aguardandoConfirmacao, S::aberto,          S::emPreparo,  S::prontoParaRetirar,
                                 S::prontoParaEntregar,    S::saiuParaEntrega, S::finalizado, S::entregue};
    return all;
}

QString descricao(EnumDeliveryPedidoStatus status) {
    switch (status) {
        case S::aguardandoConfirmacao: return QStringLiteral("A confirmar");
        case S::aberto: return QStringLiteral("Aberto");
        case S::emPreparo: return QStringLiteral("Em preparo");
        case S::prontoParaRetirar: return QStringLiteral("Pronto para retirar");
        case S::prontoParaEntregar: return QStringLiteral("Pronto para entregar");
        case S::saiuParaEntrega: return QStringLiteral("Saiu para entrega");
        case S::finalizado: return QStringLiteral("Finalizado");
        case S::entregue: return QStringLiteral("Entregue");
    }
    return QString();
}

int statusCatalogoOnline(EnumDeliveryPedidoStatus status) {
    switch (status) {
        case S::aguardandoConfirmacao: return 1;
        case S::aberto: return 2;
        case S::emPreparo: return 3;
        case S::prontoParaRetirar: return 4;
        // Shares code 3 with emPreparo, so a catalogue code cannot be turned back into a single
        // status; finalizado and entregue likewise share 6.
        case S::prontoParaEntregar: return 3;
        case S::saiuParaEntrega: return 5;
        case S::finalizado: return 6;
        case S::entregue: return 6;
    }
    // Reached only by a value outside the enum; the real codes start at 1, so 0 cannot be mistaken
    // for one of them.
    return 0;
}

std::optional<EnumDeliveryPedidoStatus> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    for (const S status : values()) {
        // Comparing with the listed members means no unchecked cast is made: 4 gives
        // prontoParaEntregar, while 8 or -1 runs off the list and gives nullopt.
        if (static_cast<int>(status) == *value) return status;
    }
    return std::nullopt;
}

}  // namespace EnumDeliveryPedidoStatusHelper

std::optional<QString> EnumDeliveryPedidoStatusHelper::incompatibilidade(EnumDeliveryPedidoStatus status,
                                                                         std::optional<EnumDeliveryTipoEntrega> tipo) {
    using S = EnumDeliveryPedidoStatus;
    using T = EnumDeliveryTipoEntrega;
    const struct {
        S status;
        T tipo;
        const char* mensagem;
    } incompativeis[] = {
        {S::saiuParaEntrega, T::retiradaNoLocal,
         "O status 'Saiu para entrega' não pode ser vinculado ao tipo de entrega 'Retirada no local'."},
        {S::saiuParaEntrega, T::consumirNoLocal,
         "O status 'Saiu para entrega' não pode ser vinculado ao tipo de entrega 'Consumo no local'."},
        {S::prontoParaEntregar, T::retiradaNoLocal,
         "O status 'Pronto para entrega' não pode ser vinculado ao tipo de entrega 'Retirada no local'."},
        {S::prontoParaEntregar, T::consumirNoLocal,
         "O status 'Pronto para entrega' não pode ser vinculado ao tipo de entrega 'Consumo no local'."},
        {S::prontoParaRetirar, T::entregaNoEndereco,
         "O status 'Pronto para retirar' não pode ser vinculado ao tipo de entrega 'Entrega no endereço'."},
    };
    // An absent tipo equals no entry, so an order without a delivery type accepts every status.
    // Pairs not in the table are accepted as well, such as saiuParaEntrega with entregaNoEndereco.
    for (const auto& par : incompativeis)
        if (status == par.status && tipo == par.tipo) return QString::fromUtf8(par.mensagem);
    return std::nullopt;
}
