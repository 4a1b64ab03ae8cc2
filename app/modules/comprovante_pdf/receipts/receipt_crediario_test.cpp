/*
 * Prints the instalment booklet and the instalment receipt to real PDF files, and checks the text
 * read back from them. The builders at the top make records with only the fields these documents
 * need; the fixture adds a sale, a fixed clock and an ordered comparison of lines. Totals are set
 * by hand on the sale, so each test must keep them in step with its instalments and payments.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/modules/comprovante_pdf/services/comprovantes_pdf_venda.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"

namespace receipt_crediario_test {

DadosEmpresaDto empresa() {
    DadosEmpresaDto e;
    e.nome = QStringLiteral("Mercado Bom Preço");
    e.cpfCnpj = QStringLiteral("12345678000199");
    return e;
}

ContaPagarReceberDto conta(const QString& documento, QDate vencimento, double valor) {
    ContaPagarReceberDto c;
    c.base = BaseDtoFields{};
    c.documento = documento;
    c.vencimento = QDateTime(vencimento, QTime(0, 0));
    c.valor = valor;
    return c;
}

// The net value is derived here: 100 with 3.50 interest and a fine of 2 gives 105.50, the amount
// the receipt prints as "Valor" beside the original 100.
RecebimentoPagamentoDto recebimento(const QString& documento, double valor, double juros, double multa) {
    RecebimentoPagamentoDto r;
    r.base = BaseDtoFields{};
    r.contaPagarReceber = conta(documento, QDate(2026, 11, 10), valor);
    r.valor = valor;
    r.jurosReais = juros;
    r.multaReais = multa;
    r.valorLiquido = valor + juros + multa;
    return r;
}

VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, double valorRecebimento, bool apagado = false) {
    VendaFormaPagamentoDto f;
    f.base = BaseDtoFields{};
    // A deletion time is what marks a record as removed; it lives in `base`, which therefore has
    // to be filled first.
    if (apagado) f.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    f.formaPagamento = forma;
    f.valor = valorRecebimento;
    f.valorRecebimento = valorRecebimento;
    return f;
}

// The printed lines, blanks folded, empty lines dropped.
QStringList linhas(const QString& pdf) {
    QStringList resultado;
    // Folding the blanks makes the comparison independent of column widths: a table row reads
    // "42/1 14/01/2027 33,33" however far apart its cells are.
    for (const QString& l : pdfTexto(pdf, true).split(u'\n'))
        if (!l.simplified().isEmpty()) resultado << QString(l).replace(QChar(0xA0), u' ').simplified();
    return resultado;
}

class ReceiptCrediarioTest : public WorkingFolderTest {
protected:
    // The footer prints the moment of printing, so the clock is fixed for every test: "Data/Hora:
    // 14/12/2026 14:05:09".
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))};
    ComprovantesPdfVenda pdf;

    static VendaDto venda(bool comCliente = true) {
        VendaDto v;
        v.base = BaseDtoFields{};
        v.base->id = QStringLiteral("9f2c-venda");
        v.codigoVenda = 42;
        v.codigoDispositivo = 1;
        if (comCliente) {
            v.cliente = VendaClienteDto{};
            v.cliente->nomeCliente = QStringLiteral("Ana Souza");
            v.cliente->cpfCliente = QStringLiteral("123.456.789-09");
        }
        return v;
    }
    // Each expected line must equal a whole printed line found after the previous match; other
    // lines may stand between them. Repeated texts therefore need separate occurrences, such as
    // the same due date under three instalments. A missing line is reported and the search goes on
    // from the last match, so one failure does not hide the others.
    static void emOrdem(const QStringList& impressas, const QStringList& esperadas) {
        qsizetype desde = 0;
        for (const QString& esperada : esperadas) {
            const qsizetype achada = impressas.indexOf(esperada, desde);
            EXPECT_GE(achada, 0) << esperada.toStdString() << "\n" << impressas.join('\n').toStdString();
            if (achada >= 0) desde = achada + 1;
        }
    }
};

TEST_F(ReceiptCrediarioTest, TheBookletPrintsOneLinePerOpenInstalmentWithTheirCountAndTotal) {
    VendaDto v = venda();
    v.observacao = QStringLiteral("Pagar no caixa");
    const QList<ContaPagarReceberDto> contas{conta(QStringLiteral("42/1"), QDate(2027, 1, 14), 33.33),
                                             conta(QStringLiteral("42/2"), QDate(2027, 2, 14), 33.33),
                                             conta(QStringLiteral("42/3"), QDate(2027, 3, 14), 33.34)};
    const QString caminho = pdf.carnePagamento(v, empresa(), contas);
    // Device 1 and sale 42 are shown as 001.42 in the name.
    EXPECT_EQ(QFileInfo(caminho).fileName(), "carne_crediario_venda_n001.42.pdf");
    const PdfInfo info = pdfInfo(caminho);
    ASSERT_EQ(info.paginas, 1) << info.saida.toStdString();
    EXPECT_NEAR(info.tamanhos[0].width(), 595.28, 0.5);
    const QStringList impressas = linhas(caminho);
    emOrdem(impressas, {"CARNÊ DE PAGAMENTO", "CPF: 123.456.789-09", "Cliente: Ana Souza",
                        "Documento Vencimento Valor", "42/1 14/01/2027 33,33", "42/2 14/02/2027 33,33",
                        "42/3 14/03/2027 33,34", "Parcelas 3", "TOTAL R$ 100,00", "NÃO É UM DOCUMENTO FISCAL",
                        "Data/Hora: 14/12/2026 14:05:09", "Pagar no caixa"});
}

TEST_F(ReceiptCrediarioTest, WithoutACustomerNeitherDocumentPrintsACustomerBlock) {
    VendaDto v = venda(false);
    v.recebimentosPagamentos = {recebimento(QStringLiteral("7/1"), 50, 0, 0)};
    v.valorTotalLiquidoRecebimentos = 50;
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 50)});
    for (const QString& caminho :
         {pdf.carnePagamento(v, empresa(), {conta(QStringLiteral("7/2"), QDate(2027, 1, 14), 50)}), pdf.recebimento(v, empresa())}) {
        const QString texto = linhas(caminho).join('\n');
        EXPECT_FALSE(texto.contains("Cliente")) << texto.toStdString();
        // The company's number has the 14 digits of a CNPJ, so a "CPF" in the text could come only
        // from a customer block.
        EXPECT_FALSE(texto.contains("CPF")) << texto.toStdString();
    }
}

TEST_F(ReceiptCrediarioTest, TheReceiptPrintsEachBlockWithWhatItsInstalmentCarriesThenThePaymentsAndTheChange) {
    VendaDto v = venda();
    v.recebimentosPagamentos = {recebimento(QStringLiteral("42/1"), 100, 0, 0), recebimento(QStringLiteral("42/2"), 100, 3.5, 2),
                                recebimento(QStringLiteral("42/3"), 100, 0, 2)};
    // The removed instalment is left out of the total set below: 100 + 105.50 + 102 = 307.50.
    RecebimentoPagamentoDto removido = recebimento(QStringLiteral("42/9"), 100, 0, 0);
    removido.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    v.recebimentosPagamentos << removido;
    v.valorTotalLiquidoRecebimentos = 307.5;
    // Cash of 310 against 307.50 leaves 2.50 of change. If the removed card payment of 50 were
    // counted, the change would be 52.50.
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 310), pagamento(EnumFormaPagamento::pix, 0),
                                  pagamento(EnumFormaPagamento::cartaoCredito, 50, true)});
    const QString caminho = pdf.recebimento(v, empresa());
    EXPECT_EQ(QFileInfo(caminho).fileName(), "recebimento_venda_n9f2c-venda.pdf");
    ASSERT_EQ(pdfInfo(caminho).paginas, 1);
    const QStringList impressas = linhas(caminho);
    emOrdem(impressas, {"RECEBIMENTO DE CREDIÁRIO", "Cliente: Ana Souza", "Parcelas Recebidas",
                        // On time: only the document, the due date and the amount.
                        "Documento: 42/1", "Vencimento: 10/11/2026", "Valor: 100,00",
                        // Late with interest and fine.
                        "Documento: 42/2", "Vencimento: 10/11/2026", "Valor original: 100,00", "Juros: 3,50", "Multa: 2,00",
                        "Valor: 105,50",
                        // A fine without interest.
                        "Documento: 42/3", "Vencimento: 10/11/2026", "Valor original: 100,00", "Multa: 2,00", "Valor: 102,00",
                        "TOTAL R$ 307,50", "Forma de pagamento Valor Pago", "Dinheiro 310,00", "TROCO R$ 2,50",
                        "NÃO É UM DOCUMENTO FISCAL"});
    const QString texto = impressas.join('\n');
    // Two of the three printed instalments carry a charge; the one paid on time must not show an
    // original value beside its amount.
    EXPECT_EQ(texto.count("Valor original:"), 2) << texto.toStdString();
    EXPECT_EQ(texto.count("Juros:"), 1) << "only the instalment that carries interest";
    EXPECT_FALSE(texto.contains("42/9")) << "a removed receipt prints nothing";
    EXPECT_FALSE(texto.contains("Pix")) << "a payment with nothing applied to the instalments is not listed";
    EXPECT_FALSE(texto.contains("Cartão")) << "nor a removed one";
}

TEST_F(ReceiptCrediarioTest, PaymentsThatAddUpExactlyPrintNoChange) {
    VendaDto v = venda();
    v.recebimentosPagamentos = {recebimento(QStringLiteral("42/1"), 80, 0, 0), recebimento(QStringLiteral("42/2"), 20.1, 0, 0)};
    v.valorTotalLiquidoRecebimentos = 100.1;
    // 70.05 + 30.05 equals 100.10 in money, but these amounts have no exact binary form. A tiny
    // remainder of the subtraction must not bring up a change line.
    v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::dinheiro, 70.05), pagamento(EnumFormaPagamento::pix, 30.05)});
    const QString texto = linhas(pdf.recebimento(v, empresa())).join('\n');
    EXPECT_TRUE(texto.contains("Dinheiro 70,05")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Pix 30,05"));
    EXPECT_FALSE(texto.contains("TROCO")) << texto.toStdString();
}

TEST_F(ReceiptCrediarioTest, TheReceiptIsNamedByTheStoredSaleInsideTheTemporaryFolder) {
    VendaDto v = venda();
    // The id becomes part of a file name, so its separators must not lead out of the folder: each
    // slash turns into an underscore while the dots stay.
    v.base->id = QStringLiteral("../../fora/x");
    const QFileInfo escrito(pdf.recebimento(v, empresa()));
    EXPECT_EQ(escrito.absolutePath(), QFileInfo(getCustomTemporaryDirectory()).absolutePath());
    EXPECT_EQ(escrito.fileName(), "recebimento_venda_n.._.._fora_x.pdf");
    EXPECT_TRUE(escrito.exists());

    // Without a stored id the name falls back to the plain sale number, 42 and not 001.42, and
    // without that number to nothing after the prefix.
    v.base.reset();
    EXPECT_EQ(QFileInfo(pdf.recebimento(v, empresa())).fileName(), "recebimento_venda_n42.pdf");
    v.codigoVenda.reset();
    EXPECT_EQ(QFileInfo(pdf.recebimento(v, empresa())).fileName(), "recebimento_venda_n.pdf");
}

}  // namespace receipt_crediario_test
