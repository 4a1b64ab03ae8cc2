#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"

#include <QUuid>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"

PagamentoIntegradoConfigService::PagamentoIntegradoConfigService(std::shared_ptr<DispositivoClienteService> dispositivos)
    : dispositivos_(std::move(dispositivos)) {}

std::optional<PagamentoIntegradoConfigDto> PagamentoIntegradoConfigService::get() const {
    return PagamentoIntegradoConfigRepositoryLocal::get(*SQFLiteHelper().getDb());
}

QString PagamentoIntegradoConfigService::getNomeDispositivo() const {
    if (const std::optional<PagamentoIntegradoConfigDto> config = get()) return config->nomeDispositivo;
    if (BaseCentralizadaState::ativada() && dispositivos_)
        if (const auto dispositivo = dispositivos_->getByIdDispositivo(BaseCentralizadaState::idDispositivo()))
            return dispositivo->nome.value_or(QString());
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("USERNAME");
    return usuario;
}

PagamentoIntegradoConfigDto PagamentoIntegradoConfigService::getOuCriar() const {
    if (std::optional<PagamentoIntegradoConfigDto> config = get()) return *config;
    const PagamentoIntegradoConfigDto novo{Uuid::v1(), getNomeDispositivo(), QUuid::createUuid().toString(QUuid::WithoutBraces)};
    PagamentoIntegradoConfigRepositoryLocal::insert(*SQFLiteHelper().getDb(), novo);
    return novo;
}
