#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// How many options of an option group a product's customer picks. A group without an upper
// bound (maximum 0) lets every one of its items be picked.
struct VinculoProdutoComplemento {
    double min = 0;
    double max = 0;
    double sequence = 1;

    static VinculoProdutoComplemento fromComplemento(const ProdComplementoDto& complemento);
    // {"min", "max", "sequence"}, all as reals.
    nlohmann::ordered_json toJson() const;
};
