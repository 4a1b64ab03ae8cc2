#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/shared/polling/polling.h"

// The online catalogue settings. While the centralised base is active a save goes there first
// and what it answers is stored.
class ConfiguracaoCatalogoService : public WriteThroughService<ConfiguracaoCatalogoDto, ConfiguracaoCatalogoRepositoryLocal> {
public:
    // The sync service is needed only while the centralised base is active; `polling` answers
    // the catalogue's order poller, called on the user-interface thread only; none where nothing
    // polls (tools, tests of other parts).
    explicit ConfiguracaoCatalogoService(std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository,
                                         std::shared_ptr<IRecordSincService<ConfiguracaoCatalogoDto>> sinc = nullptr,
                                         std::function<Polling*()> polling = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)), polling_(std::move(polling)) {}

    // The first live configuration with its opening hours, or none.
    std::optional<ConfiguracaoCatalogoDto> get() const { return repository().get(); }

    // Saves the settings, then starts the order poller when the catalogue or the menu is on for
    // this device (or for nobody yet) and it does not run, or stops it when it runs and they are
    // off or another device's. Without the centralised base this device is the one that polls.
    // Callable on any thread: the poller is started and stopped on the user-interface thread.
    ConfiguracaoCatalogoDto saveOrUpdate(const ConfiguracaoCatalogoDto& record);

    // Turns the catalogue and the digital menu off in the stored row, as when the device has
    // been out of sync too long to take orders; a failure is logged and passed on.
    void desativaCatalogoOnline() const;

private:
    std::function<Polling*()> polling_;
};
