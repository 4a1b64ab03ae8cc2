/*
 * Fills the booklet's page from top to bottom in one pass, adding up the total while it writes the
 * instalment rows, so the closing lines need no second walk over the list.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_carne_pagamento.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"
#include "pkg_utils/extensions/double_extension.h"

ReceiptCarnePagamento::ReceiptCarnePagamento(const DadosEmpresaDto& dadosEmpresa, VendaDto venda,
                                             QList<ContaPagarReceberDto> contas)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)), venda_(std::move(venda)), contas_(std::move(contas)) {}

QString ReceiptCarnePagamento::nomeArquivo() const {
    // The name uses the sale's display code: sale 42 of device 1 gives
    // `carne_crediario_venda_n001.42.pdf`.
    return QStringLiteral("carne_crediario_venda_n") + venda_.codigoVendaDisplay() + QStringLiteral(".pdf");
}

void ReceiptCarnePagamento::corpo(ReceiptPagina& pagina) const {
    pagina.titulo(QStringLiteral("Carnê de pagamento").toUpper());
    if (venda_.cliente) ReceiptVendaBlocos::cliente(pagina, *venda_.cliente, true);
    pagina.divisor();
    ReceiptVendaBlocos::linhaTresCelulas(pagina, QStringLiteral("Documento"), QStringLiteral("Vencimento"),
                                         QStringLiteral("Valor"));
    pagina.divisor();
    // The total is kept in whole cents, so rounding errors of doubles cannot pile up over many
    // instalments: 33.33 + 33.33 + 33.34 is added as 3333 + 3333 + 3334 = 10000 and printed as
    // 100,00. An empty list prints a count and a total of zero.
    qint64 centavos = 0;
    for (const ContaPagarReceberDto& conta : contas_) {
        ReceiptVendaBlocos::linhaTresCelulas(pagina, conta.documento, ReceiptVendaBlocos::data(conta.vencimento),
                                             DoubleExtension::moneyWithoutSymbol(conta.valor));
        centavos += DoubleExtension::toCents(conta.valor);
    }
    pagina.divisor();
    ReceiptVendaBlocos::linhaValor(pagina, QStringLiteral("Parcelas"), QString::number(contas_.size()));
    ReceiptVendaBlocos::linhaValor(pagina, QStringLiteral("TOTAL R$"), DoubleExtension::moneyWithoutSymbol(double(centavos) / 100));
}
