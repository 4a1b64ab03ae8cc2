/*
 * Prints the payment documents of a sale (instalment receipt, booklet, POS voucher, Pix voucher
 * and item tickets) to a captured printer and checks the decoded lines. The builders give
 * payments, instalments and a customer with fixed dates, which each test then adjusts before
 * handing them to the service. Removed payments are modelled by setting `dataHoraDeletado` in
 * their `base`, and several tests depend on that date alone to leave a payment out or to turn a
 * voucher into a cancellation. The printer's address must be set before each print call.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "testing/screen_testing.h"

namespace comprovante_service_pagamento_test {

using namespace comprovante_fixture;

// Fills `base`, as callers go on to write through `base->` to mark a payment as removed.
// valorRecebimento is left alone: a test about instalments has to set it itself.
VendaFormaPagamentoDto pagamentoGravado(EnumFormaPagamento forma, double valor) {
    VendaFormaPagamentoDto p;
    p.formaPagamento = forma;
    p.valor = valor;
    BaseDtoFields base;
    base.generateInitialFields();
    // Set after generateInitialFields so that the fixed time stands whatever that call fills in.
    base.dataHoraCriado = QDateTime(QDate(2026, 4, 1), QTime(14, 5));
    p.base = base;
    return p;
}

// Falls due on the 10th of the given month of 2026, so month 6 is expected in print as
// "10/06/2026".
ContaPagarReceberDto parcela(const QString& documento, int mes, double valor) {
    ContaPagarReceberDto c;
    c.documento = documento;
    c.vencimento = QDateTime(QDate(2026, mes, 10), QTime(0, 0));
    c.valor = valor;
    return c;
}

// The customer has a CNPJ and no CPF, which is what makes the receipt fall back to the CNPJ.
// Device 1 and sale 57 print as "001.57".
VendaDto vendaComCliente() {
    VendaDto venda;
    venda.tipoVenda = EnumTipoVenda::negociacao;
    venda.codigoDispositivo = 1;
    venda.codigoVenda = 57;
    VendaClienteDto cliente;
    cliente.cnpjCliente = QStringLiteral("11.222.333/0001-81");
    cliente.nomeCliente = QStringLiteral("Mercado Bom Preço");
    venda.cliente = cliente;
    return venda;
}

// The first job keeps the plain name and later ones get a number from 2 on, so five ticket jobs
// become "tickets", "tickets_2" and so on to "tickets_5".
void guardarPagamento(const NetworkPrinterCapture& impressora, const QString& nome) {
    const QList<QByteArray> jobs = impressora.jobs();
    for (qsizetype i = 0; i < jobs.size(); ++i)
        EXPECT_TRUE(EscPosDecoder::comoImagem(jobs[i])
                        .save(ScreenTest::screenshotPath(nome + (i ? QStringLiteral("_%1").arg(i + 1) : QString()))));
}

TEST(ComprovanteServicePagamentoTest, AReceiptOfInstalmentsShowsInterestOnlyWhereChargedAndTheChange) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    VendaDto venda = vendaComCliente();
    RecebimentoPagamentoDto semJuros;
    semJuros.contaPagarReceber = parcela(QStringLiteral("001.57-1/2"), 3, 50);
    // Net equal to the original amount means nothing was charged on top, so this instalment must
    // not show a "Valor original" line.
    semJuros.valor = semJuros.valorLiquido = 50;
    RecebimentoPagamentoDto comJuros;
    comJuros.contaPagarReceber = parcela(QStringLiteral("001.57-2/2"), 4, 50);
    comJuros.valor = 50;
    comJuros.jurosReais = 1.5;
    comJuros.multaReais = 1;
    // 50 + 1.5 interest + 1 fine = 52.5; the builder chain computes none of this, so the figures
    // have to be kept consistent by hand.
    comJuros.valorLiquido = 52.5;
    venda.recebimentosPagamentos = {semJuros, comJuros};
    // 50 + 52.5, the sum of both net amounts.
    venda.valorTotalLiquidoRecebimentos = 102.5;
    VendaFormaPagamentoDto dinheiro = pagamentoGravado(EnumFormaPagamento::dinheiro, 110);
    // The part of the payment that goes to the instalments. The change follows from it: 110 -
    // 102.5 = 7.5.
    dinheiro.valorRecebimento = 110;
    VendaFormaPagamentoDto vazio = pagamentoGravado(EnumFormaPagamento::pix, 0);
    VendaFormaPagamentoDto removido = pagamentoGravado(EnumFormaPagamento::cartaoDebito, 60);
    // Gets a real amount so that the deletion date is the one thing that keeps it out. Counted in,
    // it would raise the change to 67,50.
    removido.valorRecebimento = 60;
    removido.base->dataHoraDeletado = QDateTime(QDate(2026, 4, 1), QTime(14, 6));
    venda.pagamento = VendaPagamento({dinheiro, vazio, removido});
    s.servico.imprimirRecebimento(venda, false);
    const QStringList linhas = linhasDoJob(impressora);
    EXPECT_TRUE(temTexto(linhas, QStringLiteral("RECEBIMENTO DE CREDIARIO")));
    EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("CNPJ: 11.222")), QStringLiteral("CNPJ: 11.222.333/0001-81"))
        << "a customer without CPF is named by the CNPJ";
    // Both instalments have an original amount of 50, so a count of one shows that the line
    // depends on the charges.
    EXPECT_EQ(linhas.count(QStringLiteral("Valor original: 50,00")), 1) << "only the one paid with interest";
    EXPECT_TRUE(linhas.contains(QStringLiteral("Juros.........: 1,50")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Multa.........: 1,00")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Valor.........: 52,50")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Vencimento....: 10/04/2026")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("102,50")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Dinheiro"), QStringLiteral("110,00")));
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("Pix"))) << "nothing of it went to the instalments";
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("60,00"))) << "a removed payment was never paid";
    EXPECT_TRUE(temPar(linhas, QStringLiteral("TROCO R$"), QStringLiteral("7,50")));
    guardarPagamento(impressora, QStringLiteral("recebimento_crediario"));
}

// The same assertions run at both widths with the expected result switched by `colunas`, so each
// layout is also checked for the absence of the other's lines.
TEST(ComprovanteServicePagamentoTest, ABookletTakesOneLinePerInstalmentOnWidePrintersAndThreeOnNarrowOnes) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        const QList<ContaPagarReceberDto> parcelas = {parcela(QStringLiteral("001.57-1/3"), 5, 40),
                                                      parcela(QStringLiteral("001.57-2/3"), 6, 40),
                                                      parcela(QStringLiteral("001.57-3/3"), 7, 40)};
        // No total is passed in, so the "120,00" and the count of 3 have to come from the list: 3
        // x 40.
        s.servico.imprimirCrediario(vendaComCliente(), parcelas, false);
        const QStringList linhas = linhasDoJob(impressora);
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("CARNE DE PAGAMENTO")));
        EXPECT_EQ(temPar(linhas, QStringLiteral("Documento Vencimento"), QStringLiteral("Valor")), colunas >= 48);
        EXPECT_EQ(temPar(linhas, QStringLiteral("001.57-2/3  10/06/2026"), QStringLiteral("40,00")), colunas >= 48);
        EXPECT_EQ(linhas.contains(QStringLiteral("Vencimento: 10/06/2026")), colunas < 48);
        // Narrow paper gives each of the three instalments its own amount line, while wide paper
        // uses a single row under a shared heading.
        EXPECT_EQ(linhas.count(QStringLiteral("Valor.....: 40,00")), colunas < 48 ? 3 : 0);
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Parcelas"), QStringLiteral("3")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("120,00")));
        guardarPagamento(impressora, QStringLiteral("carne_%1").arg(colunas));
    }
}

TEST(ComprovanteServicePagamentoTest, APosVoucherShowsInstalmentsAuthorisationAndItsCancellation) {
    struct Case {
        const char* nome;
        int parcelas;
        bool cancelada;
        // Null when no instalment line may be printed at all.
        QString linhaParcelas;
    };
    // The amount per instalment is the 120 divided by the count: 3 gives 40,00 and 1 gives 120,00.
    // A count of 0 must print no such line.
    const Case cases[] = {
        {"three instalments", 3, false, "3x R$ 40,00"},
        {"one instalment", 1, false, "1x R$ 120,00"},
        {"no instalments", 0, false, QString()},
        {"cancelled", 3, true, "3x R$ 40,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), 32);
        VendaFormaPagamentoDto cartao = pagamentoGravado(EnumFormaPagamento::cartaoCredito, 120);
        cartao.bandeiraCartao = EnumBandeiraCartao::mastercard;
        VendaFormaPagamentoTransacaoDto transacao;
        // Needed before the cancelled case writes `dataHoraDeletado` through `base->`.
        transacao.base = BaseDtoFields();
        transacao.codigoAutorizacao = QStringLiteral("A1B2C3");
        transacao.parcelas = c.parcelas;
        // One minute later than the payment's own 14:05, so the printed "14:06" shows that the
        // voucher takes its time from the transaction.
        transacao.dataHoraTransacao = QDateTime(QDate(2026, 4, 1), QTime(14, 6));
        transacao.serialPagamentoIntegradoAplicativo = QStringLiteral("POS-778");
        if (c.cancelada) transacao.base->dataHoraDeletado = QDateTime(QDate(2026, 4, 2), QTime(9, 0));
        cartao.transacao = transacao;
        s.servico.imprimirComprovanteTransacaoPOS(cartao, false);
        const QStringList linhas = linhasDoJob(impressora);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("12345678000195"))) << "the company's CNPJ as stored";
        EXPECT_EQ(temTexto(linhas, QStringLiteral("CANCELAMENTO")), c.cancelada);
        // The cancelled voucher puts the method and the amount together with one space, unlike the
        // normal one, which prints them as a label and value pair.
        if (c.cancelada)
            EXPECT_TRUE(linhas.contains(QStringLiteral("Cartao de credito R$ 120,00")));
        else
            EXPECT_TRUE(temPar(linhas, QStringLiteral("Cartao de credito"), QStringLiteral("R$ 120,00")));
        if (c.linhaParcelas.isNull())
            EXPECT_FALSE(temTexto(linhas, QStringLiteral("x R$")));
        else
            EXPECT_TRUE(linhas.contains(c.linhaParcelas));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("AUT A1B2C3"), QStringLiteral("Mastercard")));
        // A cancellation shows the moment of the deletion in place of that of the transaction. The
        // year has two digits on this voucher.
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Data/Hora ")),
                  c.cancelada ? QStringLiteral("Data/Hora 02/04/26 09:00") : QStringLiteral("Data/Hora 01/04/26 14:06"));
        EXPECT_TRUE(linhas.contains(QStringLiteral("ID POS-778")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("NAO E DOCUMENTO FISCAL"))) << "no footer block";
    }
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    // try and catch instead of EXPECT_THROW, because the message is checked too; ADD_FAILURE
    // covers a call that returns normally.
    try {
        // pagamentoGravado sets no `transacao`, which is the condition being tested.
        s.servico.imprimirComprovanteTransacaoPOS(pagamentoGravado(EnumFormaPagamento::cartaoDebito, 10), false);
        ADD_FAILURE() << "printed without a transaction";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Transação não informada"));
    }
    EXPECT_FALSE(impressora.esperarJobs(1, 200));
}

TEST(ComprovanteServicePagamentoTest, APixVoucherPrintsOnlyLivePixPaymentsAndTheirTotalWithAPoint) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    VendaFormaPagamentoDto removido = pagamentoGravado(EnumFormaPagamento::pix, 99);
    // Any set date marks the payment as removed, so the current time will do here.
    removido.base->dataHoraDeletado = QDateTime::currentDateTime();
    s.servico.imprimirComprovantePix(vendaComCliente(),
                                     {pagamentoGravado(EnumFormaPagamento::pix, 10), pagamentoGravado(EnumFormaPagamento::pix, 15),
                                      pagamentoGravado(EnumFormaPagamento::cartaoDebito, 7), removido},
                                     false);
    const QStringList linhas = linhasDoJob(impressora);
    EXPECT_TRUE(temTexto(linhas, QStringLiteral("VENDA 001.57")));
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("CANCELAMENTO")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Pix"), QStringLiteral("10,00")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Pix"), QStringLiteral("15,00")));
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("7,00"))) << "card payments are not PIX";
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("99,00")));
    // Just 10 + 15 count, without the card's 7 and the removed 99. This total is written with a
    // point, while the payment lines above it use a comma.
    EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("25.00")));
    guardarPagamento(impressora, QStringLiteral("comprovante_pix"));
}

// Five jobs are expected: 25 drinks make 10 + 10 + 5, the cheese sold by weight makes one, and the
// composition makes one. The zero quantity and the cancelled item add none.
TEST(ComprovanteServicePagamentoTest, TicketsPrintOnePerUnitInJobsOfTenAndOnePerComposition) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco(), 32);
    VendaDto venda = vendaComCliente();
    venda.codigoDispositivo = 7;
    VendaItemDto refri;
    refri.descricao = QStringLiteral("Refrigerante");
    refri.unidade = QStringLiteral("UN");
    refri.qtd = 25;
    VendaItemDto queijo;
    queijo.descricao = QStringLiteral("Queijo");
    queijo.unidade = QStringLiteral("KG");
    // Three decimals make 0.75 print as "0,750 KG". The weight gets one ticket as a whole, not one
    // per unit.
    queijo.casasDecimaisUnidade = 3;
    queijo.qtd = 0.75;
    VendaItemDto nenhum = refri;
    nenhum.descricao = QStringLiteral("Brinde");
    nenhum.qtd = 0;
    // Still has the 25 units copied from the drink, so printing it would push the job count past
    // five.
    VendaItemDto cancelado = refri;
    cancelado.cancelado = true;
    VendaItemComposicaoDto pizza;
    pizza.base.id = QStringLiteral("pizza");
    pizza.descricao = QStringLiteral("Pizza 1/2");
    VendaItemDto calabresa;
    calabresa.descricao = QStringLiteral("Calabresa");
    // Links the flavour to its composition. Flavours are also items of the sale, yet they appear
    // inside the composition's ticket and get no job of their own.
    calabresa.idVendaItemComposicao = pizza.base.id;
    VendaItemDto atum = calabresa;
    atum.descricao = QStringLiteral("Atum");
    pizza.itens = {calabresa, atum};
    venda.itens = {refri, queijo, nenhum, cancelado, calabresa, atum};
    venda.composicoes = {pizza, pizza};
    s.servico.imprimirTicket(venda, false);

    ASSERT_TRUE(impressora.esperarJobs(5));
    // Waits for a sixth job after the five have arrived, so a surplus ticket that comes late is
    // noticed too.
    EXPECT_FALSE(impressora.esperarJobs(6, 300));
    const QList<QByteArray> jobs = impressora.jobs();
    // Counts lines that hold nothing but the description and padding, so a longer line that
    // mentions it doesn't count. The text goes into the pattern unescaped: pass descriptions
    // without regex metacharacters.
    const auto tickets = [](const QByteArray& job, const QString& descricao) {
        return EscPosDecoder::linhas(job).filter(QRegularExpression(QStringLiteral("^ *") + descricao + QStringLiteral(" *$"))).size();
    };
    EXPECT_EQ(tickets(jobs[0], QStringLiteral("Refrigerante")), 10);
    EXPECT_EQ(tickets(jobs[1], QStringLiteral("Refrigerante")), 10);
    EXPECT_EQ(tickets(jobs[2], QStringLiteral("Refrigerante")), 5);
    const QStringList pesado = EscPosDecoder::linhas(jobs[3]);
    EXPECT_TRUE(temTexto(pesado, QStringLiteral("TICKET - VENDA 007.57")));
    EXPECT_TRUE(temTexto(pesado, QStringLiteral("0,750 KG")));
    const QStringList sabores = EscPosDecoder::linhas(jobs[4]);
    EXPECT_EQ(tickets(jobs[4], QStringLiteral("Pizza 1/2")), 1) << "the same composition twice is one ticket";
    EXPECT_TRUE(temTexto(sabores, QStringLiteral("  Calabresa")));
    EXPECT_TRUE(temTexto(sabores, QStringLiteral("  Atum")));
    EXPECT_TRUE(temTexto(sabores, QStringLiteral("TICKET - VENDA 007.57")));
    // The ticket's own footer: a four-digit year and no seconds.
    EXPECT_TRUE(std::any_of(sabores.cbegin(), sabores.cend(), [](const QString& l) {
        // The pattern is anchored at both ends, so seconds after the minutes or a two-digit year
        // would not match.
        return QRegularExpression(QStringLiteral("^ *Data/Hora: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d *$")).match(l).hasMatch();
    }));
    // Splitting the drinks over several jobs must repeat the initialisation, or a later job would
    // depend on the state the previous one left in the printer.
    EXPECT_EQ(EscPosDecoder::decode(jobs[0]).first().tipo, EscPosEvent::Tipo::inicializar);
    EXPECT_EQ(EscPosDecoder::decode(jobs[1]).first().tipo, EscPosEvent::Tipo::inicializar) << "each job starts afresh";
    guardarPagamento(impressora, QStringLiteral("tickets"));
}

}  // namespace comprovante_service_pagamento_test
