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
    // Written digit by digit: every stored time and every contract's time passes here, and
    // Qt's format strings are parsed anew on each call. Years outside four digits keep
    // Qt's own form.
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    if (!local.isValid() || date.year() < 1 || date.year() > 9999)
        return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const QTime hora = local.time();
    char texto[] = "0000-00-00T00:00:00.000";
    const struct {
        int posicao, valor, largura;
    } campos[] = {{0, date.year(), 4},    {5, date.month(), 2},   {8, date.day(), 2},  {11, hora.hour(), 2},
                  {14, hora.minute(), 2}, {17, hora.second(), 2}, {20, hora.msec(), 3}};
    for (auto [posicao, valor, largura] : campos)
        for (int i = largura - 1; i >= 0; --i, valor /= 10) texto[posicao + i] = char('0' + valor % 10);
    return QString::fromLatin1(texto, qsizetype(sizeof texto - 1));
}

QVariant BaseDtoTime::toColumn(const QDateTime& time) {
    return time.isNull() ? QVariant() : QVariant(toIso(time));
}
