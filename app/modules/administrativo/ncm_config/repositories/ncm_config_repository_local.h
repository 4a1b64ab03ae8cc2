#pragma once

#include "app/modules/administrativo/ncm_config/repositories/i_ncm_config_repository_local.h"
#include "app/shared/sqflite/batch.h"

// Approximate tax burden per NCM code; filled only by the state loader.
class NcmConfigRepositoryLocal : public INcmConfigRepositoryLocal {
public:
    // Adds the table `ncm_config` to a new database's batch.
    static void create(Batch& batch);
    bool carregada() override;
    std::optional<NcmConfigDto> getByNcm(const QString& codigoNcm, const QString& excecao) const override;
};
