/*
 * Checks the receipts built from a complete sale: counter sale, table conference, delivery,
 * cancellation, returned items and attendance number. Small builders make a valid sale whose
 * amounts agree with each other; a test then changes the few fields it is about, prints to a
 * captured printer and looks for labels paired with amounts. The service reads its settings again
 * for each print, so a test can redirect the same service to another capture midway. Expected
 * texts are written without accents, as they read back from the paper.
 */
#include <gtest/gtest.h>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/danfe_fixture.h"
#include "testing/screen_testing.h"
#include "testing/venda_de_teste.h"

namespace comprovante_service_venda_test {

using namespace comprovante_fixture;

// Unlike the payments, the lines carry no totals of their own: the receipt multiplies quantity by
// price, as in 2 times 5,00.
VendaItemDto linha(const QString& descricao, double qtd, double preco) {
    return itemDeVenda(QString(), QString(), descricao, qtd, preco);
}

// Tests mark a payment as removed through its base, so the base has to exist already. Filling it
// here also gives the payment the initial fields of a stored record.
VendaFormaPagamentoDto pago(EnumFormaPagamento forma, double valor) {
    VendaFormaPagamentoDto p;
    p.formaPagamento = forma;
    p.valor = valor;
    p.valorVenda = valor;
    BaseDtoFields base;
    base.generateInitialFields();
    p.base = base;
    return p;
}

// A counter sale of 42,50 paid 50,00 in cash by a customer named by CPF.
VendaDto vendaDeBalcao() {
    // The amounts must stay consistent: 2 times 5 plus 32,50 makes 42,50, and cash of 50 leaves
    // 7,50 of change. The sale has no attendance number and no fiscal document, and its kind is
    // one that the conference and the delivery order refuse. Several tests rely on these gaps, so
    // filling them here would break those tests.
    VendaDto venda;
    venda.tipoVenda = EnumTipoVenda::negociacao;
    venda.codigoDispositivo = 1;
    venda.codigoVenda = 57;
    venda.itens = {linha(QStringLiteral("Coca-cola"), 2, 5), linha(QStringLiteral("Pão de queijo"), 1, 32.5)};
    // The three totals are equal because there is no fee or discount. That equality is what lets
    // the receipt leave out the subtotal.
    venda.valorTotalLiquidoItens = venda.valorTotal = venda.valorTotalLiquido = 42.5;
    venda.pagamento = VendaPagamento({pago(EnumFormaPagamento::dinheiro, 50)});
    VendaClienteDto cliente;
    cliente.cpfCliente = QStringLiteral("123.456.789-09");
    cliente.nomeCliente = QStringLiteral("Maria Souza");
    venda.cliente = cliente;
    return venda;
}

// The id matters when a cancellation is printed, where it is set against the one stored in the
// sale. Number 123 prints either padded to nine digits or plain, depending on the receipt.
NotaFiscalDto nfce(const QString& id) {
    NotaFiscalDto nota;
    nota.base = BaseDtoFields();
    nota.base->id = id;
    nota.modelo = EnumModelo::NFCe;
    nota.numero = 123;
    nota.serie = 1;
    return nota;
}

// A delivery to the customer's address of 72,00, to be paid in cash with change for 100,00.
VendaDto entregaEmDinheiro() {
    // Starts from the counter sale and replaces what differs. Items of 65 plus a fee of 7 make the
    // total of 72, so a change to one of these must be carried to the others.
    VendaDto venda = vendaDeBalcao();
    venda.tipoVenda = EnumTipoVenda::delivery;
    venda.itens = {linha(QStringLiteral("Pizza grande"), 1, 65)};
    venda.valorTotalLiquidoItens = 65;
    venda.valorTotal = venda.valorTotalLiquido = 72;
    // An empty payment means that nothing has been received yet. What the driver will collect is
    // described in the delivery part instead.
    venda.pagamento = VendaPagamento();
    // The address is optional in the customer, so it must be created before its fields can be set
    // through the arrow.
    venda.cliente->endereco = EnderecoDto();
    venda.cliente->endereco->logradouro = QStringLiteral("Rua das Acácias");
    venda.cliente->endereco->numero = QStringLiteral("45");
    venda.cliente->foneCliente = QStringLiteral("(11) 98888-7777");
    VendaDelivery entrega;
    entrega.tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
    entrega.taxaEntrega = VendaDeliveryTaxaEntrega{QStringLiteral("Bairro"), 7};
    VendaDeliveryPagamento aReceber;
    aReceber.momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
    aReceber.formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::dinheiro;
    // This is the note the customer will pay with, not the change itself: for a total of 72 the
    // driver has to carry 28.
    aReceber.troco = 100;
    entrega.pagamento = aReceber;
    venda.delivery = entrega;
    return venda;
}

void guardar(const NetworkPrinterCapture& impressora, const QString& nome) {
    // The first job keeps the plain name and the following ones get "_2", "_3" and so on, so a
    // print with two jobs doesn't overwrite its own picture.
    const QList<QByteArray> jobs = impressora.jobs();
    for (qsizetype i = 0; i < jobs.size(); ++i)
        EXPECT_TRUE(EscPosDecoder::comoImagem(jobs[i])
                        .save(ScreenTest::screenshotPath(nome + (i ? QStringLiteral("_%1").arg(i + 1) : QString()))));
}

TEST(ComprovanteServiceVendaTest, TheSaleReceiptListsItemsTotalsPaymentsChangeAndTheFiscalDocument) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        VendaDto venda = vendaDeBalcao();
        venda.numeroAtendimento = 8;
        // The fiscal document is passed beside the sale, whose own document id stays empty. This
        // receipt prints the one it is given.
        s.servico.imprimirVendaNaoFiscal(venda, nfce(QStringLiteral("n1")), false);
        const QStringList linhas = linhasDoJob(impressora);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("NAO E DOCUMENTO FISCAL")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("AGUARDE A EMISSAO")));
        // The code joins the device padded to three digits and the number of the sale: 1 and 57
        // give "001.57".
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("VENDA ")), QStringLiteral("VENDA 001.57"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Nro. atendimento")), QStringLiteral("Nro. atendimento 8"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("CPF: ")), QStringLiteral("CPF: 123.456.789-09"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Cliente: ")), QStringLiteral("Cliente: Maria Souza"));
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("2UN X 5,00 10,00")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Sub Total"))) << "the items make the whole total";
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("42,50")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Forma pagamento"), QStringLiteral("Valor Pago")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Dinheiro"), QStringLiteral("50,00")));
        // The sale has no change recorded in it, so 7,50 can only come from the 50,00 paid less
        // the 42,50 due.
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TROCO R$"), QStringLiteral("7,50")));
        // The number is padded to nine digits here, while the series stays as it is.
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("NFC-e Nro.")), QStringLiteral("NFC-e Nro. 000000123 Serie 1"));
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Obrigado, volte sempre!")));
        guardar(impressora, QStringLiteral("venda_nao_fiscal_%1").arg(colunas));
    }
}

