#pragma once

#include <QString>
#include <optional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/batch.h"

// One card of the delivery board: a summary of a delivery sale, read without loading the
// whole sale.
struct VendaDeliveryListaDto {
    BaseDtoFields base;
    VendaClienteDto cliente;
    QString idNotaFiscal;
    QString idDispositivo;
    bool canceladoPeloIFood = false;
    std::optional<EntregadorConfigDto> entregador;
    bool consumidorSolicitouCancelamento = false;
    VendaDelivery delivery;
    std::optional<double> valorTotal;
    std::optional<double> valorPago;
    QString pagoDescricaoDisplay;

    // A row of the delivery-board query. Flags are true only for a stored 1; dates that do
    // not parse are left absent. Throws when the row has no id_venda.
    static VendaDeliveryListaDto fromMap(const SqlRow& row);
};
