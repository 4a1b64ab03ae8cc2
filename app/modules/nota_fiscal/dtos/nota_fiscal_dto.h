#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/nota_fiscal/dtos/dados_envio_nota_fiscal.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/nota_fiscal/enums/enum_situacao_nota_fiscal.h"
#include "app/shared/dtos/i_base_dto.h"

// One stored NF-e or NFC-e (table nota_fiscal): the signed batch as sent, SEFAZ's last answer,
// the protocols, the state and the marks of the pending-documents screens. The service changes
// it in place and stores it; screens hand the service a copy.
class NotaFiscalDto : public IBaseDto, public ISincTriggerDto {
public:
    bool ambienteProducao = false;
    QString chaveAcesso;
    qint64 serie = 0;
    qint64 numero = 0;
    QDateTime dataHoraEmissao;
    QString cnf;
    DadosEnvioNotaFiscal autorizacao;
    QString cMsg;
    QString xMsg;
    DadosEnvioNotaFiscal cancelamento;
    std::optional<EnumSituacaoNotaFiscal> situacao;
    bool offline = false;
    double valorTotal = 0;
    bool pendente = false;
    bool arquivada = false;
    QString idNotaFiscalSubstituta;
    EnumModelo modelo = EnumModelo::NFCe;
    QString idNotaFiscalReferenciada;
    QString nRec;

    // "NFC-e Série/Número 1/123": how console lines name the document.
    QString label() const;
    // ". Chave de acesso: " and the key.
    QString sufixoChave() const;
};
