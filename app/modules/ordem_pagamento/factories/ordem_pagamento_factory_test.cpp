/*
 * Tests the building of a payment order from a sale and its trip through JSON. The helpers at the
 * top make small sales with an open balance unless told otherwise, and each test changes just what
 * it checks. The factory tests cover titles, the refusal of paid sales, and which lines, fees and
 * customer data get through. The DTO tests pin the exact text written and the reading of an order
 * that the POS has paid.
 */
#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"

#include <gtest/gtest.h>

#include "app/shared/time/testdata/manual_clock.h"
#include "testing/app_exception_message.h"

namespace ordem_pagamento_factory_test {

using json = nlohmann::ordered_json;

// The defaults leave 20 open, so the factory does not refuse a sale made without amounts.
VendaDto venda(std::optional<EnumTipoVenda> tipo, double total = 20, double pago = 0) {
    VendaDto v;
    v.base = BaseDtoFields();
    v.base->id = QStringLiteral("v1");
    v.tipoVenda = tipo;
    v.valorTotal = total;
    v.valorPago = pago;
    return v;
}

// Null ids stand for a service with no table or tab; identificador is the number the title shows,
// kept apart from the ids.
VendaDto servico(const QString& idMesa, const QString& idComanda, const QString& identificador, double total = 20,
                 double pago = 0) {
    VendaDto v = venda(EnumTipoVenda::atendimento, total, pago);
    VendaAtendimentoDto a;
    a.idMesa = idMesa;
    a.idComanda = idComanda;
    a.identificador = identificador;
    v.atendimento = a;
    return v;
}

// A null name means a sale with no customer at all, and comEndereco then has no effect.
VendaDto delivery(EnumDeliveryTipoEntrega entrega, const QString& nome, bool comEndereco) {
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.delivery = VendaDelivery();
    v.delivery->tipoEntrega = entrega;
    if (!nome.isNull()) {
        v.cliente = VendaClienteDto();
        v.cliente->nomeCliente = nome;
        if (comEndereco) {
            // Only street and number are filled, which is enough for the full address to be
            // non-empty.
            EnderecoDto e;
            e.logradouro = QStringLiteral("Rua das Flores");
            e.numero = QStringLiteral("10");
            v.cliente->endereco = e;
        }
    }
    return v;
}

// The two lines the POS shows first, by the kind of sale.
TEST(OrdemPagamentoFactory, TheOrderIsTitledByTheKindOfSale) {
    // The line breaks at the end belong to the expected text: the title takes the address
    // untrimmed.
    const QString endereco = QStringLiteral("Rua das Flores, 10\n\n");
    struct Caso {
        const char* nome;
        VendaDto venda;
        QString titulo;
        QString subtitulo;
    };
    // The cases cover each fallback: address to kind of sale, name to kind of sale or "", and tab
    // before table before neither. Eating in shares the pick-up subtitle.
    const Caso casos[] = {
        {"counter sale", venda(EnumTipoVenda::negociacao), "Negociação", ""},
        {"kiosk", venda(EnumTipoVenda::autoatendimento), "Autoatendimento", ""},
        {"no kind", venda(std::nullopt), "", ""},
        {"delivery to the address", delivery(EnumDeliveryTipoEntrega::entregaNoEndereco, "Ana", true), endereco, "Ana"},
        {"delivery to a customer without address", delivery(EnumDeliveryTipoEntrega::entregaNoEndereco, "Ana", false),
         "Delivery", "Ana"},
        {"delivery without customer", delivery(EnumDeliveryTipoEntrega::entregaNoEndereco, QString(), false), "Delivery", ""},
        {"pick-up", delivery(EnumDeliveryTipoEntrega::retiradaNoLocal, "Ana", true), "Ana", "Delivery - Retirada no local"},
        {"pick-up without customer", delivery(EnumDeliveryTipoEntrega::retiradaNoLocal, QString(), false), "Delivery",
         "Delivery - Retirada no local"},
        {"eat-in", delivery(EnumDeliveryTipoEntrega::consumirNoLocal, QString(), false), "Delivery",
         "Delivery - Retirada no local"},
        {"table", servico("m5", {}, "5"), "Mesa 5", ""},
        {"tab at a table", servico("m5", "c7", "7"), "Comanda 7", ""},
        {"loose service", servico({}, {}, "#12"), "Atendimento #12", ""},
    };
    // The trace names the case in a failure message, since all cases share the same assertions.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const OrdemPagamentoDto o = OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), c.venda);
        EXPECT_EQ(o.titulo, c.titulo);
        EXPECT_EQ(o.subtitulo, c.subtitulo);
        // Comparing with "" does not tell a null QString from an empty one, as Qt treats them as
        // equal, so null is checked separately.
        EXPECT_FALSE(o.subtitulo.isNull()) << "the service requires the subtitle";
    }
}

