#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/pagamento_integrado/dtos/pagamento_hub_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"
#include "app/modules/pagamento_integrado/dtos/pdv_hub_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"
#include "pkg_pos/src/pos_enums.h"

// The transaction a POS app answered through the payment hub (confirmed or deleted), and the
// request to delete one.
struct TransacaoHubDto {
    QString serialPOS;
    // The serial of the counter that asked for the charge.
    QString serialCliente;
    QString origemConexaoId;
    // The id of the payment the charge was for.
    QString codigoExterno;
    QString idTransacao;
    QString codigoAutorizacao;
    QString codigoTransacao;
    QString nsuTransacao;
    // The card brand's stored value, as text.
    QString bandeira;
    QString serialDispositivo;
    QString cnpjInstituicaoFinanceira;
    std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
    int parcelas = 1;
    double valor = 0;
    // The acquirer as the app named it, and the model of that name (none when no model has it).
    QString nomeAdquirente;
    std::optional<EnumModeloPOS> modeloPos;
    std::optional<EnumFormaPagamentoPos> tipo;
    std::optional<PDVHubDto> pdv;
    std::optional<EnumTipoVenda> tipoVenda;
    QDateTime dataHoraTransacao;
    // Set when the terminal cancelled the transaction (an answer to a cancellation).
    QDateTime dataHoraCancelada;

    // The sale payment's transaction record of this confirmed charge, made on `pos`: a new
    // record whose payment is the one the charge was for.
    VendaFormaPagamentoTransacaoDto toDto(const PagamentoIntegradoPOSDto& pos) const;

    // Why this confirmation of `pedido`'s payment does not pay it, for the operator: it confirms
    // another amount (to the cent), or a transaction the POS cancelled. Empty when it pays it.
    QString recusaComoConfirmacaoDe(const PagamentoHubDto& pedido) const;
};
