#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"
#include "app/shared/services/base_config_service.h"

class AuditoriaRepositoryLocal;
class NotaFiscalRepositoryLocal;

// The settings of this device, with the audit switch read as the database really holds it and
// applied to the audit triggers in the same transaction as the row.
class ConfigDispositivoService : public BaseConfigService<ConfigDispositivoDto, ConfigDispositivoRepository> {
public:
    ConfigDispositivoService(std::shared_ptr<ConfigDispositivoRepository> repository,
                             std::shared_ptr<NotaFiscalRepositoryLocal> notasFiscais,
                             std::shared_ptr<AuditoriaRepositoryLocal> auditoria);

    // The row; a flag stored as on reads as off when no audit trigger exists (after a restore).
    std::optional<ConfigDispositivoDto> get() const override;
    // The switch counts as changed against what `get` answers, so switching the audit on where
    // its triggers went missing creates them. After a change the file's free pages are given
    // back; a failure there is only logged.
    ConfigDispositivoDto saveOrUpdate(const ConfigDispositivoDto& record);
    // Bytes of fiscal XML the cleaning of that period would clear.
    double calculaTotalOcupadoXml(EnumPeriodoLimpezaXml periodo) const;

private:
    std::shared_ptr<NotaFiscalRepositoryLocal> notasFiscais_;
    std::shared_ptr<AuditoriaRepositoryLocal> auditoria_;
};
