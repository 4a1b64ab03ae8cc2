#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_contract.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_composicao_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_item_devolvido_contract.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace venda_item_contract_test {

using Json = ContractJson::Json;

QStringList chaves(const Json& json) {
    QStringList result;
    for (auto it = json.begin(); it != json.end(); ++it) result.append(QString::fromStdString(it.key()));
    return result;
}

VendaItemDto itemCompleto() {
    VendaItemDto d;
    d.base.id = QStringLiteral("item");
    d.base.dataHoraCriado = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 400));
    d.idProduto = QStringLiteral("prod");
    d.idVenda = QStringLiteral("venda");
    d.descricao = QStringLiteral("Pizza");
    d.unidade = QStringLiteral("UN");
    d.valorUnitario = 3;
    d.qtd = 2;
    d.valorTotalBruto = 6;
    d.descontoPercentual = 10;
    d.descontoReais = 0.6;
    d.informadoDescontoPercentualOuReais = true;
    d.valorTotalLiquido = 5.4;
    d.descontoReaisOperacao = 0.5;
    d.taxaServicoReaisOperacao = 0.54;
    d.valorTotalOperacao = 5.44;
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
    transferencia.operacao = EnumOperacaoTransferencia::finalizacaoAtendimentos;
    d.vendaItemTransferencia = transferencia;
    d.statusProducaoKds = 1;
    d.dataHoraFinalizadoPreparoKds = QDateTime(QDate(2026, 5, 4), QTime(10, 40));
    return d;
}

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
    EXPECT_EQ(json["vendaItemComplementoItems"][0]["idDispositivo"], "disp");
    EXPECT_EQ(json["vendaItemTransferencia"]["operacao"], 2);
    // A whole floating value keeps its fraction.
    EXPECT_NE(json.dump().find("\"valorUnitario\":3.0"), std::string::npos);

    VendaItemContract lido;
    lido.fromJson(Json::parse(json.dump()));
    EXPECT_EQ(lido.idDispositivo(), "disp");
    const VendaItemDto& d = *lido.record();
    const VendaItemDto original = itemCompleto();
    EXPECT_EQ(d.base.dataHoraCriado, original.base.dataHoraCriado);
    EXPECT_EQ(d.operador->idOperador, "op");
    EXPECT_TRUE(d.operador->nome.isEmpty());  // the name does not travel
    EXPECT_EQ(VendaItemContract(d, QStringLiteral("disp")).toJson()["idOperador"], "op");
    EXPECT_DOUBLE_EQ(d.valorTotalOperacao, 5.44);
    EXPECT_DOUBLE_EQ(*d.taxaEntregaReaisOperacao, 0);
    EXPECT_EQ(d.vendaItemComplementoItems[0].limiteMaximoComplemento, 1.0);
    EXPECT_EQ(d.vendaItemComplementoItems[0].limiteMinimoComplemento, std::nullopt);
    EXPECT_TRUE(d.vendaItemPagamentoParcelas[0].pago);
    EXPECT_EQ(d.vendaItemTransferencia->idVendaOriginal, "mesa 4");
    EXPECT_EQ(d.vendaItemTransferencia->dataHoraAberturaVendaOriginal, original.vendaItemTransferencia->dataHoraAberturaVendaOriginal);
    EXPECT_EQ(d.dataHoraFinalizadoPreparoKds, original.dataHoraFinalizadoPreparoKds);
    EXPECT_EQ(d.statusProducaoKds, 1);
    EXPECT_FALSE(d.marcadoParaImpressaoCancelamento);
}

