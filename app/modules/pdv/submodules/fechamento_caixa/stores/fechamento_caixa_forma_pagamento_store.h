#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_forma_pagamento_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The total of one payment method of a session on screen.
class FechamentoCaixaFormaPagamentoStore : public ObservableStore {
    Q_OBJECT

public:
    FechamentoCaixaFormaPagamentoStore(BaseStoreFields base, EnumFormaPagamento formaPagamento, double valor,
                                       QString idDispositivo, QObject* parent = nullptr);

    const BaseStoreFields base;
    const EnumFormaPagamento formaPagamento;

    double valor() const { return valor_; }
    void setValor(double valor) { set(valor_, valor); }
    const QString& idDispositivo() const { return idDispositivo_; }
    void setIdDispositivo(const QString& id) { set(idDispositivo_, id); }

    // Leaves the session id unset: the session's save gives it.
    FechamentoCaixaFormaPagamentoDto toDto() const;
    // A record without a device gives "".
    static FechamentoCaixaFormaPagamentoStore* fromDto(const FechamentoCaixaFormaPagamentoDto& dto, QObject* parent = nullptr);

private:
    double valor_;
    QString idDispositivo_;
};
