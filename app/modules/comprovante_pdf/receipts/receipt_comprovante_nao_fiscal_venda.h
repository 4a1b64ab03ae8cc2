#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The receipt of a finished sale without fiscal document: its number, the customer, the
// items, the totals and payments, closed by the sale's note and a thank-you line.
class ReceiptComprovanteNaoFiscalVenda : public Receipt {
public:
    ReceiptComprovanteNaoFiscalVenda(const DadosEmpresaDto& dadosEmpresa, VendaDto venda);

    QString observacao() const;

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;
    QString nota() const override { return observacao(); }

private:
    VendaDto venda_;
};
