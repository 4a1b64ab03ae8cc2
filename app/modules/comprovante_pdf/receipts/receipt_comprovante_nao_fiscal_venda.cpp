/*
 * Puts the page together from the blocks shared with the other sale receipts, adding only the
 * titles and the closing text.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_comprovante_nao_fiscal_venda.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"

ReceiptComprovanteNaoFiscalVenda::ReceiptComprovanteNaoFiscalVenda(const DadosEmpresaDto& dadosEmpresa, VendaDto venda)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)), venda_(std::move(venda)) {}

QString ReceiptComprovanteNaoFiscalVenda::observacao() const {
    // The thank-you line is added whatever the sale holds, so the note is never empty; without an
    // observation it begins with the two line breaks.
    return venda_.observacao + QStringLiteral("\n\nObrigado, volte sempre!");
}

QString ReceiptComprovanteNaoFiscalVenda::nomeArquivo() const {
    // The stored id names the file, not the code shown in the title; a sale without `base` gives
    // `venda_n.pdf`.
    return QStringLiteral("venda_n") + (venda_.base ? venda_.base->id : QString()) + QStringLiteral(".pdf");
}

void ReceiptComprovanteNaoFiscalVenda::corpo(ReceiptPagina& pagina) const {
    pagina.titulo(QStringLiteral("Venda").toUpper() + u' ' + venda_.codigoVendaDisplay());
    if (venda_.numeroAtendimento)
        pagina.titulo(QStringLiteral("Nro. atendimento ") + QString::number(*venda_.numeroAtendimento));
    // The divider belongs to the customer block, so a sale without a customer goes straight from
    // the titles to the items.
    if (venda_.cliente) {
        ReceiptVendaBlocos::cliente(pagina, *venda_.cliente, true);
        pagina.divisor();
    }
    ReceiptVendaBlocos::itens(pagina, venda_);
    ReceiptVendaBlocos::totais(pagina, venda_, false);
}
