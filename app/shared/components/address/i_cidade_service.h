#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/shared/dtos/cidade_dto.h"

// The city lookups the address pieces use to match a looked-up postcode against the local
// city table; the city feature's service answers them.
class ICidadeService {
public:
    virtual ~ICidadeService() = default;
    // Cities whose IBGE code contains `codigo`'s digits.
    virtual QList<CidadeDto> getContainsCodigoCidade(int codigo) = 0;
    // Cities matching the name and the state's abbreviation; an empty filter is not applied.
    virtual QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) = 0;
    // The live city with this id; none for an unknown one.
    virtual std::optional<CidadeDto> getById(const QString& id) = 0;
};
