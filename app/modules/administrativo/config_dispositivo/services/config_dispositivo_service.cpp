/*
 * Reads and saves the device settings while keeping the audit flag in step with what the audit
 * repository reports. saveOrUpdate compares the request with get, switches auditing and writes the
 * row in one transaction, then compacts the database file once that transaction is over. The XML
 * total is passed straight to the invoice repository.
 */
#include "app/modules/administrativo/config_dispositivo/services/config_dispositivo_service.h"

#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/logger.h"

ConfigDispositivoService::ConfigDispositivoService(std::shared_ptr<ConfigDispositivoRepository> repository,
                                                   std::shared_ptr<NotaFiscalRepositoryLocal> notasFiscais,
                                                   std::shared_ptr<AuditoriaRepositoryLocal> auditoria)
    : BaseConfigService(std::move(repository)), notasFiscais_(std::move(notasFiscais)), auditoria_(std::move(auditoria)) {}

std::optional<ConfigDispositivoDto> ConfigDispositivoService::get() const {
    std::optional<ConfigDispositivoDto> record = repository().get();
    // Asks the audit repository only when the row says on; a stored off is returned as it is.
    if (record && record->auditoriaHabilitada) record->auditoriaHabilitada = auditoria_->verificarHabilitada();
    return record;
}

ConfigDispositivoDto ConfigDispositivoService::saveOrUpdate(const ConfigDispositivoDto& record) {
    auto db = SQFLiteHelper().getDb();
    const std::optional<ConfigDispositivoDto> atual = get();
    // With no row yet this counts as a change, so even a request for off runs desabilitar.
    const bool mudou = !atual || atual->auditoriaHabilitada != record.auditoriaHabilitada;
    ConfigDispositivoDto salvo;
    // One transaction covers the switch and the row, so a failure in either rolls back both.
    db->transaction([&](Transaction& txn) {
        if (mudou) {
            if (record.auditoriaHabilitada)
                auditoria_->habilitar(txn);
            else
                auditoria_->desabilitar(txn);
        }
        salvo = saveOrUpdateInTransaction(record, txn);
    });
    // Runs after the transaction because SQLite refuses VACUUM inside one. The settings are
    // already stored by then, so an exception here must not make the save look failed.
    if (mudou) {
        try {
            if (SQFLiteHelper::getAutoVacuum(*db) != AutoVacuum::incremental) SQFLiteHelper::changeDbAutoVacuumToIncremental(*db);
            SQFLiteHelper::executarVacuumIncremental(*db);
        } catch (const std::exception& e) {
            Logger::saveLogFile(QStringLiteral("Erro ao executar Vacuum Incremental:\n") + QString::fromUtf8(e.what()), QString());
        }
    }
    return salvo;
}

double ConfigDispositivoService::calculaTotalOcupadoXml(EnumPeriodoLimpezaXml periodo) const {
    return notasFiscais_->calculaTotalOcupadoXml(periodo);
}
