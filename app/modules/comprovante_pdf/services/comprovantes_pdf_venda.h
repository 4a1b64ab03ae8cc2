/*
 * Implements the sale receipts interface with no fields of its own, so one instance can serve many
 * sales one after another. Each method gets the sale and the company's data anew, and nothing is
 * remembered between calls.
 */
#pragma once

#include "app/modules/comprovante_pdf/services/i_comprovantes_pdf_venda.h"

// The sale's PDF receipts built on the shared receipt frame.
class ComprovantesPdfVenda : public IComprovantesPdfVenda {
public:
    QString conferencia(const VendaDto& venda, const DadosEmpresaDto& empresa, const QString& observacao) override;
    QString naoFiscalVenda(const VendaDto& venda, const DadosEmpresaDto& empresa) override;
    QString devolucao(const VendaDto& venda, const DadosEmpresaDto& empresa) override;
    QString recebimento(const VendaDto& venda, const DadosEmpresaDto& empresa) override;
    QString carnePagamento(const VendaDto& venda, const DadosEmpresaDto& empresa,
                           const QList<ContaPagarReceberDto>& contas) override;
};
