/*
 * Checks the JSON contracts of sale lines, add-ons, composed lines and returned items, built on
 * GoogleTest. Two builders supply the sale line: itemCompleto leaves some nullable values unset,
 * and itemSemNulos fills them in on top of it. The tests fix the key order as one joined string,
 * send records through JSON and back, and then spoil single keys to see AppException. Several
 * expectations depend on which values the builders leave unset, so a change there reaches more
 * than one test.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_contract.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_complemento_item_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_composicao_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_devolvido_contract.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace venda_item_contract_test {

using Json = ContractJson::Json;

// Lists the keys in iteration order. For an ordered_json that is insertion order, so comparing the
// joined keys also checks the sequence in which toJson appends them.
QStringList chaves(const Json& json) {
    QStringList result;
    for (auto it = json.begin(); it != json.end(); ++it) result.append(QString::fromStdString(it.key()));
    return result;
}

// A line whose amounts agree with each other. taxaEntregaReaisOperacao and the add-on's
// limiteMinimoComplemento stay unset on purpose of the first test, which checks that one becomes 0
// and the other stays null.
VendaItemDto itemCompleto() {
    VendaItemDto d;
    d.base.id = QStringLiteral("item");
    // The 400 milliseconds show that the written text keeps fractions of a second.
    d.base.dataHoraCriado = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 400));
    d.idProduto = QStringLiteral("prod");
    d.idVenda = QStringLiteral("venda");
    d.descricao = QStringLiteral("Pizza");
    d.unidade = QStringLiteral("UN");
    d.valorUnitario = 3;
    d.qtd = 2;
    // 2 x 3 gives 6; 10 percent of that is 0.6, which leaves 5.4 as the net total.
    d.valorTotalBruto = 6;
    d.descontoPercentual = 10;
    d.descontoReais = 0.6;
    d.informadoDescontoPercentualOuReais = true;
    d.valorTotalLiquido = 5.4;
    d.descontoReaisOperacao = 0.5;
    d.taxaServicoReaisOperacao = 0.54;
    // 5.4 less the 0.5 discount plus the 0.54 service charge gives 5.44.
    d.valorTotalOperacao = 5.44;
    // The name is set so that the first test can see it disappear on the way back.
    d.operador = OperadorSimple{QStringLiteral("op"), QStringLiteral("Ana")};
    VendaItemComplementoItemDto complemento;
    complemento.base.id = QStringLiteral("c");
    complemento.idVendaItem = QStringLiteral("item");
    complemento.descricao = QStringLiteral("Borda");
    complemento.preco = 4;
    complemento.limiteMaximoComplemento = 1;
    d.vendaItemComplementoItems = {complemento};
    VendaItemPagamentoParcelaDto parcela;
    parcela.base.id = QStringLiteral("p");
    parcela.idVendaItem = QStringLiteral("item");
    parcela.valor = 5.4;
    parcela.quantidade = 2;
    parcela.pago = true;
    d.vendaItemPagamentoParcelas = {parcela};
    VendaItemTransferenciaDto transferencia;
    transferencia.base.id = QStringLiteral("t");
    transferencia.idVendaOriginal = QStringLiteral("mesa 4");
    transferencia.idVendaItem = QStringLiteral("item");
    transferencia.dataHoraAberturaVendaOriginal = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    transferencia.qtd = 2;
    // Written as 2, which the first test checks.
    transferencia.operacao = EnumOperacaoTransferencia::finalizacaoAtendimentos;
    d.vendaItemTransferencia = transferencia;
    d.statusProducaoKds = 1;
    d.dataHoraFinalizadoPreparoKds = QDateTime(QDate(2026, 5, 4), QTime(10, 40));
    return d;
}

// Covers the whole key sequence, selected written values and the record read back from the text.
TEST(VendaItemContractTest, KeysInOrderAndTheRecordBack) {
    const Json json = VendaItemContract(itemCompleto(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(chaves(json).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idDispositivo,descricao,unidade,casasDecimaisUnidade,"
              "precoCustoUnitario,outrosCustosUnitario,margem,valorUnitario,qtd,valorTotalBruto,descontoPercentual,"
              "descontoReais,informadoDescontoPercentualOuReais,valorTotalLiquido,descontoReaisOperacao,"
              "valorTotalOperacao,cancelado,idVenda,idVendaItemComposicao,idProduto,taxaEntregaReaisOperacao,"
              "taxaServicoReaisOperacao,vendaItemComplementoItems,observacao,comissaoPercentual,comissaoReais,"
              "idOperador,vendaItemTransferencia,valorTotalComplementos,idPedidoMenuDigital,codigoPedidoMenuDigital,"
              "idPontoImpressaoConfig,codigoPedido,dataHoraFinalizadoPreparoKds,statusProducaoKds,"
              "vendaItemPagamentoParcelas");
    EXPECT_EQ(json["dataHoraCriado"], "2026-05-04T10:20:30.400");
    EXPECT_EQ(json["idOperador"], "op");
    // The add-on was given no device id of its own; it takes the one from the line's contract.
    EXPECT_EQ(json["vendaItemComplementoItems"][0]["idDispositivo"], "disp");
    EXPECT_EQ(json["vendaItemTransferencia"]["operacao"], 2);
    // A whole floating value keeps its fraction.
    EXPECT_NE(json.dump().find("\"valorUnitario\":3.0"), std::string::npos);

    VendaItemContract lido;
    // Goes through text instead of passing the Json object on, so number formatting is tested too.
    // The qtd of 2 must be printed as 2.0, since a parsed integer 2 would be refused.
    lido.fromJson(Json::parse(json.dump()));
    EXPECT_EQ(lido.idDispositivo(), "disp");
    // A reference into lido, which stays alive until the end of the test.
    const VendaItemDto& d = *lido.record();
    const VendaItemDto original = itemCompleto();
    EXPECT_EQ(d.base.dataHoraCriado, original.base.dataHoraCriado);
    EXPECT_EQ(d.operador->idOperador, "op");
    EXPECT_TRUE(d.operador->nome.isEmpty());  // the name does not travel
    // Writing the read record again still gives the id, even though its operator has lost the
    // name.
    EXPECT_EQ(VendaItemContract(d, QStringLiteral("disp")).toJson()["idOperador"], "op");
    EXPECT_DOUBLE_EQ(d.valorTotalOperacao, 5.44);
    // Unset in itemCompleto, written as null, and read back as a set optional holding 0.
    EXPECT_DOUBLE_EQ(*d.taxaEntregaReaisOperacao, 0);
    // The add-on limits keep the difference between a value and none: the maximum returns as 1.0,
    // the minimum as unset.
    EXPECT_EQ(d.vendaItemComplementoItems[0].limiteMaximoComplemento, 1.0);
    EXPECT_EQ(d.vendaItemComplementoItems[0].limiteMinimoComplemento, std::nullopt);
    EXPECT_TRUE(d.vendaItemPagamentoParcelas[0].pago);
    EXPECT_EQ(d.vendaItemTransferencia->idVendaOriginal, "mesa 4");
    EXPECT_EQ(d.vendaItemTransferencia->dataHoraAberturaVendaOriginal, original.vendaItemTransferencia->dataHoraAberturaVendaOriginal);
    EXPECT_EQ(d.dataHoraFinalizadoPreparoKds, original.dataHoraFinalizadoPreparoKds);
    EXPECT_EQ(d.statusProducaoKds, 1);
    EXPECT_FALSE(d.marcadoParaImpressaoCancelamento);
}

// Shows what a bare record writes, what the smallest accepted JSON reads as, and which single
// defects are refused.
TEST(VendaItemContractTest, NewRecordsEmptyListsAndDefaults) {
    VendaItemDto novo;
    // The creation time is left unset, so the contract has to supply one.
    novo.qtd = 5;
    // One second early, so that a small loss of precision in the written time cannot fail the
    // comparison.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const Json json = VendaItemContract(novo, QStringLiteral("disp")).toJson();
    EXPECT_GE(QDateTime::fromString(QString::fromStdString(json["dataHoraCriado"].get<std::string>()), Qt::ISODateWithMs),
              antes);
    EXPECT_TRUE(json["dataHoraDeletado"].is_null());
    // Empty lists are written as [], while the absent transfer data and operator are null.
    EXPECT_EQ(json["vendaItemComplementoItems"], Json::array());
    EXPECT_EQ(json["vendaItemPagamentoParcelas"], Json::array());
    EXPECT_TRUE(json["vendaItemTransferencia"].is_null());
    EXPECT_TRUE(json["idOperador"].is_null());

    // The three required keys and nothing else. The decimals in 1.0 and 0.0 matter, because
    // integral tokens are refused for amounts.
    const Json minimo = {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0}};
    // Copied by value: the contract is a temporary, and a reference to its record would dangle
    // after this statement.
    const VendaItemDto d = *VendaItemContract().fromJson(minimo).record();
    EXPECT_DOUBLE_EQ(d.valorUnitario + d.valorTotalBruto, 0);
    EXPECT_FALSE(d.cancelado);
    EXPECT_TRUE(d.vendaItemComplementoItems.isEmpty() && d.vendaItemPagamentoParcelas.isEmpty());
    EXPECT_FALSE(d.operador.has_value());

    struct Case {
        const char* name;
        Json json;
    };
    // Each entry is the minimal JSON with one key missing, one value spoiled or one bad key added,
    // so a refusal has a single cause.
    const Case recusados[] = {
        {"no qtd", {{"casasDecimaisUnidade", 0}, {"descontoPercentual", 0.0}}},
        {"no discount", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}}},
        {"an integral qtd", {{"casasDecimaisUnidade", 0}, {"qtd", 5}, {"descontoPercentual", 0.0}}},
        {"an operator that is no text", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0}, {"idOperador", 7}}},
        {"an add-on that is no object", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0},
                                         {"vendaItemComplementoItems", Json::array({1})}}},
        {"a malformed date", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0},
                              {"dataHoraCriado", "ontem"}}},
        {"negative decimal places", {{"casasDecimaisUnidade", -3}, {"qtd", 1.0}, {"descontoPercentual", 0.0}}},
        {"two billion decimal places", {{"casasDecimaisUnidade", 2147483647}, {"qtd", 1.0}, {"descontoPercentual", 0.0}}},
    };
    for (const Case& c : recusados) {
        // Adds the case name to a failure message; without it the loop would not show which entry
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_THROW(VendaItemContract().fromJson(c.json), AppException);
    }
}

// Spoils one field of the nested transfer object at a time and expects the enclosing line to be
// refused.
TEST(VendaItemContractTest, TransferDataIsReadStrictly) {
    // Copied out of a temporary. It stays unspoiled and serves for the key order check at the end.
    Json transferencia = VendaItemContract(itemCompleto(), QStringLiteral("disp")).toJson()["vendaItemTransferencia"];
    struct Case {
        const char* key;
        Json valor;
    };
    // 3 matches no known operation, and the qtd of 2 is an integral token where 2.0 would be
    // accepted. The opening date and the original sale's id may not be null.
    const Case recusados[] = {{"dataHoraAberturaVendaOriginal", "quinta-feira"},
                              {"dataHoraAberturaVendaOriginal", nullptr},
                              {"operacao", 3},
                              {"qtd", 2},
                              {"idVendaOriginal", nullptr}};
    for (const Case& c : recusados) {
        SCOPED_TRACE(c.key);
        // Built anew for each case, so the value spoiled before does not carry over.
        Json json = VendaItemContract(itemCompleto(), QStringLiteral("disp")).toJson();
        json["vendaItemTransferencia"][c.key] = c.valor;
        EXPECT_THROW(VendaItemContract().fromJson(json), AppException);
    }
    EXPECT_EQ(chaves(transferencia).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idDispositivo,idVendaOriginal,idVendaItem,"
              "dataHoraAberturaVendaOriginal,qtd,operacao");
}

// Checks that the composed line's own list of lines stays out of the JSON and that the type is
// read strictly.
TEST(VendaItemComposicaoContractTest, NoLinesTravelAndTheTypeMustBeKnown) {
    VendaItemComposicaoDto d;
    d.base.id = QStringLiteral("comp");
    d.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    d.qtd = 1;
    // Filled so that the key check below proves the omission; an empty list would prove nothing.
    d.itens = {itemCompleto()};
    const Json json = VendaItemComposicaoContract(d, QStringLiteral("disp")).toJson();
    EXPECT_EQ(chaves(json).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idDispositivo,idProduto,idVenda,descricao,unidade,"
              "casasDecimaisUnidade,tipoProdutoComposicao,qtd,valorUnitario,valorTotalBruto,descontoPercentual,"
              "descontoReais,valorTotalLiquido,cancelado,observacao,idPontoImpressaoConfig,vendaItemPagamentoParcelas");
    const VendaItemComposicaoDto lido = *VendaItemComposicaoContract().fromJson(json).record();
    EXPECT_TRUE(lido.itens.isEmpty());
    EXPECT_EQ(lido.tipoProdutoComposicao, EnumTipoProdutoComposicao::multissabor);
    // An integer without an enum value, a null and a number written as text: all three must be
    // refused.
    for (const Json& tipo : {Json(3), Json(nullptr), Json("2")}) {
        // A fresh copy of the valid JSON, so the type is the only thing wrong with it.
        Json invalido = json;
        invalido["tipoProdutoComposicao"] = tipo;
        EXPECT_THROW(VendaItemComposicaoContract().fromJson(invalido), AppException);
    }
    Json semCancelado = json;
    // Composed lines need this key, while a plain line without it is read as not cancelled.
    semCancelado.erase("cancelado");
    EXPECT_THROW(VendaItemComposicaoContract().fromJson(semCancelado), AppException);
}

// For returned items the device id is the last key, not the fourth as in the other contracts
// tested here.
TEST(VendaItemDevolvidoContractTest, EndsWithTheDeviceAndLeavesTheVoucherOut) {
    VendaItemDevolvidoDto d;
    d.idProduto = QStringLiteral("prod");
    // Set so that its absence from the written keys is the contract's doing.
    d.idCupomTroca = QStringLiteral("cupom");
    d.descricao = QStringLiteral("Camisa");
    d.unidade = QStringLiteral("UN");
    d.quantidade = 1;
    d.precoVenda = 9.99;
    Json json = VendaItemDevolvidoContract(d, QStringLiteral("disp")).toJson();
    EXPECT_EQ(chaves(json).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idVenda,idProduto,quantidade,precoVenda,descricao,unidade,"
              "casasDecimaisUnidade,idDispositivo");
    EXPECT_TRUE(VendaItemDevolvidoContract().fromJson(json).record()->idCupomTroca.isNull());
    // Added by hand: the key is never written by toJson, yet fromJson accepts it when it is there.
    json["idCupomTroca"] = "cupom";
    EXPECT_EQ(VendaItemDevolvidoContract().fromJson(json).record()->idCupomTroca, "cupom");
    // The description is required for a returned item, though a plain line may lack it.
    json.erase("descricao");
    EXPECT_THROW(VendaItemDevolvidoContract().fromJson(json), AppException);
}

// itemCompleto with every nullable value set as well.
VendaItemDto itemSemNulos() {
    // Starts from the other builder, which supplies the one add-on that the [0] accesses below
    // rely on.
    VendaItemDto d = itemCompleto();
    d.base.dataHoraDeletado = QDateTime(QDate(2026, 5, 4), QTime(11, 0));
    d.idVendaItemComposicao = QStringLiteral("comp");
    d.casasDecimaisUnidade = 3;
    d.precoCustoUnitario = 1.25;
    d.outrosCustosUnitario = 0.1;
    // A cost of 1.25 raised by 140 percent gives the unit price of 3.
    d.margem = 140.0;
    d.taxaEntregaReaisOperacao = 0.3;
    d.valorTotalComplementos = 8;
    d.observacao = QStringLiteral("sem gelo");
    d.comissaoPercentual = 2.5;
    // 2.5 percent of 5.44 is 0.136, rounded to 0.14.
    d.comissaoReais = 0.14;
    d.cancelado = true;
    d.idPedidoMenuDigital = QStringLiteral("menu");
    d.codigoPedidoMenuDigital = QStringLiteral("M-1");
    d.idPontoImpressaoConfig = QStringLiteral("cozinha");
    d.codigoPedido = QStringLiteral("P-2");
    // A set zero, which must come back as 0.0 and not be taken for an unset limit.
    d.vendaItemComplementoItems[0].limiteMinimoComplemento = 0.0;
    d.vendaItemComplementoItems[0].descricaoComplemento = QStringLiteral("Bordas");
    d.vendaItemComplementoItems[0].idComplemento = QStringLiteral("grupo");
    return d;
}

// Sends a full line and a bare line through the contract and back, then checks that amounts given
// as integers are refused.
TEST(VendaItemContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    // Declared before the first write, because a record without dataHoraCriado is written with the
    // current time.
    ManualClock clock;
    const Json completo = VendaItemContract(itemSemNulos(), QStringLiteral("disp")).toJson();
    {
        SCOPED_TRACE("every value set");
        contrato_casos::esperarIdaEVolta<VendaItemContract>(completo);
    }
    {
        SCOPED_TRACE("every nullable value unset");
        // Lists the seven amounts that toJson writes as null and fromJson fills with 0, the
        // expected differences for a bare line. A further nullable amount read with value_or(0)
        // needs an entry here.
        contrato_casos::esperarIdaEVolta<VendaItemContract>(
            VendaItemContract(VendaItemDto(), QStringLiteral("disp")).toJson(),
            {{"precoCustoUnitario", 0.0}, {"outrosCustosUnitario", 0.0}, {"margem", 0.0}, {"descontoReaisOperacao", 0.0},
             {"taxaEntregaReaisOperacao", 0.0}, {"taxaServicoReaisOperacao", 0.0}, {"valorTotalComplementos", 0.0}});
    }
    // Names the 16 amounts that fromJson reads, required and optional alike; a new amount key
    // belongs in this list as well.
    contrato_casos::esperarInteiroRecusado<VendaItemContract>(
        completo, {"precoCustoUnitario", "outrosCustosUnitario", "margem", "valorUnitario", "qtd", "valorTotalBruto",
                   "descontoPercentual", "descontoReais", "valorTotalLiquido", "descontoReaisOperacao",
                   "valorTotalOperacao", "taxaEntregaReaisOperacao", "taxaServicoReaisOperacao", "comissaoPercentual",
                   "comissaoReais", "valorTotalComplementos"});
}

// Tests the add-on contract by itself, outside a sale line.
TEST(VendaItemComplementoItemContractTest, KeysInOrderComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    // Copied from a temporary line. itemSemNulos is used because it also fills the minimum limit,
    // the group's description and its id.
    const VendaItemComplementoItemDto completo = itemSemNulos().vendaItemComplementoItems[0];
    const Json json = VendaItemComplementoItemContract(completo, QStringLiteral("disp")).toJson();
    EXPECT_EQ(chaves(json).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idDispositivo,descricao,preco,descricaoComplemento,"
              "limiteMinimoComplemento,limiteMaximoComplemento,idVendaItem,idComplemento");
    contrato_casos::esperarIdaEVolta<VendaItemComplementoItemContract>(json);
    // The group's limits have no default: null stays null.
    contrato_casos::esperarIdaEVolta<VendaItemComplementoItemContract>(
        VendaItemComplementoItemContract(VendaItemComplementoItemDto(), QStringLiteral("disp")).toJson());
    contrato_casos::esperarInteiroRecusado<VendaItemComplementoItemContract>(
        json, {"preco", "limiteMinimoComplemento", "limiteMaximoComplemento"});
}

// Unlike the earlier composed line test, this one fills the texts and amounts and includes an
// installment.
TEST(VendaItemComposicaoContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    VendaItemComposicaoDto d;
    d.base = BaseDtoFields{QStringLiteral("comp"), QDateTime(QDate(2026, 5, 4), QTime(10, 0)),
                           QDateTime(QDate(2026, 5, 4), QTime(10, 5)), QDateTime()};
    d.idProduto = QStringLiteral("pizza");
    d.idVenda = QStringLiteral("venda");
    d.descricao = QStringLiteral("Pizza meio a meio");
    d.unidade = QStringLiteral("UN");
    d.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    d.qtd = 1;
    d.valorUnitario = 50;
    d.valorTotalBruto = 50;
    // 10 percent of 50 is 5, leaving the 45 below.
    d.descontoPercentual = 10;
    d.descontoReais = 5;
    d.valorTotalLiquido = 45;
    d.cancelado = true;
    d.observacao = QStringLiteral("bem assada");
    d.idPontoImpressaoConfig = QStringLiteral("forno");
    // Borrowed from the sale line builder so that the nested array has an element to carry.
    d.vendaItemPagamentoParcelas = itemCompleto().vendaItemPagamentoParcelas;
    const Json json = VendaItemComposicaoContract(d, QStringLiteral("disp")).toJson();
    contrato_casos::esperarIdaEVolta<VendaItemComposicaoContract>(json);
    // A default record needs no list of differences, since the contract replaces no null amount
    // with 0.
    contrato_casos::esperarIdaEVolta<VendaItemComposicaoContract>(
        VendaItemComposicaoContract(VendaItemComposicaoDto(), QStringLiteral("disp")).toJson());
    // These are the six amounts that the composed line reads with numeroObrigatorio.
    contrato_casos::esperarInteiroRecusado<VendaItemComposicaoContract>(
        json, {"qtd", "valorUnitario", "valorTotalBruto", "descontoPercentual", "descontoReais", "valorTotalLiquido"});
}

// Checks a returned item first with little more than its texts, then with the remaining values
// added to the same record.
TEST(VendaItemDevolvidoContractTest, ComesBackWholeAndRefusesIntegralAmounts) {
    ManualClock clock;
    VendaItemDevolvidoDto d;
    d.idProduto = QStringLiteral("prod");
    d.descricao = QStringLiteral("Camisa");
    d.unidade = QStringLiteral("UN");
    {
        SCOPED_TRACE("only the required values set");
        contrato_casos::esperarIdaEVolta<VendaItemDevolvidoContract>(
            VendaItemDevolvidoContract(d, QStringLiteral("disp")).toJson());
    }
    d.base = BaseDtoFields{QStringLiteral("dev"), QDateTime(QDate(2026, 5, 4), QTime(10, 0)),
                           QDateTime(QDate(2026, 5, 4), QTime(12, 0)), QDateTime()};
    d.idVenda = QStringLiteral("venda");
    // A fractional quantity, paired with the three decimal places set below.
    d.quantidade = 1.5;
    d.precoVenda = 9.99;
    d.casasDecimaisUnidade = 3;
    const Json json = VendaItemDevolvidoContract(d, QStringLiteral("disp")).toJson();
    contrato_casos::esperarIdaEVolta<VendaItemDevolvidoContract>(json);
    contrato_casos::esperarInteiroRecusado<VendaItemDevolvidoContract>(json, {"quantidade", "precoVenda"});
}

}  // namespace venda_item_contract_test
