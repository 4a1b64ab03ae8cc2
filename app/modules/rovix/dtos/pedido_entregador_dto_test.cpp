/*
 * Builds one sale in memory, turns it into the driver app's order, and checks the values, the key
 * order and the ids that come out; a canned answer is then read back the other way. The tests
 * start from the fresh sale or the fresh answer and change only the part they are about, so a
 * change to either fixture moves the expected numbers of several tests. Payments are followed
 * furthest: from the sale or the delivery, through the conversion of their kind, to the order and
 * to the finish request. Failures are compared by the exact text of the exception, so rewording a
 * message breaks tests here.
 */
#include "app/modules/rovix/dtos/pedido_entregador_dto.h"

#include <QUuid>
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/dtos/geolocalizacao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/utils/log_redaction.h"
#include "testing/app_exception_message.h"

namespace pedido_entregador_dto_test {

using json = nlohmann::ordered_json;

// The keys in the order they are written. This works because ordered_json keeps insertion order;
// the plain nlohmann::json type sorts its keys, and the order checks would then say nothing about
// toJson.
QStringList chaves(const json& objeto) {
    QStringList resultado;
    for (const auto& [chave, valor] : objeto.items()) resultado << QString::fromStdString(chave);
    return resultado;
}

// 1 is a time-based UUID and 4 a random one, which is how the tests tell the two kinds of
// generated id apart. Text that is no UUID parses to a null one, whose version is neither, so an
// empty id fails these checks too.
int versao(const QString& uuid) { return QUuid::fromString(uuid).version(); }

// The quantity is fixed at 2 so that a unit price and a line total can't be mistaken for each
// other: the soft drink at 7.25 would total 14.5. A composicao id marks the line as a part of that
// composed line.
VendaItemDto linha(const QString& id, const QString& descricao, double preco, QString composicao = {}, bool cancelado = false) {
    VendaItemDto item;
    item.base.id = id;
    item.descricao = descricao;
    item.valorUnitario = preco;
    item.qtd = 2;
    item.unidade = QStringLiteral("UN");
    item.idVendaItemComposicao = std::move(composicao);
    item.cancelado = cancelado;
    return item;
}

// The base is optional in a payment, so it is filled before its id can be set. An empty id is
// allowed and stands for a payment that has none yet.
VendaFormaPagamentoDto pagamento(const QString& id, std::optional<EnumFormaPagamento> forma, double valor) {
    VendaFormaPagamentoDto p;
    p.base = BaseDtoFields{};
    p.base->id = id;
    p.formaPagamento = forma;
    p.valor = valor;
    return p;
}

// A delivery sale of one customer: a pizza of two flavours (one cancelled), a plain line with
// an add-on and a cancelled plain line.
VendaDto venda() {
    VendaDto v;
    v.base = BaseDtoFields{};
    v.base->id = QStringLiteral("venda-1");
    v.codigoDispositivo = 1;
    v.codigoVenda = 57;
    v.valorTotalBrutoItens = 80;
    v.valorTotalLiquido = 77.5;
    // Together with the 0.5 of the next line this gives the 2.5 expected as the order's discount;
    // different amounts show that both are added.
    v.descontoReais = 2;
    v.valorTotalDescontoReaisItens = 0.5;
    v.observacao = QStringLiteral("Sem cebola");
    VendaClienteDto cliente;
    cliente.nomeCliente = QStringLiteral("Ana");
    EnderecoDto endereco;
    endereco.logradouro = QStringLiteral("Rua das Flores");
    endereco.numero = QStringLiteral("10");
    endereco.bairro = QStringLiteral("Jardim");
    // The city has to be created before its fields are set through the arrow. The postal code,
    // complement and reference stay unset, which the test on missing address parts relies on.
    endereco.cidade = CidadeDto{};
    endereco.cidade->descricao = QStringLiteral("Bauru");
    endereco.cidade->siglaEstado = QStringLiteral("SP");
    cliente.endereco = endereco;
    v.cliente = cliente;
    v.delivery = VendaDelivery{};
    v.delivery->taxaEntrega = VendaDeliveryTaxaEntrega{QStringLiteral("Bairro"), 6};
    VendaTaxaServicoDto servico;
    servico.valorTotal = 4;
    servico.selecionada = true;
    // Left unselected, with an amount large enough to show: were it counted, the order's surcharge
    // would be 104 instead of 4.
    VendaTaxaServicoDto naoEscolhida;
    naoEscolhida.valorTotal = 100;
    v.taxasServico = {servico, naoEscolhida};

    VendaItemComposicaoDto pizza;
    // The same id that the flavours below carry as their composicao, which ties them to this line.
    pizza.base.id = QStringLiteral("pizza");
    pizza.descricao = QStringLiteral("Pizza meio a meio");
    pizza.valorUnitario = 50;
    pizza.qtd = 1;
    pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    VendaItemDto calabresa = linha(QStringLiteral("sabor-1"), QStringLiteral("Calabresa"), 25, QStringLiteral("pizza"));
    // The add-on hangs on the first flavour, not on the composed line, so the order has to gather
    // it from the parts. It must be set before calabresa is copied into pizza.itens and v.itens.
    VendaItemComplementoItemDto borda;
    borda.base.id = QStringLiteral("borda");
    borda.descricao = QStringLiteral("Borda recheada");
    borda.preco = 8;
    calabresa.vendaItemComplementoItems = {borda};
    const VendaItemDto atum = linha(QStringLiteral("sabor-2"), QStringLiteral("Atum"), 25, QStringLiteral("pizza"), true);
    pizza.itens = {calabresa, atum};
    // Copied once the flavours are in place, so the cancelled pizza has parts of its own that must
    // vanish with it. It goes first in the list, so an order that kept it would show it as
    // itens[0].
    VendaItemComposicaoDto cancelada = pizza;
    cancelada.base.id = QStringLiteral("pizza-cancelada");
    cancelada.cancelado = true;
    v.composicoes = {cancelada, pizza};

    VendaItemDto refri = linha(QStringLiteral("refri"), QStringLiteral("Refrigerante"), 7.25);
    VendaItemComplementoItemDto gelo;
    gelo.base.id = QStringLiteral("gelo");
    gelo.descricao = QStringLiteral("Gelo");
    gelo.preco = 0.5;
    refri.vendaItemComplementoItems = {gelo};
    // The flavours are listed here as well as inside the pizza, so an order that ignored their
    // composicao id would send Calabresa twice. Of these four lines only the soft drink becomes a
    // line of its own.
    v.itens = {calabresa, atum, refri, linha(QStringLiteral("cancelado"), QStringLiteral("Suco"), 9, {}, true)};
    return v;
}

TEST(PedidoEntregadorDtoTest, TheMessagesKeysGoInTheServicesOrder) {
    VendaDto v = venda();
    v.pagamento = VendaPagamento({pagamento(QStringLiteral("pg-1"), EnumFormaPagamento::dinheiro, 77.5)});
    const json pedido = PedidoEntregadorDto::fromVendaDto(QStringLiteral("tok"), GeolocalizacaoDto(-22.3, -49.1), v,
                                                          EmpresaPedidoEntregador{QStringLiteral("Loja"), QStringLiteral("11222333000181")})
                            .toJson();

    // Joined into one string so that a missing, extra or moved key fails the comparison. A new
    // field in toJson needs its place in this list.
    EXPECT_EQ(chaves(pedido).join(u','),
              QStringLiteral("id,dataHoraCriado,dataHoraAlterado,status,externalId,logradouro,numero,cep,complemento,bairro,"
                             "cidade,uf,referencia,dataHoraPedidoRealizado,itens,taxa,acrescimo,desconto,valorTotal,"
                             "valorTotalLiquido,trocoParaQuanto,formasPagamento,nome,telefone,empresa,cpfCnpjEmpresa,"
                             "observacao,idVinculacaoEntregador,numeroPedido,visualizado,tokenContaDigital,"
                             "idOrdemPagamento,latitude,longitude"));
    EXPECT_EQ(chaves(pedido["itens"][0]).join(u','),
              QStringLiteral("id,externalId,quantidade,casasDecimais,valorUnitario,subitens,desconto,acrescimo,cancelado,"
                             "observacao,descricao,valor,descricaoUnidade"));
    EXPECT_EQ(chaves(pedido["itens"][0]["subitens"][0]).join(u','), QStringLiteral("id,externalId,descricao,valor"));
    EXPECT_EQ(chaves(pedido["formasPagamento"][0]).join(u','),
              QStringLiteral("id,externalId,idPedido,dataHoraCriado,dataHoraAlterado,pagamentoForma,valor,"
                             "contaDigitalPixEndToEndId,cnpjInstituicaoFinanceira"));
    EXPECT_EQ(pedido["status"], 0);
    EXPECT_EQ(pedido["visualizado"], false);
    // Made from device 1, padded to three digits, and sale 57, left as it is.
    EXPECT_EQ(pedido["numeroPedido"], "001.57");
    EXPECT_EQ(pedido["taxa"], 6.0);
    EXPECT_EQ(pedido["acrescimo"], 4.0) << "only the service fees chosen";
    EXPECT_EQ(pedido["desconto"], 2.5) << "the sale's discount and its lines'";
    EXPECT_EQ(pedido["latitude"], -22.3);
    // Cash goes out as 2, the driver app's own number for it; the sale's payment kinds are
    // converted and not sent as they are.
    EXPECT_EQ(pedido["formasPagamento"][0]["pagamentoForma"], 2);
    EXPECT_TRUE(pedido["formasPagamento"][0]["contaDigitalPixEndToEndId"].is_null());
}

TEST(PedidoEntregadorDtoTest, LinesSendOnlyWhatWasNotCancelledAndPartsOnlyUnderTheirComposedLine) {
    const PedidoEntregadorDto pedido = PedidoEntregadorDto::fromVendaDto(std::nullopt, std::nullopt, venda(), std::nullopt);

    // Two of the six candidates remain: the cancelled pizza, the cancelled juice and both flavours
    // are left out. Being an ASSERT, it also stops the test before the indexing below could run
    // past the list.
    ASSERT_EQ(pedido.itens.size(), 2);
    const PedidoEntregadorItemDto& pizza = pedido.itens[0];
    EXPECT_EQ(pizza.id, QStringLiteral("pizza"));
    ASSERT_EQ(pizza.subitens.size(), 2) << "the kept flavour, then the add-ons of the first flavour";
    EXPECT_EQ(pizza.subitens[0].descricao, QStringLiteral("Calabresa"));
    // The flavour's own price of 25 is dropped, since the composed line already carries 50; the
    // add-on below keeps its 8 because it is charged on top.
    EXPECT_EQ(pizza.subitens[0].valor, 0);
    EXPECT_EQ(pizza.subitens[1].descricao, QStringLiteral("Borda recheada"));
    EXPECT_EQ(pizza.subitens[1].valor, 8);
    const PedidoEntregadorItemDto& refri = pedido.itens[1];
    EXPECT_EQ(refri.id, QStringLiteral("refri"));
    EXPECT_EQ(refri.valor, refri.valorUnitario) << "the unit price, not the line's total";
    EXPECT_EQ(refri.acrescimo, 0);
    ASSERT_EQ(refri.subitens.size(), 1);
    EXPECT_EQ(refri.subitens[0].valor, 0.5);
}

// What the driver is told to collect follows the sale's payments, else what the delivery
// names to collect on delivery.
TEST(PedidoEntregadorDtoTest, PaymentsComeFromTheSaleElseFromWhatIsCollectedOnDelivery) {
    VendaFormaPagamentoDto removido = pagamento(QStringLiteral("pg-removido"), EnumFormaPagamento::pix, 10);
    // The deletion time alone marks the payment as removed; its kind and its value of 10 stay
    // filled in.
    removido.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    // Each row gives the sale's payments, the method named for collection on delivery, and the
    // kinds and values expected, in matching order. In the removed-payment row the 10 is ignored
    // and the full net total of 77.5 is to be collected, as if the sale had no payments.
    const struct {
        const char* caso;
        QList<VendaFormaPagamentoDto> pagamentos;
        std::optional<EnumDeliveryFormaPagamentoEntrega> naEntrega;
        QList<int> formas;
        QList<double> valores;
    } casos[] = {
        {"nothing paid, cash on delivery: the net total in cash", {}, EnumDeliveryFormaPagamentoEntrega::dinheiro, {2}, {77.5}},
        {"nothing paid, card on delivery", {}, EnumDeliveryFormaPagamentoEntrega::cartao, {1}, {77.5}},
        {"nothing paid, nothing to collect", {}, std::nullopt, {}, {}},
        {"the sale's payments win over the method on delivery",
         {pagamento(QStringLiteral("pg-1"), EnumFormaPagamento::valeRefeicao, 40),
          pagamento(QStringLiteral("pg-2"), EnumFormaPagamento::pix, 37.5)},
         EnumDeliveryFormaPagamentoEntrega::dinheiro, {1, 0}, {40, 37.5}},
        {"a removed payment was never paid", {removido}, EnumDeliveryFormaPagamentoEntrega::pix, {0}, {77.5}},
        {"the operation entries are not payments",
         {pagamento(QStringLiteral("op"), EnumFormaPagamento::venda, 77.5), pagamento(QStringLiteral("pg"), EnumFormaPagamento::crediario, 77.5)},
         std::nullopt, {3}, {77.5}},
    };
    for (const auto& caso : casos) {
        VendaDto v = venda();
        v.pagamento = VendaPagamento(caso.pagamentos);
        v.delivery->pagamento = VendaDeliveryPagamento{.formaPagamentoEntrega = caso.naEntrega};
        const PedidoEntregadorDto pedido = PedidoEntregadorDto::fromVendaDto(std::nullopt, std::nullopt, v, std::nullopt);
        QList<int> formas;
        QList<double> valores;
        for (const FormaPagamentoEntregadorDto& p : pedido.formasPagamento) {
            // A payment without a kind becomes -1, which no row expects, so it fails the
            // comparison instead of reading an empty optional.
            formas << (p.pagamentoForma ? static_cast<int>(*p.pagamentoForma) : -1);
            valores << p.valor;
        }
        EXPECT_EQ(formas, caso.formas) << caso.caso;
        EXPECT_EQ(valores, caso.valores) << caso.caso;
        // Holds for the rows where the payment comes from the delivery's method: it has no payment
        // of the sale behind it, and its externalId is empty. The removed-payment row isn't
        // checked, because its list isn't empty.
        if (caso.pagamentos.isEmpty() && !pedido.formasPagamento.isEmpty())
            EXPECT_TRUE(pedido.formasPagamento[0].externalId.isEmpty()) << caso.caso;
    }
}

TEST(PedidoEntregadorDtoTest, AnOperationEntryAsAPaymentMethodStopsTheMessage) {
    // Calls the conversion by itself, without building an order. The sale entry in the table above
    // is left out of the order instead of failing, so the two operation kinds are covered in
    // different ways.
    EXPECT_EQ(appExceptionMessage([] { EnumEntregadorFormasPagamentoEntregaExtension::fromEnumFormaPagamento(EnumFormaPagamento::devolucao); }),
              QStringLiteral("Forma de pagamento inválida."));
}

TEST(PedidoEntregadorDtoTest, AFirstOrderHasIdsOfItsOwnAndALaterOneTheAppsEverywhere) {
    VendaDto v = venda();
    // The second payment has no id, to show that one is generated for it, while pg-1 must keep its
    // own.
    v.pagamento = VendaPagamento({pagamento(QStringLiteral("pg-1"), EnumFormaPagamento::dinheiro, 30),
                                  pagamento(QString(), EnumFormaPagamento::pix, 47.5)});
    const PedidoEntregadorDto primeiro = PedidoEntregadorDto::fromVendaDto(std::nullopt, std::nullopt, v, std::nullopt);
    EXPECT_EQ(versao(primeiro.id), 1);
    ASSERT_EQ(primeiro.formasPagamento.size(), 2);
    for (const FormaPagamentoEntregadorDto& p : primeiro.formasPagamento) {
        EXPECT_EQ(versao(p.idPedido), 4);
        // The two ids are generated separately, so before the app has answered a payment can't be
        // matched to its order through idPedido.
        EXPECT_NE(p.idPedido, primeiro.id);
        EXPECT_EQ(versao(p.externalId), 1);
    }
    EXPECT_EQ(primeiro.formasPagamento[0].id, QStringLiteral("pg-1"));
    EXPECT_EQ(versao(primeiro.formasPagamento[1].id), 4) << "a payment without an id gets a random one";

    // Only the app's id is added to the same sale. It isn't a UUID, so finding it unchanged in the
    // order and in its payments shows that nothing was generated in its place.
    v.delivery->idPedidoAppEntregador = QStringLiteral("app-9");
    const PedidoEntregadorDto depois = PedidoEntregadorDto::fromVendaDto(std::nullopt, std::nullopt, v, std::nullopt);
    EXPECT_EQ(depois.id, QStringLiteral("app-9"));
    for (const FormaPagamentoEntregadorDto& p : depois.formasPagamento) EXPECT_EQ(p.idPedido, QStringLiteral("app-9"));
}

TEST(PedidoEntregadorDtoTest, MissingAddressPartsAndCoordinatesGoAsTheServiceExpects) {
    const json pedido = PedidoEntregadorDto::fromVendaDto(std::nullopt, std::nullopt, venda(), std::nullopt).toJson();
    // The absent parts don't all go alike: the complement is null, while the reference and the
    // postal code are empty strings. As pedido is const, nlohmann requires a key looked up this
    // way to exist, so these nulls are written keys and not omitted ones.
    EXPECT_TRUE(pedido["complemento"].is_null());
    EXPECT_EQ(pedido["referencia"], "");
    EXPECT_EQ(pedido["cep"], "");
    EXPECT_TRUE(pedido["latitude"].is_null());
    EXPECT_TRUE(pedido["longitude"].is_null());
    EXPECT_TRUE(pedido["empresa"].is_null());
    EXPECT_TRUE(pedido["tokenContaDigital"].is_null());
    EXPECT_TRUE(pedido["idOrdemPagamento"].is_null());
}

TEST(PedidoEntregadorDtoTest, TheDigitalAccountsTokenNeverReachesTheLog) {
    const json pedido = PedidoEntregadorDto::fromVendaDto(QStringLiteral("segredo-da-conta"), std::nullopt, venda(), std::nullopt).toJson();
    // Shows first that the message itself carries the token; without this the check on the log
    // would also pass if the token had never been written.
    EXPECT_EQ(pedido["tokenContaDigital"], "segredo-da-conta");
    const QString logado = LogRedaction::redact(QString::fromStdString(pedido.dump()));
    EXPECT_FALSE(logado.contains(QStringLiteral("segredo-da-conta"))) << logado.toStdString();
    // The redaction must mask the token and still leave the rest readable, so an emptied log text
    // fails here.
    EXPECT_TRUE(logado.contains(QStringLiteral("Rua das Flores")));
}

// An answer with gaps on purpose: no longitude, no value on the add-on, no id on the payment, and
// whole numbers where the fields are doubles. Each call parses it anew, so a test may change its
// copy freely.
json resposta() {
    return json::parse(R"({"id":"app-1","externalId":"venda-1","idVinculacaoEntregador":"V-1","numeroPedido":"001.57",
        "logradouro":"Rua","nome":"Ana","dataHoraPedidoRealizado":"2026-01-02T10:00:00.123","cep":"17000000",
        "bairro":"Centro","cidade":"Bauru","uf":"SP","visualizado":true,"status":2,"taxa":5,
        "observacao":"singular","itens":[{"id":"i","quantidade":2,"subitens":[{"id":"s","descricao":"Gelo"}]}],
        "latitude":-22,"formasPagamento":[{"externalId":"e","idPedido":"app-1","dataHoraCriado":"2026-01-02T10:00:00",
        "dataHoraAlterado":"2026-01-02T10:00:00","pagamentoForma":0,"valor":10,"contaDigitalPixEndToEndId":"E2E"}]})");
}

