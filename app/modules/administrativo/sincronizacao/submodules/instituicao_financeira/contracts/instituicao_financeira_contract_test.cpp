#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/contracts/instituicao_financeira_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contract_checks.h"

namespace instituicao_financeira_contract_test {

using ContractChecks::Json;

TEST(InstituicaoFinanceiraContractTest, WritesItsKeysInOrderAndRoundTripsFullAndEmptyRecords) {
    InstituicaoFinanceiraDto banco;
    banco.base = BaseDtoFields{QStringLiteral("if1"), QDateTime(QDate(2026, 1, 5), QTime(10, 0)), QDateTime(), QDateTime()};
    banco.nome = QStringLiteral("Adquirente Sul");
    banco.cnpj = QStringLiteral("11.222.333/0001-81");
    banco.padrao = true;
    const Json json = InstituicaoFinanceiraContract(banco, QStringLiteral("disp")).toJson();
    EXPECT_EQ(ContractChecks::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "cnpj",
                                        "padrao"}));
    EXPECT_EQ(json["padrao"], true);
    const InstituicaoFinanceiraDto lida = *InstituicaoFinanceiraContract().fromJson(json).record();
    EXPECT_EQ(lida.nome, QStringLiteral("Adquirente Sul"));
    EXPECT_EQ(lida.cnpj, QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(lida.padrao);

    const Json vazio = InstituicaoFinanceiraContract(InstituicaoFinanceiraDto(), QString()).toJson();
    for (const char* chave : {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "cnpj"})
        EXPECT_TRUE(vazio[chave].is_null()) << chave;
    InstituicaoFinanceiraContract contrato;
    const InstituicaoFinanceiraDto vaziaLida = *contrato.fromJson(vazio).record();
    EXPECT_TRUE(vaziaLida.nome.isNull());
    EXPECT_TRUE(vaziaLida.cnpj.isNull());
    EXPECT_FALSE(vaziaLida.padrao);
    EXPECT_TRUE(contrato.idDispositivo().isNull());
}

TEST(InstituicaoFinanceiraContractTest, RefusesAnInstitutionWithoutItsDefaultFlag) {
    const Json json = InstituicaoFinanceiraContract(InstituicaoFinanceiraDto(), QStringLiteral("disp")).toJson();
    ContractChecks::recusaSemObrigatorias<InstituicaoFinanceiraContract>(json, {"padrao"});
    Json numero = json;
    numero["padrao"] = 1;
    EXPECT_THROW(InstituicaoFinanceiraContract().fromJson(numero), ContractTypeException);
}

}  // namespace instituicao_financeira_contract_test
