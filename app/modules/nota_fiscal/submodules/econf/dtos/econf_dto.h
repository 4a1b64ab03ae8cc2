#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "app/modules/nota_fiscal/dtos/dados_envio_nota_fiscal.h"
#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_pagamento_dto.h"
#include "app/modules/nota_fiscal/submodules/econf/enums/enum_situacao_econf.h"

// One financial-reconciliation event (ECONF) of an issued document, with its payment lines:
// what was sent and answered for the event (110750) and for its cancellation (110751).
class EconfDto : public IBaseDto, public ISincTriggerDto {
public:
    QDateTime dataHoraEmissao;
    bool isAmbienteProducao = false;
    QString chaveAcesso;
    qint64 numeroSequencialEvento = 0;
    EnumSituacaoEconf situacao = EnumSituacaoEconf::naoEnviado;
    DadosEnvioNotaFiscal autorizacao;
    DadosEnvioNotaFiscal cancelamento;
    QList<EconfPagamentoDto> pagamentos;

    // The plain sum of the lines' amounts, as the row's valor_total stores it.
    double valorTotal() const {
        double total = 0;
        for (const EconfPagamentoDto& pagamento : pagamentos) total += pagamento.valor;
        return total;
    }
};
