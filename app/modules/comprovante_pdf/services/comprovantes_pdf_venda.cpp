#include "app/modules/comprovante_pdf/services/comprovantes_pdf_venda.h"

#include "app/modules/comprovante_pdf/receipts/receipt_comprovante_nao_fiscal_venda.h"
#include "app/modules/comprovante_pdf/receipts/receipt_conferencia.h"
#include "app/modules/comprovante_pdf/receipts/receipt_devolucao.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace comprovantes_pdf_venda_detalhe {

[[noreturn]] void indisponivel() {
    throw AppException(QStringLiteral("Os comprovantes de recebimento em PDF não estão disponíveis nesta versão do aplicativo."));
}

}  // namespace comprovantes_pdf_venda_detalhe

QString ComprovantesPdfVenda::conferencia(const VendaDto& venda, const DadosEmpresaDto& empresa, const QString& observacao) {
    return ReceiptConferencia(empresa, venda, observacao).generate();
}

QString ComprovantesPdfVenda::naoFiscalVenda(const VendaDto& venda, const DadosEmpresaDto& empresa) {
    return ReceiptComprovanteNaoFiscalVenda(empresa, venda).generate();
}

QString ComprovantesPdfVenda::devolucao(const VendaDto& venda, const DadosEmpresaDto& empresa) {
    return ReceiptDevolucao(empresa, venda).generate();
}

QString ComprovantesPdfVenda::recebimento(const VendaDto&, const DadosEmpresaDto&) {
    comprovantes_pdf_venda_detalhe::indisponivel();
}

QString ComprovantesPdfVenda::carnePagamento(const VendaDto&, const DadosEmpresaDto&, const QList<ContaPagarReceberDto>&) {
    comprovantes_pdf_venda_detalhe::indisponivel();
}
