#pragma once

#include <QList>
#include <QString>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The PDF receipts of a sale, each written into the temporary folder under a name of its
// builder's and answered as its path; headed with the company's data. Failures reach the
// caller as they came.
class IComprovantesPdfVenda {
public:
    virtual ~IComprovantesPdfVenda() = default;

    // The delivery conference receipt, with the receipt settings' note.
    virtual QString conferencia(const VendaDto& venda, const DadosEmpresaDto& empresa, const QString& observacao) = 0;
    virtual QString naoFiscalVenda(const VendaDto& venda, const DadosEmpresaDto& empresa) = 0;
    // The instalments received in the sale.
    virtual QString recebimento(const VendaDto& venda, const DadosEmpresaDto& empresa) = 0;
    // The sale's returned items.
    virtual QString devolucao(const VendaDto& venda, const DadosEmpresaDto& empresa) = 0;
    // The payment booklet of the sale's receivables.
    virtual QString carnePagamento(const VendaDto& venda, const DadosEmpresaDto& empresa,
                                   const QList<ContaPagarReceberDto>& contas) = 0;
};
