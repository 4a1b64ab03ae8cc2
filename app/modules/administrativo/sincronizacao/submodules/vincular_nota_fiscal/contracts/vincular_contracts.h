#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The bodies that link a record that already exists to its fiscal document or exchange voucher:
// upload only, the device id first and no base keys.
namespace VincularContracts {

// A sale and its fiscal document, with the customer snapshot the document named.
nlohmann::ordered_json vendaNotaFiscal(const VendaDto& venda, const QString& idDispositivo);
// A returned sale line and its exchange voucher.
nlohmann::ordered_json devolucaoCupomTroca(const VendaItemDevolvidoDto& devolvido, const QString& idDispositivo);

}  // namespace VincularContracts
