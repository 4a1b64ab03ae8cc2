#pragma once

#include <QDateTime>
#include <QString>

#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/enums/enum_operacao_transferencia.h"
#include "app/shared/dtos/base_dto_fields.h"

// Where a sale line's quantity came from when it was moved between tables or tabs, or when
// several table services were closed into one sale (table venda_item_transferencia).
struct VendaItemTransferenciaDto {
    BaseDtoFields base;
    QString idVendaOriginal;
    QString idVendaItem;
    QDateTime dataHoraAberturaVendaOriginal;
    double qtd = 0;
    EnumOperacaoTransferencia operacao = EnumOperacaoTransferencia::transferenciaItens;

    // Records are values: the copy shares nothing with its source.
    VendaItemTransferenciaDto clone() const { return *this; }
};
