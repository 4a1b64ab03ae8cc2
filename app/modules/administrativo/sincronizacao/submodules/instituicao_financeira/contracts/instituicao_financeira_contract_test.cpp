/*
 * Checks the institution's JSON in both directions without any server or database. One test fixes
 * the key order and sends a full and an empty record through writing and reading; the other
 * removes or spoils "padrao" and expects the read to throw. The expected JSON starts from toJson
 * itself, so a change to the writer affects both tests.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/contracts/instituicao_financeira_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace instituicao_financeira_contract_test {

using contrato_casos::Json;

// The key list is compared as a vector, so a key that moves fails the test just as a missing one
// does.
TEST(InstituicaoFinanceiraContractTest, WritesItsKeysInOrderAndRoundTripsFullAndEmptyRecords) {
    InstituicaoFinanceiraDto banco;
    banco.base = BaseDtoFields{QStringLiteral("if1"), QDateTime(QDate(2026, 1, 5), QTime(10, 0)), QDateTime(), QDateTime()};
    banco.nome = QStringLiteral("Adquirente Sul");
    banco.cnpj = QStringLiteral("11.222.333/0001-81");
    banco.padrao = true;
    const Json json = InstituicaoFinanceiraContract(banco, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "cnpj",
                                        "padrao"}));
    EXPECT_EQ(json["padrao"], true);
    contrato_casos::esperarIdaEVolta<InstituicaoFinanceiraContract>(json);
    // The record is copied out because the contract is a temporary that ends with this statement.
    const InstituicaoFinanceiraDto lida = *InstituicaoFinanceiraContract().fromJson(json).record();
    EXPECT_EQ(lida.nome, QStringLiteral("Adquirente Sul"));
    EXPECT_EQ(lida.cnpj, QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(lida.padrao);

    const Json vazio = InstituicaoFinanceiraContract(InstituicaoFinanceiraDto(), QString()).toJson();
    // "padrao" is left out of this list: an empty record writes it as false, not null.
    for (const char* chave : {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "cnpj"})
        EXPECT_TRUE(vazio[chave].is_null()) << chave;
    contrato_casos::esperarIdaEVolta<InstituicaoFinanceiraContract>(vazio);
    // Kept in a variable so that its device id can be checked after the read: a null QString is
    // written as null and must come back null, not empty.
    InstituicaoFinanceiraContract contrato;
    const InstituicaoFinanceiraDto vaziaLida = *contrato.fromJson(vazio).record();
    EXPECT_TRUE(vaziaLida.nome.isNull());
    EXPECT_TRUE(vaziaLida.cnpj.isNull());
    EXPECT_FALSE(vaziaLida.padrao);
    EXPECT_TRUE(contrato.idDispositivo().isNull());
}

TEST(InstituicaoFinanceiraContractTest, RefusesAnInstitutionWithoutItsDefaultFlag) {
    const Json json = InstituicaoFinanceiraContract(InstituicaoFinanceiraDto(), QStringLiteral("disp")).toJson();
    // A missing key and a key holding null are separate cases, and both must be refused.
    Json semPadrao = json;
    semPadrao.erase("padrao");
    Json padraoNulo = json;
    padraoNulo["padrao"] = nullptr;
    for (const Json& recusado : {semPadrao, padraoNulo})
        EXPECT_THROW(InstituicaoFinanceiraContract().fromJson(recusado), ContractTypeException);
    contrato_casos::esperarInteiroRecusado<InstituicaoFinanceiraContract>(json, {});
    // The number 1 is not taken as true; the flag has to be a JSON boolean.
    Json numero = json;
    numero["padrao"] = 1;
    EXPECT_THROW(InstituicaoFinanceiraContract().fromJson(numero), ContractTypeException);
}

}  // namespace instituicao_financeira_contract_test
