/*
 * Prints the instalments received on a sale, then the payments made for them and the change. The
 * constructor stores the sale; corpo walks its receivings, drawing a block for each one not
 * deleted, and then its payments. Amounts are compared and added in whole cents, so floating-point
 * noise can neither print a row nor create change.
 */
#include "app/modules/comprovante_pdf/receipts/receipt_recebimento.h"

#include "app/modules/comprovante_pdf/receipts/receipt_empresa_factory.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"
#include "pkg_utils/extensions/double_extension.h"

namespace receipt_recebimento {

// The labels' column and the 15-point gap before the values'.
constexpr double kColunaRotulos = 140 + 15;

// Amounts are compared and summed in whole cents.
using DoubleExtension::toCents;
QString semSimbolo(double valor) { return DoubleExtension::moneyWithoutSymbol(valor); }

void bloco(ReceiptPagina& pagina, const RecebimentoPagamentoDto& recebimento) {
    // Puts a label and its value on one row, with the value starting at the same column throughout
    // the block.
    const auto entrada = [&pagina](const QString& rotulo, const QString& valor) {
        pagina.espaco(4);
        pagina.colunas(rotulo, kColunaRotulos, valor, QString(), 18, {10, 10, 0, 0});
    };
    pagina.espaco(6);
    entrada(QStringLiteral("Documento:"), recebimento.contaPagarReceber.documento);
    entrada(QStringLiteral("Vencimento:"), ReceiptVendaBlocos::data(recebimento.contaPagarReceber.vencimento));
    // The original amount is shown when it differs from the net one. For 100.00 received as 102.50
    // with 2.50 of interest, the block prints the original, the interest and the net value; for an
    // equal amount without charges it prints just the net value.
    if (toCents(recebimento.valor) != toCents(recebimento.valorLiquido))
        entrada(QStringLiteral("Valor original:"), semSimbolo(recebimento.valor));
    if (toCents(recebimento.jurosReais) > 0) entrada(QStringLiteral("Juros:"), semSimbolo(recebimento.jurosReais));
    if (toCents(recebimento.multaReais) > 0) entrada(QStringLiteral("Multa:"), semSimbolo(recebimento.multaReais));
    entrada(QStringLiteral("Valor:"), semSimbolo(recebimento.valorLiquido));
    pagina.espaco(6);
    pagina.divisor();
}

}  // namespace receipt_recebimento

ReceiptRecebimento::ReceiptRecebimento(const DadosEmpresaDto& dadosEmpresa, VendaDto venda)
    : Receipt(ReceiptEmpresaFactory::fromDto(dadosEmpresa)), venda_(std::move(venda)) {}

QString ReceiptRecebimento::nomeArquivo() const {
    return QStringLiteral("recebimento_venda_n") + ReceiptVendaBlocos::idOuCodigo(venda_) + QStringLiteral(".pdf");
}

void ReceiptRecebimento::corpo(ReceiptPagina& pagina) const {
    using namespace receipt_recebimento;
    pagina.titulo(QStringLiteral("Recebimento de crediário").toUpper());
    if (venda_.cliente) ReceiptVendaBlocos::cliente(pagina, *venda_.cliente, true);
    pagina.divisor();
    pagina.titulo(QStringLiteral("Parcelas Recebidas"));
    // The base record is optional, and a receiving without one counts as not deleted.
    for (const RecebimentoPagamentoDto& recebimento : venda_.recebimentosPagamentos)
        if (!(recebimento.base && recebimento.base->isDeleted())) bloco(pagina, recebimento);
    // This figure is taken from the sale, not added up from the blocks, and the change below is
    // measured against it.
    ReceiptVendaBlocos::linhaValor(pagina, QStringLiteral("TOTAL R$"), semSimbolo(venda_.valorTotalLiquidoRecebimentos));
    ReceiptVendaBlocos::linhaValor(pagina, QStringLiteral("Forma de pagamento"), QStringLiteral("Valor Pago"));
    qint64 pago = 0;
    for (const VendaFormaPagamentoDto& f : venda_.pagamento.formasPagamento()) {
        // A removed payment was never paid.
        if ((f.base && f.base->isDeleted()) || toCents(f.valorRecebimento) <= 0) continue;
        // A payment without a method prints an empty label, but its amount still counts towards
        // the change.
        ReceiptVendaBlocos::linhaValor(pagina, f.formaPagamento ? EnumFormaPagamentoExtension::descricao(*f.formaPagamento) : QString(),
                                       semSimbolo(f.valorRecebimento));
        pago += toCents(f.valorRecebimento);
    }
    // Two payments of 50.00 against a net total of 92.50 give 10000 - 9250 = 750 cents, printed as
    // 7,50. An exact or smaller payment prints no change row.
    const qint64 troco = pago - toCents(venda_.valorTotalLiquidoRecebimentos);
    if (troco > 0) ReceiptVendaBlocos::linhaValor(pagina, QStringLiteral("TROCO R$"), semSimbolo(double(troco) / 100));
}