// Where each description is first printed, in the order of the lines given; -1 when missing.
QList<qsizetype> posicoes(const QStringList& linhas, const QStringList& descricoes) {
    // Searches from the top for each description on its own, so a repeated product reports its
    // first line. Comparing the positions then shows the order without depending on the lines
    // printed in between.
    QList<qsizetype> encontradas;
    for (const QString& descricao : descricoes) {
        const auto linha = std::find_if(linhas.cbegin(), linhas.cend(), [&](const QString& l) { return l.contains(descricao); });
        encontradas << (linha == linhas.cend() ? -1 : linha - linhas.cbegin());
    }
    return encontradas;
}

// The receipt and the fiscal document's receipt show the sale as it was rung up, not sorted
// by description: the operator and the customer check one against the other line by line.
TEST(ComprovanteServiceVendaTest, BothReceiptsListTheLinesInTheOrderOfTheSale) {
    // The names run in reverse alphabetical order, so a receipt sorted by description would give
    // exactly the opposite positions and fail.
    const QStringList ordem{QStringLiteral("Pao de queijo"), QStringLiteral("Coca-cola"), QStringLiteral("Agua")};
    // The test for -1 is needed beside the sort check: with the first description missing,
    // positions such as -1, 12, 14 would still count as ascending.
    const auto crescente = [](const QList<qsizetype>& p) {
        return !p.contains(-1) && std::is_sorted(p.cbegin(), p.cend());
    };
    {
        // Each receipt has a capture and a service in its own block, so the jobs of the two prints
        // can't mix.
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), 48);
        VendaDto venda = vendaDeBalcao();
        venda.itens = {linha(ordem[0], 1, 32.5), linha(ordem[1], 1, 5), linha(ordem[2], 1, 3), linha(ordem[1], 1, 5)};
        // The second and fourth lines share p2, which makes them the same product for the receipt.
        // Together they print as 2 units, 10,00 in all, at the place of the earlier one.
        const QStringList produtos{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"), QStringLiteral("p2")};
        for (qsizetype i = 0; i < venda.itens.size(); ++i) venda.itens[i].idProduto = produtos[i];
        s.servico.imprimirVendaNaoFiscal(venda, std::nullopt, false);
        const QStringList linhas = linhasDoJob(impressora);
        EXPECT_TRUE(crescente(posicoes(linhas, ordem))) << linhas.join(u'\n').toStdString();
        // The second Coca-cola joins the first line, where the first was sold.
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("2UN X 5,00 10,00")));
    }
    {
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), 48);
        // The three lines must be created first, because the loop replaces them by index. Their
        // count has to match the number of names in ordem.
        const NFe nfe = documentoDanfe(QStringLiteral("65"), [&](Ide::Args&, InfNFe::Args& args) {
            comItens(args, 3);
            for (qsizetype i = 0; i < ordem.size(); ++i)
                args.det[i] = danfeItem(int(i) + 1, ordem[i].toUpper(), 1, 10);
        });
        s.servico.imprimirDANFE(notaDe(nfe, EnumModelo::NFCe), false, std::nullopt, QString());
        ASSERT_TRUE(impressora.esperarJobs(1));
        const QStringList linhas = EscPosDecoder::linhas(impressora.jobs().first());
        // The descriptions were put in capitals when the document was built, and the search is
        // case-sensitive, so the expected names need the same change.
        QStringList maiusculas;
        for (const QString& descricao : ordem) maiusculas << descricao.toUpper();
        EXPECT_TRUE(crescente(posicoes(linhas, maiusculas))) << linhas.join(u'\n').toStdString();
    }
}