TEST(PedidoEntregadorDtoTest, AnAnswerReadsWithItsDefaultsAndWholeNumbers) {
    const PedidoEntregadorDto pedido = PedidoEntregadorDto::fromJson(resposta());
    EXPECT_EQ(pedido.status, EnumStatusEntregaRovix::finalizado);
    EXPECT_EQ(pedido.taxa, 5);
    EXPECT_TRUE(pedido.observacao.isEmpty()) << "the note is read from observacoes";
    EXPECT_EQ(pedido.itens[0].quantidade, 2);
    // The add-on came without a value and reads as 0, unlike the required keys, whose absence
    // fails the reading.
    EXPECT_EQ(pedido.itens[0].subitens[0].valor, 0);
    EXPECT_EQ(pedido.latitude, -22);
    EXPECT_FALSE(pedido.longitude);
    ASSERT_EQ(pedido.formasPagamento.size(), 1);
    EXPECT_EQ(pedido.formasPagamento[0].pagamentoForma, EnumEntregadorFormasPagamentoEntrega::pix);
    EXPECT_EQ(pedido.formasPagamento[0].contaDigitalPixEndToEndId, QStringLiteral("E2E"));
}

TEST(PedidoEntregadorDtoTest, AnAnswerMissingWhatItMustHoldIsRefused) {
    // Each row spoils one thing in a good answer and names the field the message must cite. A line
    // that isn't an object is reported under its list, itens. The flag visualizado is required
    // although the order keeps no field for it, and cancelado may be absent, as in the good
    // answer, but not be text.
    const struct {
        const char* caso;
        std::function<void(json&)> mudar;
        const char* mensagem;
    } casos[] = {
        {"no id", [](json& j) { j.erase("id"); }, "id"},
        {"no lines", [](json& j) { j.erase("itens"); }, "itens"},
        {"a number as the street", [](json& j) { j["logradouro"] = 1; }, "logradouro"},
        {"a date that is none", [](json& j) { j["dataHoraPedidoRealizado"] = "ontem"; }, "dataHoraPedidoRealizado"},
        {"visualizado not a flag", [](json& j) { j.erase("visualizado"); }, "visualizado"},
        {"a payment without its order", [](json& j) { j["formasPagamento"][0].erase("idPedido"); }, "idPedido"},
        {"a line that is no record", [](json& j) { j["itens"][0] = 3; }, "itens"},
        {"a cancelled flag as text", [](json& j) { j["itens"][0]["cancelado"] = "sim"; }, "cancelado"},
    };
    for (const auto& caso : casos) {
        // A fresh answer for each row, so that one row's damage can't cause the next row's
        // failure.
        json j = resposta();
        caso.mudar(j);
        EXPECT_EQ(appExceptionMessage([&] { PedidoEntregadorDto::fromJson(j); }),
                  QStringLiteral("O aplicativo do entregador enviou o campo \"%1\" num formato inesperado.").arg(QLatin1String(caso.mensagem)))
            << caso.caso;
    }
    json semStatus = resposta();
    // Unknown numbers are treated in two ways: a status of 9 falls back to pending and the order
    // is still read, while a payment kind of 7 below refuses the whole answer.
    semStatus["status"] = 9;
    EXPECT_EQ(PedidoEntregadorDto::fromJson(semStatus).status, EnumStatusEntregaRovix::pendente) << "an unknown status is pending";
    json formaDesconhecida = resposta();
    formaDesconhecida["formasPagamento"][0]["pagamentoForma"] = 7;
    EXPECT_EQ(appExceptionMessage([&] { PedidoEntregadorDto::fromJson(formaDesconhecida); }), QStringLiteral("Forma de pagamento inválida."));
}

