/*
 * Cleans, checks, formats and converts texts, with Brazilian number and document forms in mind.
 * Accent removal rests on tables built at first use: a hand-written letter list and Unicode
 * decomposition together fill a map from code unit to plain letters, which removerAcentos then
 * reads. The other functions share small ASCII and space tests, and build on one another where a
 * text must be trimmed or unmasked first. Arguments are not modified; when there is nothing to
 * change, several functions return the argument itself, which Qt shares without copying.
 */
#include "pkg_utils/extensions/string_extension.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "pkg_utils/exceptions/app_exception.h"

namespace string_extension_detail {

// U+FEFF, the byte order mark, is not a space to QChar::isSpace, so it is added by hand.
bool isTrimSpace(QChar c) { return c.isSpace() || c.unicode() == 0xFEFF; }
// QChar::isDigit would also accept the digits of other scripts, which would then pass as numbers
// here.
bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
bool isCombiningMark(char16_t u) { return u >= 0x0300 && u <= 0x036F; }

// Letters that Unicode does not decompose (strokes, hooks, ligatures) and that still have
// an obvious plain-letter spelling.
const QHash<char16_t, QString>& undecomposedLetters() {
    // A function-local static is filled once, on the first call, and C++ makes that safe when
    // threads arrive together.
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        const struct {
            char16_t from;
            const char* to;
        } rows[] = {
            {0x00C6, "AE"}, {0x00E6, "ae"}, {0x0152, "OE"}, {0x0153, "oe"}, {0x00DE, "Th"},
            {0x00FE, "th"}, {0x00DF, "ss"}, {0x1E9E, "SS"}, {0x00D0, "D"},  {0x00F0, "d"},
            {0x00D8, "O"},  {0x00F8, "o"},  {0x0110, "D"},  {0x0111, "d"},  {0x0126, "H"},
            {0x0127, "h"},  {0x0131, "i"},  {0x013F, "L"},  {0x0140, "l"},  {0x0141, "L"},
            {0x0142, "l"},  {0x0166, "T"},  {0x0167, "t"},  {0x0180, "b"},  {0x0181, "B"},
            {0x0182, "B"},  {0x0183, "b"},  {0x0187, "C"},  {0x0188, "c"},  {0x0189, "D"},
            {0x018A, "D"},  {0x018B, "D"},  {0x018C, "d"},  {0x0191, "F"},  {0x0192, "f"},
            {0x0193, "G"},  {0x0195, "hv"}, {0x0197, "I"},  {0x0198, "K"},  {0x0199, "k"},
            {0x019A, "l"},  {0x019D, "N"},  {0x019E, "n"},  {0x019F, "O"},  {0x01A2, "OI"},
            {0x01A3, "oi"}, {0x01A4, "P"},  {0x01A5, "p"},  {0x01AB, "t"},  {0x01AC, "T"},
            {0x01AD, "t"},  {0x01AE, "T"},  {0x01B2, "V"},  {0x01B3, "Y"},  {0x01B4, "y"},
            {0x01B5, "Z"},  {0x01B6, "z"},  {0x01E4, "G"},  {0x01E5, "g"},  {0x0221, "d"},
            {0x0224, "Z"},  {0x0225, "z"},  {0x0234, "l"},  {0x0235, "n"},  {0x0236, "t"},
            {0x0237, "j"},  {0x023A, "A"},  {0x023B, "C"},  {0x023C, "c"},  {0x023D, "L"},
            {0x023E, "T"},  {0x0243, "B"},  {0x0246, "E"},  {0x0247, "e"},  {0x0248, "J"},
            {0x0249, "j"},  {0x024C, "R"},  {0x024D, "r"},  {0x024E, "Y"},  {0x024F, "y"},
            {0x0253, "b"},  {0x0255, "c"},  {0x0256, "d"},  {0x0257, "d"},  {0x0260, "g"},
            {0x0266, "h"},  {0x0268, "i"},  {0x026B, "l"},  {0x026C, "l"},  {0x026D, "l"},
            {0x0271, "m"},  {0x0272, "n"},  {0x0273, "n"},  {0x027D, "r"},  {0x0282, "s"},
            {0x0288, "t"},  {0x0289, "u"},  {0x028B, "v"},  {0x0290, "z"},  {0x0291, "z"},
        };
        for (const auto& row : rows) t.insert(row.from, QString::fromLatin1(row.to));
        return t;
    }();
    return table;
}

