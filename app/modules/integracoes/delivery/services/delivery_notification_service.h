#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class INotificationService;

// The notice of newly received delivery orders; a tap on it opens the delivery board.
class DeliveryNotificationService {
public:
    static constexpr int kDuracaoMs = 15000;
    static inline const QString kRotaQuadro = QStringLiteral("/delivery/");

    explicit DeliveryNotificationService(std::shared_ptr<INotificationService> notificacoes)
        : notificacoes_(std::move(notificacoes)) {}

    // Announces the orders the channel just brought in; nothing for none. A single order is
    // named by its code.
    void notificarNovosPedidos(const QList<VendaDto>& pedidos, EnumIntegrador integrador) const;
    // The notice of `quantidade` orders from `origem` ("desconhecido" when empty), naming
    // `pedido` when one is given.
    void showNotificationVendas(const QString& origem, int quantidade, const std::optional<VendaDto>& pedido) const;
    // The notice that the channel cancelled `pedido` but the shop's rules kept its sale, with
    // why; a tap opens the board, where the order waits among those with errors.
    void notificarCancelamentoNaoAplicado(const VendaDto& pedido, EnumIntegrador integrador, const QString& motivo) const;
    // The notice that the channel refused the cancellation of `pedido` but its deleted sale could
    // not come back, with why; the order waits among those with errors.
    void notificarRestauracaoNaoAplicada(const VendaDto& pedido, EnumIntegrador integrador, const QString& motivo) const;
    // The notice that `pedido` came back after the channel refused its cancellation, but without
    // the fiscal document its deletion cancelled: one is to be issued again.
    void notificarNotaFiscalCancelada(const VendaDto& pedido, EnumIntegrador integrador) const;

private:
    // Shows a notice about one order; a tap opens the board.
    void avisarDoPedido(const QString& titulo, const QString& texto, const VendaDto& pedido) const;

    std::shared_ptr<INotificationService> notificacoes_;
};
