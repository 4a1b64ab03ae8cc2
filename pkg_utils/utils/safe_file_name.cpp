/*
 * Cleans a text in three passes: forbidden characters become underscores one for one, blanks and
 * dots are trimmed from both ends, and a device name gets an underscore in front. The access-key
 * variant only picks which text goes through that same cleaning.
 */
#include "pkg_utils/utils/safe_file_name.h"

#include <QRegularExpression>

namespace SafeFileName {

QString of(const QString& name, const QString& fallback) {
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) out += (c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c)) ? QChar('_') : c;
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && (out[begin].isSpace() || out[begin] == QLatin1Char('.'))) ++begin;
    while (end > begin && (out[end - 1].isSpace() || out[end - 1] == QLatin1Char('.'))) --end;
    out = out.mid(begin, end - begin);
    // Windows keeps these device names for itself whatever the extension.
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                        QStringLiteral("NUL")};
    // The stem ends at the first dot, so "con.txt" gives "CON" and becomes "_con.txt", while
    // "console.txt" is left alone.
    const QString stem = out.section(QLatin1Char('.'), 0, 0).toUpper();
    if (devices.contains(stem)) out.prepend(QLatin1Char('_'));
    return out.isEmpty() ? fallback : out;
}

QString ofChaveAcesso(const QString& chave, const QString& fallback) {
    // Anchored to the whole text: "$" alone would let a trailing line break through.
    static const QRegularExpression chaveValida(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{44}")));
    // The fallback is passed as the name here, so one that cleans down to nothing ends as the
    // default fallback of of().
    return of(chaveValida.match(chave).hasMatch() ? chave : fallback);
}

}  // namespace SafeFileName
