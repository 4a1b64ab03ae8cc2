#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/api/dorvak/dorvak_json.h"

enum class EnumProdutoLoteStatusDorvak { sucesso, falha, produtoNaoEncontrado };

// The service's verdict on one product of a batch.
struct ProdutoLoteResponseContract {
    std::optional<QString> codigoExterno;
    EnumProdutoLoteStatusDorvak status = EnumProdutoLoteStatusDorvak::falha;
    std::optional<QString> erro;

    // A status text no value has fails as a type error.
    static EnumProdutoLoteStatusDorvak statusByValue(const QString& value) {
        if (value == QLatin1String("sucesso")) return EnumProdutoLoteStatusDorvak::sucesso;
        if (value == QLatin1String("falha")) return EnumProdutoLoteStatusDorvak::falha;
        if (value == QLatin1String("produto_nao_encontrado")) return EnumProdutoLoteStatusDorvak::produtoNaoEncontrado;
        throw DorvakJson::TypeException(QStringLiteral("status"));
    }

    static ProdutoLoteResponseContract fromJson(const nlohmann::ordered_json& json) {
        DorvakJson::optionalText(json, "idProduto");  // accepted as text or none, not kept
        return {DorvakJson::optionalText(json, "codigoExterno"), statusByValue(DorvakJson::requiredText(json, "status")),
                DorvakJson::optionalText(json, "erro")};
    }
};
