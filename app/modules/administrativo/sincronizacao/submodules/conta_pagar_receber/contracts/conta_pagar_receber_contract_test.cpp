#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/contracts/conta_pagar_receber_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace conta_pagar_receber_contract_test {

using contrato_casos::Json;

ContaPagarReceberDto conta() {
    ContaPagarReceberDto c;
    c.base = BaseDtoFields{QStringLiteral("c1"), QDateTime(QDate(2026, 2, 1), QTime(11, 0)), QDateTime(), QDateTime()};
    c.tipoConta = EnumTipoConta::valeCredito;
    c.positivaNegativa = true;
    c.valor = 80.0;
    c.vencimento = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    c.documento = QStringLiteral("1/2");
    c.idCliente = QStringLiteral("cli");
    c.idVenda = QStringLiteral("v");
    c.idVendaFormaPagamento = QStringLiteral("vfp");
    return c;
}

TEST(ContaPagarReceberContractTest, WritesItsKeysInOrderAndReadsThemBack) {
    const Json json = ContaPagarReceberContract(conta(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "tipoConta",
                                        "positivaNegativa", "valor", "vencimento", "documento", "idCliente", "idVenda",
                                        "idVendaFormaPagamento"}));
    EXPECT_EQ(json["tipoConta"], 1);
    EXPECT_EQ(json["positivaNegativa"].dump(), "1");
    EXPECT_EQ(json["valor"].dump(), "80.0");
    EXPECT_EQ(json["vencimento"], "2026-03-01T00:00:00.000");

    contrato_casos::esperarIdaEVolta<ContaPagarReceberContract>(json);
    const ContaPagarReceberDto lida = *ContaPagarReceberContract().fromJson(json).record();
    EXPECT_EQ(lida.base->id, QStringLiteral("c1"));
    EXPECT_EQ(lida.tipoConta, EnumTipoConta::valeCredito);
    EXPECT_TRUE(lida.positivaNegativa);
    EXPECT_DOUBLE_EQ(lida.valor, 80.0);
    EXPECT_EQ(lida.vencimento, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(lida.documento, QStringLiteral("1/2"));
    EXPECT_EQ(lida.idVenda, QStringLiteral("v"));
    EXPECT_EQ(lida.idVendaFormaPagamento, QStringLiteral("vfp"));
}

TEST(ContaPagarReceberContractTest, AnAccountWithNothingSetGetsTheCurrentTimeAsCreationAndReadsBackEmpty) {
    ManualClock clock(QDateTime(QDate(2026, 2, 3), QTime(14, 5)));
    ContaPagarReceberDto vazia;
    vazia.positivaNegativa = false;
    const Json json = ContaPagarReceberContract(vazia, QString()).toJson();
    EXPECT_EQ(json["dataHoraCriado"], "2026-02-03T14:05:00.000");
    for (const char* chave : {"id", "dataHoraDeletado", "idDispositivo", "tipoConta", "vencimento", "documento",
                              "idCliente", "idVenda", "idVendaFormaPagamento"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    EXPECT_EQ(json["positivaNegativa"], 0);
    contrato_casos::esperarIdaEVolta<ContaPagarReceberContract>(json);

    const ContaPagarReceberDto lida = *ContaPagarReceberContract().fromJson(json).record();
    EXPECT_FALSE(lida.tipoConta);
    EXPECT_FALSE(lida.positivaNegativa);
    EXPECT_TRUE(lida.vencimento.isNull());
    EXPECT_TRUE(lida.idVenda.isNull());
    EXPECT_TRUE(lida.idCliente.isNull());
}

TEST(ContaPagarReceberContractTest, TheSignIsTrueOnlyForOneAndAnIntegralAmountIsRefused) {
    const Json json = ContaPagarReceberContract(conta(), QStringLiteral("disp")).toJson();
    const std::vector<std::pair<Json, bool>> sinais = {{Json(1), true}, {Json(0), false}, {Json(2), false}, {Json(), false}};
    for (const auto& [sinal, positiva] : sinais) {
        Json outra = json;
        outra["positivaNegativa"] = sinal;
        EXPECT_EQ(ContaPagarReceberContract().fromJson(outra).record()->positivaNegativa, positiva) << sinal.dump();
    }
    Json semSinal = json;
    semSinal.erase("positivaNegativa");
    semSinal.erase("tipoConta");
    semSinal.erase("valor");
    const ContaPagarReceberDto lida = *ContaPagarReceberContract().fromJson(semSinal).record();
    EXPECT_FALSE(lida.positivaNegativa);
    EXPECT_FALSE(lida.tipoConta);
    EXPECT_EQ(lida.valor, 0.0);
    Json tipoDesconhecido = json;
    tipoDesconhecido["tipoConta"] = 7;
    EXPECT_FALSE(ContaPagarReceberContract().fromJson(tipoDesconhecido).record()->tipoConta);

    contrato_casos::esperarInteiroRecusado<ContaPagarReceberContract>(json, {"valor"});
}

}  // namespace conta_pagar_receber_contract_test
