/*
 * Answers each request by building the matching receipt from the sale and the company's data and
 * returning the path that its generate() gives. The receipt is a temporary that lives for one
 * call, so requests share nothing. Nothing is caught here. The receipts take the company before
 * the sale, the reverse of these methods.
 */
#include "app/modules/comprovante_pdf/services/comprovantes_pdf_venda.h"

#include "app/modules/comprovante_pdf/receipts/receipt_carne_pagamento.h"
#include "app/modules/comprovante_pdf/receipts/receipt_comprovante_nao_fiscal_venda.h"
#include "app/modules/comprovante_pdf/receipts/receipt_conferencia.h"
#include "app/modules/comprovante_pdf/receipts/receipt_devolucao.h"
#include "app/modules/comprovante_pdf/receipts/receipt_recebimento.h"

QString ComprovantesPdfVenda::conferencia(const VendaDto& venda, const DadosEmpresaDto& empresa, const QString& observacao) {
    return ReceiptConferencia(empresa, venda, observacao).generate();
}

QString ComprovantesPdfVenda::naoFiscalVenda(const VendaDto& venda, const DadosEmpresaDto& empresa) {
    return ReceiptComprovanteNaoFiscalVenda(empresa, venda).generate();
}

QString ComprovantesPdfVenda::devolucao(const VendaDto& venda, const DadosEmpresaDto& empresa) {
    return ReceiptDevolucao(empresa, venda).generate();
}

QString ComprovantesPdfVenda::recebimento(const VendaDto& venda, const DadosEmpresaDto& empresa) {
    return ReceiptRecebimento(empresa, venda).generate();
}

// The receivables are handed on as given, an empty list included.
QString ComprovantesPdfVenda::carnePagamento(const VendaDto& venda, const DadosEmpresaDto& empresa,
                                             const QList<ContaPagarReceberDto>& contas) {
    return ReceiptCarnePagamento(empresa, venda, contas).generate();
}
