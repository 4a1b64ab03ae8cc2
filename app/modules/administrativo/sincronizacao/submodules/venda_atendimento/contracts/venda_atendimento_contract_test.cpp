#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/contracts/venda_atendimento_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

TEST(VendaAtendimentoContractTest, KeysInOrderAndBack) {
    ManualClock clock(QDateTime(QDate(2026, 1, 2), QTime(20, 0)));
    VendaAtendimentoDto sessao;
    sessao.base = BaseDtoFields{QStringLiteral("at"), QDateTime(), QDateTime(), QDateTime()};
    sessao.idVenda = QStringLiteral("v");
    sessao.idComanda = QStringLiteral("c");
    sessao.identificador = QStringLiteral("7");
    sessao.versao = 2;
    const auto json = VendaAtendimentoContract(sessao, QStringLiteral("disp")).toJson();
    EXPECT_EQ(json.dump(),
              R"({"id":"at","dataHoraCriado":"2026-01-02T20:00:00.000","dataHoraDeletado":null,"idDispositivo":"disp",)"
              R"("idVenda":"v","idMesa":null,"idComanda":"c","identificador":"7","emFechamento":false,"versao":2,)"
              R"("localizacao":null})");

    VendaAtendimentoContract lido;
    lido.fromJson(json);
    EXPECT_EQ(lido.idDispositivo(), QStringLiteral("disp"));
    EXPECT_EQ(lido.record()->idComanda, QStringLiteral("c"));
    EXPECT_TRUE(lido.record()->idMesa.isNull());
    EXPECT_EQ(lido.record()->versao, 2);
    EXPECT_EQ(lido.record()->base->dataHoraCriado, QDateTime(QDate(2026, 1, 2), QTime(20, 0)));

    for (const char* obrigatoria : {"identificador", "emFechamento", "versao"}) {
        auto semChave = json;
        semChave.erase(obrigatoria);
        EXPECT_THROW(VendaAtendimentoContract().fromJson(semChave), ContractTypeException) << obrigatoria;
    }
}

// A session without table, tab, sale, location or device reads back as one: a loose service.
TEST(VendaAtendimentoContractTest, UnsetKeysReadBackUnset) {
    ManualClock clock(QDateTime(QDate(2026, 1, 2), QTime(20, 0)));
    VendaAtendimentoDto avulso;
    avulso.identificador = QStringLiteral("Balcão 2");
    const auto json = VendaAtendimentoContract(avulso, QString()).toJson();
    contrato_casos::esperarIdaEVolta<VendaAtendimentoContract>(json);
    contrato_casos::esperarInteiroRecusado<VendaAtendimentoContract>(json, {});
    VendaAtendimentoContract lido;
    lido.fromJson(json);
    EXPECT_TRUE(lido.record()->idMesa.isNull() && lido.record()->idComanda.isNull());
}

}  // namespace
