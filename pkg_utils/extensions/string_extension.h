#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <variant>

// Text helpers used across the whole application. A null QString stands for an absent
// text; every function below that is documented as accepting it treats it as blank.
// Lengths and indices are UTF-16 code units, as QString counts them.

// True when the text is null, empty, or only white space (Unicode White_Space and U+FEFF).
bool isNullOrWhiteSpace(const QString& text);
bool notIsNullOrWhiteSpace(const QString& text);

// Strips diacritics so the text can go where only plain Latin letters are accepted (PIX
// payloads, outside services, accent-insensitive search). Null gives "".
QString removerAcentos(const QString& text);

// The text with each lone UTF-16 surrogate (half of a cut emoji) replaced by U+FFFD, the form
// its UTF-8 takes everywhere (regular expressions refuse such a text; toUtf8 would write "?").
QString repararUtf16(const QString& text);

namespace StringExtension {

// A pattern of replaceAllList: a plain text or a regular expression.
using Pattern = std::variant<QString, QRegularExpression>;

// Trims Unicode White_Space and U+FEFF at both ends (QString::trimmed misses U+FEFF).
QString trim(const QString& text);

// All ASCII digits of the text in order; "" for a blank text.
QString extractNumbers(const QString& text);
// True when the text is not blank and made only of ASCII digits.
bool isOnlyNumber(const QString& text);
// Keeps only ASCII letters and digits.
QString removerMaskCpfCnpj(const QString& text);
// CPF mask for eleven digits, CNPJ mask (alphanumeric too) for twelve letters or digits
// followed by two digits; any other text comes back unchanged.
QString formatCpfCnpj(const QString& text);
// Groups of four code units separated by one space ("ABCDEFGHIJ" -> "ABCD EFGH IJ").
QString wordWrap(const QString& text);
// Removes every occurrence of each pattern, one pattern after the other.
QString replaceAllList(const QString& text, const QList<Pattern>& patterns);
QString concat(const QString& text, const QString& other, bool withSpace = false);
QString concatIf(const QString& text, const QString& other, bool condition,
                 bool withSpace = false);
// "#1A2B3C" -> "1A2B3C".
QString hexToString(const QString& text);
// "1A2B3C" -> "#1A2B3C".
QString toStringHex(const QString& text);
// Grapheme clusters joined by U+200B so an elided label can break anywhere.
QString useCorrectEllipsis(const QString& text);
// The trimmed text, "" when blank (null included).
QString stringValue(const QString& text);
// Reads a number written the Brazilian way ("1.234,56"); throws FormatException otherwise.
double convertToDouble(const QString& text);
// Upper-cases the first code unit; throws RangeException for an empty text.
QString capitalize(const QString& text);
// Compacts XML text: no line breaks or tabs, no white space between tags, ">-<" emptied.
QString toXmlString(const QString& text);
// The first `length` code units; throws RangeException for a negative length.
QString truncate(const QString& text, qsizetype length);

}  // namespace StringExtension