TEST(ComprovanteServiceVendaTest, TheSaleReceiptShowsFeesDiscountsOtherKindsAndCardBrands) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    VendaDto venda = vendaDeBalcao();
    venda.cliente.reset();
    // The steps of the total are 42,50 of items, plus 4,25 of service, making 46,75, less a
    // discount of 2, making 44,75. As the total now differs from the items, the subtotal line must
    // appear.
    venda.valorTotalLiquidoItens = 42.5;
    venda.valorTotal = 46.75;
    venda.descontoReais = 2;
    venda.valorTotalLiquido = 44.75;
    VendaTaxaServicoDto servico;
    servico.nome = QStringLiteral("Taxa de serviço");
    servico.valorTotal = 4.25;
    servico.selecionada = true;
    // A copy with the same amount but not selected. The totals above leave it out, so printing it
    // would show a fee that the customer isn't charged.
    VendaTaxaServicoDto naoEscolhida = servico;
    naoEscolhida.nome = QStringLiteral("Couvert");
    naoEscolhida.selecionada = false;
    venda.taxasServico = {servico, naoEscolhida};
    VendaFormaPagamentoDto cartao = pago(EnumFormaPagamento::cartaoCredito, 40);
    cartao.bandeiraCartao = EnumBandeiraCartao::visa;
    VendaFormaPagamentoDto removido = pago(EnumFormaPagamento::pix, 30);
    // A removed payment stays in the list and is recognised by its deletion time. Counting its 30
    // would bring the sum to 74,75 and print change that isn't owed.
    removido.base->dataHoraDeletado = QDateTime::currentDateTime();
    // The valid payments are 40 and 4,75, exactly the 44,75 due, so neither change nor a missing
    // amount may be shown. The cash of 0 adds nothing to the sum.
    venda.pagamento = VendaPagamento({cartao, pago(EnumFormaPagamento::devolucao, 4.75), removido,
                                      pago(EnumFormaPagamento::dinheiro, 0)});
    s.servico.imprimirVendaNaoFiscal(venda, std::nullopt, false);
    const QStringList linhas = linhasDoJob(impressora);
    // Labels and amounts are checked as a pair, since finding both somewhere on the receipt
    // wouldn't show that they belong together.
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Sub Total R$"), QStringLiteral("42,50")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Taxa de servico"), QStringLiteral("4,25")));
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("Couvert")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Desconto R$"), QStringLiteral("2,00")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("44,75")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Cartao de credito"), QStringLiteral("40,00")));
    EXPECT_TRUE(temTexto(linhas, QStringLiteral("Visa")));
    EXPECT_TRUE(temPar(linhas, QStringLiteral("Outros"), QStringLiteral("4,75")))
        << "a return credited in the sale is an internal kind";
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("30,00"))) << "a removed payment was never paid";
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("TROCO"))) << "paid exactly";
    // "Nro." is common to the attendance line and the fiscal document line, so one search rules
    // out both.
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("Nro."))) << "no fiscal document, no attendance number";
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("CPF:")));
}