// Plain letters of a code point through its Unicode decomposition (canonical, and the
// compatibility forms that are the same letter: ligatures, circled, fullwidth), or a null
// text when it is not a decorated Latin letter.
QString plainLettersOf(char32_t code, int depth = 0) {
    // The list is asked at each depth, so a decorated form of a listed letter works too: U+01FE
    // decomposes to U+00D8 and an accent, and U+00D8 is found here as "O".
    const auto& manual = undecomposedLetters();
    if (code <= 0xFFFF) {
        const auto found = manual.constFind(char16_t(code));
        if (found != manual.constEnd()) return *found;
    }
    // ASCII ends the recursion. A part that is not a letter rejects the whole character, so a
    // circled or fullwidth digit is left as it is.
    if (depth > 0 && code < 0x80) {
        return isAsciiLetter(QChar(char16_t(code))) ? QString(QChar(char16_t(code)))
                                                    : QString();
    }
    // An empty text means a mark that vanishes, a null text means no plain spelling. Returning
    // null here would reject every accented letter: U+00E9 is "e" plus U+0301 and must give "e".
    if (depth > 0 && isCombiningMark(char16_t(code))) return QStringLiteral("");
    const auto tag = QChar::decompositionTag(code);
    // Other tags, superscript among them, are refused, so "ª" and "º" keep their form. A character
    // without a decomposition ends here too.
    if (tag != QChar::Canonical && tag != QChar::Compat && tag != QChar::Circle &&
        tag != QChar::Wide) {
        return {};
    }
    const QString parts = QChar::decomposition(code);
    QString letters(QLatin1String(""));
    for (const QChar part : parts) {
        const QString mapped = plainLettersOf(part.unicode(), depth + 1);
        if (mapped.isNull()) return {};
        letters += mapped;
    }
    // A character made up of marks alone has no letter to offer and must count as unmapped, not as
    // mapped to nothing.
    return letters.isEmpty() ? QString() : letters;
}

const QHash<char16_t, QString>& diacriticsTable() {
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        // The blocks that hold Latin letters and their decorated, circled, ligature and
        // fullwidth forms; scanning only them keeps the first call cheap.
        const std::pair<char32_t, char32_t> blocks[] = {
            {0x0080, 0x24FF}, {0x2C60, 0x2C7F}, {0xA720, 0xA7FF},
            {0xAB30, 0xAB6F}, {0xFB00, 0xFB4F}, {0xFF00, 0xFFEF}};
        for (const auto& [first, last] : blocks) {
            for (char32_t code = first; code <= last; ++code) {
                const QString plain = plainLettersOf(code);
                // The blocks all lie below U+10000, so the cast to one code unit loses nothing.
                if (!plain.isNull()) t.insert(char16_t(code), plain);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace string_extension_detail

namespace sed = string_extension_detail;

// The loop does not run for a null or empty text, so both count as blank.
bool isNullOrWhiteSpace(const QString& text) {
    for (const QChar c : text) {
        if (!sed::isTrimSpace(c)) return false;
    }
    return true;
}

bool notIsNullOrWhiteSpace(const QString& text) { return !isNullOrWhiteSpace(text); }

// Replaces each surrogate that lacks its partner with U+FFFD and leaves whole pairs alone. One
// unit replaces one unit, so the length and all positions stay the same.
QString repararUtf16(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = out.at(i);
        if (!c.isSurrogate()) continue;
        if (c.isHighSurrogate() && i + 1 < n && out.at(i + 1).isLowSurrogate()) {
            // Steps over the low half, which would otherwise be judged alone on the next turn and
            // replaced.
            ++i;
            continue;
        }
        out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QString removerAcentos(const QString& text) {
    // Null becomes an empty, non-null text, a difference that compareToWithNullable would see.
    if (text.isNull()) return QStringLiteral("");
    // Most descriptions are plain ASCII: hand back the shared text without copying it.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        return text;
    }
    const auto& table = sed::diacriticsTable();
    // Latin-1's letters, most of a Portuguese text's accented ones, without a hash look-up.
    static const std::array<QString, 0x80> latin1 = [&table] {
        std::array<QString, 0x80> t;
        // QHash::value gives a null text for a missing key, which is what the isNull test in the
        // loop below relies on.
        for (char16_t u = 0x80; u <= 0xFF; ++u) t[u - 0x80] = table.value(u);
        return t;
    }();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += c;
        } else if (u != 0x00A0 && u <= 0xFF && !latin1[u - 0x80].isNull()) {
            out += latin1[u - 0x80];
        } else if (sed::isCombiningMark(u)) {
            // Text may arrive decomposed, as "e" followed by U+0301; the letter has already been
            // copied, so dropping the mark leaves "e".
            continue;
        } else if (u == 0x00A0) {
            out += QLatin1Char(' ');
        } else {
            const auto found = table.constFind(u);
            if (found != table.constEnd()) {
                out += *found;
            } else {
                // Unmapped units pass unchanged, other alphabets included. Surrogates are not in
                // the table, so their pairs stay whole though the loop goes unit by unit.
                out += c;
            }
        }
    }
    return out;
}

namespace StringExtension {

// Moves both ends inward past spaces. On a text of spaces only, start reaches end, the second loop
// does not run and the result is empty.
QString trim(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && sed::isTrimSpace(text.at(start))) ++start;
    while (end > start && sed::isTrimSpace(text.at(end - 1))) --end;
    if (start == 0 && end == text.size()) return text;
    return text.mid(start, end - start);
}

// Joins the digits from all over the text, dropping signs and separators: "R$ 1.234,50" gives
// "123450".
QString extractNumbers(const QString& text) {
    QString digits(QLatin1String(""));
    if (isNullOrWhiteSpace(text)) return digits;
    for (const QChar c : text) {
        if (sed::isAsciiDigit(c)) digits += c;
    }
    return digits;
}

// Blank text is refused first, since the loop alone would call an empty text a number. Signs,
// points and inner spaces also give false.
bool isOnlyNumber(const QString& text) {
    if (isNullOrWhiteSpace(text)) return false;
    for (const QChar c : text) {
        if (!sed::isAsciiDigit(c)) return false;
    }
    return true;
}

QString removerMaskCpfCnpj(const QString& text) {
    // Letters are kept along with digits because formatCpfCnpj accepts them in the first twelve
    // places of the longer form.
    const auto fica = [](QChar c) { return sed::isAsciiDigit(c) || sed::isAsciiLetter(c); };
    // A number stored without its mask, most of them, comes back shared, without a copy.
    if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), fica)) return text;
    // Null and empty texts come down to here and leave as an empty, non-null text.
    QString kept(QLatin1String(""));
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (fica(c)) kept += c;
    }
    return kept;
}

