/*
 * Pins the JSON form of a whole sale by writing fixtures through the contract and reading them
 * back. Two builders supply the input: a sparse delivery sale and a filled one built on top of it,
 * so a changed value in the first reaches most tests. The tests check key order and number text,
 * how reading depends on the sale type and the sending device, the defaults for absent values, and
 * the refusal of wrongly typed ones. A fixed clock is set wherever a missing creation time would
 * otherwise make the output vary.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

using Json = nlohmann::ordered_json;

// A delivery sale with a few values per block. The base has an id but no dates, and the customer
// has a name but no id, which the reading test uses to tell a null text from a filled one. The
// number 42, the UTC status time and the 5.0 fee are repeated in expectations below, so change
// them together.
VendaDto vendaDelivery() {
    VendaDto venda;
    venda.base = BaseDtoFields{QStringLiteral("v1"), QDateTime(), QDateTime(), QDateTime()};
    venda.tipoVenda = EnumTipoVenda::delivery;
    venda.numeroAtendimento = 42;
    VendaClienteDto cliente;
    cliente.nomeCliente = QStringLiteral("Ana");
    EnderecoDto endereco;
    endereco.logradouro = QStringLiteral("Rua A");
    CidadeDto cidade;
    cidade.base = BaseDtoFields{QStringLiteral("cid"), {}, {}, {}};
    // No state code is set beside the city. The 41 expected later is both the first two digits of
    // 4106902 and the IBGE code of PR, so city code and state must stay consistent.
    cidade.codigoCidade = 4106902;
    cidade.siglaEstado = QStringLiteral("PR");
    endereco.cidade = cidade;
    cliente.endereco = endereco;
    venda.cliente = cliente;
    VendaDelivery delivery;
    delivery.status = EnumDeliveryPedidoStatus::saiuParaEntrega;
    delivery.statusDataHora = QDateTime(QDate(2026, 1, 2), QTime(12, 0), Qt::UTC);
    delivery.tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
    delivery.pagamento = VendaDeliveryPagamento{std::nullopt, EnumDeliveryFormaPagamentoEntrega::dinheiro, 0, QString()};
    delivery.taxaEntrega = VendaDeliveryTaxaEntrega{QStringLiteral("Centro"), 5.0};
    venda.delivery = delivery;
    return venda;
}

// A delivery sale with every block the contract flattens filled, each nullable value set.
VendaDto vendaDeliveryCompleta() {
    VendaDto venda = vendaDelivery();
    // The 5 ms part makes the round trip sensitive to milliseconds: a format that dropped them, or
    // their leading zeros, would not give the same moment back.
    venda.base->dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 0, 0, 5));
    venda.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 3), QTime(9, 0));
    venda.codigoVenda = 12;
    venda.codigoDispositivo = 3;
    venda.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(9, 30));
    venda.vendaCancelada = false;
    // The amounts agree with each other: 20 - 0.25 = 19.75, and 3.33333% of that rounds to 0.66.
    // Then 19.75 + 2 service + 5.0 delivery fee - 0.66 = 26.09, and 30 paid leaves 3.91 change.
    // The tests compare only what is written and read, not this arithmetic.
    venda.valorTotalBrutoItens = 20;
    venda.valorTotalComplementosItens = 1.5;
    venda.valorTotalTaxasServico = 2;
    venda.valorTotalDescontoReaisItens = 0.25;
    venda.valorTotalLiquidoItens = 19.75;
    venda.descontoPercentual = 3.33333;
    venda.descontoReais = 0.66;
    venda.informadoDescontoPercentualOuReais = true;
    venda.valorTotal = 26.09;
    venda.valorTotalLiquido = 26.09;
    venda.valorTotalLiquidoRecebimentos = 0.01;
    venda.valorTotalLiquidoDevolucoes = 0.02;
    venda.valorPago = 30;
    venda.valorTroco = 3.91;
    venda.idOperador = QStringLiteral("op");
    venda.cpfCnpjNotaFiscal = QStringLiteral("12345678909");
    venda.observacao = QStringLiteral("sem \"cebola\"");
    venda.linkLocalizacaoEntregador = QStringLiteral("https://mapa/1");
    venda.quantidadeRateio = 2;
    venda.versao = 4;
    venda.finalizacaoAtendimentos = true;
    // The references below dereference optionals without a check, which holds only because
    // vendaDelivery() fills the customer, its address, the city and the delivery block.
    VendaClienteDto& c = *venda.cliente;
    c.idCliente = QStringLiteral("cli");
    c.cpfCliente = QStringLiteral("12345678909");
    c.cnpjCliente = QStringLiteral("11222333000181");
    c.inscricaoEstadualCliente = QStringLiteral("ISENTO");
    c.idClienteEndereco = QStringLiteral("end");
    c.foneCliente = QStringLiteral("41999990000");
    c.emailCliente = QStringLiteral("ana@exemplo.com");
    EnderecoDto& e = *c.endereco;
    e.numero = QStringLiteral("10");
    e.cep = QStringLiteral("80000000");
    e.complemento = QStringLiteral("ap 2");
    e.bairro = QStringLiteral("Centro");
    e.pontoReferencia = QStringLiteral("praça");
    e.cidade->descricao = QStringLiteral("Curitiba");
    VendaDelivery& d = *venda.delivery;
    d.statusDataHora = QDateTime(QDate(2026, 1, 2), QTime(9, 10));
    // Replaces the whole payment, because the one from vendaDelivery() leaves the charging moment
    // and the card brand unset.
    d.pagamento = VendaDeliveryPagamento{EnumDeliveryMomentoCobranca::cobrancaNaEntrega,
                                         EnumDeliveryFormaPagamentoEntrega::cartao, 4.5, QStringLiteral("Visa")};
    d.statusRovix = EnumStatusEntregaRovix::aceito;
    d.iFood = VendaDeliveryIFood{QStringLiteral("if-1"), QStringLiteral("1234"), QStringLiteral("atraso"), true, false, true,
                                 QDateTime(QDate(2026, 1, 2), QTime(19, 0)), QDateTime(QDate(2026, 1, 2), QTime(19, 30))};
    d.idCatalogoOnline = QStringLiteral("cat");
    d.codigoCatalogoOnline = QStringLiteral("C-9");
    d.idPedidoAppEntregador = QStringLiteral("app-7");
    d.idConfigCupomDesconto = QStringLiteral("cupom");
    d.codigoCupom = QStringLiteral("PROMO");
    d.descricaoCupom = QStringLiteral("Promoção");
    d.isDescontoPercentualCupom = true;
    d.tipoAplicacaoCupom = EnumAplicacaoCupom::entregaGratis;
    d.valorDescontoAplicadoCupom = 5.0;
    EntregadorConfigDto entregador;
    entregador.base = BaseDtoFields{QStringLiteral("ent"), {}, {}, {}};
    entregador.nome = QStringLiteral("Beto");
    entregador.cpfCnpj = QStringLiteral("98765432100");
    entregador.fone = QStringLiteral("41988887777");
    entregador.appEntregadorIdVinculacao = QStringLiteral("vinc");
    entregador.rovixHabilitado = true;
    venda.entregador = entregador;
    return venda;
}

// The same list must fit an empty sale and a full one: unset values are written as null or as an
// empty list, and their keys are not left out. A new key has to be entered here at its exact
// place.
TEST(VendaContractTest, EveryKeyIsWrittenInItsOrder) {
    // Nothing refers to this object again; it has to stay alive while toJson() runs, because the
    // empty sale takes its creation time from it.
    ManualClock clock(QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
    const std::vector<std::string> ordem = {
        "id", "dataHoraCriado", "dataHoraDeletado", "dataHoraFinalizada", "canceladaPeloUsuario", "idDispositivo",
        "versao", "quantidadeRateio", "valorTotalBrutoItens", "valorTotalComplementosItens", "valorTotalTaxasServico",
        "valorTotalDescontoReaisItens", "valorTotalLiquidoItens", "descontoPercentual", "descontoReais",
        "informadoDescontoPercentualOuReais", "valorTotal", "valorTotalLiquido", "valorTotalLiquidoRecebimentos",
        "valorTotalLiquidoDevolucoes", "valorPago", "valorTroco", "idOperador", "idCliente", "cpfCliente", "cnpjCliente",
        "inscricaoEstadualCliente", "nomeCliente", "idClienteEndereco", "logradouroCliente", "numeroCliente",
        "cepCliente", "complementoCliente", "bairroCliente", "pontoReferenciaCliente", "idCidadeCliente",
        "codigoCidadeCliente", "descricaoCidadeCliente", "codigoEstadoCidadeCliente", "siglaEstadoCidadeCliente",
        "foneCliente", "emailCliente", "cpfNotaFiscal", "observacao", "deliveryTaxaNome", "deliveryTaxaValor",
        "deliveryStatus", "deliveryStatusDataHora", "deliveryTipoEntrega", "deliveryMomentoCobranca",
        "deliveryFormaPagamentoEntrega", "deliveryTroco", "deliveryBandeiraCartao", "deliveryStatusRovix", "codigo",
        "codigoDispositivo", "vendaItens", "vendaItensDevolvidos", "vendaItensComposicoes", "vendaFormasPagamentos",
        "contasPagarReceber", "recebimentosPagamentos", "tipoVenda", "deliveryIFoodId", "deliveryIFoodCodigo",
        "deliveryIFoodMotivoCancelamento", "deliveryIFoodConsumidorSolicitouCancelamento",
        "deliveryIFoodCanceladoPeloIFood", "deliveryIFoodAgendado", "deliveryIFoodAgendadoDataHoraInicio",
        "deliveryIFoodAgendadoDataHoraFinal", "deliveryCatalogoOnlineId", "deliveryCatalogoOnlineCodigo",
        "vendaAtendimento", "vendaTaxasServicos", "finalizacaoAtendimentos", "valorTotalAcrescimos", "ordensPagamento",
        "numeroAtendimento", "idEntregador", "nomeEntregador", "cpfCnpjEntregador", "foneEntregador",
        "idVinculacaoEntregador", "rovixHabilitado", "idPedidoAppEntregador", "linkLocalizacaoEntregador", "idCupom",
        "codigoCupom", "descricaoCupom", "isDescontoPercentualCupom", "tipoAplicacaoCupom",
        "valorDescontoAplicadoCupom"};
    VendaDto semNada;
    const Json json = VendaContract(semNada, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json), ordem);
    VendaDto comNota = vendaDeliveryCompleta();
    comNota.idNotaFiscal = QStringLiteral("nf");  // read, never written
    EXPECT_EQ(contrato_casos::chaves(VendaContract(comNota, QStringLiteral("disp")).toJson()), ordem);
    // The sale has no base, so this is the clock's 10:00. A local time is written with three
    // millisecond digits and no zone suffix, unlike the UTC status time checked further down,
    // which ends in Z.
    EXPECT_EQ(json["dataHoraCriado"], "2026-01-02T10:00:00.000");
    for (const char* chave : {"idCliente", "nomeCliente", "logradouroCliente", "codigoEstadoCidadeCliente",
                              "deliveryStatus", "idEntregador", "vendaAtendimento"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    for (const char* lista : {"vendaItens", "vendaItensDevolvidos", "vendaItensComposicoes", "vendaFormasPagamentos",
                              "contasPagarReceber", "recebimentosPagamentos", "vendaTaxasServicos", "ordensPagamento"})
        EXPECT_EQ(json[lista], Json::array()) << lista;
    // Compared as text because nlohmann::json treats 0 and 0.0 as equal, while a hash of the text
    // does not. This key travels as an integer; the total on the next line travels as a floating
    // number.
    EXPECT_EQ(json["valorTotalAcrescimos"].dump(), "0");
    EXPECT_EQ(json["valorTotal"].dump(), "0.0");

    const Json delivery = VendaContract(vendaDelivery(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(delivery["codigoEstadoCidadeCliente"], 41);
    EXPECT_EQ(delivery["idCidadeCliente"], "cid");
    EXPECT_EQ(delivery["deliveryStatusDataHora"], "2026-01-02T12:00:00.000Z");
    // 5 is the number that stands for saiuParaEntrega in the JSON.
    EXPECT_EQ(delivery["deliveryStatus"], 5);
    EXPECT_EQ(delivery["deliveryTaxaValor"].dump(), "5.0");
    EXPECT_EQ(delivery["deliveryTroco"].dump(), "0.0");
}

// Every case starts from one valid JSON and changes only the keys it is about, so the delivery and
// customer keys are still there when the sale type says to ignore them.
TEST(VendaContractTest, ReadingFollowsTheKindOfSaleAndTheDevice) {
    // Written with this installation's own device id; with another one the first read would
    // already lose the service number 42.
    const Json base = VendaContract(vendaDelivery(), BaseCentralizadaState::idDispositivo()).toJson();
    // Returns the sale by value, since the contract holding it is a temporary that is gone when
    // the call ends.
    const auto ler = [](const Json& json) { return *VendaContract().fromJson(json).record(); };

    const VendaDto proprio = ler(base);
    EXPECT_EQ(proprio.numeroAtendimento, 42);
    EXPECT_EQ(proprio.idDispositivo, BaseCentralizadaState::idDispositivo());
    ASSERT_TRUE(proprio.delivery && proprio.delivery->taxaEntrega);
    EXPECT_EQ(proprio.delivery->statusDataHora, QDateTime(QDate(2026, 1, 2), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(proprio.cliente->nomeCliente, QStringLiteral("Ana"));
    EXPECT_TRUE(proprio.cliente->idCliente.isNull());

    Json outro = base;
    outro["idDispositivo"] = "outro";
    EXPECT_FALSE(ler(outro).numeroAtendimento);

    Json semStatus = base;
    // Without its status a delivery is read as open. Removing only the fee's name drops the whole
    // fee, although deliveryTaxaValor still holds 5.0. A missing version becomes 1 and a missing
    // total 0.
    semStatus.erase("deliveryStatus");
    semStatus.erase("deliveryTaxaNome");
    semStatus.erase("versao");
    semStatus.erase("valorTotal");
    const VendaDto lido = ler(semStatus);
    EXPECT_EQ(lido.delivery->status, EnumDeliveryPedidoStatus::aberto);
    EXPECT_FALSE(lido.delivery->taxaEntrega);  // a value without a name is no fee
    EXPECT_EQ(lido.versao, 1);
    EXPECT_EQ(lido.valorTotal, 0);

    Json balcao = base;
    // Type 1 is a counter sale, so the delivery block is not built even though its keys are all
    // present.
    balcao["tipoVenda"] = 1;
    EXPECT_FALSE(ler(balcao).delivery);
    Json quiosque = base;
    // Type 4 keeps a delivery block, but only for the delivery type: status, payment and fee stay
    // empty although the JSON still carries them.
    quiosque["tipoVenda"] = 4;
    const VendaDto kiosk = ler(quiosque);
    ASSERT_TRUE(kiosk.delivery);
    EXPECT_EQ(kiosk.delivery->tipoEntrega, EnumDeliveryTipoEntrega::entregaNoEndereco);
    EXPECT_FALSE(kiosk.delivery->status || kiosk.delivery->pagamento || kiosk.delivery->taxaEntrega);
    Json desconhecido = base;
    // A number outside the known types does not fail; it falls back to the counter sale.
    desconhecido["tipoVenda"] = 9;
    EXPECT_EQ(ler(desconhecido).tipoVenda, EnumTipoVenda::negociacao);

    Json semCliente = base;
    // With neither id nor name there is no customer, whatever address keys remain. Once an id is
    // present there is one, and its null name is then an error instead of a default.
    semCliente["nomeCliente"] = nullptr;
    EXPECT_FALSE(ler(semCliente).cliente);
    semCliente["idCliente"] = "c1";
    EXPECT_THROW(ler(semCliente), ContractTypeException);
    Json inteiro = base;
    // The JSON type decides, not the value: 3 is refused where 3.0 would pass. Writing from a
    // double keeps the rule, since nlohmann::json prints a whole double with its .0.
    inteiro["valorTotal"] = 3;  // an integral number where a floating one travels
    EXPECT_THROW(ler(inteiro), ContractTypeException);
}

// Uses this installation's device id on purpose: under a foreign id the service number 42 would be
// dropped on reading and the two texts would differ.
TEST(VendaContractTest, RecordsComeBackWholeWithTheDefaultsInPlaceOfNulls) {
    ManualClock clock(QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
    const QString aqui = BaseCentralizadaState::idDispositivo();
    {
        SCOPED_TRACE("every value of a delivery sale set");
        contrato_casos::esperarIdaEVolta<VendaContract>(VendaContract(vendaDeliveryCompleta(), aqui).toJson());
    }
    {
        SCOPED_TRACE("every nullable value unset");
        // The listed keys are the exceptions to an identical result: they leave as null and come
        // back as the default shown, for example tipoVenda as 1.
        contrato_casos::esperarIdaEVolta<VendaContract>(
            VendaContract(VendaDto(), aqui).toJson(),
            {{"valorTotalComplementosItens", 0.0}, {"valorTotalTaxasServico", 0.0},
             {"valorTotalDescontoReaisItens", 0.0}, {"tipoVenda", 1}});
    }
    // Nothing but the object: a counter sale without children, of version 1 in one part.
    const VendaDto vazia = *VendaContract().fromJson(Json::object()).record();
    EXPECT_EQ(vazia.tipoVenda, EnumTipoVenda::negociacao);
    EXPECT_EQ(vazia.versao, 1);
    EXPECT_EQ(vazia.quantidadeRateio, 1);
    EXPECT_TRUE(vazia.itens.isEmpty() && vazia.pagamento.todas().isEmpty() && vazia.taxasServico.isEmpty());
    EXPECT_FALSE(vazia.cliente || vazia.delivery || vazia.entregador || vazia.atendimento);
}

TEST(VendaContractTest, FloatingKeysRefuseIntegralNumbers) {
    // The filled fixture gives each of these keys a floating value. valorTotalAcrescimos is left
    // out because it is written as an integer.
    contrato_casos::esperarInteiroRecusado<VendaContract>(
        VendaContract(vendaDeliveryCompleta(), QStringLiteral("d")).toJson(),
        {"valorTotalBrutoItens", "valorTotalComplementosItens", "valorTotalTaxasServico", "valorTotalDescontoReaisItens",
         "valorTotalLiquidoItens", "descontoPercentual", "descontoReais", "valorTotal", "valorTotalLiquido",
         "valorTotalLiquidoRecebimentos", "valorTotalLiquidoDevolucoes", "valorPago", "valorTroco", "deliveryTaxaValor",
         "deliveryTroco", "valorDescontoAplicadoCupom"});
}

// One-way key: the link set on the sale is lost in a write and read cycle, while a JSON that
// brings the key fills it. An absent key and an explicit null both give a null id, and a number is
// refused.
TEST(VendaContractTest, TheFiscalDocumentLinkIsReadButNeverWritten) {
    VendaDto venda = vendaDelivery();
    venda.idNotaFiscal = QStringLiteral("nf-1");
    Json json = VendaContract(venda, QStringLiteral("d")).toJson();
    EXPECT_FALSE(json.contains("idNotaFiscal"));
    EXPECT_TRUE(VendaContract().fromJson(json).record()->idNotaFiscal.isNull());
    json["idNotaFiscal"] = "nf-2";
    EXPECT_EQ(VendaContract().fromJson(json).record()->idNotaFiscal, QStringLiteral("nf-2"));
    json["idNotaFiscal"] = nullptr;
    EXPECT_TRUE(VendaContract().fromJson(json).record()->idNotaFiscal.isNull());
    json["idNotaFiscal"] = 7;
    EXPECT_THROW(VendaContract().fromJson(json), ContractTypeException);
}

}  // namespace
