/*
 * Generates the closing receipt and the totals-per-payment-method receipt as real PDF files, then
 * reads back their text and page sizes. Small builders make the operations, totals and shop, and
 * the two fixtures assemble them into a session or a report. A clock set to a fixed moment makes
 * the file names and the printed time predictable. Text checks go through esperaEmOrdem, which
 * cares about the order of lines but not about their spacing or about extra lines between them.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/modules/comprovante_pdf/receipts/receipt_fechamento_caixa.h"
#include "app/modules/comprovante_pdf/receipts/receipt_totais_por_forma_pagamento.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"

namespace receipt_fechamento_caixa_test {

using F = EnumFormaPagamento;

// The card kind defaults to none, since it has a meaning just for credit card operations.
FechamentoCaixaOperacaoItem operacao(TipoOperacaoFechamentoCaixaEnum tipo, F forma, double valor,
                                     std::optional<EnumFormaPagamentoCartaoCredito> cartao = std::nullopt) {
    FechamentoCaixaOperacaoItem o;
    o.tipoOperacao = tipo;
    o.formaPagamento = forma;
    o.valor = valor;
    o.tipoCartaoCredito = cartao;
    return o;
}

// Builds the stored total of a payment method. Nothing ties it to the operations, so a test that
// uses both has to keep them in agreement.
FechamentoCaixaFormaPagamentoDto total(F forma, double valor) {
    FechamentoCaixaFormaPagamentoDto t;
    t.formaPagamento = forma;
    t.valor = valor;
    return t;
}

// The document number decides what kind of shop this is: the tests use 14 digits for a company and
// 11 for a person. Both names are filled in, so the printed one shows which was chosen, and the
// state is in lower case so that its uppercasing can be seen.
DadosEmpresaDto empresa(const QString& cpfCnpj, const QString& ie = {}) {
    DadosEmpresaDto e;
    e.nome = QStringLiteral("Pão Quente");
    e.razaoSocial = QStringLiteral("Padaria Pão Quente Ltda");
    e.cpfCnpj = cpfCnpj;
    e.inscricaoEstadual = ie;
    e.fone = QStringLiteral("(44) 3333-0000");
    CidadeDto cidade;
    cidade.descricao = QStringLiteral("Maringá");
    cidade.siglaEstado = QStringLiteral("pr");
    e.endereco.cidade = cidade;
    return e;
}

// The receipt's file has the name and is one page of the receipt's width: its text.
QString paginaUnica(const QString& caminho, const QString& nome) {
    EXPECT_EQ(QFileInfo(caminho).fileName(), nome);
    const PdfInfo info = pdfInfo(caminho);
    EXPECT_EQ(info.paginas, 1) << info.saida.toStdString();
    // The width is that of an A4 page in points, with half a point of tolerance. If no page size
    // was read, value(0) gives a default size and the check fails without indexing past the end.
    EXPECT_NEAR(info.tamanhos.value(0).width(), 595.28, 0.5);
    return pdfTexto(caminho, true);
}

// Every expected line appears among the printed lines, in the given order, blanks collapsed.
void esperaEmOrdem(const QString& texto, const QStringList& esperadas) {
    QStringList linhas;
    for (const QString& l : texto.split(u'\n')) {
        // A label and its amount sit far apart on the page; collapsing the blanks makes the row
        // read as "Dinheiro 130,00".
        const QString limpa = l.simplified();
        if (!limpa.isEmpty()) linhas << limpa;
    }
    qsizetype desde = 0;
    for (const QString& esperada : esperadas) {
        const qsizetype achada = linhas.indexOf(QString(esperada).replace(QChar(0xA0), u' ').simplified(), desde);
        EXPECT_GE(achada, 0) << esperada.toStdString() << "\n" << linhas.join('\n').toStdString();
        // Searching on from the line after the match lets a text be expected twice, as the
        // non-fiscal notice is at the top and the bottom. A line that isn't found leaves the
        // position alone, so the later ones are still checked from there.
        if (achada >= 0) desde = achada + 1;
    }
}

// Holds the fixed time and a sample session for the closing tests; the fixture of the totals
// report derives from it to share the clock.
class ReceiptFechamentoCaixaTest : public WorkingFolderTest {
protected:
    // This moment shows up in the expected file names as "2026121414 0509" and in the printed
    // footer as 14/12/2026 14:05:09. Changing it means changing those texts.
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9))};

    // The stored totals agree with the operations: cash is 100 + 50 - 20 = 130, credit card 200
    // and Pix 15.50, which makes 345.50. An open session simply keeps its closing time null.
    static FechamentoCaixaDto sessao(bool fechada) {
        FechamentoCaixaDto caixa;
        caixa.dataAbertura = QDateTime(QDate(2026, 12, 14), QTime(8, 0));
        if (fechada) caixa.dataFechamento = QDateTime(QDate(2026, 12, 14), QTime(13, 30));
        caixa.fechamentoCaixaFormaPagamentos = {total(F::dinheiro, 130), total(F::cartaoCredito, 200), total(F::pix, 15.5)};
        using T = TipoOperacaoFechamentoCaixaEnum;
        caixa.operacoes = {operacao(T::venda, F::dinheiro, 100), operacao(T::suprimento, F::dinheiro, 50),
                           operacao(T::sangria, F::dinheiro, -20),
                           operacao(T::venda, F::cartaoCredito, 200, EnumFormaPagamentoCartaoCredito::aVista),
                           operacao(T::venda, F::pix, 15.5)};
        return caixa;
    }
};

TEST_F(ReceiptFechamentoCaixaTest, TheClosingIsOneTallPageWithItsTimesTotalsAndBreakdowns) {
    const QString texto =
        paginaUnica(ReceiptFechamentoCaixa(empresa("12345678000199", "isento"), sessao(true), "Caixa 1").generate(),
                    "fechamento_de_caixa2026121414 0509.pdf");
    // The one card sale is at sight, yet "Parcelado" and "Indefinido" are expected at zero,
    // because a positive credit sum prints the whole breakdown. The cash rows must add up to the
    // 130,00 above them.
    esperaEmOrdem(texto, {"Padaria Pão Quente Ltda",
                          "NÃO É UM DOCUMENTO FISCAL",
                          "FECHAMENTO DE CAIXA",
                          "Abertura: 14/12/2026 08:00",
                          "Fechamento: 14/12/2026 13:30",
                          "Dispositivo: Caixa 1",
                          "Totais em caixa",
                          "Dinheiro 130,00",
                          "Negociação 100,00",
                          "Suprimento 50,00",
                          "Sangria -\u00A020,00",
                          "Cartão de crédito 200,00",
                          "À vista 200,00",
                          "Parcelado 0,00",
                          "Indefinido 0,00",
                          "Pix 15,50",
                          "TOTAL R$ 345,50",
                          "NÃO É UM DOCUMENTO FISCAL",
                          "Data/Hora: 14/12/2026 14:05:09"});
    // The registration and the address share one text, so they are looked for as a substring.
    // "isento" and "pr" were given in lower case and must come out in capitals.
    EXPECT_TRUE(texto.contains("CNPJ: 12345678000199 IE: ISENTO Maringá-PR")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Maringá-PR")) << texto.toStdString();
}

TEST_F(ReceiptFechamentoCaixaTest, AnOpenSessionOfAPersonWithoutDeviceNorCardSales) {
    FechamentoCaixaDto caixa = sessao(false);
    // Index 1 is the credit card total and, below, index 3 is the card sale. Both go, so that
    // neither list mentions a credit card; reordering the lists in sessao would break this.
    caixa.fechamentoCaixaFormaPagamentos.removeAt(1);
    caixa.operacoes.removeAt(3);
    // The device name is made of blanks, which the closing treats as no device. The state
    // registration "123" is passed on purpose: a person's receipt must not show it.
    const QString texto = pdfTexto(ReceiptFechamentoCaixa(empresa("12345678901", "123"), caixa, "   ").generate(), true);
    EXPECT_TRUE(texto.contains("Fechamento: -")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Dispositivo")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("CNPJ")) << "a person prints no registration";
    EXPECT_FALSE(texto.contains("À vista"));
    EXPECT_TRUE(texto.contains("Pão Quente"));

    // Many movements still make one page, only a taller one.
    const PdfInfo curto = pdfInfo(ReceiptFechamentoCaixa(empresa("12345678901"), caixa, "").generate());
    // These totals have no breakdown, so each adds a single row. Sixty rows have to add over 1000
    // points of height, roughly 17 a row, while the page count stays at one.
    for (int i = 0; i < 60; ++i)
        caixa.fechamentoCaixaFormaPagamentos << total(F::outros, 1);
    const PdfInfo longo = pdfInfo(ReceiptFechamentoCaixa(empresa("12345678901"), caixa, "").generate());
    EXPECT_EQ(longo.paginas, 1);
    EXPECT_GT(longo.tamanhos[0].height(), curto.tamanhos[0].height() + 1000);
}

// Builds the groups of the totals report, where amounts come from operations alone and no stored
// total is given.
class ReceiptTotaisPorFormaPagamentoTest : public ReceiptFechamentoCaixaTest {
protected:
    // A group without operations is valid and stands for a payment method that had no movement.
    static TotalPorFormaPagamentoRelDto grupo(F forma, QList<FechamentoCaixaOperacaoItem> operacoes = {}) {
        TotalPorFormaPagamentoRelDto g;
        g.formaPagamento = forma;
        g.operacoes = std::move(operacoes);
        return g;
    }

    // Amounts whose floating-point sums fall off the cent (ten of 0,10 less 0,30 is not 0,70
    // in doubles), printed to the cent; the cash kinds in the order of their first line, the
    // one without lines last.
    static QList<TotalPorFormaPagamentoRelDto> relatorio() {
        using T = TipoOperacaoFechamentoCaixaEnum;
        using C = EnumFormaPagamentoCartaoCredito;
        QList<FechamentoCaixaOperacaoItem> emDinheiro;
        for (int i = 0; i < 10; ++i) emDinheiro << operacao(T::venda, F::dinheiro, 0.1);
        emDinheiro << operacao(T::sangria, F::dinheiro, -0.3);
        // The groups come to 0.70, 150.30, 0 and 0.80. The debit card group is left empty to show
        // that a method without operations still prints its row at 0,00.
        return {grupo(F::dinheiro, emDinheiro),
                grupo(F::cartaoCredito, {operacao(T::venda, F::cartaoCredito, 100.1, C::aVista),
                                         operacao(T::venda, F::cartaoCredito, 50.2, C::parcelado)}),
                grupo(F::cartaoDebito), grupo(F::pix, {operacao(T::venda, F::pix, 0.7), operacao(T::venda, F::pix, 0.1)})};
    }
};

TEST_F(ReceiptTotaisPorFormaPagamentoTest, TheTotalsAreOneTallPageWithTheFilterBreakdownsAndTotalToTheCent) {
    const QString texto = paginaUnica(
        ReceiptTotaisPorFormaPagamento(empresa("12345678000199", "isento"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)),
                                       QDateTime(QDate(2026, 12, 14), QTime(23, 59)), "Caixa 1", relatorio())
            .generate(),
        "totais_por_forma_pagamento2026121414 0509.pdf");
    // The total must match the printed rows: 0,70 + 150,30 + 0,00 + 0,80 = 151,80.
    esperaEmOrdem(texto, {"Padaria Pão Quente Ltda",
                          "NÃO É UM DOCUMENTO FISCAL",
                          "TOTAIS POR FORMA DE PAGAMENTO",
                          "Período: 01/12/2026 00:00 até 14/12/2026 23:59",
                          "Dispositivo: Caixa 1",
                          "Dinheiro 0,70",
                          "Negociação 1,00",
                          "Sangria -\u00A00,30",
                          "Suprimento 0,00",
                          "Cartão de crédito 150,30",
                          "À vista 100,10",
                          "Parcelado 50,20",
                          "Cartão de débito 0,00",
                          "Pix 0,80",
                          "TOTAL R$ 151,80",
                          "NÃO É UM DOCUMENTO FISCAL",
                          "Data/Hora: 14/12/2026 14:05:09"});
    EXPECT_FALSE(texto.contains("Indefinido")) << "a zero undefined card line is left out of the totals";
}

TEST_F(ReceiptTotaisPorFormaPagamentoTest, TheFilterLinesFollowWhatWasFiltered) {
    const QDateTime inicio(QDate(2026, 12, 1), QTime(8, 0));
    const QDateTime fim(QDate(2026, 12, 2), QTime(18, 30));
    // One filter and the lines it should print; a default QDateTime is null and means that side of
    // the period is open.
    struct Caso {
        QDateTime inicio, fim;
        QString dispositivo;
        QStringList impressas;
    };
    // The cases are an end alone, a start alone, a device of blanks and no filter. The blanks are
    // printed after the label, but esperaEmOrdem trims them, so the expected line is just
    // "Dispositivo:".
    const QList<Caso> casos{
        {{}, fim, {}, {"Período: até 02/12/2026 18:30"}},
        {inicio, {}, {}, {"Período: a partir de 01/12/2026 08:00"}},
        {{}, {}, "  ", {"Dispositivo:"}},
        {{}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        const QString texto =
            pdfTexto(ReceiptTotaisPorFormaPagamento(empresa("12345678901"), c.inicio, c.fim, c.dispositivo, {}).generate(),
                     true);
        // With no groups at all the receipt must still print its title and a zero total.
        esperaEmOrdem(texto, QStringList{"TOTAIS POR FORMA DE PAGAMENTO"} + c.impressas + QStringList{"TOTAL R$ 0,00"});
        // The ordered check ignores extra lines, so these two make sure that no period or device
        // line appears when none was asked for.
        EXPECT_EQ(texto.count("Período"), c.impressas.filter("Período").size()) << texto.toStdString();
        EXPECT_EQ(texto.contains("Dispositivo"), !c.dispositivo.isEmpty()) << texto.toStdString();
    }
}

TEST_F(ReceiptTotaisPorFormaPagamentoTest, AnUndefinedCardPaymentIsPrintedAndALongReportStaysOnePage) {
    using T = TipoOperacaoFechamentoCaixaEnum;
    // The card payment has the undefined kind and a value, so its row must be printed, unlike the
    // zero one in the test above.
    QList<TotalPorFormaPagamentoRelDto> totais{
        grupo(F::cartaoCredito, {operacao(T::venda, F::cartaoCredito, 20, EnumFormaPagamentoCartaoCredito::indefinido)})};
    const QString curto =
        ReceiptTotaisPorFormaPagamento(empresa("12345678901"), {}, {}, {}, totais).generate();
    esperaEmOrdem(pdfTexto(curto, true), {"Cartão de crédito 20,00", "À vista 0,00", "Parcelado 0,00",
                                          "Indefinido 20,00", "TOTAL R$ 20,00"});
    // The clock doesn't move, so the long receipt below asks for the same file name. The short
    // one's height is therefore read before the long one is generated.
    const double alturaCurta = pdfInfo(curto).tamanhos.value(0).height();

    // Each added group prints a single row, since just cash and credit card have breakdowns.
    for (int i = 0; i < 60; ++i) totais << grupo(F::outros, {operacao(T::venda, F::outros, 1)});
    const PdfInfo longo = pdfInfo(ReceiptTotaisPorFormaPagamento(empresa("12345678901"), {}, {}, {}, totais).generate());
    EXPECT_EQ(longo.paginas, 1);
    EXPECT_GT(longo.tamanhos.value(0).height(), alturaCurta + 1000);
}

}  // namespace receipt_fechamento_caixa_test
