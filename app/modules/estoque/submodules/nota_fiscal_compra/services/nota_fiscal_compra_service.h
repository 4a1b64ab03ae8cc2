#pragma once

#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

// What is done to a purchase invoice before and after it is stored.
class NotaFiscalCompraService {
public:
    // Replaces the invoice's XML by the archive it is stored as; an invoice without XML (a
    // summary, a reference) is left as it is. On a failure the invoice keeps its XML unzipped
    // and must not be saved.
    static void compactarXML(NotaFiscalCompraDto& notaFiscal);
};
