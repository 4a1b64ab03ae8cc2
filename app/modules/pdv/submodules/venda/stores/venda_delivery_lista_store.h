#pragma once

#include <memory>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_lista_dto.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One card of the delivery board. The board builds it from a query row or from a sale
// store and touches it again only for a newer version of the sale.
class VendaDeliveryListaStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        BaseStoreFields base{};
        bool canceladoPeloIFood = false;
        std::shared_ptr<VendaClienteStore> cliente{};
        bool consumidorSolicitouCancelamento = false;
        std::shared_ptr<VendaDeliveryStore> delivery{};
        std::shared_ptr<EntregadorStore> entregador{};
        QString idDispositivo{};
        QString idNotaFiscal{};
        QString pagoDescricaoDisplay{};
        double valorPago = 0;
        double valorTotal = 0;
        QList<std::shared_ptr<VendaOrdemPagamentoStore>> ordensPagamento{};
    };

    explicit VendaDeliveryListaStore(Campos campos);

    const BaseStoreFields& base() const { return c_.base; }
    const std::shared_ptr<VendaClienteStore>& cliente() const { return c_.cliente; }
    const QString& idNotaFiscal() const { return c_.idNotaFiscal; }
    const QString& idDispositivo() const { return c_.idDispositivo; }
    const std::shared_ptr<VendaDeliveryStore>& delivery() const { return c_.delivery; }
    bool canceladoPeloIFood() const { return c_.canceladoPeloIFood; }
    bool consumidorSolicitouCancelamento() const { return c_.consumidorSolicitouCancelamento; }
    const QDateTime& dataHoraDeletado() const { return dataHoraDeletado_; }
    double valorTotal() const { return c_.valorTotal; }
    double valorPago() const { return c_.valorPago; }
    const QString& pagoDescricaoDisplay() const { return c_.pagoDescricaoDisplay; }
    const std::shared_ptr<EntregadorStore>& entregador() const { return c_.entregador; }
    int versao() const { return versao_; }
    const QList<std::shared_ptr<VendaOrdemPagamentoStore>>& ordensPagamento() const { return c_.ordensPagamento; }
    // The first payment order still waiting at its POS; none without one.
    std::shared_ptr<VendaOrdemPagamentoStore> ordemPagamentoPendente() const;

    void setDataHoraDeletado(const QDateTime& dataHora) { set(dataHoraDeletado_, dataHora); }
    void setVersao(int versao) { set(versao_, versao); }
    // A change of one of them (its status) is a change of the row.
    void setOrdensPagamento(QList<std::shared_ptr<VendaOrdemPagamentoStore>> ordens);

    bool isIFood() const;
    bool isCatalogoOnline() const { return c_.delivery && !c_.delivery->idCatalogoOnline.isNull(); }
    // Made on this device: the card then shows no device name.
    bool criadoPeloProprioDispositivo() const;
    // A deleted sale is cancelled whatever the marketplace says.
    bool cancelada() const { return dataHoraDeletado_.isValid() || c_.canceladoPeloIFood; }
    // The driver refused an order that is not finished yet.
    bool isEntregaRecusada() const;
    bool possuiVinculacaoERovixHabilitado() const {
        return c_.entregador && c_.entregador->possuiAppEntregadorVinculado() && c_.entregador->rovixHabilitado();
    }
    // The customer's name, or "Sem cliente".
    QString clienteNome() const;

    // The deletion time and the version stay behind.
    VendaDeliveryListaDto toDto() const;

private:
    Campos c_;
    QDateTime dataHoraDeletado_;
    int versao_ = 1;
};

namespace VendaDeliveryListaStoreFactory {
// Absent amounts read as 0 and an absent paid label as the empty text.
std::shared_ptr<VendaDeliveryListaStore> fromDto(const VendaDeliveryListaDto& record);
}
