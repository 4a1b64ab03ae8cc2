/*
 * Checks that a supplier survives the trip to JSON and back, and which parts are lost or refused
 * on the way. The tests share one fully filled supplier and vary it: as it is, without its
 * address, or with a required key spoiled in the JSON. Refusals must surface as
 * ContractTypeException.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace fornecedor_contract_test {

using contrato_casos::Json;

// Fills each field the contract carries, so that a key dropped or swapped by the writer or the
// reader shows up in a comparison.
FornecedorDto distribuidora() {
    FornecedorDto f;
    f.base = BaseDtoFields{QStringLiteral("f1"), QDateTime(QDate(2026, 3, 2), QTime(8, 30)), QDateTime(), QDateTime()};
    f.razaoSocial = QStringLiteral("Distribuidora Sul Ltda");
    f.nomeFantasia = QStringLiteral("Sul");
    f.cpfCnpj = QStringLiteral("11444777000161");
    f.inscricaoEstadual = QStringLiteral("9012345678");
    f.fone = QStringLiteral("41999990000");
    EnderecoDto e;
    e.logradouro = QStringLiteral("Rua XV");
    e.numero = QStringLiteral("12A");
    e.complemento = QStringLiteral("sala 2");
    e.bairro = QStringLiteral("Centro");
    e.cep = QStringLiteral("80020000");
    e.cidade.emplace();
    e.cidade->base = BaseDtoFields{QStringLiteral("cwb"), {}, {}, {}};
    // Set on purpose although the contract does not write it: the round trip can then show that
    // the description is left behind.
    e.cidade->descricao = QStringLiteral("Curitiba");
    f.endereco = e;
    return f;
}

TEST(FornecedorContractTest, WritesTheAddressFlatWithTheCityByIdAndReadsItBack) {
    const Json json = FornecedorContract(distribuidora(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "razaoSocial",
                                        "nomeFantasia", "cpfCnpj", "inscricaoEstadual", "fone", "logradouro", "numero",
                                        "complemento", "bairro", "cep", "idCidade"}));
    // A house number is text, not a number: "12A" has to pass unchanged.
    EXPECT_EQ(json["numero"], "12A");
    EXPECT_EQ(json["idCidade"], "cwb");
    contrato_casos::esperarIdaEVolta<FornecedorContract>(json);
    contrato_casos::esperarInteiroRecusado<FornecedorContract>(json, {});
    const FornecedorDto lido = *FornecedorContract().fromJson(json).record();
    // Stops the test before the optionals below are dereferenced if the address or its city did
    // not come back.
    ASSERT_TRUE(lido.endereco && lido.endereco->cidade);
    EXPECT_EQ(lido.endereco->cidade->base->id, QStringLiteral("cwb"));
    EXPECT_TRUE(lido.endereco->cidade->descricao.isNull()) << "only the city's id travels";
    EXPECT_EQ(lido.endereco->bairro, QStringLiteral("Centro"));
}

// A supplier without an address sends the six address keys null and comes back with an
// address whose parts are all none; the optional texts stay none.
TEST(FornecedorContractTest, ASupplierWithoutAddressTravelsWithNullAddressKeys) {
    FornecedorDto f = distribuidora();
    f.endereco.reset();
    f.inscricaoEstadual = QString();
    f.fone = QString();
    const Json json = FornecedorContract(f, QString()).toJson();
    for (const char* chave : {"inscricaoEstadual", "fone", "logradouro", "numero", "complemento", "bairro", "cep", "idCidade"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    // The address is present again after reading, so a supplier saved without one does not come
    // back identical to the DTO it started from.
    const FornecedorDto lido = *FornecedorContract().fromJson(json).record();
    ASSERT_TRUE(lido.endereco);
    EXPECT_TRUE(lido.endereco->logradouro.isNull());
    EXPECT_TRUE(lido.endereco->cep.isNull());
    EXPECT_FALSE(lido.endereco->cidade);
    EXPECT_TRUE(lido.inscricaoEstadual.isNull());
}

TEST(FornecedorContractTest, RefusesASupplierWithoutItsNamesOrDocument) {
    const Json json = FornecedorContract(distribuidora(), QStringLiteral("disp")).toJson();
    for (const char* chave : {"razaoSocial", "nomeFantasia", "cpfCnpj"}) {
        // Each required key is spoiled in three ways, one per copy: absent, null, and of the wrong
        // type.
        Json sem = json;
        sem.erase(chave);
        Json nulo = json;
        nulo[chave] = nullptr;
        Json numero = json;
        // The digits of a valid document sent as a number are still refused: the reader does not
        // convert numbers to text, which would also lose leading zeros.
        numero[chave] = 11444777000161;
        for (const Json& recusado : {sem, nulo, numero})
            EXPECT_THROW(FornecedorContract().fromJson(recusado), ContractTypeException) << chave;
    }
}

}  // namespace fornecedor_contract_test