TEST(ComprovanteServiceVendaTest, TheConferenceTellsWhatIsMissingAndTheDeliveryWhatTheDriverCollects) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);

        VendaDto mesa = vendaDeBalcao();
        // The kind must be changed from the counter sale, which the conference refuses.
        mesa.tipoVenda = EnumTipoVenda::atendimento;
        mesa.numeroAtendimento = 4;
        VendaItemDto cancelado = linha(QStringLiteral("Suco"), 1, 8);
        cancelado.cancelado = true;
        // The cancelled line is added without touching the totals, as its 8 are not owed. It must
        // be missing from the list as well, or the lines printed would no longer add up to 42,50.
        mesa.itens.append(cancelado);
        VendaFormaPagamentoDto removido = pago(EnumFormaPagamento::pix, 30);
        removido.base->dataHoraDeletado = QDateTime::currentDateTime();
        mesa.pagamento = VendaPagamento({pago(EnumFormaPagamento::dinheiro, 32.5), removido});
        // A negative change is money still to be paid: 32,50 less 42,50 gives -10, printed as
        // "FALTA" with the sign dropped.
        mesa.valorTroco = -10;
        s.servico.imprimirConferencia(mesa, std::nullopt, false, QStringLiteral("Gorjeta não incluída"));
        QStringList linhas = linhasDoJob(impressora);
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("AGUARDE A EMISSAO")));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("CONFERENCIA")), QStringLiteral("CONFERENCIA - VENDA 001.57"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Nro. atendimento")), QStringLiteral("Nro. atendimento 4"));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL"), QStringLiteral("42,50")));
        // This bill labels its total without the currency, unlike the sale receipt. The check
        // keeps the two labels from being swapped.
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("TOTAL R$")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Forma de Pagamento"), QStringLiteral("Valor Pago")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("FALTA"), QStringLiteral("10,00")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Dinheiro"), QStringLiteral("32,50")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("30,00"))) << "a removed payment was never paid";
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Suco"))) << "outside the fiscal menu's mode";
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Gorjeta")), QStringLiteral("Gorjeta nao incluida"));
        guardar(impressora, QStringLiteral("conferencia_mesa_%1").arg(colunas));

        // A second capture is needed because the first already holds the conference. Replacing the
        // stored settings is enough to redirect the service that is already built.
        NetworkPrinterCapture entregador;
        s.impressora->dados = impressoraDeRede(entregador.endereco(), colunas);
        s.servico.imprimirPedidoEntrega(entregaEmDinheiro(), std::nullopt, false);
        linhas = linhasDoJob(entregador);
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("ENTREGA")), QStringLiteral("ENTREGA - VENDA 001.57"));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Fone: ")), QStringLiteral("Fone: (11) 98888-7777"));
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Rua das Acacias")));
        // The fee of 7,00 separates the items from the total, so the delivery shows 65,00 as a
        // subtotal first and 72,00 after the fee.
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Sub Total R$"), QStringLiteral("65,00")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Taxa de entrega R$"), QStringLiteral("7,00")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL"), QStringLiteral("72,00")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Forma de Pagamento"))) << "nothing paid yet";
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Entrega no endereco")));
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Cobranca na entrega")));
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("Pagamento em dinheiro")));
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Troco para")), QStringLiteral("Troco para R$ 100,00"));
        // The amount to carry is worked out from the stored 100,00 less the total of 72,00.
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Levar")), QStringLiteral("Levar R$ 28,00 de troco"));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Nro. atendimento")));
        guardar(entregador, QStringLiteral("pedido_entrega_%1").arg(colunas));
    }
}

