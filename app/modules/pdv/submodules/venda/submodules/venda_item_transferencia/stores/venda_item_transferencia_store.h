#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"
#include "app/shared/stores/base_store_fields.h"

// The transfer data a moved sale line carries while its sale is open. The transfer flows
// fill it; the line copies it and turns it into its record.
class VendaItemTransferenciaStore {
public:
    BaseStoreFields base;
    QString idVendaOriginal;
    QString idVendaItem;
    QDateTime dataHoraAberturaVendaOriginal;
    double qtd = 0;
    EnumOperacaoTransferencia operacao = EnumOperacaoTransferencia::transferenciaItens;

    static std::shared_ptr<VendaItemTransferenciaStore> fromDto(const VendaItemTransferenciaDto& dto);
    VendaItemTransferenciaDto toDto() const;
    std::shared_ptr<VendaItemTransferenciaStore> clone() const;
};
