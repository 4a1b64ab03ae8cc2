/*
 * Carries one payment method's total between its record and an observable object, whose value and
 * device can change while its base fields and method stay fixed.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_forma_pagamento_store.h"

FechamentoCaixaFormaPagamentoStore::FechamentoCaixaFormaPagamentoStore(BaseStoreFields base, EnumFormaPagamento formaPagamento,
                                                                       double valor, QString idDispositivo, QObject* parent)
    : ObservableStore(parent), base(std::move(base)), formaPagamento(formaPagamento), valor_(valor),
      idDispositivo_(std::move(idDispositivo)) {}

FechamentoCaixaFormaPagamentoDto FechamentoCaixaFormaPagamentoStore::toDto() const {
    FechamentoCaixaFormaPagamentoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.formaPagamento = formaPagamento;
    dto.valor = valor_;
    dto.idDispositivo = idDispositivo_;
    return dto;
}

// The new store belongs to `parent`; without one, the caller has to delete it. As a null device
// becomes "", a later toDto gives back "" and not null.
FechamentoCaixaFormaPagamentoStore* FechamentoCaixaFormaPagamentoStore::fromDto(const FechamentoCaixaFormaPagamentoDto& dto,
                                                                                QObject* parent) {
    BaseStoreFields base;
    base.fromBaseDtoFields(dto.base);
    return new FechamentoCaixaFormaPagamentoStore(base, dto.formaPagamento, dto.valor,
                                                  dto.idDispositivo.isNull() ? QStringLiteral("") : dto.idDispositivo, parent);
}