// The driver brings change only from cash that passes the order's total: a change-for amount
// left from cash after the method changed, or one the order outgrew, prints no change at all.
// An order without a method names no cash: no change to carry for it.
TEST(ComprovanteServiceVendaTest, TheDeliveryReceiptPrintsTheChangeOnlyForCashPassingTheTotal) {
    // A row holds the method and the amount left in the order, then the two lines expected. An
    // empty text means that the line must be absent, and an empty optional stands for an order
    // without a chosen method.
    struct Caso {
        const char* nome;
        std::optional<EnumDeliveryFormaPagamentoEntrega> forma;
        double troco;
        const char* trocoPara;  // "" when not printed
        const char* levar;
    };
    using F = EnumDeliveryFormaPagamentoEntrega;
    // The total is 72 in each row. Cash of 100 prints both lines and leaves 28 to carry; cash of
    // exactly 72 still prints what the customer pays with, but 72 less 72 leaves nothing to carry;
    // 62 is below the total and prints neither. The rows without cash use 100, an amount that
    // would print if the method were ignored.
    const Caso casos[] = {
        {"cash passing the total", F::dinheiro, 100, "Troco para R$ 100,00", "Levar R$ 28,00 de troco"},
        {"cash of exactly the total", F::dinheiro, 72, "Troco para R$ 72,00", ""},
        {"cash below the total the order grew to", F::dinheiro, 62, "", ""},
        {"PIX with an amount left from cash", F::pix, 100, "", ""},
        {"card without a brand with an amount left from cash", F::cartao, 100, "", ""},
        {"no method with an amount passing the total", std::nullopt, 100, "", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        NetworkPrinterCapture entregador;
        Servico s;
        s.impressora->dados = impressoraDeRede(entregador.endereco());
        VendaDto venda = entregaEmDinheiro();
        // Method and amount are changed separately on a complete delivery, which reproduces an
        // order whose method was edited while the old amount stayed behind.
        venda.delivery->pagamento->formaPagamentoEntrega = caso.forma;
        venda.delivery->pagamento->troco = caso.troco;
        s.servico.imprimirPedidoEntrega(venda, std::nullopt, false);
        const QStringList linhas = linhasDoJob(entregador);
        // Guards the rows that expect nothing: it shows that the delivery part was printed, so a
        // missing change line isn't simply a missing section.
        ASSERT_TRUE(temTexto(linhas, QStringLiteral("Cobranca na entrega")));
        // A line that isn't found gives an empty text, which equals the "" of the row. Converting
        // to std::string makes the comparison one of contents.
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Troco para")).toStdString(), caso.trocoPara);
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Levar")).toStdString(), caso.levar);
    }
}

TEST(ComprovanteServiceVendaTest, BillsOfTheWrongKindOfSaleAreRefusedBeforePrinting) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    // Turns a refusal into its message so it can be compared directly. When nothing is thrown the
    // result is empty, which differs from the messages expected below, so a bill that was wrongly
    // accepted fails too.
    const auto mensagem = [](const std::function<void()>& imprimir) {
        try {
            imprimir();
        } catch (const AppException& e) {
            return e.text();
        }
        return QString();
    };
    // The same counter sale is wrong for all three bills: its kind fits neither the conference nor
    // the delivery order, and it has no attendance number.
    EXPECT_EQ(mensagem([&] { s.servico.imprimirConferencia(vendaDeBalcao(), std::nullopt, false, QString()); }),
              QStringLiteral("A venda deve ser do tipo \"Delivery\" ou \"Atendimento\"."));
    EXPECT_EQ(mensagem([&] { s.servico.imprimirPedidoEntrega(vendaDeBalcao(), std::nullopt, false); }),
              QStringLiteral("A venda deve ser do tipo \"Delivery\"."));
    EXPECT_EQ(mensagem([&] { s.servico.imprimirNumeroAtendimento(vendaDeBalcao(), false); }),
              QStringLiteral("A venda precisa ter número de atendimento."));
    s.impressora->dados.reset();
    EXPECT_EQ(mensagem([&] { s.servico.imprimirVendaNaoFiscal(vendaDeBalcao(), std::nullopt, false); }),
              QStringLiteral("Impressora não configurada."));
    // The printer has to be restored before the company is removed. Otherwise two things would be
    // missing and the message wouldn't show which check was made.
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    s.empresa->dados.reset();
    EXPECT_EQ(mensagem([&] { s.servico.imprimirItensDevolvidos(vendaDeBalcao(), false); }),
              QStringLiteral("Dados da empresa não encontrados."));
    EXPECT_FALSE(impressora.esperarJobs(1, 200));
}

