/*
 * Words the notices about delivery orders and hands each to the notification service with a
 * duration, an id and a tap action that opens the board. New orders go through
 * notificarNovosPedidos into showNotificationVendas, while the cancellation notices build their
 * text and share avisarDoPedido. The helpers at the top choose the order's code, the channel's
 * name and the notice's id. Nothing is remembered between calls except the service pointer.
 */
#include "app/modules/integracoes/delivery/services/delivery_notification_service.h"

#include <QDateTime>

#include "app/shared/services/notification_service.h"
#include "app/shared/time/clock.h"

namespace delivery_notification_service {

// How the shop knows the order: the catalogue's code, the marketplace's, the sale's number.
QString codigoDoPedido(const VendaDto& pedido) {
    // Empty codes are passed over, so the text never shows empty parentheses. An order with a
    // blank catalogue code and the iFood code "1234" gives "1234"; one without delivery data and
    // sale number 57 gives "57".
    if (pedido.delivery) {
        if (!pedido.delivery->codigoCatalogoOnline.isEmpty()) return pedido.delivery->codigoCatalogoOnline;
        if (pedido.delivery->iFood && !pedido.delivery->iFood->codigo.isEmpty()) return pedido.delivery->iFood->codigo;
    }
    if (pedido.codigoVenda) return QString::number(*pedido.codigoVenda);
    return QStringLiteral("desconhecido");
}

// One notice per order keeps its id, so the same order never stacks two; a count gets a fresh one.
int idDaNotificacao(const std::optional<VendaDto>& pedido) {
    // The mask keeps the low 30 bits, so the id is never negative and fits an int. It depends on
    // the order's id alone, so every kind of notice about that order gets the same number.
    if (pedido && pedido->base && !pedido->base->id.isEmpty()) return int(qHash(pedido->base->id) & 0x3fffffff);
    const qint64 t = Clock::current().now().toMSecsSinceEpoch() * 1000;
    // The xor folds the high bits of the microsecond time into the 30 that are kept. Without it
    // the ids would repeat every 2^30 microseconds, about 18 minutes.
    return int((t ^ (t >> 30)) & 0x3fffffff);
}

QString origemDe(EnumIntegrador integrador) {
    const QString origem = EnumIntegradorHelper::label(integrador);
    return origem.isEmpty() ? QStringLiteral("desconhecido") : origem;
}

}  // namespace delivery_notification_service

void DeliveryNotificationService::notificarNovosPedidos(const QList<VendaDto>& pedidos, EnumIntegrador integrador) const {
    if (pedidos.isEmpty()) return;
    // Only a list of exactly one passes its order on, which decides both text and id: one order is
    // named and gets its own id, three are merely counted and get an id taken from the time.
    const std::optional<VendaDto> unico = pedidos.size() == 1 ? std::optional<VendaDto>(pedidos.first()) : std::nullopt;
    showNotificationVendas(EnumIntegradorHelper::label(integrador), int(pedidos.size()), unico);
}

void DeliveryNotificationService::showNotificationVendas(const QString& origemInformada, int quantidade,
                                                         const std::optional<VendaDto>& pedido) const {
    const QString origem = origemInformada.isEmpty() ? QStringLiteral("desconhecido") : origemInformada;
    QString titulo = QStringLiteral("Novo Pedido Recebido");
    QString texto;
    // A given order wins and quantidade is then ignored. Without one, 0 or 1 gives the singular
    // text, while 3 gives the title "3 Novos Pedidos Recebidos" and a text that leaves the channel
    // out.
    if (pedido) {
        texto = QStringLiteral("Pedido (") + delivery_notification_service::codigoDoPedido(*pedido) + QStringLiteral(") do ") +
                origem + u'.';
    } else if (quantidade < 2) {
        texto = QStringLiteral("Um novo pedido do ") + origem + u'.';
    } else {
        titulo = QString::number(quantidade) + QStringLiteral(" Novos Pedidos Recebidos");
        texto = QStringLiteral("Confira os novos pedidos do Delivery.");
    }
    // The tap may come after this object is gone, so the callback captures a copy of the shared
    // pointer instead of this.
    const std::shared_ptr<INotificationService> notificacoes = notificacoes_;
    notificacoes->showNotification(titulo, texto, kDuracaoMs, delivery_notification_service::idDaNotificacao(pedido),
                                   [notificacoes] { notificacoes->navigateToRoute(kRotaQuadro); });
}

// motivo closes the sentence as it comes, with no full stop added, so the caller supplies the
// final punctuation.
void DeliveryNotificationService::notificarCancelamentoNaoAplicado(const VendaDto& pedido, EnumIntegrador integrador,
                                                                   const QString& motivo) const {
    avisarDoPedido(QStringLiteral("Cancelamento não aplicado"),
                   QStringLiteral("O ") + delivery_notification_service::origemDe(integrador) +
                       QStringLiteral(" cancelou o pedido (") + delivery_notification_service::codigoDoPedido(pedido) +
                       QStringLiteral("), mas ele não foi excluído: ") + motivo,
                   pedido);
}

void DeliveryNotificationService::notificarRestauracaoNaoAplicada(const VendaDto& pedido, EnumIntegrador integrador,
                                                                  const QString& motivo) const {
    avisarDoPedido(QStringLiteral("Pedido não restaurado"),
                   QStringLiteral("O ") + delivery_notification_service::origemDe(integrador) +
                       QStringLiteral(" recusou o cancelamento do pedido (") +
                       delivery_notification_service::codigoDoPedido(pedido) +
                       QStringLiteral("), mas ele não foi restaurado: ") + motivo,
                   pedido);
}

void DeliveryNotificationService::notificarNotaFiscalCancelada(const VendaDto& pedido, EnumIntegrador integrador) const {
    avisarDoPedido(QStringLiteral("Nota fiscal cancelada"),
                   QStringLiteral("O ") + delivery_notification_service::origemDe(integrador) +
                       QStringLiteral(" recusou o cancelamento do pedido (") +
                       delivery_notification_service::codigoDoPedido(pedido) +
                       QStringLiteral("), que voltou com a nota fiscal cancelada. Emita a nota novamente."),
                   pedido);
}

// An order without an id of its own still gets a notice, numbered from the time, so repeated
// notices about it do not share an id as they otherwise would.
void DeliveryNotificationService::avisarDoPedido(const QString& titulo, const QString& texto, const VendaDto& pedido) const {
    const std::shared_ptr<INotificationService> notificacoes = notificacoes_;
    notificacoes->showNotification(titulo, texto, kDuracaoMs, delivery_notification_service::idDaNotificacao(pedido),
                                   [notificacoes] { notificacoes->navigateToRoute(kRotaQuadro); });
}
