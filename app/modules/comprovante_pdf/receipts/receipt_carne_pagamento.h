#pragma once

#include <QList>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// "Carnê de pagamento": the still-open instalments of a sale on the customer's account, one
// line each in the order given (earliest due date first), then their count and total; the
// sale's observation closes it.
class ReceiptCarnePagamento : public Receipt {
public:
    ReceiptCarnePagamento(const DadosEmpresaDto& dadosEmpresa, VendaDto venda, QList<ContaPagarReceberDto> contas);

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;
    QString nota() const override { return venda_.observacao; }

private:
    VendaDto venda_;
    QList<ContaPagarReceberDto> contas_;
};
