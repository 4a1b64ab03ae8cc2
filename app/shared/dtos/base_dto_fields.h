#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The four fields every stored record carries. A record is new while dataHoraCriado is
// null and deleted once dataHoraDeletado is set. Null QString/QDateTime mean absent.
struct BaseDtoFields {
    QString id;
    QDateTime dataHoraCriado;
    QDateTime dataHoraDeletado;
    QDateTime dataHoraUltimaAlteracao;

    // Fills a missing id (version-1 UUID) and a missing creation time (now).
    void generateInitialFields();
    // Stamps the last change with now, unless the centralised base is active: then the
    // central server owns that time.
    void changeDataHoraUltimaAlteracao();
    BaseDtoFields clone() const { return *this; }
    bool isDeleted() const { return !dataHoraDeletado.isNull(); }

    bool operator==(const BaseDtoFields&) const = default;
};

namespace BaseDtoTime {
// The device's local wall clock.
QDateTime now();
// A time as stored in a row: ISO-8601 local time with milliseconds, no zone designator.
// A null time is a null column.
QVariant toColumn(const QDateTime& time);
QString toIso(const QDateTime& time);
}  // namespace BaseDtoTime
