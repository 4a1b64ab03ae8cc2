/*
 * Decides the name and serial this device shows the payment hub, and stores them through the local
 * repository. The stored identity comes first; the registry lookup, given as a function, and the
 * system user only supply a name while nothing is stored. Making and renaming an identity both
 * read the stored one first, so an existing serial is kept. The database is fetched anew for each
 * call, and the lookup is the only state held.
 */
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"

#include <QDir>
#include <QUuid>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/sqflite/sqflite_helper.h"

PagamentoIntegradoConfigService::PagamentoIntegradoConfigService(NomeNoRegistro nomeNoRegistro)
    : nomeNoRegistro_(std::move(nomeNoRegistro)) {}

PagamentoIntegradoConfigService::NomeNoRegistro PagamentoIntegradoConfigService::doRegistro(
    std::shared_ptr<DispositivoClienteService> registro) {
    // The function shares ownership of the registry, so the registry lives as long as any copy of
    // the function does.
    return [registro = std::move(registro)](const QString& idDispositivo) -> std::optional<QString> {
        if (!registro) return std::nullopt;
        const std::optional<DispositivoClienteDto> dispositivo = registro->getByIdDispositivo(idDispositivo);
        if (!dispositivo) return std::nullopt;
        return dispositivo->nome.value_or(QString());
    };
}

std::optional<PagamentoIntegradoConfigDto> PagamentoIntegradoConfigService::get() const {
    // The helper is a temporary that lasts until the whole expression ends, which covers the
    // query.
    return PagamentoIntegradoConfigRepositoryLocal::get(*SQFLiteHelper().getDb());
}

PagamentoIntegradoConfigDto PagamentoIntegradoConfigService::saveOrUpdate(const PagamentoIntegradoConfigDto& config) const {
    return PagamentoIntegradoConfigRepositoryLocal::saveOrUpdate(*SQFLiteHelper().getDb(), config);
}

QString PagamentoIntegradoConfigService::getNomeDispositivo(const BaseCentralizadaDto& baseCentralizada) const {
    if (const std::optional<PagamentoIntegradoConfigDto> config = get()) return config->nomeDispositivo;
    // A device the registry does not know falls through to the system user, while one it knows
    // returns from here even without a name. With the base inactive the registry is not asked.
    if (baseCentralizada.ativada && nomeNoRegistro_)
        if (const std::optional<QString> nome = nomeNoRegistro_(baseCentralizada.idDispositivo))
            return nome->isNull() ? QStringLiteral("") : *nome;
    return nomeUsuarioSistema();
}

PagamentoIntegradoConfigDto PagamentoIntegradoConfigService::getOuCriar() const {
    // Creation happens only past this point, so repeated calls answer the same id and serial.
    if (std::optional<PagamentoIntegradoConfigDto> config = get()) return *config;
    BaseCentralizadaDto base;
    // Only these two fields are filled, being the ones getNomeDispositivo() reads.
    base.ativada = BaseCentralizadaState::ativada();
    base.idDispositivo = BaseCentralizadaState::idDispositivo();
    PagamentoIntegradoConfigDto novo;
    novo.nomeDispositivo = getNomeDispositivo(base);
    novo.serialDispositivo = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return saveOrUpdate(novo);
}

PagamentoIntegradoConfigDto PagamentoIntegradoConfigService::alterarNomeDispositivo(const QString& nome) const {
    // With an identity stored, its id and serial come along and the save becomes an update; with
    // none, the empty id makes it an insert.
    PagamentoIntegradoConfigDto config = get().value_or(PagamentoIntegradoConfigDto());
    // The serial is random and made once: the hub knows this device by it from then on.
    if (config.serialDispositivo.isEmpty()) config.serialDispositivo = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A name of spaces alone becomes empty and the repository refuses it; a serial just made is
    // then dropped with the local copy.
    config.nomeDispositivo = nome.trimmed();
    return saveOrUpdate(config);
}

QString PagamentoIntegradoConfigService::nomeUsuarioSistema() {
    // A variable that is set but empty is skipped like a missing one: USERNAME empty and USER
    // "caixa" gives "caixa".
    for (const char* variavel : {"USERNAME", "USER", "LOGNAME"})
        if (const QString nome = qEnvironmentVariable(variavel); !nome.isEmpty()) return nome;
    // A session that names nobody (a service, a bare container): the home folder is the user's.
    return QDir::home().dirName();
}
