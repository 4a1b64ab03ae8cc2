#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"

// A marketplace category, made from a product group.
struct CategoriaIFood {
    static constexpr int kTamanhoNome = 100;

    std::optional<QString> id;
    QString name;
    QString externalCode;
    QString status = QStringLiteral("AVAILABLE");
    QString templateCategoria = QStringLiteral("DEFAULT");

    // The group's marketplace id when not blank; its name cut to 100 characters; its own id as
    // the external code.
    static CategoriaIFood fromCategoriaDto(const ProdGrupoDto& grupo);
    // {"id", "name", "externalCode", "status", "template"}.
    nlohmann::ordered_json toJson() const;
    // The group already has its category at the marketplace.
    bool sincronizadoComIFood() const { return id && !id->trimmed().isEmpty(); }
};
