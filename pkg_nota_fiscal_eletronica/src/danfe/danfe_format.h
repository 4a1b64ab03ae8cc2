#pragma once

#include <QDateTime>
#include <QString>

// Money, numbers and dates as every DANFE prints them.
namespace DanfeFormat {

// "R$", a non-breaking space, "." between thousands, "," and two decimals: 1234.5 gives
// "R$ 1.234,50".
QString money(double value);
// "dd/MM/yyyy", followed by a blank and "HH:mm:ss" (24-hour) when `timestamp` is true. The
// value is written as it is, without converting its zone.
QString date(const QDateTime& dateTime, bool timestamp = true);
// An amount or quantity of the fiscal document read as a number: a missing text, or one that
// is no number, counts as 0.
double numero(const QString& text);
// A date-time of the document (ISO-8601 with its offset) in local time; `seAusente` when the
// text is missing or is no date.
QDateTime dataLocal(const QString& text, const QDateTime& seAusente);

}  // namespace DanfeFormat
