#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/dtos/venda_item_pagamento_parcela_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One bill-split share of a sale line, a composed line or a service fee while the sale is
// open: what it covers, whether the payment page has it selected, and the payment that paid
// it. `selecionado` is never stored.
class VendaItemPagamentoParcelaStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        BaseStoreFields base;
        QString idTaxaServico;
        QString idVendaFormaPagamento;
        QString idVendaItem;
        QString idVendaItemComposicao;
        double quantidade = 0;
        double valor = 0;
        bool pago = false;
        bool selecionado = false;
    };

    explicit VendaItemPagamentoParcelaStore(Campos campos, QObject* parent = nullptr);

    // Assignable; a share of a soft-deleted division carries its deletion time here.
    BaseStoreFields base;

    const QString& idVendaItem() const { return c_.idVendaItem; }
    const QString& idVendaItemComposicao() const { return c_.idVendaItemComposicao; }
    const QString& idTaxaServico() const { return c_.idTaxaServico; }
    const QString& idVendaFormaPagamento() const { return c_.idVendaFormaPagamento; }
    double quantidade() const { return c_.quantidade; }
    double valor() const { return c_.valor; }
    bool selecionado() const { return c_.selecionado; }
    bool pago() const { return c_.pago; }

    QString setIdVendaItem(const QString& id);
    QString setIdVendaItemComposicao(const QString& id);
    QString setIdTaxaServico(const QString& id);
    QString setIdVendaFormaPagamento(const QString& id);
    double setQuantidade(double quantidade);
    double setValor(double valor);
    bool setPago(bool pago);
    // A paid share cannot be selected: true on a paid share changes nothing.
    void setSelecionado(bool selecionado);

    // Same id and values, in a store of its own.
    std::shared_ptr<VendaItemPagamentoParcelaStore> clone() const;
    VendaItemPagamentoParcelaDto toDto() const;

private:
    Campos c_;
};

using VendaItemPagamentoParcelaStores = QList<std::shared_ptr<VendaItemPagamentoParcelaStore>>;
