#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// What the counter and the multi-flavour assembly read of the add-on groups.
class IProdComplementoService {
public:
    virtual ~IProdComplementoService() = default;
    // The subgroup's live groups, each with its live items.
    virtual QList<ProdComplementoDto> getByIdSubgrupo(const QString& idProdSubgrupo) const = 0;
    virtual void removerTodosIdIFood(const std::optional<QStringList>& idsComplementos = std::nullopt) const = 0;
};
