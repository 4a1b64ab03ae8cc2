/*
 * Prints the goods returned on one sale as a receipt. The constructor hands the shop lines to the
 * base class and keeps the sale; the two overrides then supply the file name and the body from it.
 * Customer, item and total rows are drawn by ReceiptVendaBlocos.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_devolucao.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"
#include "pkg_utils/extensions/double_extension.h"

ReceiptDevolucao::ReceiptDevolucao(const DadosEmpresaDto& dadosEmpresa, VendaDto venda)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)), venda_(std::move(venda)) {}

QString ReceiptDevolucao::nomeArquivo() const {
    return QStringLiteral("devolucao_venda_n") + ReceiptVendaBlocos::idOuCodigo(venda_) + QStringLiteral(".pdf");
}

void ReceiptDevolucao::corpo(ReceiptPagina& pagina) const {
    pagina.titulo(QStringLiteral("Devolução").toUpper() + u' ' + venda_.codigoVendaDisplay());
    if (venda_.cliente) {
        ReceiptVendaBlocos::cliente(pagina, *venda_.cliente, true);
        pagina.divisor();
    }
    ReceiptVendaBlocos::cabecalhoItens(pagina);
    for (const VendaItemDevolvidoDto& item : venda_.itensDevolvidos) {
        // A return marked deleted stays in the sale's list, so it has to be filtered here.
        if (item.base.isDeleted()) continue;
        ReceiptVendaBlocos::item(pagina, item.descricao, item.quantidade, item.unidade, item.precoVenda,
                                 item.precoVenda * item.quantidade);
    }
    pagina.divisor();
    // The total is the sale's own net figure, not a sum of the gross rows above.
    ReceiptVendaBlocos::linhaValor(pagina, QStringLiteral("Total R$"),
                                   DoubleExtension::moneyWithoutSymbol(venda_.valorTotalLiquidoDevolucoes));
}
