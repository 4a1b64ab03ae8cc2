#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/nota_fiscal/dtos/dados_envio_nota_fiscal.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/shared/dtos/i_base_dto.h"

// One range of numbers of a model and series that SEFAZ voided.
class NotaFiscalInutilizacaoDto : public IBaseDto, public ISincTriggerDto {
public:
    qint64 numeracaoInicial = 0;
    qint64 numeracaoFinal = 0;
    EnumModelo modelo = EnumModelo::NFCe;
    qint64 serie = 0;
    QString justificativa;
    QDateTime dataInutilizacao;
    QDateTime dataRecebimento;
    std::optional<DadosEnvioNotaFiscal> autorizacao;
};
