/*
 * Writes money and dates as DANFE text and reads the document's number and date texts, answering
 * unreadable input with zero or a fallback.
 */
#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace DanfeFormat {

QString money(double value) { return DoubleExtension::money(value); }

QString date(const QDateTime& dateTime, bool timestamp) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    QString text = two(d.day()) + u'/' + two(d.month()) + u'/' + QString::number(d.year());
    if (timestamp) text += u' ' + two(t.hour()) + u':' + two(t.minute()) + u':' + two(t.second());
    return text;
}

double numero(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QDateTime dataLocal(const QString& text, const QDateTime& seAusente) {
    try {
        const QDateTime parsed = DateTimeUtils::parseIfNotNull(text);
        // An invalid result and a FormatException both end in the fallback, which is returned
        // unconverted.
        return parsed.isValid() ? parsed.toLocalTime() : seAusente;
    } catch (const FormatException&) {
        return seAusente;
    }
}

}  // namespace DanfeFormat
