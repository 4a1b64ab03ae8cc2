/*
 * Tests the payment-method check from its listed lines to the exported PDF and the printed
 * receipt. Each test loads the same five-line session through setInfo, picks a method, and
 * compares texts, filters or captured print output. The company and printer data come from the
 * shared fixture, and tests change them in place to provoke the error messages.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/fechamento_caixa/controllers/conferencia_fechamento_caixa_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/pdf_command_line_tools.h"

namespace conferencia_fechamento_caixa_controller_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;
using T = TipoOperacaoFechamentoCaixaEnum;

FechamentoCaixaOperacaoItem linha(T tipo, F forma, double valor, const QDateTime& quando, QString identificador = {},
                                  std::optional<EnumFormaPagamentoCartaoCredito> cartao = std::nullopt,
                                  std::optional<int> parcela = std::nullopt) {
    FechamentoCaixaOperacaoItem o;
    o.tipoOperacao = tipo;
    o.formaPagamento = forma;
    o.valor = valor;
    o.dataHoraCriado = quando;
    o.identificadorVenda = std::move(identificador);
    o.tipoCartaoCredito = cartao;
    o.parcela = parcela;
    return o;
}

class ConferenciaTest : public caixa_database_test::CaixaDatabaseTest {
protected:
    // Turns an AppException into its message so that failures can be compared as text. Other
    // exception types pass through and fail the test.
    std::string erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        // Returned when nothing was thrown, so a missing error shows up as a readable mismatch.
        return "(nenhum erro)";
    }

    FechamentoCaixaDto sessao(const QDateTime& abertura, const QDateTime& fechamento) {
        FechamentoCaixaDto caixa;
        caixa.dataAbertura = abertura;
        caixa.dataFechamento = fechamento;
        // Deliberately out of time order, with a sale and its change both at 10:00, so that
        // filtering, sorting and the handling of equal times all show in the result. The cash
        // lines add up to 50 + 100 - 5.5 - 30 = 114.5, and the single card line is 90.
        caixa.operacoes = {linha(T::venda, F::dinheiro, 50, dia(3, 10), "1.7"),
                           linha(T::suprimento, F::dinheiro, 100, dia(3, 8)),
                           linha(T::venda, F::cartaoCredito, 90, dia(3, 9), "1.5",
                                 EnumFormaPagamentoCartaoCredito::parcelado, 3),
                           linha(T::venda, F::dinheiro, -5.5, dia(3, 10), "1.7"),
                           linha(T::sangria, F::dinheiro, -30, dia(3, 9, 30))};
        // The session's totals, as its store carries them; the printed check needs its method's.
        for (const auto& [forma, valor] : {std::pair{F::dinheiro, 114.5}, std::pair{F::cartaoCredito, 90.0}}) {
            FechamentoCaixaFormaPagamentoDto total;
            total.formaPagamento = forma;
            total.valor = valor;
            caixa.fechamentoCaixaFormaPagamentos << total;
        }
        return caixa;
    }

    // The same object the controller receives, so a test that clears its data changes what the
    // controller reads next.
    std::shared_ptr<comprovante_fixture::Empresa> empresa = recibos.empresa;
    ConferenciaFechamentoCaixaController conferencia{recibos.empresa, comprovantesCaixa};
};

TEST_F(ConferenciaTest, ACashCheckListsTheMethodsLinesInTimeOrderWithTheirTexts) {
    conferencia.setInfo(sessao(dia(3, 8), dia(3, 18)), F::dinheiro, "Caixa 1");
    QStringList textos;
    for (const auto& o : conferencia.operacoes())
        textos << ConferenciaFechamentoCaixaController::descricao(o) + " " + QString::number(o.valor);
    // The input order was 10:00, 8:00, 10:00, 9:30 once the card line is dropped. The two 10:00
    // lines must keep their relative order, which relies on the stable sort.
    EXPECT_EQ(textos, (QStringList{"Suprimento 100", "Sangria -30", "Negociação: 1.7 50",
                                   "Troco/Saída da Negociação: 1.7 -5.5"}));

    struct Caso {
        std::optional<int> parcelas;
        const char* texto;
    };
    // Covers both sides of the limit: no count and 1 give an empty text, and 2 is the first to be
    // shown.
    for (const Caso& c : {Caso{std::nullopt, ""}, Caso{1, ""}, Caso{2, "em 2X"}, Caso{12, "em 12X"}}) {
        FechamentoCaixaOperacaoItem o = linha(T::venda, F::cartaoCredito, 10, dia(3, 9));
        o.parcela = c.parcelas;
        EXPECT_EQ(ConferenciaFechamentoCaixaController::parcelasToDisplay(o).toStdString(), c.texto);
    }
}

TEST_F(ConferenciaTest, AMethodWithoutLinesRefusesBothPrintingAndExport) {
    // The session has no pix line, so the filter leaves the list empty.
    conferencia.setInfo(sessao(dia(3, 8), dia(3, 18)), F::pix, "Caixa 1");
    EXPECT_TRUE(conferencia.operacoes().isEmpty());
    const std::string vazio = "Não existem operações no período para a forma de pagamento selecionada.";
    // The returned job is never run here; the error has to come from building it.
    EXPECT_EQ(erro([&] { conferencia.impressaoConferencia(); }), vazio);
    EXPECT_EQ(erro([&] { conferencia.gerarReport(); }), vazio);

    // Goes back to a method with lines, because the empty-list check comes first and would hide
    // the company error.
    conferencia.setInfo(sessao(dia(3, 8), dia(3, 18)), F::dinheiro, "Caixa 1");
    empresa->dados.reset();
    EXPECT_EQ(erro([&] { conferencia.gerarReport(); }), "Não foi possível carregar os dados da empresa.");
}

// The period filter by which times the session has.
TEST_F(ConferenciaTest, TheReportsPeriodFollowsTheSessionsTimes) {
    struct Caso {
        QDateTime abertura, fechamento;
        const char* periodo;
    };
    // A default QDateTime stands for a time the session lacks. With neither time there is no
    // period filter at all, which the null text marks.
    const Caso casos[] = {{dia(3, 8), dia(3, 18), "03/01/2026 08:00 até 03/01/2026 18:00"},
                          {dia(3, 8), {}, "a partir de 03/01/2026 08:00"},
                          {{}, dia(3, 18), "até 03/01/2026 18:00"},
                          {{}, {}, nullptr}};
    for (const Caso& c : casos) {
        // The empty device name must add no filter, so the comparison below expects only the
        // period and the method.
        conferencia.setInfo(sessao(c.abertura, c.fechamento), F::dinheiro, "");
        const auto r = conferencia.gerarReport();
        QStringList filtros;
        for (const auto& f : r.filters) filtros << f.label + f.value;
        QStringList esperado;
        if (c.periodo) esperado << QStringLiteral("Período: ") + QString::fromUtf8(c.periodo);
        esperado << "Forma de Pagamento: Dinheiro";
        // Compares the whole list, so an extra filter or a different order fails as well.
        EXPECT_EQ(filtros, esperado);
    }
}

TEST_F(ConferenciaTest, TheExportedPdfReadsBackWithItsLinesCountAndSum) {
    conferencia.setInfo(sessao(dia(3, 8), dia(3, 18)), F::dinheiro, "Caixa 1");
    const QString caminho = conferencia.gerarReport().pdfReport().generate();
    const QString texto = pdfTexto(caminho, true);
    ASSERT_FALSE(texto.isNull());
    // Four is the number of cash lines and 114,50 their sum, so the card line must not be counted.
    // "5,50" is matched as a substring and says nothing about how the minus sign is written.
    for (const char* esperado :
         {"Conferência de Caixa", "Pão Quente", "Período: 03/01/2026 08:00 até 03/01/2026 18:00",
          "Forma de Pagamento: Dinheiro", "Dispositivo: Caixa 1", "Descrição da operação", "Troco/Saída da Negociação: 1.7",
          "5,50", "Qtd. de operações no período: 4", "114,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    conferencia.setInfo(sessao(dia(3, 8), dia(3, 18)), F::cartaoCredito, "Caixa 1");
    const auto cartao = conferencia.gerarReport();
    // Asserted before rows()[0] is read, so an empty report stops the test instead of indexing
    // past the end.
    ASSERT_EQ(cartao.rows().size(), 1);
    // Two spaces separate the description from the card kind, and the instalment text follows the
    // kind.
    EXPECT_EQ(cartao.rows()[0][1].toString(), "Negociação: 1.5  Parcelado em 3X");
    EXPECT_TRUE(pdfTexto(cartao.pdfReport().generate(), true).contains("Parcelado em 3X"));
}

TEST_F(ConferenciaTest, PrintingSendsTheCheckOfTheListedLinesToThePrinter) {
    NetworkPrinterCapture impressora;
    // The printer settings must point at the capture before the job runs, or nothing would reach
    // it.
    recibos.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
    conferencia.setInfo(sessao(dia(3, 8), dia(3, 18)), F::dinheiro, "Caixa 1");
    // The first call builds the job and the second runs it, here on the test's own thread.
    conferencia.impressaoConferencia()();
    // Waits for the capture to receive the job; without it, jobs().first() could be read while the
    // list is still empty.
    ASSERT_TRUE(impressora.esperarJobs(1));
    const QString texto = EscPosDecoder::linhas(impressora.jobs().first()).join('\n');
    EXPECT_TRUE(texto.contains("CONFER")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("114,50")) << texto.toStdString();

    // Without printer settings the job can still be built, since the lines exist; the error
    // appears only when it runs.
    recibos.impressora->dados.reset();
    EXPECT_EQ(erro([&] { conferencia.impressaoConferencia()(); }), "Impressora não configurada.");
}

}  // namespace conferencia_fechamento_caixa_controller_test
