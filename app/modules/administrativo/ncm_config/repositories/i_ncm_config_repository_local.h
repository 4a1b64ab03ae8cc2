#pragma once

#include <optional>

#include "app/modules/administrativo/ncm_config/dtos/ncm_config_dto.h"

// The tax-burden table of the local database, as the service that fills it reads it.
class INcmConfigRepositoryLocal {
public:
    virtual ~INcmConfigRepositoryLocal() = default;
    // True when the table holds a live row (a soft-deleted one does not count).
    virtual bool carregada() = 0;
    // The live row of the code with exactly that exception code; a blank exception code matches
    // only rows without one. The state takes no part in the lookup.
    virtual std::optional<NcmConfigDto> getByNcm(const QString& codigoNcm, const QString& excecao) const = 0;
};
