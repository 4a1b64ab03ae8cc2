#include "app/shared/sqflite/period_ranges.h"

#include <algorithm>

#include <QThread>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/leituras_simultaneas.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/utils/date_time_utils.h"

// The cores this process may run on, not those of the machine: a till's program may be held to
// fewer, and more reads than cores only cost more processor time.
int PeriodRanges::defaultMaxRanges() { return std::clamp(QThread::idealThreadCount(), 1, 4); }

PeriodRanges::PeriodRanges(const QString& column, const QDateTime& inicio, const QDateTime& fim, int maxRanges) {
    if (inicio.isNull() || fim.isNull()) {
        if (!inicio.isNull()) ranges_ << Range{column + QStringLiteral(" >= ?"), {BaseDtoTime::toIso(inicio)}};
        else if (!fim.isNull()) ranges_ << Range{column + QStringLiteral(" <= ?"), {BaseDtoTime::toIso(fim)}};
        else ranges_ << Range{};
        return;
    }
    const QString primeiro = BaseDtoTime::toIso(inicio);
    const QString ultimo = BaseDtoTime::toIso(fim);
    const qint64 span = inicio.msecsTo(fim);
    const qint64 count = std::clamp<qint64>(span / DateTimeUtils::kMsecsPerDay, 1, std::max(maxRanges, 1));
    // The texts each range after the oldest starts at, rising; a split the clock made to go
    // back (a range lying across the hour lived twice) is left out.
    QStringList inicios;
    for (qint64 i = 1; i < count; ++i) {
        const QString texto = BaseDtoTime::toIso(inicio.addMSecs(span / count * i));
        if (texto > (inicios.isEmpty() ? primeiro : inicios.last()) && texto < ultimo) inicios << texto;
    }
    if (inicios.isEmpty()) {
        ranges_ << Range{column + QStringLiteral(" BETWEEN ? AND ?"), {primeiro, ultimo}};
        return;
    }
    ranges_ << Range{column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?"), {inicios.last(), ultimo}};
    for (qsizetype i = inicios.size() - 1; i > 0; --i)
        ranges_ << Range{column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?"),
                         {inicios.at(i - 1), inicios.at(i)}};
    ranges_ << Range{column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?"), {primeiro, inicios.first()}};
}

void PeriodRanges::forEach(const std::function<void(qsizetype, DatabaseExecutor&, const Range&)>& read) const {
    if (ranges_.size() == 1) {
        read(0, *SQFLiteHelper().getDb(), ranges_.first());
        return;
    }
    lerAoMesmoTempo(ranges_.size(), [&](qsizetype i, DatabaseExecutor& db) { read(i, db, ranges_.at(i)); });
}
