#include "app/shared/dtos/base_dto_fields.h"

#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"

void BaseDtoFields::generateInitialFields() {
    if (id.isNull()) id = Uuid::v1();
    if (dataHoraCriado.isNull()) dataHoraCriado = BaseDtoTime::now();
}

void BaseDtoFields::changeDataHoraUltimaAlteracao() {
    if (!BaseCentralizadaState::ativada()) dataHoraUltimaAlteracao = BaseDtoTime::now();
}

QDateTime BaseDtoTime::now() { return QDateTime::currentDateTime(); }

QString BaseDtoTime::toIso(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QVariant BaseDtoTime::toColumn(const QDateTime& time) {
    return time.isNull() ? QVariant() : QVariant(toIso(time));
}
