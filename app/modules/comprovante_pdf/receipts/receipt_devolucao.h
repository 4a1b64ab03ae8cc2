#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The items a customer returned on a sale, with the sale's net returns total.
class ReceiptDevolucao : public Receipt {
public:
    ReceiptDevolucao(const DadosEmpresaDto& dadosEmpresa, VendaDto venda);

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;

private:
    VendaDto venda_;
};
