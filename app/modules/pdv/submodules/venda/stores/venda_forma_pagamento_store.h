#pragma once

#include <QObject>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/stores/base_store_fields.h"

// The payment being edited on the counter.
class VendaFormaPagamentoStore : public QObject {
    Q_OBJECT
public:
    explicit VendaFormaPagamentoStore(QObject* parent = nullptr) : QObject(parent) {}

    const BaseStoreFields& base() const { return base_; }
    EnumFormaPagamento formaPagamento() const { return formaPagamento_; }
    double valorVenda() const { return valorVenda_; }

    void setBase(const BaseStoreFields& base) { base_ = base; emit changed(); }
    void setFormaPagamento(EnumFormaPagamento f) { formaPagamento_ = f; emit changed(); }
    void setValorVenda(double v) { valorVenda_ = v; emit changed(); }

signals:
    void changed();

private:
    BaseStoreFields base_;
    EnumFormaPagamento formaPagamento_ = EnumFormaPagamento::dinheiro;
    double valorVenda_ = 0;
};