QString formatCpfCnpj(const QString& text) {
    const QString t = removerMaskCpfCnpj(text).toUpper();
    const auto allDigits = [](QStringView part) {
        for (const QChar c : part) {
            if (!sed::isAsciiDigit(c)) return false;
        }
        return true;
    };
    // Eleven digits become "123.456.789-01". Only length and character kind decide the form; the
    // check digits are not verified.
    if (t.size() == 11 && allDigits(t)) {
        return t.mid(0, 3) + u'.' + t.mid(3, 3) + u'.' + t.mid(6, 3) + u'-' + t.mid(9, 2);
    }
    // removerMaskCpfCnpj already left only letters and digits.
    if (t.size() == 14 && allDigits(QStringView(t).mid(12))) {
        return t.mid(0, 2) + u'.' + t.mid(2, 3) + u'.' + t.mid(5, 3) + u'/' + t.mid(8, 4) +
               u'-' + t.mid(12, 2);
    }
    // Any other text goes back as it was received, with its own mask and letter case, not the
    // stripped copy.
    return text;
}

// Puts a space after each four units but none at the end: "1234567890" gives "1234 5678 90".
QString wordWrap(const QString& text) {
    QString out(QLatin1String(""));
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        if (i > 0) out += QLatin1Char(' ');
        out += QStringView(text).mid(i, 4);
    }
    return out;
}

QString replaceAllList(const QString& text, const QList<Pattern>& patterns) {
    QString out = text;
    // Each pattern works on what the previous ones left, so order matters: removing "x" and then
    // "ab" from "axbc" gives "c", the other way round "abc".
    for (const Pattern& pattern : patterns) {
        if (const auto* plain = std::get_if<QString>(&pattern)) {
            if (!plain->isEmpty()) out.remove(*plain);
        } else {
            out.remove(std::get<QRegularExpression>(pattern));
        }
    }
    return out;
}

QString concat(const QString& text, const QString& other, bool withSpace) {
    // The space is added even when one side is empty.
    return withSpace ? text + u' ' + other : text + other;
}