TEST(OrdemPagamentoFactory, ASaleWithNothingLeftToPayGivesNoOrderAndTheRestIsChargedOnTheCent) {
    // Paid in full, overpaid, a sale of zero, and a balance that exists only in binary: 0.1 + 0.2
    // exceeds 0.3 by about 5.6e-17, which rounds to 0.00 and must be refused too.
    for (const std::pair<double, double>& caso : {std::pair{10.0, 10.0}, {10.0, 12.5}, {0.0, 0.0}, {0.1 + 0.2, 0.3}}) {
        const VendaDto paga = servico("m1", {}, "1", caso.first, caso.second);
        EXPECT_EQ(appExceptionMessage([&] { OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), paga); }),
                  QStringLiteral("Não é possível gerar uma ordem de pagamento com valor total a pagar menor ou igual a zero."))
            << caso.first << " - " << caso.second;
    }
    // EXPECT_EQ compares doubles exactly, so the total must be the very value of the literal 20.2,
    // not one merely close to it.
    EXPECT_EQ(OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), servico("m5", {}, "5", 30.3, 10.1)).total, 20.2);
}

// A sale of a composed line (two flavours, one cancelled, an add-on), a plain line with an
// add-on, a cancelled line and a cancelled composed line, two fees of which one selected, a
// delivery fee and a customer with CPF.
TEST(OrdemPagamentoFactory, LinesFeesAndCustomerComeFromTheLiveSale) {
    // Fixes the time the factory reads, so the creation time can be compared for equality further
    // down.
    ManualClock relogio(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    // The sale keeps the helper's total of 20, which does not match the lines added below; the
    // factory takes the total from the sale and does not add up the lines.
    VendaDto v = delivery(EnumDeliveryTipoEntrega::retiradaNoLocal, "Ana", true);
    v.cliente->cpfCliente = QStringLiteral("12345678909");
    // Both documents are set so that the choice between them shows; the end of the test clears the
    // CPF and expects this one.
    v.cliente->cnpjCliente = QStringLiteral("11222333000181");
    v.cliente->foneCliente = QStringLiteral("11999990000");
    v.descontoReais = 1.5;
    v.delivery->taxaEntrega = VendaDeliveryTaxaEntrega{QStringLiteral("Entrega"), 5};

    VendaItemComplementoItemDto borda;
    borda.descricao = QStringLiteral("Borda recheada");
    borda.preco = 4;
    VendaItemDto calabresa;
    calabresa.descricao = QStringLiteral("Calabresa");
    // The id marks this item as a part of the composed line, which keeps it from becoming a line
    // of its own.
    calabresa.idVendaItemComposicao = QStringLiteral("c1");
    calabresa.vendaItemComplementoItems = {borda};
    // The copy keeps the composition id and the add-on, so the two flavours differ only in name
    // and cancellation. The crust is expected once in the result, which shows that the cancelled
    // flavour's add-on is left out.
    VendaItemDto atum = calabresa;
    atum.descricao = QStringLiteral("Atum");
    atum.cancelado = true;
    VendaItemComposicaoDto pizza;
    pizza.descricao = QStringLiteral("Pizza grande");
    pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    pizza.qtd = 1;
    pizza.valorUnitario = 50;
    pizza.descontoReais = 2;
    pizza.itens = {calabresa, atum};
    // Identical to the live one but for the flag, so a second "Pizza grande" in the result would
    // mean the flag was ignored.
    VendaItemComposicaoDto canceladaComposta = pizza;
    canceladaComposta.cancelado = true;
    // The cancelled composition stands first, so the expected result cannot come from simply
    // taking the first entry.
    v.composicoes = {canceladaComposta, pizza};

    VendaItemDto refri;
    refri.descricao = QStringLiteral("Refrigerante");
    // A fractional quantity with three decimal places checks that both values reach the order
    // unchanged.
    refri.qtd = 1.5;
    refri.casasDecimaisUnidade = 3;
    refri.valorUnitario = 8;
    refri.observacao = QStringLiteral("gelado");
    // No price is set, and the add-on must still appear, with the value 0.0.
    VendaItemComplementoItemDto gelo;
    gelo.descricao = QStringLiteral("Gelo");
    refri.vendaItemComplementoItems = {gelo};
    VendaItemDto cancelado = refri;
    cancelado.cancelado = true;
    // The flavours are listed here as well as inside the pizza. Of these four items only the drink
    // may become a line: two belong to the composition and one is cancelled.
    v.itens = {calabresa, atum, refri, cancelado};

    VendaTaxaServicoDto servicoTaxa;
    servicoTaxa.nome = QStringLiteral("Serviço");
    servicoTaxa.valorTotal = 6.2;
    servicoTaxa.selecionada = true;
    VendaTaxaServicoDto couvert = servicoTaxa;
    couvert.nome = QStringLiteral("Couvert");
    couvert.selecionada = false;
    // The unselected fee comes first and must leave no trace, so "Serviço" opens the expected
    // list.
    v.taxasServico = {couvert, servicoTaxa};

    const OrdemPagamentoDto o = OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), v);
    const json escrito = o.toJson();
    // The composed line precedes the plain one. The live flavour is worth 0.0 since the pizza's
    // 50.0 covers it, while the crust keeps its 4.0. The note is null where none was set and
    // "gelado" where it was.
    EXPECT_EQ(escrito["itens"], json::parse(R"([
        {"id":null,"idOrdemPagamento":null,"nome":"Pizza grande","quantidade":1.0,"numeroCasasDecimais":0,
         "valorUnitario":50.0,"subitens":[{"id":null,"idItem":null,"nome":"Calabresa","valor":0.0},
                                          {"id":null,"idItem":null,"nome":"Borda recheada","valor":4.0}],
         "desconto":2.0,"acrescimo":0.0,"cancelado":false,"observacoes":null},
        {"id":null,"idOrdemPagamento":null,"nome":"Refrigerante","quantidade":1.5,"numeroCasasDecimais":3,
         "valorUnitario":8.0,"subitens":[{"id":null,"idItem":null,"nome":"Gelo","valor":0.0}],
         "desconto":0.0,"acrescimo":0.0,"cancelado":false,"observacoes":"gelado"}])"));
    EXPECT_EQ(escrito["taxas"], json::parse(R"([{"id":null,"idOrdemPagamento":null,"nome":"Serviço","valor":6.2},
                                                {"id":null,"idOrdemPagamento":null,"nome":"Entrega","valor":5.0}])"))
        << "only selected fees, the delivery fee last";
    EXPECT_EQ(o.nomeCliente, "Ana");
    EXPECT_EQ(o.cpfCnpjCliente, "12345678909") << "the CPF before the CNPJ";
    EXPECT_EQ(o.enderecoCliente, "Rua das Flores, 10\n\n");
    EXPECT_EQ(o.telefoneCliente, "11999990000");
    EXPECT_EQ(o.desconto, 1.5);
    EXPECT_EQ(o.dataHoraCriada, relogio.now());

    // A null CPF, not merely an empty one, is what makes the factory turn to the CNPJ.
    v.cliente->cpfCliente = QString();
    EXPECT_EQ(OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), v).cpfCnpjCliente, "11222333000181");
}

