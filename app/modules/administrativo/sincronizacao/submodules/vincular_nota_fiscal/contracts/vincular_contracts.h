#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The bodies that link a record that already exists to its fiscal document or exchange voucher:
// upload only and without base keys.
namespace VincularContracts {

// A sale and its fiscal document, with the customer snapshot the document named.
nlohmann::ordered_json vendaNotaFiscal(const VendaDto& venda, const QString& idDispositivo);
// A returned sale line and its exchange voucher.
nlohmann::ordered_json devolucaoCupomTroca(const VendaItemDevolvidoDto& devolvido, const QString& idDispositivo);
// A return to a supplier, its return NF-e and its ICMS-ST reimbursement NF-e (each null when
// unset); here the device id goes last.
nlohmann::ordered_json devolucaoFornecedorNotaFiscal(const DevolucaoFornecedorDto& devolucao, const QString& idDispositivo);

}  // namespace VincularContracts
