#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_i_food.h"
#include "app/shared/stores/observable_store.h"

// The marketplace's data of an order being followed on the delivery board.
class VendaDeliveryIFoodStore : public ObservableStore {
    Q_OBJECT

public:
    explicit VendaDeliveryIFoodStore(const VendaDeliveryIFood& record);

    const QString& id() const { return record_.id; }
    const QString& codigo() const { return record_.codigo; }
    const QString& motivoCancelamento() const { return record_.motivoCancelamento; }
    bool consumidorSolicitouCancelamento() const { return record_.consumidorSolicitouCancelamento; }
    // The consumer's cancellation request was answered; kept only in memory.
    bool solicitacaoCancelamentoRespondida() const { return solicitacaoCancelamentoRespondida_; }
    bool canceladoPeloIFood() const { return record_.canceladoPeloIFood; }
    bool agendado() const { return record_.agendado; }
    const QDateTime& dataHoraInicioAgendamento() const { return record_.dataHoraInicioAgendamento; }
    const QDateTime& dataHoraFinalAgendamento() const { return record_.dataHoraFinalAgendamento; }

    void setMotivoCancelamento(const QString& motivo) { set(record_.motivoCancelamento, motivo); }
    // The consumer's request is settled (the marketplace cancelled, or the dispute was dropped).
    bool setConsumidorSolicitouCancelamento() { return set(record_.consumidorSolicitouCancelamento, false); }
    void setSolicitacaoCancelamentoRespondida(bool respondida) { set(solicitacaoCancelamentoRespondida_, respondida); }
    void setCanceladoPeloIFood(bool cancelado) { set(record_.canceladoPeloIFood, cancelado); }

    QString agendamentoDisplay() const { return record_.agendamentoDisplay(); }
    QString agendamentoDisplayCompleto() const;

    // Throws when the order id or code is missing: a marketplace order always has both.
    VendaDeliveryIFood toDto() const;

private:
    VendaDeliveryIFood record_;
    bool solicitacaoCancelamentoRespondida_ = false;
};

namespace VendaDeliveryIFoodStoreFactory {
inline std::shared_ptr<VendaDeliveryIFoodStore> fromDto(const std::optional<VendaDeliveryIFood>& record) {
    if (!record) return nullptr;
    return std::make_shared<VendaDeliveryIFoodStore>(*record);
}
}  // namespace VendaDeliveryIFoodStoreFactory
