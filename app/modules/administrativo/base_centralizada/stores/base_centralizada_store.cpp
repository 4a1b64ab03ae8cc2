/*
 * Keeps one record and a separate status, and signals listeners when either changes. Setters
 * compare first, write under the mutex, then emit once it is released. Loading a whole record goes
 * through fromDto, which cloning and switching sync off also use. The status shown is worked out
 * on demand from the stored status and the record's failure message.
 */
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"

#include "pkg_utils/extensions/date_time_extension.h"

bool BaseCentralizadaStore::ativada() const {
    QMutexLocker lock(&compartilhado_);
    return registro_.ativada;
}

void BaseCentralizadaStore::setAtivada(bool ativada) {
    // Read without the lock because writes happen on this same thread; the mutex only keeps
    // workers from reading mid-write.
    if (registro_.ativada == ativada) return;
    {
        QMutexLocker lock(&compartilhado_);
        registro_.ativada = ativada;
    }
    // Emitted after the inner block has released the mutex: it isn't recursive, so a directly
    // connected slot calling ativada() would otherwise deadlock.
    emit ativadaChanged(ativada);
    emit registroChanged();
}

QString BaseCentralizadaStore::idDispositivo() const {
    QMutexLocker lock(&compartilhado_);
    return registro_.idDispositivo;
}

void BaseCentralizadaStore::setIdDispositivo(const QString& idDispositivo) {
    if (registro_.idDispositivo == idDispositivo) return;
    {
        QMutexLocker lock(&compartilhado_);
        registro_.idDispositivo = idDispositivo;
    }
    emit idDispositivoChanged(idDispositivo);
    emit registroChanged();
}

qint64 BaseCentralizadaStore::codigoDispositivo() const {
    QMutexLocker lock(&compartilhado_);
    return registro_.codigoDispositivo;
}

void BaseCentralizadaStore::setCodigoDispositivo(qint64 codigo) {
    if (registro_.codigoDispositivo == codigo) return;
    {
        QMutexLocker lock(&compartilhado_);
        registro_.codigoDispositivo = codigo;
    }
    emit registroChanged();
}

void BaseCentralizadaStore::setStatus(EnumStatusCloud status) {
    if (status_ == status) return;
    status_ = status;
    // The status lives outside the record, so registroChanged isn't emitted here. What
    // displayStatusCloud gives also depends on mensagemErro, so a view of it needs both signals.
    emit statusChanged(status);
}

EnumStatusCloud BaseCentralizadaStore::displayStatusCloud() const {
    return registro_.mensagemErro.trimmed().isEmpty() ? status_ : EnumStatusCloud::erro;
}

std::optional<QString> BaseCentralizadaStore::displayStatus() const { return displayStatus(displayStatusCloud()); }

std::optional<QString> BaseCentralizadaStore::displayStatus(EnumStatusCloud status) const {
    const auto data = [](const QDateTime& quando) {
        // A null date leaves its label with nothing after it.
        return quando.isNull() ? QString() : DateTimeExtension::formatted(quando);
    };
    switch (status) {
        case EnumStatusCloud::sincronizado:
        case EnumStatusCloud::erro:
        case EnumStatusCloud::sincronizadoReadOnly:
            return QStringLiteral("Última verificação: ") + data(registro_.dataUltimaVerificacao) +
                   QStringLiteral("\nÚltima atualização de dados: ") + data(registro_.dataUltimaSincronizacao);
        case EnumStatusCloud::sincronizandoEnviandoDados: return QStringLiteral("Enviando dados");
        case EnumStatusCloud::sincronizandoBaixandoDados: return QStringLiteral("Baixando dados");
        case EnumStatusCloud::desabilitado: break;
    }
    return std::nullopt;
}

void BaseCentralizadaStore::fromDto(const BaseCentralizadaDto& record, std::optional<EnumStatusCloud> status) {
    // Compared before the overwrite, since afterwards the old values are gone.
    const bool ativadaMudou = registro_.ativada != record.ativada;
    const bool idMudou = registro_.idDispositivo != record.idDispositivo;
    {
        QMutexLocker lock(&compartilhado_);
        registro_ = record;
    }
    if (ativadaMudou) emit ativadaChanged(record.ativada);
    if (idMudou) emit idDispositivoChanged(record.idDispositivo);
    // An inactive record with the message "x" gets desabilitado here, yet displayStatusCloud still
    // gives erro until the message is blank.
    setStatus(status.value_or(!record.ativada                         ? EnumStatusCloud::desabilitado
                              : record.mensagemErro.trimmed().isEmpty() ? EnumStatusCloud::sincronizado
                                                                        : EnumStatusCloud::erro));
    // Emitted even when the record equals the previous one.
    emit registroChanged();
}

std::unique_ptr<BaseCentralizadaStore> BaseCentralizadaStore::clone() const {
    auto copia = std::make_unique<BaseCentralizadaStore>();
    // Passing status_ keeps a state such as sincronizandoBaixandoDados, which fromDto would
    // otherwise replace with one derived from the record.
    copia->fromDto(registro_, status_);
    return copia;
}

void BaseCentralizadaStore::setAtributosSincronizacaoDesativada() {
    // Edited as a copy and applied in one go, so listeners get a single registroChanged and never
    // see a half-cleared record.
    BaseCentralizadaDto record = registro_;
    record.idEmpresa.clear();
    record.idUsuario.clear();
    record.ultimoIdSincronizado = 0;
    record.dataUltimaSincronizacao = QDateTime();
    record.ativada = false;
    record.sincronizando = false;
    record.cargaInicial = false;
    record.tabelasSincronizadas.clear();
    // Must be blank, or displayStatusCloud would go on giving erro over the disabled status.
    record.mensagemErro.clear();
    record.ambienteAlteradoRequerReativacao = false;
    fromDto(record, EnumStatusCloud::desabilitado);
}
