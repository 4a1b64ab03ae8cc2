#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"
#include "app/shared/stores/base_store_fields.h"

// The electronic transaction of a payment being edited: a plain holder, nothing observes it
// but through its payment.
class VendaFormaPagamentoTransacaoStore {
public:
    BaseStoreFields base;
    QString idTransacao;
    QString codigoAutorizacao;
    QString codigoTransacao;
    QString nsuTransacao;
    std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
    int parcelas = 0;
    std::optional<EnumModeloPOS> modeloPos;
    QString idVendaFormaPagamento;
    QString idPagamentoIntegradoAplicativo;
    std::optional<qint64> idFaturaContaDigital;
    QString serialPagamentoIntegradoAplicativo;
    QDateTime dataHoraTransacao;
    QString serialDispositivo;

    bool cancelada() const { return base.isDeleted(); }
    // Stamps `dataHora` as the deletion time.
    void setCancelada(const QDateTime& dataHora) { base.dataHoraDeletado = dataHora; }
    VendaFormaPagamentoTransacaoStore clone() const { return *this; }
    VendaFormaPagamentoTransacaoDto toDto() const;

    bool operator==(const VendaFormaPagamentoTransacaoStore& other) const;
};