TEST(ComprovanteServiceVendaTest, ACancellationNamesItsFiscalDocumentAndIsFollowedByThePixVoucher) {
    NetworkPrinterCapture impressora;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco());
    VendaDto venda = vendaDeBalcao();
    // The same id as the document passed below. This link is what allows the cancellation to name
    // the NFC-e.
    venda.idNotaFiscal = QStringLiteral("n1");
    venda.vendaCancelada = true;
    VendaFormaPagamentoDto pix = pago(EnumFormaPagamento::pix, 42.5);
    venda.pagamento = VendaPagamento({pix});
    // One call produces two jobs, the cancellation and then the PIX voucher, so both must be
    // waited for before the list is read by index.
    s.servico.imprimirCancelamento(venda, nfce(QStringLiteral("n1")), false);
    ASSERT_TRUE(impressora.esperarJobs(2));
    const QStringList cancelamento = EscPosDecoder::linhas(impressora.jobs()[0]);
    EXPECT_TRUE(temTexto(cancelamento, QStringLiteral("CANCELAMENTO")));
    EXPECT_TRUE(temPar(cancelamento, QStringLiteral("Codigo da venda:"), QStringLiteral("001.57")));
    // Here number and series are joined without padding, "123-1", unlike the nine digits on the
    // sale receipt.
    EXPECT_TRUE(temPar(cancelamento, QStringLiteral("Numero-Serie da NFC-e"), QStringLiteral("123-1")));
    EXPECT_TRUE(temPar(cancelamento, QStringLiteral("Cancelamento - TOTAL R$"), QStringLiteral("42,50")));
    const QStringList voucher = EscPosDecoder::linhas(impressora.jobs()[1]);
    EXPECT_TRUE(temTexto(voucher, QStringLiteral("PIX")));
    EXPECT_TRUE(temTexto(voucher, QStringLiteral("CANCELAMENTO")));
    EXPECT_TRUE(temPar(voucher, QStringLiteral("Pix"), QStringLiteral("42,50")));
    // With a single payment its own line already says the amount, so a total would only repeat it.
    EXPECT_FALSE(temTexto(voucher, QStringLiteral("TOTAL R$"))) << "one PIX payment";
    guardar(impressora, QStringLiteral("cancelamento_venda"));

    NetworkPrinterCapture semNota;
    s.impressora->dados = impressoraDeRede(semNota.endereco(), 32);
    // The document is still passed to the call, but the sale no longer refers to it. It must not
    // be named, which shows that the link in the sale decides and not the argument.
    venda.idNotaFiscal.clear();
    venda.pagamento = VendaPagamento({pago(EnumFormaPagamento::dinheiro, 42.5)});
    s.servico.imprimirCancelamento(venda, nfce(QStringLiteral("n1")), false);
    EXPECT_FALSE(temTexto(linhasDoJob(semNota), QStringLiteral("Numero-Serie"))) << "the sale had no fiscal document";
    // The first job was already awaited in the line above, so this wait is just for a voucher that
    // shouldn't come.
    EXPECT_FALSE(semNota.esperarJobs(2, 200)) << "no PIX payment, no voucher";
}

