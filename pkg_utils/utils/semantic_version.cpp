/*
 * Parses a version text into three numbers and a list of dot-separated pre-release parts, then
 * orders two versions by comparing those fields from the most to the least significant. Equality
 * in the class rests on the same ordering, so a build part, which parsing drops, never makes two
 * versions differ.
 */
#include "pkg_utils/utils/semantic_version.h"

#include <QRegularExpression>

#include "pkg_utils/exceptions/app_exception.h"

SemanticVersion SemanticVersion::parse(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d+)(?:\.(\d+))?(?:\.(\d+))?(?:-([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?(?:\+([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (text.trimmed().isEmpty() || !match.hasMatch())
        throw FormatException(QStringLiteral("Versão inválida: \"%1\".").arg(text));
    SemanticVersion v;
    bool ok = true;
    v.major_ = match.captured(1).toULongLong(&ok);
    // The pattern admits any number of digits, so a number too large for 64 bits shows up only in
    // ok. Each later conversion runs only while ok holds, since its success would otherwise
    // overwrite an earlier failure.
    if (ok && match.hasCaptured(2)) v.minor_ = match.captured(2).toULongLong(&ok);
    if (ok && match.hasCaptured(3)) v.patch_ = match.captured(3).toULongLong(&ok);
    if (!ok) throw FormatException(QStringLiteral("Versão inválida: \"%1\".").arg(text));
    if (match.hasCaptured(4)) v.preRelease_ = match.captured(4).split(QLatin1Char('.'));
    return v;
}

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
    if (auto c = major_ <=> other.major_; c != 0) return c;
    if (auto c = minor_ <=> other.minor_; c != 0) return c;
    if (auto c = patch_ <=> other.patch_; c != 0) return c;
    // True ranks above false, so an empty list wins: 1.0.1 is above 1.0.1-rc.1. Two releases
    // compare equal here.
    if (preRelease_.isEmpty() || other.preRelease_.isEmpty())
        return preRelease_.isEmpty() <=> other.preRelease_.isEmpty();  // release above pre-release
    for (qsizetype i = 0; i < qMin(preRelease_.size(), other.preRelease_.size()); ++i) {
        bool leftNumeric = false, rightNumeric = false;
        const qulonglong left = preRelease_[i].toULongLong(&leftNumeric);
        const qulonglong right = other.preRelease_[i].toULongLong(&rightNumeric);
        // Numbers compare by value, which puts beta.2 below beta.11; as text "11" would come
        // first.
        if (leftNumeric && rightNumeric) {
            if (auto c = left <=> right; c != 0) return c;
        } else if (leftNumeric != rightNumeric) {
            // A number ranks below a word, so alpha.1 is below alpha.beta.
            return leftNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
        } else if (const int c = QString::compare(preRelease_[i], other.preRelease_[i], Qt::CaseSensitive); c != 0) {
            return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        }
    }
    // With all shared parts equal the longer list is higher: alpha is below alpha.1.
    return preRelease_.size() <=> other.preRelease_.size();
}
