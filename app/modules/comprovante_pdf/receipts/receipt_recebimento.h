#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// "Recebimento de crediário": one block per instalment the sale received (its document, due
// date, and its original amount, interest and fine when they tell something), the net total,
// the payments that went to the instalments and the change they left.
class ReceiptRecebimento : public Receipt {
public:
    ReceiptRecebimento(const DadosEmpresaDto& dadosEmpresa, VendaDto venda);

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;

private:
    VendaDto venda_;
};