TEST(PedidoEntregadorDtoTest, TheFinishRequestCarriesTheSalesPaymentsAndTheDriversLink) {
    VendaDto v = venda();
    v.entregador = EntregadorConfigDto{};
    v.entregador->appEntregadorIdVinculacao = QStringLiteral("V-1");
    v.delivery->idPedidoAppEntregador = QStringLiteral("app-1");
    // The sale has no payments yet, so data is written as null and not as an empty list or a
    // missing key.
    EXPECT_EQ(FinalizarPedidoEntregador::fromVendaDto(v).toJson(), (json{{"data", nullptr}, {"idEntregador", "V-1"}}));

    v.pagamento = VendaPagamento({pagamento(QStringLiteral("pg-1"), EnumFormaPagamento::cartaoDebito, 77.5)});
    const json finalizar = FinalizarPedidoEntregador::fromVendaDto(v).toJson();
    EXPECT_EQ(chaves(finalizar).join(u','), QStringLiteral("data,idEntregador"));
    ASSERT_EQ(finalizar["data"].size(), 1u);
    // The payment carries the app's order id, taken from the delivery; the request has no order id
    // of its own beside data and idEntregador.
    EXPECT_EQ(finalizar["data"][0]["idPedido"], "app-1");
    // A debit card goes out as 1, the same number the meal voucher and the card on delivery get in
    // the table of payments above.
    EXPECT_EQ(finalizar["data"][0]["pagamentoForma"], 1);
}

}  // namespace pedido_entregador_dto_test
