/*
 * Checks that withdrawals and deposits share one JSON form and read back alike. A template builds
 * the same sample movement for either DTO; the first test compares the two outputs directly, and
 * the typed suite then repeats the reading checks for both contracts.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/sangria/contracts/sangria_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/contracts/suprimento_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace movimento_caixa_contract_test {

using contrato_casos::Json;

// Works for either DTO because both have the same field names.
template <typename T>
T movimento(double valor) {
    T m;
    m.base = BaseDtoFields{QStringLiteral("m1"), QDateTime(QDate(2026, 3, 4), QTime(9, 15)),
                           QDateTime(QDate(2026, 3, 4), QTime(9, 20)), QDateTime()};
    // Differs on purpose from the "disp" given to the contracts, so the tests can tell which
    // device id was written.
    m.idDispositivo = QStringLiteral("gravado");
    m.valor = valor;
    m.motivoExclusao = QStringLiteral("Digitado errado");
    m.idOperador = QStringLiteral("op");
    m.observacao = QStringLiteral("Troco do dia");
    return m;
}

TEST(MovimentoCaixaContractTest, AWithdrawalTravelsAsExactlyTheDepositsObject) {
    const Json sangria = SangriaContract(movimento<SangriaDto>(-50.0), QStringLiteral("disp")).toJson();
    const Json suprimento = SuprimentoContract(movimento<SuprimentoDto>(-50.0), QStringLiteral("disp")).toJson();
    // Equal dumps mean the same keys, order and values, so neither contract can gain a key alone.
    EXPECT_EQ(sangria.dump(), suprimento.dump());
    EXPECT_EQ(contrato_casos::chaves(sangria),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "valor",
                                        "motivoExclusao", "idOperador", "observacao"}));
    EXPECT_EQ(sangria["idDispositivo"], "disp");
    // The sign and the decimal point must both survive: -50.0 may not become -50.
    EXPECT_EQ(sangria["valor"].dump(), "-50.0");
    // Local time with milliseconds and no zone suffix.
    EXPECT_EQ(sangria["dataHoraDeletado"], "2026-03-04T09:20:00.000");
}

template <typename C>
class MovimentoCaixaContractTiposTest : public ::testing::Test {};
using Contratos = ::testing::Types<SangriaContract, SuprimentoContract>;
// Each type listed in Contratos gets its own run of the typed test.
TYPED_TEST_SUITE(MovimentoCaixaContractTiposTest, Contratos);

// T is taken from record() inside decltype, which is never evaluated, so the empty contract is not
// actually dereferenced.
TYPED_TEST(MovimentoCaixaContractTiposTest, RoundTripsFullAndEmptyRecordsAndRefusesAnIntegralAmount) {
    using C = TypeParam;
    using T = std::decay_t<decltype(*C().record())>;
    const Json cheio = C(movimento<T>(12.5), QStringLiteral("disp")).toJson();
    contrato_casos::esperarIdaEVolta<C>(cheio);
    const T lido = *C().fromJson(cheio).record();
    EXPECT_EQ(lido.base->id, QStringLiteral("m1"));
    EXPECT_EQ(lido.base->dataHoraDeletado, QDateTime(QDate(2026, 3, 4), QTime(9, 20)));
    // The record went in with "gravado" and comes back with the contract's "disp", since writing
    // ignores the record's own id.
    EXPECT_EQ(lido.idDispositivo, QStringLiteral("disp"));
    EXPECT_DOUBLE_EQ(lido.valor, 12.5);
    EXPECT_EQ(lido.motivoExclusao, QStringLiteral("Digitado errado"));
    EXPECT_EQ(lido.idOperador, QStringLiteral("op"));
    EXPECT_EQ(lido.observacao, QStringLiteral("Troco do dia"));

    const Json vazio = C(T(), QString()).toJson();
    for (const char* chave : {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "motivoExclusao",
                              "idOperador", "observacao"})
        EXPECT_TRUE(vazio[chave].is_null()) << chave;
    contrato_casos::esperarIdaEVolta<C>(vazio, {{"valor", 0.0}});
    // Kept in a variable because the null device id is checked on both the contract and the record
    // it read.
    C contrato;
    const T vazioLido = *contrato.fromJson(vazio).record();
    EXPECT_TRUE(contrato.idDispositivo().isNull());
    EXPECT_TRUE(vazioLido.idDispositivo.isNull());
    EXPECT_TRUE(vazioLido.motivoExclusao.isNull());
    EXPECT_TRUE(vazioLido.observacao.isNull());

    // Without "valor" the amount falls back to 0.0, and without "idDispositivo" the read still
    // succeeds.
    Json semValor = cheio;
    semValor.erase("valor");
    semValor.erase("idDispositivo");
    EXPECT_EQ(C().fromJson(semValor).record()->valor, 0.0);
    // An amount written as a JSON integer is refused, although a missing one is accepted.
    contrato_casos::esperarInteiroRecusado<C>(cheio, {"valor"});
}

}  // namespace movimento_caixa_contract_test