// The service reads the written order key by key and number kind by number kind.
TEST(OrdemPagamentoDto, ANewOrderIsWrittenWithItsSeventeenKeysInOrderAndFloatsAsFloats) {
    // The 250 milliseconds show that the written time keeps its fraction: the text below ends in
    // ".250".
    ManualClock relogio(QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0, 250)));
    // There is no customer, so the four customer fields must come out as null, while title,
    // subtitle and notes are texts, empty or not.
    VendaDto v = venda(EnumTipoVenda::negociacao, 10, 0);
    VendaItemDto item;
    item.descricao = QStringLiteral("Café");
    item.qtd = 2;
    item.valorUnitario = 5;
    v.itens = {item};
    const json escrito = OrdemPagamentoFactory::fromVendaDto(3, QStringLiteral("PB0123"), v).toJson();
    std::vector<std::string> chaves;
    // An ordered_json iterates in insertion order, so this list is the order in which toJson wrote
    // the keys.
    for (auto it = escrito.begin(); it != escrito.end(); ++it) chaves.push_back(it.key());
    EXPECT_EQ(chaves, (std::vector<std::string>{"id", "idPOS", "dataHoraCriada", "dataHoraFinalizada", "titulo", "subtitulo",
                                                "nomeCliente", "cpfCnpjCliente", "enderecoCliente", "telefoneCliente",
                                                "observacoes", "itens", "desconto", "acrescimo", "total", "pagamentos",
                                                "taxas"}));
    // The text is compared because nlohmann's equality treats 10 and 10.0 as the same number; only
    // the dump shows that an amount was written as a float.
    EXPECT_EQ(escrito.dump(),
              R"({"id":null,"idPOS":3,"dataHoraCriada":"2026-03-10T12:00:00.250","dataHoraFinalizada":null,)"
              R"("titulo":"Negociação","subtitulo":"","nomeCliente":null,"cpfCnpjCliente":null,"enderecoCliente":null,)"
              R"("telefoneCliente":null,"observacoes":"","itens":[{"id":null,"idOrdemPagamento":null,"nome":"Café",)"
              R"("quantidade":2.0,"numeroCasasDecimais":0,"valorUnitario":5.0,"subitens":[],"desconto":0.0,)"
              R"("acrescimo":0.0,"cancelado":false,"observacoes":null}],"desconto":0.0,"acrescimo":0.0,"total":10.0,)"
              R"("pagamentos":[],"taxas":[]})")
        << "no serial, null ids, 0.0 for zero amounts";
}

