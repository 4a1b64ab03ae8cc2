#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace prod_ajuste_estoque_contract_test {

using contrato_casos::Json;

// The adjustments the stock operations read back from the centralised base: the quantity in
// any numeric form, the record's device the one the object names.
TEST(ProdAjusteEstoqueContractTest, ReadsTheQuantityInAnyNumericFormAndTakesTheObjectsDevice) {
    ProdAjusteEstoqueDto ajuste;
    ajuste.base = BaseDtoFields{QStringLiteral("a1"), QDateTime(QDate(2026, 7, 1), QTime(14, 0)), QDateTime(), QDateTime()};
    ajuste.idProduto = QStringLiteral("p1");
    ajuste.idDispositivo = QStringLiteral("outro-ignorado");
    ajuste.qtdAjuste = -1.5;
    const Json json = ProdAjusteEstoqueContract(ajuste, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                      "idDispositivo", "idProduto", "qtdAjuste", "idEntrada"}));
    contrato_casos::esperarIdaEVolta<ProdAjusteEstoqueContract>(json);
    EXPECT_EQ(ProdAjusteEstoqueContract().fromJson(json).record()->idDispositivo, QStringLiteral("disp"));

    ProdAjusteEstoqueDto ruido = ajuste;
    ruido.qtdAjuste = 0.0004;
    EXPECT_EQ(ProdAjusteEstoqueContract(ruido, QString()).toJson()["qtdAjuste"].dump(), "0.0");

    struct Caso {
        Json qtdAjuste;
        std::optional<double> lido;
    };
    for (const Caso& caso : std::vector<Caso>{{3, 3.0}, {"2.5", 2.5}, {-1.5, -1.5}, {nullptr, {}}, {"dois", {}}, {true, {}}}) {
        Json variante = json;
        variante["qtdAjuste"] = caso.qtdAjuste;
        if (caso.lido)
            EXPECT_DOUBLE_EQ(ProdAjusteEstoqueContract().fromJson(variante).record()->qtdAjuste, *caso.lido) << caso.qtdAjuste;
        else
            EXPECT_THROW(ProdAjusteEstoqueContract().fromJson(variante), ContractTypeException) << caso.qtdAjuste;
    }
    for (const char* chave : {"idProduto", "idDispositivo"}) {
        Json sem = json;
        sem[chave] = nullptr;
        EXPECT_THROW(ProdAjusteEstoqueContract().fromJson(sem), ContractTypeException) << chave;
    }
}

}  // namespace prod_ajuste_estoque_contract_test
