#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The receipt that goes with a delivery order to be checked at dispatch and at the door: the
// sale's items and totals, where the order came from, how it is delivered and collected, and
// the shop's conference note.
class ReceiptConferencia : public Receipt {
public:
    ReceiptConferencia(const DadosEmpresaDto& dadosEmpresa, VendaDto venda, QString observacaoConferencia);

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;
    QString nota() const override { return venda_.observacao; }

private:
    void entregaCobranca(ReceiptPagina& pagina, const VendaDelivery& delivery) const;

    VendaDto venda_;
    QString observacaoConferencia_;
};
