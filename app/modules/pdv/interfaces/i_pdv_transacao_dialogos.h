#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/integracoes/conta_digital/enums/enum_status_qr_code_pix_conta_digital_dialog.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/services/pdv_pagamento_integrado_transacao.h"

class PdvController;
class VendaStore;

// What the counter asks the operator while it charges and cancels card and PIX transactions,
// over the screen `context` it is given.
class IPdvTransacaoDialogos {
public:
    virtual ~IPdvTransacaoDialogos() = default;

    // The digital-account PIX charge of the sale's PIX payments; none when it closed without
    // an answer.
    virtual QCoro::Task<std::optional<EnumStatusQrCodePixContaDigitalDialog>> qrCodePixContaDigital(
        QWidget* context, std::shared_ptr<VendaStore> venda, QString token, PdvController* controller,
        bool possuiPos) = 0;
    // The POS app and the instalments of a charge.
    virtual PdvPagamentoIntegradoTransacao::Escolhas escolhasCobranca() = 0;
    // A notice of the payment hub, in an "OK" message dialog.
    virtual QCoro::Task<> aviso(QWidget* context, QString mensagem, QString titulo) = 0;
    // A confirmation with a cancel button and `botaoConfirmar`; false when cancelled.
    virtual QCoro::Task<bool> confirmar(QWidget* context, QString titulo, QString texto, QString botaoConfirmar) = 0;
    // "Excluir negociação?": true once confirmed by an operator who may cancel sales or after a
    // supervisor's authorisation.
    virtual QCoro::Task<bool> confirmarExclusaoNegociacao(QWidget* context, VendaDto venda) = 0;
};
