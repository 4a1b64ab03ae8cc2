#pragma once

#include <QList>
#include <optional>

#include "app/modules/relatorios/submodules/estoque_rel/dtos/produto_estoque_rel_dto.h"

// The stock report's read: the live products with their unit, in the order the database
// gives them.
class EstoqueRelRepositoryLocal {
public:
    struct Filtro {
        // The stock (NULL read as 0) at most, and at least; none for no bound.
        std::optional<double> estoqueMaximo;
        std::optional<double> estoqueMinimo;
        // Empty for any.
        QString idGrupo;
        QString idSubgrupo;
    };

    QList<ProdutoEstoqueRelDto> getEstoqueProdutos(const Filtro& filtro) const;
};
