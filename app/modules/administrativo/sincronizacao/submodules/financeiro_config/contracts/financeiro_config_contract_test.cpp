/*
 * Pins the JSON form of the financial settings: what toJson writes, what fromJson accepts and what
 * it falls back to. The tests turn a DTO into JSON, then read that JSON, whole or altered, back
 * through a contract. An absent kind of interest and an unknown one give different results, and
 * the type of a number matters as much as its value.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/contracts/financeiro_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace financeiro_config_contract_test {

using contrato_casos::Json;

FinanceiroConfigDto config() {
    FinanceiroConfigDto c;
    c.base = BaseDtoFields{QStringLiteral("fin"), QDateTime(QDate(2025, 12, 1), QTime(7, 0)), QDateTime(), QDateTime()};
    c.tipoJuros = EnumTipoJuros::composto;
    c.jurosPercentual = 2.0;
    c.multaPercentual = 1.5;
    c.carencia = 5;
    return c;
}

TEST(FinanceiroConfigContractTest, WritesItsKeysInOrderAndReadsThemBack) {
    const Json json = FinanceiroConfigContract(config(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "tipoJuros",
                                        "jurosPercentual", "multaPercentual", "carencia"}));
    EXPECT_EQ(json["tipoJuros"], 1);
    // The dumped text checks the number's type as well: the library's == finds 2 and 2.0 equal,
    // but an integer would dump as "2", a form the reader refuses for a rate.
    EXPECT_EQ(json["jurosPercentual"].dump(), "2.0");
    EXPECT_EQ(json["carencia"], 5);

    contrato_casos::esperarIdaEVolta<FinanceiroConfigContract>(json);
    FinanceiroConfigContract contrato;
    const FinanceiroConfigDto lida = *contrato.fromJson(json).record();
    EXPECT_EQ(contrato.idDispositivo(), QStringLiteral("disp"));
    EXPECT_EQ(lida.base->id, QStringLiteral("fin"));
    EXPECT_EQ(lida.tipoJuros, EnumTipoJuros::composto);
    EXPECT_DOUBLE_EQ(lida.jurosPercentual, 2.0);
    EXPECT_DOUBLE_EQ(lida.multaPercentual, 1.5);
    EXPECT_EQ(lida.carencia, 5);
}

TEST(FinanceiroConfigContractTest, SettingsWithNothingSetReadAsSimpleInterestAndZeros) {
    const Json json = FinanceiroConfigContract(FinanceiroConfigDto(), QStringLiteral("disp")).toJson();
    for (const char* chave : {"id", "dataHoraCriado", "dataHoraDeletado", "tipoJuros"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    // The null kind is read as simples and so written back as 0; it is listed here as an expected
    // difference from the input.
    contrato_casos::esperarIdaEVolta<FinanceiroConfigContract>(json, {{"tipoJuros", 0}});
    // Null settings and settings whose keys are absent altogether must read alike, so both forms
    // go through the same checks.
    for (const Json& soBase : {json, Json{{"id", "fin"}, {"idDispositivo", "disp"}}}) {
        const FinanceiroConfigDto lida = *FinanceiroConfigContract().fromJson(soBase).record();
        EXPECT_EQ(lida.tipoJuros, EnumTipoJuros::simples);
        EXPECT_EQ(lida.jurosPercentual, 0.0);
        EXPECT_EQ(lida.multaPercentual, 0.0);
        EXPECT_EQ(lida.carencia, 0);
    }
    // A kind outside the known values leaves the field without a value; it does not fall back to
    // simples as a null or absent kind does.
    Json desconhecido = json;
    desconhecido["tipoJuros"] = 4;
    EXPECT_FALSE(FinanceiroConfigContract().fromJson(desconhecido).record()->tipoJuros);
}

TEST(FinanceiroConfigContractTest, RefusesIntegralRatesAndAMissingDevice) {
    const Json json = FinanceiroConfigContract(config(), QStringLiteral("disp")).toJson();
    contrato_casos::esperarInteiroRecusado<FinanceiroConfigContract>(json, {"jurosPercentual", "multaPercentual"});
    Json semDispositivo = json;
    semDispositivo.erase("idDispositivo");
    Json dispositivoNulo = json;
    dispositivoNulo["idDispositivo"] = nullptr;
    for (const Json& recusado : {semDispositivo, dispositivoNulo})
        EXPECT_THROW(FinanceiroConfigContract().fromJson(recusado), ContractTypeException);
    // The grace period is the reverse of the rates: 5 is read and 5.0 is refused, although the two
    // are equal in value.
    Json carenciaFlutuante = json;
    carenciaFlutuante["carencia"] = 5.0;
    EXPECT_THROW(FinanceiroConfigContract().fromJson(carenciaFlutuante), ContractTypeException);
}

}  // namespace financeiro_config_contract_test
