#pragma once

#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/shared/services/base_service.h"

// The company's devices: their names and which NFC-e series each one issues with. The rows
// reach the other devices through the sync queue only, never written through.
class DispositivoClienteService : public BaseService<DispositivoClienteDto, DispositivoClienteRepositoryLocal> {
public:
    using BaseService::BaseService;

    std::optional<DispositivoClienteDto> getByIdDispositivo(const QString& idDispositivo) const {
        return repository().getByIdDispositivo(idDispositivo);
    }
    QList<DispositivoClienteDto> getBySerieNfce(qint64 serie) const { return repository().getBySerieNfce(serie); }
    // The series of the company's other devices: every device but this one in the centralised base.
    QList<qint64> getSeriesNfceUtilizadas() const {
        return repository().getSeriesNfceUtilizadas(BaseCentralizadaState::idDispositivo());
    }
    // Deletes every row for good (the first device does, before it sends the initial load).
    void limparTabela() const { repository().deleteAll(); }
};
