#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/contracts/fechamento_caixa_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/contracts/fechamento_caixa_forma_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace fechamento_caixa_contract_test {

using contrato_casos::Json;

const QDateTime kAbertura(QDate(2026, 3, 4), QTime(8, 0, 0, 125));
const QDateTime kFechamento(QDate(2026, 3, 4), QTime(18, 30));

FechamentoCaixaFormaPagamentoDto total(const char* id, EnumFormaPagamento forma, double valor) {
    FechamentoCaixaFormaPagamentoDto t;
    t.base = BaseDtoFields{QString::fromLatin1(id), kFechamento, QDateTime(), QDateTime()};
    t.formaPagamento = forma;
    t.valor = valor;
    t.idFechamentoCaixa = QStringLiteral("fc");
    t.idDispositivo = QStringLiteral("gravado-no-total");
    return t;
}

FechamentoCaixaDto caixaFechado() {
    FechamentoCaixaDto caixa;
    caixa.base = BaseDtoFields{QStringLiteral("fc"), kAbertura, QDateTime(), QDateTime()};
    caixa.idDispositivo = QStringLiteral("gravado-no-caixa");
    caixa.dataAbertura = kAbertura;
    caixa.dataFechamento = kFechamento;
    caixa.fechamentoCaixaFormaPagamentos = {total("t1", EnumFormaPagamento::dinheiro, 150.0),
                                            total("t2", EnumFormaPagamento::pix, 20.5)};
    return caixa;
}

TEST(FechamentoCaixaContractTest, WritesItsKeysInOrderAndTheTotalsCarryTheContractsDevice) {
    const Json json = FechamentoCaixaContract(caixaFechado(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "dataAbertura",
                                        "dataFechamento", "fechamentoCaixaFormaPagamentos"}));
    EXPECT_EQ(json["idDispositivo"], "disp");
    EXPECT_EQ(json["dataAbertura"], "2026-03-04T08:00:00.125");
    ASSERT_EQ(json["fechamentoCaixaFormaPagamentos"].size(), 2u);
    const Json& dinheiro = json["fechamentoCaixaFormaPagamentos"][0];
    EXPECT_EQ(contrato_casos::chaves(dinheiro),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "formaPagamento",
                                        "valor", "idFechamentoCaixa"}));
    EXPECT_EQ(dinheiro["idDispositivo"], "disp");
    EXPECT_EQ(dinheiro["valor"].dump(), "150.0");
    EXPECT_EQ(json["fechamentoCaixaFormaPagamentos"][1]["formaPagamento"], 3);

    contrato_casos::esperarIdaEVolta<FechamentoCaixaContract>(json);
    const FechamentoCaixaDto lido = *FechamentoCaixaContract().fromJson(json).record();
    EXPECT_EQ(lido.base->id, QStringLiteral("fc"));
    EXPECT_EQ(lido.idDispositivo, QStringLiteral("disp"));
    EXPECT_EQ(lido.dataAbertura, kAbertura);
    EXPECT_EQ(lido.dataFechamento, kFechamento);
    ASSERT_EQ(lido.fechamentoCaixaFormaPagamentos.size(), 2);
    EXPECT_EQ(lido.fechamentoCaixaFormaPagamentos[1].formaPagamento, EnumFormaPagamento::pix);
    EXPECT_DOUBLE_EQ(lido.fechamentoCaixaFormaPagamentos[1].valor, 20.5);
    EXPECT_EQ(lido.fechamentoCaixaFormaPagamentos[1].idDispositivo, QStringLiteral("disp"));
    EXPECT_EQ(lido.fechamentoCaixaFormaPagamentos[1].idFechamentoCaixa, QStringLiteral("fc"));
    EXPECT_TRUE(lido.operacoes.isEmpty());
}