TEST(ComprovanteServiceVendaTest, ReturnedItemsShowQuantityUnitPriceAndTotalOnOneOrTwoLines) {
    for (const int colunas : {32, 48}) {
        SCOPED_TRACE(colunas);
        NetworkPrinterCapture impressora;
        Servico s;
        s.impressora->dados = impressoraDeRede(impressora.endereco(), colunas);
        VendaDto venda = vendaDeBalcao();
        VendaItemDevolvidoDto camisa;
        camisa.descricao = QStringLiteral("Camisa");
        camisa.unidade = QStringLiteral("UN");
        camisa.quantidade = 2;
        camisa.precoVenda = 10;
        // Copies the shirt and overrides what differs, so the price stays at 10. Three decimal
        // places make 1.5 print as "1,500KG", and 1,5 times 10,00 gives 15,00.
        VendaItemDevolvidoDto queijo = camisa;
        queijo.descricao = QStringLiteral("Queijo");
        queijo.unidade = QStringLiteral("KG");
        queijo.casasDecimaisUnidade = 3;
        queijo.quantidade = 1.5;
        VendaItemDevolvidoDto excluido = camisa;
        excluido.descricao = QStringLiteral("Excluído");
        // Marked as deleted but left in the list, as a stored sale would keep it; the receipt has
        // to filter it out.
        excluido.base.dataHoraDeletado = QDateTime::currentDateTime();
        venda.itensDevolvidos = {camisa, queijo, excluido};
        // The total is given by the sale and must match the lines that are printed: 20 for the
        // shirts and 15 for the cheese, without the deleted item.
        venda.valorTotalLiquidoDevolucoes = 35;
        s.servico.imprimirItensDevolvidos(venda, false);
        const QStringList linhas = linhasDoJob(impressora);
        EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("DEVOLUCAO")), QStringLiteral("DEVOLUCAO 001.57"));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("Descricao"), QStringLiteral("Qtd Un Vl Unit Vl Tot")));
        const QString valores = QStringLiteral("2UN X 10,00 20,00");
        if (colunas < 48) {
            // Finds the description as a complete line, which is the case only when the values
            // didn't fit beside it. The index is checked first, because -1 plus one would point at
            // the top of the receipt.
            const qsizetype i = linhas.indexOf(QStringLiteral("Camisa"));
            ASSERT_GE(i, 0);
            // The values take 17 characters, so at 32 columns the line must begin with 15 blanks.
            // Comparing the padded text checks the alignment, which a plain search would miss.
            EXPECT_EQ(linhas[i + 1], valores.rightJustified(colunas)) << "right-aligned below the description";
        } else {
            EXPECT_TRUE(temPar(linhas, QStringLiteral("Camisa"), valores));
        }
        EXPECT_TRUE(temTexto(linhas, QStringLiteral("1,500KG X 10,00 15,00")));
        EXPECT_FALSE(temTexto(linhas, QStringLiteral("Excluido")));
        EXPECT_TRUE(temPar(linhas, QStringLiteral("TOTAL R$"), QStringLiteral("35,00")));
        guardar(impressora, QStringLiteral("itens_devolvidos_%1").arg(colunas));
    }
}

TEST(ComprovanteServiceVendaTest, TheAttendanceNumberHasNoCompanyHeaderAndImagePrintersGetOnePicture) {
    NetworkPrinterCapture impressora, imagem;
    Servico s;
    s.impressora->dados = impressoraDeRede(impressora.endereco(), 32);
    VendaDto venda = vendaDeBalcao();
    venda.numeroAtendimento = 42;
    s.servico.imprimirNumeroAtendimento(venda, true);
    const QStringList linhas = linhasDoJob(impressora);
    ASSERT_FALSE(linhas.isEmpty());
    // The title being the very first line proves that nothing, such as a company header, was
    // printed above it.
    EXPECT_EQ(linhas.first().trimmed(), QStringLiteral("NRO. ATENDIMENTO"));
    // Fatal, because the next check reads the third line by index.
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas.at(2).trimmed(), QStringLiteral("42"));
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("NAO E DOCUMENTO FISCAL")));
    EXPECT_FALSE(temTexto(linhas, QStringLiteral("Padaria")));
    // The time of printing can't be known in advance, so just the length is compared: 11
    // characters of label and 17 of date and time, 28 in all.
    EXPECT_EQ(linhaQueComeca(linhas, QStringLiteral("Data/Hora: ")).size(),
              QStringLiteral("Data/Hora: dd/MM/yy HH:mm:ss").size());

    // The same service is switched to an image printer with its own capture. The counter sale is
    // used again because it has enough lines to make a tall picture.
    s.impressora->dados = impressoraDeRede(imagem.endereco(), 32, EnumPrinterMode::pos);
    s.servico.imprimirVendaNaoFiscal(vendaDeBalcao(), std::nullopt, false);
    ASSERT_TRUE(imagem.esperarJobs(1));
    const QByteArray png = imagem.jobs().first();
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage recibo = QImage::fromData(png, "PNG");
    EXPECT_EQ(recibo.width(), 400);
    // The height follows the content, so the check is a lower bound: a blank or cut picture would
    // be shorter, while a small change of layout doesn't break the test.
    EXPECT_GT(recibo.height(), 400);
    EXPECT_TRUE(recibo.save(ScreenTest::screenshotPath(QStringLiteral("venda_nao_fiscal_pos"))));
}

}  // namespace comprovante_service_venda_test
