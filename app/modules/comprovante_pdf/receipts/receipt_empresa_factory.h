#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The receipts' shop lines: the legal name of a company (its name for a person); "CNPJ: " and
// "IE: " for a company only; the address as its pieces are stored, then the phone.
namespace ReceiptEmpresaFactory {

ReceiptEmpresa fromDto(const DadosEmpresaDto& empresa);

}  // namespace ReceiptEmpresaFactory