TEST(FechamentoCaixaContractTest, AnOpenSessionWithNothingSetTravelsAsNullsAndAnEmptyList) {
    const Json json = FechamentoCaixaContract(FechamentoCaixaDto(), QStringLiteral("disp")).toJson();
    for (const char* chave : {"id", "dataHoraCriado", "dataHoraDeletado", "dataAbertura", "dataFechamento"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    EXPECT_EQ(json["fechamentoCaixaFormaPagamentos"], Json::array());
    contrato_casos::esperarIdaEVolta<FechamentoCaixaContract>(json);

    const FechamentoCaixaDto lido = *FechamentoCaixaContract().fromJson(json).record();
    EXPECT_TRUE(lido.base->id.isNull());
    EXPECT_TRUE(lido.base->dataHoraCriado.isNull());
    EXPECT_TRUE(lido.aberto());
    EXPECT_TRUE(lido.dataAbertura.isNull());
    EXPECT_TRUE(lido.fechamentoCaixaFormaPagamentos.isEmpty());

    for (const Json& semLista : {Json{{"idDispositivo", "disp"}},
                                 Json{{"idDispositivo", "disp"}, {"fechamentoCaixaFormaPagamentos", nullptr}}})
        EXPECT_TRUE(FechamentoCaixaContract().fromJson(semLista).record()->fechamentoCaixaFormaPagamentos.isEmpty());

    const Json totalVazio = FechamentoCaixaFormaPagamentoContract(FechamentoCaixaFormaPagamentoDto(), QStringLiteral("disp")).toJson();
    contrato_casos::esperarIdaEVolta<FechamentoCaixaFormaPagamentoContract>(totalVazio);
    const FechamentoCaixaFormaPagamentoDto totalLido = *FechamentoCaixaFormaPagamentoContract().fromJson(totalVazio).record();
    EXPECT_TRUE(totalLido.idFechamentoCaixa.isNull());
    EXPECT_TRUE(totalLido.base->id.isNull());
}

TEST(FechamentoCaixaContractTest, RefusesWhatTheServerMustNotSendAndReadsAnUnknownMethodAsCash) {
    const Json json = FechamentoCaixaContract(caixaFechado(), QStringLiteral("disp")).toJson();
    const Json& dinheiro = json["fechamentoCaixaFormaPagamentos"][0];
    contrato_casos::esperarInteiroRecusado<FechamentoCaixaFormaPagamentoContract>(dinheiro, {"valor"});
    for (const bool nulo : {false, true}) {
        Json caixaSem = json;
        Json totalSem = dinheiro;
        for (Json* objeto : {&caixaSem, &totalSem}) {
            if (nulo)
                (*objeto)["idDispositivo"] = nullptr;
            else
                objeto->erase("idDispositivo");
        }
        EXPECT_THROW(FechamentoCaixaContract().fromJson(caixaSem), ContractTypeException) << nulo;
        EXPECT_THROW(FechamentoCaixaFormaPagamentoContract().fromJson(totalSem), ContractTypeException) << nulo;
    }

    Json totalIntegral = json;
    totalIntegral["fechamentoCaixaFormaPagamentos"][1]["valor"] = 20;
    EXPECT_THROW(FechamentoCaixaContract().fromJson(totalIntegral), ContractTypeException);
    Json totalSemDispositivo = json;
    totalSemDispositivo["fechamentoCaixaFormaPagamentos"][1].erase("idDispositivo");
    EXPECT_THROW(FechamentoCaixaContract().fromJson(totalSemDispositivo), ContractTypeException);

    for (const Json& forma : {Json(99), Json(nullptr)}) {
        Json desconhecida = dinheiro;
        desconhecida["formaPagamento"] = forma;
        desconhecida.erase("valor");
        const FechamentoCaixaFormaPagamentoDto lido = *FechamentoCaixaFormaPagamentoContract().fromJson(desconhecida).record();
        EXPECT_EQ(lido.formaPagamento, EnumFormaPagamento::dinheiro) << forma.dump();
        EXPECT_EQ(lido.valor, 0.0);
    }
}

}  // namespace fechamento_caixa_contract_test
