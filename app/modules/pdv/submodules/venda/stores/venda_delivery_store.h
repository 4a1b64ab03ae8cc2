#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_delivery.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_i_food_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_taxa_entrega_store.h"
#include "app/shared/stores/observable_store.h"

// The delivery block of a delivery or kiosk sale being edited; it owns its three parts.
class VendaDeliveryStore : public ObservableStore {
    Q_OBJECT

public:
    // Every field, each optional: build with designated initialisers.
    struct Campos {
        std::optional<EnumDeliveryTipoEntrega> tipoEntrega{};
        std::shared_ptr<VendaDeliveryPagamentoStore> pagamento{};
        std::optional<EnumDeliveryPedidoStatus> status{};
        QDateTime statusDataHora{};
        std::shared_ptr<VendaDeliveryTaxaEntregaStore> taxaEntrega{};
        std::shared_ptr<VendaDeliveryIFoodStore> iFood{};
        QString idPedidoAppEntregador{};
        std::optional<EnumStatusEntregaRovix> statusRovix{};
        QString idCatalogoOnline{};
        QString codigoCatalogoOnline{};
        QString idConfigCupomDesconto{};
        QString codigoCupom{};
        QString descricaoCupom{};
        std::optional<bool> isDescontoPercentualCupom{};
        std::optional<EnumAplicacaoCupom> tipoAplicacaoCupom{};
        std::optional<double> valorDescontoAplicadoCupom{};
    };

    // Takes the elapsed time since statusDataHora on the application's clock.
    explicit VendaDeliveryStore(Campos campos);
    VendaDeliveryStore();

    // Plain fields: set once by the order's intake.
    QString idCatalogoOnline;
    QString codigoCatalogoOnline;
    QString idConfigCupomDesconto;
    QString codigoCupom;
    QString descricaoCupom;
    std::optional<bool> isDescontoPercentualCupom;
    std::optional<EnumAplicacaoCupom> tipoAplicacaoCupom;
    std::optional<double> valorDescontoAplicadoCupom;

    std::optional<EnumDeliveryTipoEntrega> tipoEntrega() const { return tipoEntrega_; }
    const std::shared_ptr<VendaDeliveryPagamentoStore>& pagamento() const { return pagamento_; }
    std::optional<EnumDeliveryPedidoStatus> status() const { return status_; }
    const QDateTime& statusDataHora() const { return statusDataHora_; }
    const std::shared_ptr<VendaDeliveryTaxaEntregaStore>& taxaEntrega() const { return taxaEntrega_; }
    const std::shared_ptr<VendaDeliveryIFoodStore>& iFood() const { return iFood_; }
    // The status badge's elapsed-time label; absent without a status time.
    const std::optional<QString>& timeDisplay() const { return timeDisplay_; }
    const QString& idPedidoAppEntregador() const { return idPedidoAppEntregador_; }
    std::optional<EnumStatusEntregaRovix> statusRovix() const { return statusRovix_; }

    std::optional<EnumDeliveryPedidoStatus> setStatus(std::optional<EnumDeliveryPedidoStatus> status) {
        return set(status_, status);
    }
    // Leaves timeDisplay to the badge's timer.
    QDateTime setStatusDataHora(const QDateTime& dataHora) { return set(statusDataHora_, dataHora); }
    std::optional<EnumDeliveryTipoEntrega> setTipoEntrega(std::optional<EnumDeliveryTipoEntrega> tipo) {
        return set(tipoEntrega_, tipo);
    }
    std::shared_ptr<VendaDeliveryTaxaEntregaStore> setTaxaEntrega(std::shared_ptr<VendaDeliveryTaxaEntregaStore> t) {
        trocarFilho(taxaEntrega_, std::move(t));
        return taxaEntrega_;
    }
    void setPagamento(std::shared_ptr<VendaDeliveryPagamentoStore> pagamento) { trocarFilho(pagamento_, std::move(pagamento)); }
    void setIdPedidoAppEntregador(const QString& id) { set(idPedidoAppEntregador_, id); }
    void setStatusRovix(std::optional<EnumStatusEntregaRovix> status) { set(statusRovix_, status); }
    void setTimeDisplay(const std::optional<QString>& text) { set(timeDisplay_, text); }

    bool statusAguardandoConfirmacao() const { return status_ == EnumDeliveryPedidoStatus::aguardandoConfirmacao; }
    bool statusEmAberto() const { return status_ == EnumDeliveryPedidoStatus::aberto; }
    bool statusEmPreparo() const { return status_ == EnumDeliveryPedidoStatus::emPreparo; }
    bool statusEmProntoParaRetirar() const { return status_ == EnumDeliveryPedidoStatus::prontoParaRetirar; }
    bool statusEmProntoParaEntregar() const { return status_ == EnumDeliveryPedidoStatus::prontoParaEntregar; }
    bool statusEmSaiuParaEntrega() const { return status_ == EnumDeliveryPedidoStatus::saiuParaEntrega; }
    bool statusEmEntregue() const { return status_ == EnumDeliveryPedidoStatus::entregue; }
    bool statusEmFinalizado() const { return status_ == EnumDeliveryPedidoStatus::finalizado; }

    // The badge's text, now on the application's clock: empty without a status time,
    // "Agora" within the first minute, then the elapsed time ("1 minuto", "2 dias").
    QString formatElapsed() const;
    // The same at `now`: a tick over many orders reads the clock once.
    QString formatElapsed(const QDateTime& now) const;

    // timeDisplay is not carried.
    VendaDelivery toDto() const;

private:
    // A change inside one of its parts (the marketplace's cancellation flags, the change asked
    // for) is a change of the delivery block, so whoever shows the order follows it.
    void seguir(ObservableStore* parte);
    template <typename Ptr>
    void trocarFilho(Ptr& campo, Ptr novo) {
        if (campo == novo) return;
        if (campo) disconnect(campo.get(), nullptr, this, nullptr);
        campo = std::move(novo);
        seguir(campo.get());
        notify();
    }

    std::optional<EnumDeliveryTipoEntrega> tipoEntrega_;
    std::shared_ptr<VendaDeliveryPagamentoStore> pagamento_;
    std::optional<EnumDeliveryPedidoStatus> status_;
    QDateTime statusDataHora_;
    std::shared_ptr<VendaDeliveryTaxaEntregaStore> taxaEntrega_;
    std::shared_ptr<VendaDeliveryIFoodStore> iFood_;
    std::optional<QString> timeDisplay_;
    QString idPedidoAppEntregador_;
    std::optional<EnumStatusEntregaRovix> statusRovix_;
};

namespace VendaDeliveryStoreFactory {
std::shared_ptr<VendaDeliveryStore> fromDto(const std::optional<VendaDelivery>& record);
}
