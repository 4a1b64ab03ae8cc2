#pragma once

#include <QList>
#include <QString>

#include "app/shared/dtos/cidade_dto.h"

// The city searches the address pieces use to match a looked-up postcode against the local
// city table; the city feature's service answers them.
class ICidadeService {
public:
    virtual ~ICidadeService() = default;
    // Cities whose IBGE code contains `codigo`'s digits.
    virtual QList<CidadeDto> getContainsCodigoCidade(int codigo) = 0;
    // Cities matching the name and the state's abbreviation; an empty filter is not applied.
    virtual QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) = 0;
};
