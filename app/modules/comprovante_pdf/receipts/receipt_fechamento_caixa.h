#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The closing report of one cash session as a receipt: opening and closing times, the device,
// the totals per payment method (cash by movement kind, credit card by kind) and the total.
class ReceiptFechamentoCaixa : public Receipt {
public:
    ReceiptFechamentoCaixa(const DadosEmpresaDto& dadosEmpresa, FechamentoCaixaDto fechamento, QString nomeDispositivo);

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;

private:
    FechamentoCaixaDto fechamento_;
    QString nomeDispositivo_;
};
