#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

using Json = nlohmann::ordered_json;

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

TEST(VendaContractTest, EveryKeyIsWrittenInItsOrder) {
    ManualClock clock(QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
    VendaDto semNada;
    const Json json = VendaContract(semNada, QStringLiteral("disp")).toJson();
    const std::vector<std::string> primeiras = {"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraFinalizada",
                                                "canceladaPeloUsuario", "idDispositivo", "versao", "quantidadeRateio"};
    auto it = json.begin();
    for (const std::string& chave : primeiras) EXPECT_EQ((it++).key(), chave);
    EXPECT_EQ(json.back(), Json());  // valorDescontoAplicadoCupom
    EXPECT_EQ(std::prev(json.end()).key(), "valorDescontoAplicadoCupom");
    EXPECT_EQ(json.size(), 93u);
    EXPECT_EQ(json["dataHoraCriado"], "2026-01-02T10:00:00.000");
    for (const char* chave : {"idCliente", "nomeCliente", "logradouroCliente", "codigoEstadoCidadeCliente",
                              "deliveryStatus", "idEntregador", "vendaAtendimento"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    for (const char* lista : {"vendaItens", "vendaItensDevolvidos", "vendaItensComposicoes", "vendaFormasPagamentos",
                              "contasPagarReceber", "recebimentosPagamentos", "vendaTaxasServicos", "ordensPagamento"})
        EXPECT_EQ(json[lista], Json::array()) << lista;
    EXPECT_EQ(json["valorTotalAcrescimos"].dump(), "0");
    EXPECT_EQ(json["valorTotal"].dump(), "0.0");

    const Json delivery = VendaContract(vendaDelivery(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(delivery["codigoEstadoCidadeCliente"], 41);
    EXPECT_EQ(delivery["idCidadeCliente"], "cid");
    EXPECT_EQ(delivery["deliveryStatusDataHora"], "2026-01-02T12:00:00.000Z");
    EXPECT_EQ(delivery["deliveryStatus"], 5);
    EXPECT_EQ(delivery["deliveryTaxaValor"].dump(), "5.0");
    EXPECT_EQ(delivery["deliveryTroco"].dump(), "0.0");
}

TEST(VendaContractTest, ReadingFollowsTheKindOfSaleAndTheDevice) {
    const Json base = VendaContract(vendaDelivery(), BaseCentralizadaState::idDispositivo()).toJson();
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
    balcao["tipoVenda"] = 1;
    EXPECT_FALSE(ler(balcao).delivery);
    Json quiosque = base;
    quiosque["tipoVenda"] = 4;
    const VendaDto kiosk = ler(quiosque);
    ASSERT_TRUE(kiosk.delivery);
    EXPECT_EQ(kiosk.delivery->tipoEntrega, EnumDeliveryTipoEntrega::entregaNoEndereco);
    EXPECT_FALSE(kiosk.delivery->status || kiosk.delivery->pagamento || kiosk.delivery->taxaEntrega);
    Json desconhecido = base;
    desconhecido["tipoVenda"] = 9;
    EXPECT_EQ(ler(desconhecido).tipoVenda, EnumTipoVenda::negociacao);

    Json semCliente = base;
    semCliente["nomeCliente"] = nullptr;
    EXPECT_FALSE(ler(semCliente).cliente);
    semCliente["idCliente"] = "c1";
    EXPECT_THROW(ler(semCliente), ContractTypeException);
    Json inteiro = base;
    inteiro["valorTotal"] = 3;  // an integral number where a floating one travels
    EXPECT_THROW(ler(inteiro), ContractTypeException);
}

}  // namespace
