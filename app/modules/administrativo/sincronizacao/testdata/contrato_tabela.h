#pragma once

#include <gtest/gtest.h>

#include <set>

#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

// One contract's whole table of keys checked at once: written in exactly this order, read back
// and written again alike, its floating keys refused in integral form, each required key
// refused when missing or null, and every other key accepted when missing.
namespace contrato_tabela {

using Json = nlohmann::ordered_json;

struct Tabela {
    std::vector<std::string> chaves;
    std::vector<std::string> obrigatorias;
    std::vector<std::string> flutuantes;
    // Keys the reader fills with a value of its own when read back.
    std::map<std::string, Json> padroes;
};

template <typename Contract>
void verificar(const Json& escrito, const Tabela& tabela) {
    ASSERT_EQ(contrato_casos::chaves(escrito), tabela.chaves);
    contrato_casos::esperarIdaEVolta<Contract>(escrito, tabela.padroes);
    contrato_casos::esperarInteiroRecusado<Contract>(escrito, tabela.flutuantes);
    const std::set<std::string> obrigatorias(tabela.obrigatorias.begin(), tabela.obrigatorias.end());
    for (const std::string& chave : tabela.chaves) {
        Json sem = escrito;
        sem.erase(chave);
        Json nulo = escrito;
        nulo[chave] = nullptr;
        if (obrigatorias.contains(chave)) {
            EXPECT_ANY_THROW(Contract().fromJson(sem)) << "missing " << chave;
            EXPECT_ANY_THROW(Contract().fromJson(nulo)) << "null " << chave;
        } else {
            EXPECT_NO_THROW(Contract().fromJson(sem)) << "missing " << chave;
        }
    }
}

}  // namespace contrato_tabela
