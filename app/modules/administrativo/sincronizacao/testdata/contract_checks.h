#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"

// Checks every contract's test makes of the JSON it writes and reads.
namespace ContractChecks {

using Json = nlohmann::ordered_json;

// The object's keys in the order they were written.
inline std::vector<std::string> chaves(const Json& json) {
    std::vector<std::string> lista;
    for (auto it = json.begin(); it != json.end(); ++it) lista.push_back(it.key());
    return lista;
}

// Each key of `flutuantes` holding the integral form of its value (3 for 3.0) makes a fresh
// contract C refuse the object, as a text there would.
template <typename C>
void recusaIntegraisOndeFlutuantes(const Json& json, std::initializer_list<const char*> flutuantes) {
    for (const char* chave : flutuantes) {
        ASSERT_TRUE(json.at(chave).is_number_float()) << chave;
        Json integral = json;
        integral[chave] = static_cast<long long>(json.at(chave).get<double>());
        EXPECT_THROW(C().fromJson(integral), ContractTypeException) << chave;
        Json texto = json;
        texto[chave] = "1.5";
        EXPECT_THROW(C().fromJson(texto), ContractTypeException) << chave;
    }
}

// Without each key of `obrigatorias`, or with it null, a fresh contract C refuses the object.
template <typename C>
void recusaSemObrigatorias(const Json& json, std::initializer_list<const char*> obrigatorias) {
    for (const char* chave : obrigatorias) {
        Json sem = json;
        sem.erase(chave);
        EXPECT_THROW(C().fromJson(sem), ContractTypeException) << chave;
        Json nulo = json;
        nulo[chave] = nullptr;
        EXPECT_THROW(C().fromJson(nulo), ContractTypeException) << chave;
    }
}

}  // namespace ContractChecks
