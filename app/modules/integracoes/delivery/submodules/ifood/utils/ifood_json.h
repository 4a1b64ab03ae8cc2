#pragma once

#include <QStringList>

#include "app/shared/utils/json_campos.h"

// Reading and writing the marketplace's records, whose fields are all optional (json_campos.h).
namespace IFoodJson {

using namespace JsonCampos;

// The marketplace's reads, whose failures name it.
inline const Leitor campos{QStringLiteral("O iFood")};

// A list of texts under `key`: empty when absent, a failure naming the key for anything else.
inline QStringList textos(const json& object, const char* key) {
    QStringList lista;
    const json* valor = campo(object, key);
    if (!valor) return lista;
    if (!valor->is_array()) campos.tipoInvalido(key);
    for (const json& texto : *valor) {
        if (!texto.is_string()) campos.tipoInvalido(key);
        lista << QString::fromStdString(texto.get<std::string>());
    }
    return lista;
}

}  // namespace IFoodJson
