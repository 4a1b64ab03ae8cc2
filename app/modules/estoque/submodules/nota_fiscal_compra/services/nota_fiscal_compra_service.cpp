#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"

void NotaFiscalCompraService::compactarXML(NotaFiscalCompraDto& notaFiscal) {
    if (notaFiscal.xmlCompactado.isEmpty()) return;
    notaFiscal.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(notaFiscal.chaveAcesso, notaFiscal.xmlCompactado);
}
