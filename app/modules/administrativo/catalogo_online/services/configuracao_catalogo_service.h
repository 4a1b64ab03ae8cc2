#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"

// The online catalogue settings. While the centralised base is active a save goes there first
// and what it answers is stored.
class ConfiguracaoCatalogoService : public WriteThroughService<ConfiguracaoCatalogoDto, ConfiguracaoCatalogoRepositoryLocal> {
public:
    // The sync service is needed only while the centralised base is active.
    explicit ConfiguracaoCatalogoService(std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository,
                                         std::shared_ptr<IRecordSincService<ConfiguracaoCatalogoDto>> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)) {}

    // The first live configuration with its opening hours, or none.
    std::optional<ConfiguracaoCatalogoDto> get() const { return repository().get(); }

    // Turns the catalogue and the digital menu off in the stored row, as when the device has
    // been out of sync too long to take orders; a failure is logged and passed on.
    void desativaCatalogoOnline() const;
};
