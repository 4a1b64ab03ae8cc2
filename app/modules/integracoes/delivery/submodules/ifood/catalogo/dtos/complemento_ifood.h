#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// A marketplace option group, made from an add-on group.
struct ComplementoIFood {
    std::optional<QString> id;
    QString name;

    static ComplementoIFood fromComplemento(const ProdComplementoDto& complemento);
    // {"id", "name"}.
    nlohmann::ordered_json toJson() const;
    bool sincronizadoComIFood() const { return id && !id->trimmed().isEmpty(); }
};