QString concatIf(const QString& text, const QString& other, bool condition, bool withSpace) {
    return condition ? concat(text, other, withSpace) : text;
}

QString hexToString(const QString& text) {
    QString out = text;
    // Removes the sign wherever it stands, not just at the start.
    out.remove(QLatin1Char('#'));
    return out;
}

QString toStringHex(const QString& text) { return u'#' + text; }

// Puts a zero-width space between the characters the reader sees, which lets a line break or be
// cut after any of them. The result is for display: it is longer than the text and no longer equal
// to it.
QString useCorrectEllipsis(const QString& text) {
    QString out(QLatin1String(""));
    if (text.isEmpty()) return out;
    // Grapheme boundaries keep a letter with its combining marks, and a surrogate pair, in one
    // piece; going by code unit would split them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        if (next == start) continue;
        // Written before each piece but the first, so "abc" gets two separators and none at the
        // ends.
        if (start > 0) out += QChar(0x200B);
        out += QStringView(text).mid(start, next - start);
        start = next;
    }
    return out;
}

QString stringValue(const QString& text) {
    if (isNullOrWhiteSpace(text)) return QStringLiteral("");
    return trim(text);
}

double convertToDouble(const QString& text) {
    QString t = text;
    // Points are thousands separators here and must go before the comma becomes the decimal point;
    // the other way round the decimal point would be deleted. "1.234,50" becomes "1234.50", and
    // "1.5" reads as 15.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t = trim(t);
    // Compiled once and kept. A second comma fails the pattern, as "1,2,3" becomes "1.2.3", while
    // "5," and ",5" pass.
    static const QRegularExpression number(QStringLiteral(
        "^[+-]?(?:NaN|Infinity|(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)$"));
    if (!number.match(t).hasMatch()) {
        // The message quotes the text as the caller gave it, not the converted copy.
        throw FormatException(QStringLiteral("Formato inválido: \"%1\" não é um número.").arg(text));
    }
    const bool negative = t.startsWith(u'-');
    const QStringView unsignedPart =
        (t.startsWith(u'-') || t.startsWith(u'+')) ? QStringView(t).mid(1) : QStringView(t);
    // The sign is ignored for NaN but kept for infinity.
    if (unsignedPart == u"NaN") return std::numeric_limits<double>::quiet_NaN();
    if (unsignedPart == u"Infinity") {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    // The syntax is already checked, so a failed conversion can only be a literal beyond
    // the double range, which reads as infinity or zero like any other parser of this kind.
    return t.toLatin1().toDouble();
}

QString capitalize(const QString& text) {
    if (text.isEmpty()) {
        throw RangeException(QStringLiteral("Não é possível colocar em maiúscula um texto vazio."));
    }
    // Only the first code unit changes and the rest keeps its case: "são PAULO" becomes "São
    // PAULO".
    return text.left(1).toUpper() + text.mid(1);
}

QString toXmlString(const QString& text) {
    QString flat;
    flat.reserve(text.size());
    for (const QChar c : text) {
        // Line breaks and tabs go everywhere, inside element text too, with no space put in their
        // place.
        if (c != u'\n' && c != u'\r' && c != u'\t') flat += c;
    }
    QString compact;
    compact.reserve(flat.size());
    for (qsizetype i = 0; i < flat.size(); ++i) {
        compact += flat.at(i);
        if (flat.at(i) != u'>') continue;
        qsizetype j = i + 1;
        while (j < flat.size() && sed::isTrimSpace(flat.at(j))) ++j;
        // Spaces after ">" are skipped only when "<" follows them, so "<a>  <b>" closes up while
        // "<a>  x" keeps its spaces. Setting i to j - 1 lets the loop's own step land on the "<".
        if (j > i + 1 && j < flat.size() && flat.at(j) == u'<') i = j - 1;
    }
    // A lone dash between tags counts as no content: "<x>-</x>" becomes "<x></x>". With spaces
    // around the dash it stays.
    compact.replace(QStringLiteral(">-<"), QStringLiteral("><"));
    return compact;
}

QString truncate(const QString& text, qsizetype length) {
    // QString::left returns the whole text for a negative length, so without this test a wrong
    // length would go unnoticed.
    if (length < 0) {
        throw RangeException(
            QStringLiteral("Comprimento inválido para truncar o texto: %1.").arg(length));
    }
    return text.size() > length ? text.left(length) : text;
}

}  // namespace StringExtension
