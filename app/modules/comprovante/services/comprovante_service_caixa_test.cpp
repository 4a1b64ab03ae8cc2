/*
 * Prints the cash-drawer receipts (closing, cash check, withdrawals, deposits and their
 * cancellations) to a captured network printer and asserts on the text lines decoded from it.
 * Small builders make the operations, totals and session dates; a test puts them in a
 * FechamentoCaixaDto, or passes plain values, points `s.impressora->dados` at the capture's
 * address, calls a print method and reads the result with linhasDoJob. The address has to be set
 * before the print call, and a second print in the same test goes to a new capture so that the
 * receipts don't mix.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "testing/screen_testing.h"

namespace comprovante_service_caixa_test {

using namespace comprovante_fixture;

// The amount keeps the sign the caller gives: money leaving the drawer is passed as negative, as
// with -50 for a withdrawal. `venda` stays a null string for operations that belong to no sale.
FechamentoCaixaOperacaoItem operacao(TipoOperacaoFechamentoCaixaEnum tipo, EnumFormaPagamento forma, double valor,
                                     const QString& venda = QString()) {
    FechamentoCaixaOperacaoItem o;
    o.tipoOperacao = tipo;
    o.formaPagamento = forma;
    o.valor = valor;
    o.identificadorVenda = venda;
    // Fixed so that the cash check can expect the literal text "02/03/2026 09:30".
    o.dataHoraCriado = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    return o;
}

// Totals are given apart from the operations and nothing here reconciles them, so a test that
// wants both to agree must do the sum itself.
FechamentoCaixaFormaPagamentoDto total(EnumFormaPagamento forma, double valor) {
    FechamentoCaixaFormaPagamentoDto t;
    t.formaPagamento = forma;
    t.valor = valor;
    return t;
}

// The session runs from 08:00 to 18:15 of one day; a test that needs a drawer still open replaces
// dataFechamento with a null date.
FechamentoCaixaDto caixa() {
    FechamentoCaixaDto c;
    c.dataAbertura = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    c.dataFechamento = QDateTime(QDate(2026, 3, 2), QTime(18, 15));
    return c;
}

// Jobs of one capture all go to the same file name, so pass a capture of a single receipt and a
// name that differs by width or case.
void guardarCaixa(const NetworkPrinterCapture& impressora, const QString& nome) {
    for (const QByteArray& job : impressora.jobs())
        EXPECT_TRUE(EscPosDecoder::comoImagem(job).save(ScreenTest::screenshotPath(nome)));
}

TEST(ComprovanteServiceCaixaTest, TheClosingBreaksCashDownByKindAndCreditByInstalmentsOnlyWhenThereAreAny) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        FechamentoCaixaDto fechamento = caixa();
        // The receipt's TOTAL comes from these: -50 + 120 = 70,00. The credit total has no
        // operation behind it yet, which the "A vista" check below relies on.
        fechamento.fechamentoCaixaFormaPagamentos = {total(EnumFormaPagamento::dinheiro, -50),
                                                     total(EnumFormaPagamento::cartaoCredito, 120)};
        fechamento.operacoes = {operacao(TipoOperacaoFechamentoCaixaEnum::sangria, EnumFormaPagamento::dinheiro, -50)};
        s.servico.imprimirFechamentoCaixa(fechamento, QStringLiteral("Caixa 1"), false);
        QStringList linhas = linhasDoJob(impressora);
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("FECHAMENTO DE CAIXA")));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Abertura: ")), QStringLiteral("Abertura: 02/03/2026 08:00"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Fechamento: ")), QStringLiteral("Fechamento: 02/03/2026 18:15"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Dispositivo: ")), QStringLiteral("Dispositivo: Caixa 1"));
        // The withdrawal came first; the kinds without operations follow with zero.
        const qsizetype dinheiro = linhas.indexOf(QRegularExpression(QStringLiteral("Dinheiro .*")));
        // indexOf gives -1 when no whole line matches the pattern; going on would make dinheiro +
        // 1 read the top of the receipt.
        ASSERT_GE(dinheiro, 0);
        EXPECT_TRUE(linhas[dinheiro + 1].startsWith(QStringLiteral("   Sangria")));
        EXPECT_TRUE(linhas[dinheiro + 1].endsWith(QStringLiteral("50,00")));
        EXPECT_TRUE(linhas[dinheiro + 2].startsWith(QStringLiteral("   Negociacao")));
        EXPECT_TRUE(linhas[dinheiro + 2].endsWith(QStringLiteral("0,00")));
        EXPECT_TRUE(linhas[dinheiro + 3].startsWith(QStringLiteral("   Suprimento")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Cartao de credito"), QStringLiteral("120,00")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("A vista"))) << "no credit-card operations";
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("70,00")));
        guardarCaixa(impressora, QStringLiteral("fechamento_caixa_%1").arg(colunas));

        // The same service instance prints again, now to a second capture: the new address takes
        // effect at the next print call.
        NetworkPrinterCapture outra;
        s.impressora->dados = impressoraDeRede(outra.endereco(), colunas);
        FechamentoCaixaOperacaoItem parcelada =
            operacao(TipoOperacaoFechamentoCaixaEnum::venda, EnumFormaPagamento::cartaoCredito, 120, QStringLiteral("001.9"));
        parcelada.tipoCartaoCredito = EnumFormaPagamentoCartaoCredito::parcelado;
        // The card total was already 120, so the added operation brings in the breakdown without
        // changing any sum.
        fechamento.operacoes.append(parcelada);
        s.servico.imprimirFechamentoCaixa(fechamento, QString(), false);
        linhas = linhasDoJob(outra);
        const qsizetype credito = linhas.indexOf(QRegularExpression(QStringLiteral("Cartao de credito .*")));
        ASSERT_GE(credito, 0);
        ASSERT_GT(linhas.size(), credito + 3);
        EXPECT_TRUE(linhas[credito + 1].trimmed().endsWith(QStringLiteral("0,00")));
        // The `parcelado` amount belongs on the middle one of the three lines under the credit
        // total.
        EXPECT_TRUE(linhas[credito + 2].trimmed().endsWith(QStringLiteral("120,00")));
        EXPECT_TRUE(linhas[credito + 3].trimmed().endsWith(QStringLiteral("0,00")));
        // This print got a null device name, which leaves the line out instead of printing an
        // empty label.
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Dispositivo:")));
    }
}

// A cash refund of returns prints as its own line under "Dinheiro", apart from the change of
// the sales, and the lines still add up to the drawer's cash: opening + sales - change -
// refunds - withdrawals.
TEST(ComprovanteServiceCaixaTest, TheClosingPrintsACashRefundAsItsOwnLineAndTheCashStillAddsUp) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    FechamentoCaixaDto fechamento = caixa();
    // Agrees with the operations below: 100 + 50 - 8 - 20.01 - 30 = 91.99.
    fechamento.fechamentoCaixaFormaPagamentos = {total(EnumFormaPagamento::dinheiro, 91.99)};
    // The change of sale 001.4 is a second `venda` operation with a negative amount, so it nets
    // against the 50 received, while the refund has a kind of its own. The kinds stand here in the
    // order in which their lines are expected.
    fechamento.operacoes = {
        operacao(TipoOperacaoFechamentoCaixaEnum::suprimento, EnumFormaPagamento::dinheiro, 100),
        operacao(TipoOperacaoFechamentoCaixaEnum::venda, EnumFormaPagamento::dinheiro, 50, QStringLiteral("001.4")),
        operacao(TipoOperacaoFechamentoCaixaEnum::venda, EnumFormaPagamento::dinheiro, -8, QStringLiteral("001.4")),
        operacao(TipoOperacaoFechamentoCaixaEnum::devolucao, EnumFormaPagamento::dinheiro, -20.01, QStringLiteral("001.5")),
        operacao(TipoOperacaoFechamentoCaixaEnum::sangria, EnumFormaPagamento::dinheiro, -30)};
    s.servico.imprimirFechamentoCaixa(fechamento, QString(), false);
    const QStringList linhas = linhasDoJob(impressora);
    const qsizetype dinheiro = linhas.indexOf(QRegularExpression(QStringLiteral("Dinheiro .*")));
    ASSERT_GE(dinheiro, 0);
    ASSERT_GT(linhas.size(), dinheiro + 4);
    // Sales net to 50 - 8 = 42,00. Outgoing kinds print the minus apart from the digits.
    const QStringList esperadas{QStringLiteral("Suprimento 100,00"), QStringLiteral("Negociacao 42,00"),
                                QStringLiteral("Devolucao - 20,01"), QStringLiteral("Sangria - 30,00")};
    // simplified() folds the padding between label and amount into one space, so the comparison
    // doesn't depend on the paper width; going by position also pins the order of the lines.
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(linhas[dinheiro + 1 + i].simplified(), esperadas[i]) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas[dinheiro].endsWith(QStringLiteral("91,99")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("91,99")));
}

TEST(ComprovanteServiceCaixaTest, TheCashCheckListsTheMethodsOperationsAndRefusesAMethodWithoutTotal) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    FechamentoCaixaDto aberto = caixa();
    aberto.dataFechamento = QDateTime();
    // Differs on purpose of the checks from the operations, which add up to 120 + 30 - 5 = 145:
    // the "150,00" expected at the end can then come from this total alone.
    aberto.fechamentoCaixaFormaPagamentos = {total(EnumFormaPagamento::cartaoCredito, 150)};
    FechamentoCaixaOperacaoItem tres =
        operacao(TipoOperacaoFechamentoCaixaEnum::venda, EnumFormaPagamento::cartaoCredito, 120, QStringLiteral("001.9"));
    tres.tipoCartaoCredito = EnumFormaPagamentoCartaoCredito::parcelado;
    tres.parcela = 3;
    FechamentoCaixaOperacaoItem uma =
        operacao(TipoOperacaoFechamentoCaixaEnum::venda, EnumFormaPagamento::cartaoCredito, 30, QStringLiteral("001.10"));
    uma.tipoCartaoCredito = EnumFormaPagamentoCartaoCredito::aVista;
    uma.parcela = 1;
    // A negative amount on a sale is what turns the label from "Negociacao" into "Troco/Saida da
    // Negociacao".
    FechamentoCaixaOperacaoItem troco =
        operacao(TipoOperacaoFechamentoCaixaEnum::venda, EnumFormaPagamento::cartaoCredito, -5, QStringLiteral("001.11"));
    aberto.operacoes = {tres, uma, troco};
    s.servico.imprimirConferenciaDeCaixa(aberto, EnumFormaPagamento::cartaoCredito, QStringLiteral("Caixa 1"), false);
    const QStringList linhas = linhasDoJob(impressora);
    EXPECT_TRUE(temTexto(linhas, QStringLiteral("CONFERENCIA DE CAIXA")));
    EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Final: ")), QStringLiteral("Final: -")) << "still open";
    EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Forma de pagamento: ")),
              QStringLiteral("Forma de pagamento: Cartao de credito"));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("02/03/2026 09:30"), QStringLiteral("120,00")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Negociacao: 001.9")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Parcelado em 3X")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("A vista "))) << "one instalment: the kind and a space";
    EXPECT_TRUE(linhas.contains(QStringLiteral("Troco/Saida da Negociacao: 001.11")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("150,00")));
    guardarCaixa(impressora, QStringLiteral("conferencia_de_caixa"));

    NetworkPrinterCapture nada;
    s.impressora->dados = impressoraDeRede(nada.endereco());
    // The drawer has a total for credit card and none for Pix, so the call must throw before any
    // byte reaches the fresh capture.
    EXPECT_THROW(s.servico.imprimirConferenciaDeCaixa(aberto, EnumFormaPagamento::pix, QString(), false), AppException);
    EXPECT_FALSE(nada.esperarJobs(1, 200));
}

// The sign of the amount selects the document: negative is a withdrawal, positive a deposit, for
// the cancellations too.
TEST(ComprovanteServiceCaixaTest, WithdrawalsDepositsAndTheirCancellationsBySign) {
    struct Case {
        const char* nome;
        bool cancelamento;
        double valor;
        // std::nullopt means that no observation was given, which drops the line altogether.
        std::optional<QString> texto;
        QString titulo;
        QString par;
        QString valorImpresso;
        // A null string means that neither an "Observacao:" nor a "Motivo:" line may appear.
        QString linhaTexto;
    };
    // A plain withdrawal of -50 prints as "R$ 50,00" beside the payment method, because the title
    // already tells the direction; its cancellation keeps the sign, "-R$ 50,00", beside "Valor".
    const Case cases[] = {
        {"withdrawal", false, -50, QStringLiteral("Troco do cofre"), "SANGRIA", "Dinheiro", "R$ 50,00",
         "Observacao: Troco do cofre"},
        {"deposit with an empty observation", false, 20, QStringLiteral(""), "SUPRIMENTO", "Dinheiro", "R$ 20,00",
         "Observacao: "},
        {"deposit without observation", false, 20, std::nullopt, "SUPRIMENTO", "Dinheiro", "R$ 20,00", QString()},
        {"withdrawal cancelled", true, -50, QStringLiteral("Digitado errado"), "CANCELAMENTO DE SANGRIA", "Valor",
         "-R$ 50,00", "Motivo: Digitado errado"},
        {"deposit cancelled without reason", true, 20, QStringLiteral(""), "CANCELAMENTO DE SUPRIMENTO", "Valor",
         "R$ 20,00", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), 32);
        if (c.cancelamento)
            s.servico.imprimirCancelamentoSangriaSuprimento(c.texto.value_or(QString()), false, c.valor);
        else
            s.servico.imprimirSangriaSuprimento(c.texto, false, c.valor);
        const QStringList linhas = linhasDoJob(impressora);
        // Compares the whole trimmed line, since "CANCELAMENTO DE SANGRIA" contains "SANGRIA" and
        // a substring search would accept the wrong title.
        EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& l) { return l.trimmed() == c.titulo; }));
        EXPECT_TRUE(temPar(linhas, c.par, c.valorImpresso));
        if (c.linhaTexto.isNull()) {
            EXPECT_FALSE(temTexto(linhas, QStringLiteral("Observacao:")));
            EXPECT_FALSE(temTexto(linhas, QStringLiteral("Motivo:")));
        } else {
            EXPECT_TRUE(linhas.contains(c.linhaTexto));
        }
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Obrigado, volte sempre!")));
        // `c` refers into the array, so the pointer difference is the row's index, 0 to 4, and
        // each row gets its own image.
        guardarCaixa(impressora, QStringLiteral("sangria_suprimento_%1").arg(&c - cases));
    }
}

}  // namespace comprovante_service_caixa_test