// What the POS app writes back reads into the same record and is written again unchanged.
TEST(OrdemPagamentoDto, APaidOrderReadsAndWritesBackItsPaymentsAndTransaction) {
    // The customer's keys and the payment's "dataHoraCancelamento" are left out on purpose of the
    // input: reading must accept that. The serial is found only under "pos" for the order itself.
    const json lida = json::parse(R"({"id":9,"pos":{"serial":"PB0123"},"idPOS":3,
        "dataHoraCriada":"2026-03-10T12:00:00.000","dataHoraFinalizada":"2026-03-10T12:05:00.000",
        "titulo":"Mesa 4","subtitulo":"","observacoes":"","itens":[],"desconto":0.0,"acrescimo":0.0,"total":27.5,
        "taxas":[],"pagamentos":[{"id":5,"idOrdemPagamento":9,"formaPagamento":"Cartão de crédito","valor":27.5,
          "dataHoraPagamento":"2026-03-10T12:04:00.000",
          "transacao":{"id":8,"idPagamento":5,"idTransacaoPOS":"T-1","codigoAutorizacao":"A1B2","codigoTransacao":null,
            "valor":27.5,"nsu":"000123","tipoParcelamento":2,"parcelas":3,"cnpjInstituicaoFinanceira":"01027058000191",
            "nomeAdquirente":"Rede","bandeiraCartao":2,"serialDispositivo":"PB0123"}}]})");
    const OrdemPagamentoDto o = OrdemPagamentoDto::fromJson(lida);
    EXPECT_EQ(o.serial, "PB0123");
    const json escrito = o.toJson();
    EXPECT_FALSE(escrito.contains("pos"));
    EXPECT_EQ(escrito["dataHoraFinalizada"], "2026-03-10T12:05:00.000");
    // The dump also fixes the order of the keys, which differs from the input: "transacao" now
    // comes third. The cancellation time, absent from the input, is written as null, and the
    // transaction's null code stays null.
    EXPECT_EQ(escrito["pagamentos"][0].dump(),
              R"({"id":5,"idOrdemPagamento":9,"transacao":{"id":8,"idPagamento":5,"idTransacaoPOS":"T-1",)"
              R"("codigoAutorizacao":"A1B2","codigoTransacao":null,"valor":27.5,"nsu":"000123","tipoParcelamentoPos":2,)"
              R"("parcelas":3,"cnpjInstituicaoFinanceira":"01027058000191","nomeAdquirente":"Rede","bandeiraCartao":2,)"
              R"("serialDispositivo":"PB0123"},"formaPagamento":"Cartão de crédito","valor":27.5,)"
              R"("dataHoraPagamento":"2026-03-10T12:04:00.000","dataHoraCancelamento":null})")
        << "the instalment type is read from \"tipoParcelamento\" and written under \"tipoParcelamentoPos\"";
}

}  // namespace ordem_pagamento_factory_test
