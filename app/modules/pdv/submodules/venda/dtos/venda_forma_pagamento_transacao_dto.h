#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"
#include "pkg_pos/src/pos_enums.h"

// The electronic transaction of a sale payment (a card charge on a POS or through the payment
// hub, or a PIX charge of the digital account), table venda_forma_pagamento_transacao. Its
// deletion time marks it cancelled.
class VendaFormaPagamentoTransacaoDto : public IChildBaseDto {
public:
    QString idTransacao;
    QString codigoAutorizacao;
    QString codigoTransacao;
    QString nsuTransacao;
    std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
    // Number of instalments; 0 is paid at once.
    int parcelas = 0;
    // naoIntegrado: a charge typed in by hand on a terminal that is not integrated.
    std::optional<EnumModeloPOS> modeloPos;
    QString idVendaFormaPagamento;
    // The integrated-POS configuration the charge ran through.
    QString idPagamentoIntegradoAplicativo;
    // Invoice number of a digital-account PIX charge.
    std::optional<qint64> idFaturaContaDigital;
    QString serialPagamentoIntegradoAplicativo;
    QDateTime dataHoraTransacao;
    QString serialDispositivo;

    // A record whose base fields hold only a new time-based id.
    static VendaFormaPagamentoTransacaoDto novo();

    bool cancelada() const { return base && base->isDeleted(); }
    VendaFormaPagamentoTransacaoDto clone() const { return *this; }
    // A transaction that already names its payment keeps it; one that names none takes `id`,
    // which must then be given.
    void setParentId(const QString& id) override;
};