TEST(VendaItemContractTest, NewRecordsEmptyListsAndDefaults) {
    VendaItemDto novo;
    novo.qtd = 5;
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const Json json = VendaItemContract(novo, QStringLiteral("disp")).toJson();
    EXPECT_GE(QDateTime::fromString(QString::fromStdString(json["dataHoraCriado"].get<std::string>()), Qt::ISODateWithMs),
              antes);
    EXPECT_TRUE(json["dataHoraDeletado"].is_null());
    EXPECT_EQ(json["vendaItemComplementoItems"], Json::array());
    EXPECT_EQ(json["vendaItemPagamentoParcelas"], Json::array());
    EXPECT_TRUE(json["vendaItemTransferencia"].is_null());
    EXPECT_TRUE(json["idOperador"].is_null());

    const Json minimo = {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0}};
    const VendaItemDto d = *VendaItemContract().fromJson(minimo).record();
    EXPECT_DOUBLE_EQ(d.valorUnitario + d.valorTotalBruto, 0);
    EXPECT_FALSE(d.cancelado);
    EXPECT_TRUE(d.vendaItemComplementoItems.isEmpty() && d.vendaItemPagamentoParcelas.isEmpty());
    EXPECT_FALSE(d.operador.has_value());

    struct Case {
        const char* name;
        Json json;
    };
    const Case recusados[] = {
        {"no qtd", {{"casasDecimaisUnidade", 0}, {"descontoPercentual", 0.0}}},
        {"no discount", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}}},
        {"an integral qtd", {{"casasDecimaisUnidade", 0}, {"qtd", 5}, {"descontoPercentual", 0.0}}},
        {"an operator that is no text", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0}, {"idOperador", 7}}},
        {"an add-on that is no object", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0},
                                         {"vendaItemComplementoItems", Json::array({1})}}},
        {"a malformed date", {{"casasDecimaisUnidade", 0}, {"qtd", 1.0}, {"descontoPercentual", 0.0},
                              {"dataHoraCriado", "ontem"}}},
    };
    for (const Case& c : recusados) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(VendaItemContract().fromJson(c.json), AppException);
    }
}

TEST(VendaItemContractTest, TransferDataIsReadStrictly) {
    Json transferencia = VendaItemContract(itemCompleto(), QStringLiteral("disp")).toJson()["vendaItemTransferencia"];
    struct Case {
        const char* key;
        Json valor;
    };
    const Case recusados[] = {{"dataHoraAberturaVendaOriginal", "quinta-feira"},
                              {"dataHoraAberturaVendaOriginal", nullptr},
                              {"operacao", 3},
                              {"qtd", 2},
                              {"idVendaOriginal", nullptr}};
    for (const Case& c : recusados) {
        SCOPED_TRACE(c.key);
        Json json = VendaItemContract(itemCompleto(), QStringLiteral("disp")).toJson();
        json["vendaItemTransferencia"][c.key] = c.valor;
        EXPECT_THROW(VendaItemContract().fromJson(json), AppException);
    }
    EXPECT_EQ(chaves(transferencia).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idDispositivo,idVendaOriginal,idVendaItem,"
              "dataHoraAberturaVendaOriginal,qtd,operacao");
}

TEST(VendaItemComposicaoContractTest, NoLinesTravelAndTheTypeMustBeKnown) {
    VendaItemComposicaoDto d;
    d.base.id = QStringLiteral("comp");
    d.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    d.qtd = 1;
    d.itens = {itemCompleto()};
    const Json json = VendaItemComposicaoContract(d, QStringLiteral("disp")).toJson();
    EXPECT_EQ(chaves(json).join(','),
              "id,dataHoraCriado,dataHoraDeletado,idDispositivo,idProduto,idVenda,descricao,unidade,"
              "casasDecimaisUnidade,tipoProdutoComposicao,qtd,valorUnitario,valorTotalBruto,descontoPercentual,"
              "descontoReais,valorTotalLiquido,cancelado,observacao,idPontoImpressaoConfig,vendaItemPagamentoParcelas");
    const VendaItemComposicaoDto lido = *VendaItemComposicaoContract().fromJson(json).record();
    EXPECT_TRUE(lido.itens.isEmpty());
    EXPECT_EQ(lido.tipoProdutoComposicao, EnumTipoProdutoComposicao::multissabor);
    for (const Json& tipo : {Json(3), Json(nullptr), Json("2")}) {
        Json invalido = json;
        invalido["tipoProdutoComposicao"] = tipo;
        EXPECT_THROW(VendaItemComposicaoContract().fromJson(invalido), AppException);
    }
    Json semCancelado = json;
    semCancelado.erase("cancelado");
    EXPECT_THROW(VendaItemComposicaoContract().fromJson(semCancelado), AppException);
}

TEST(VendaItemDevolvidoContractTest, EndsWithTheDeviceAndLeavesTheVoucherOut) {
    VendaItemDevolvidoDto d;
    d.idProduto = QStringLiteral("prod");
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
    json["idCupomTroca"] = "cupom";
    EXPECT_EQ(VendaItemDevolvidoContract().fromJson(json).record()->idCupomTroca, "cupom");
    json.erase("descricao");
    EXPECT_THROW(VendaItemDevolvidoContract().fromJson(json), AppException);
}

}  // namespace venda_item_contract_test
