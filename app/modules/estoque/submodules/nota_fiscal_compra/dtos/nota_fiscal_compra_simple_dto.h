#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <optional>

#include "app/modules/estoque/submodules/nota_fiscal_compra/enums/enum_situacao_nota_fiscal_compra.h"
#include "app/shared/dtos/i_base_dto.h"

// One row of the purchase-invoice list: what the row shows, without the XML. The operator is
// the one of the invoice's live stock entry, else the one who imported it; none when neither
// is known.
class NotaFiscalCompraSimpleDto : public IBaseDto {
public:
    QString nomeFornecedor;
    double valorTotal = 0;
    EnumSituacaoNotaFiscalCompra situacao = EnumSituacaoNotaFiscalCompra::aguardandoXml;
    int serie = 0;
    int numero = 0;
    QDateTime dataHoraEmissao;
    std::optional<QString> nomeOperador;
};

// What the list answers when it is opened to pick an invoice.
Q_DECLARE_METATYPE(NotaFiscalCompraSimpleDto)
