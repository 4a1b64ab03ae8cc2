#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// Checks every sync contract answers alike: its keys in the centralised base's order, a
// record read back and written again, and floating keys refused in integral form.
namespace contrato_casos {

using Json = nlohmann::ordered_json;

inline std::vector<std::string> chaves(const Json& json) {
    std::vector<std::string> result;
    for (auto it = json.begin(); it != json.end(); ++it) result.push_back(it.key());
    return result;
}

// The object read by a fresh contract and written again by a contract of the record read,
// with the device id read.
template <typename Contract>
Json reescrito(const Json& json) {
    Contract lido;
    lido.fromJson(json);
    return Contract(*lido.record(), lido.idDispositivo()).toJson();
}

// `json` without `chave`, or with `chave` holding `valor`: the cases a reader refuses or fills.
inline Json semChave(Json json, const char* chave) {
    json.erase(chave);
    return json;
}
inline Json com(Json json, const char* chave, Json valor) {
    json[chave] = std::move(valor);
    return json;
}

// Read back and written again, `escrito` comes out the same key by key, in the same text
// (3.0 stays 3.0, null stays null), but for the keys in `padroes`, which the reader fills with
// these values.
template <typename Contract>
void esperarIdaEVolta(const Json& escrito, const std::map<std::string, Json>& padroes = {}) {
    const Json volta = reescrito<Contract>(escrito);
    ASSERT_EQ(chaves(volta), chaves(escrito));
    for (auto it = escrito.begin(); it != escrito.end(); ++it) {
        const auto padrao = padroes.find(it.key());
        const Json& esperado = padrao == padroes.end() ? it.value() : padrao->second;
        EXPECT_EQ(volta[it.key()].dump(), esperado.dump()) << it.key();
    }
}

// The keys of `escrito` that hold floating numbers are exactly `flutuantes`, and the reader
// refuses each of them given as an integral number (5 rather than 5.0).
template <typename Contract>
void esperarInteiroRecusado(const Json& escrito, const std::vector<std::string>& flutuantes) {
    std::vector<std::string> escritos;
    for (auto it = escrito.begin(); it != escrito.end(); ++it)
        if (it->is_number_float()) escritos.push_back(it.key());
    EXPECT_EQ(escritos, flutuantes) << "the keys written as floating numbers";
    for (const std::string& chave : flutuantes) {
        Json inteiro = escrito;
        inteiro[chave] = 5;
        EXPECT_THROW(Contract().fromJson(inteiro), ContractTypeException) << chave;
    }
}

}  // namespace contrato_casos
