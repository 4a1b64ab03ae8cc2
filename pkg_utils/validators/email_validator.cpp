#include "pkg_utils/validators/email_validator.h"

#include "pkg_utils/extensions/string_extension.h"

namespace email_validator_detail {

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isHexDigit(QChar c) {
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}
bool isInternational(QChar c) { return c.unicode() >= 128; }

bool isAtomChar(QChar c) {
    static const QString kSpecials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return isAsciiLetter(c) || isAsciiDigit(c) || isInternational(c) || kSpecials.contains(c);
}

bool isLabelChar(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || isInternational(c) || c == QLatin1Char('-');
}

// A cursor over the address; every reader advances it and says whether it read its part.
class EmailScanner {
public:
    explicit EmailScanner(const QString& text) : s_(text), n_(text.size()) {}

    bool scan() {
        if (n_ >= 255) {
            return false;
        }
        if (!localPart()) {
            return false;
        }
        if (i_ + 1 >= n_ || i_ > 64 || s_.at(i_) != QLatin1Char('@')) {
            return false;
        }
        ++i_;
        if (s_.at(i_) != QLatin1Char('[')) {
            return domain() && i_ == n_;
        }
        ++i_;
        if (n_ - i_ < 9) {
            return false;
        }
        bool literal = false;
        if (s_.mid(i_ - 1).toLower().contains(QLatin1String("ipv6:"))) {
            i_ += 5;
            literal = ipv6();
        } else {
            literal = ipv4();
        }
        if (!literal || atEnd() || s_.at(i_) != QLatin1Char(']')) {
            return false;
        }
        ++i_;
        return i_ == n_;
    }

private:
    bool atEnd() const { return i_ >= n_; }

    bool localPart() {
        if (s_.at(0) == QLatin1Char('"')) {
            ++i_;
            bool escaped = false;
            for (; !atEnd(); ++i_) {
                const QChar c = s_.at(i_);
                if (c == QLatin1Char('\\')) {
                    escaped = !escaped;
                } else if (c == QLatin1Char('"') && !escaped) {
                    break;
                } else {
                    escaped = false;
                }
            }
            if (atEnd()) {
                return false;
            }
            ++i_;
            return !atEnd();
        }
        if (!atom() || atEnd()) {
            return false;
        }
        while (s_.at(i_) == QLatin1Char('.')) {
            ++i_;
            if (atEnd() || !atom() || atEnd()) {
                return false;
            }
        }
        return true;
    }

    bool atom() {
        const qsizetype start = i_;
        while (!atEnd() && isAtomChar(s_.at(i_))) {
            ++i_;
        }
        return i_ > start;
    }

    bool label() {
        const qsizetype start = i_;
        if (atEnd() || !(isAsciiLetter(s_.at(i_)) || isAsciiDigit(s_.at(i_)) || isInternational(s_.at(i_)))) {
            return false;
        }
        ++i_;
        while (!atEnd() && isLabelChar(s_.at(i_))) {
            ++i_;
        }
        return i_ - start < 64 && s_.at(i_ - 1) != QLatin1Char('-');
    }

    bool domain() {
        if (!label() || atEnd() || s_.at(i_) != QLatin1Char('.')) {
            return false;
        }
        while (!atEnd() && s_.at(i_) == QLatin1Char('.')) {
            ++i_;
            if (atEnd() || !label()) {
                return false;
            }
        }
        return !isAsciiDigit(s_.at(i_ - 1));
    }

    bool ipv4() {
        int groups = 0;
        while (!atEnd() && groups < 4) {
            const qsizetype start = i_;
            int value = 0;
            while (!atEnd() && i_ - start < 3 && isAsciiDigit(s_.at(i_))) {
                value = value * 10 + (s_.at(i_).unicode() - '0');
                ++i_;
            }
            if (i_ == start || value > 255) {
                return false;
            }
            ++groups;
            if (groups < 4 && !atEnd() && s_.at(i_) == QLatin1Char('.')) {
                ++i_;
            }
        }
        return groups == 4;
    }

    bool ipv6() {
        bool compact = false;
        int colons = 0;
        while (!atEnd()) {
            const qsizetype start = i_;
            while (!atEnd() && isHexDigit(s_.at(i_))) {
                ++i_;
            }
            if (atEnd()) {
                break;
            }
            if (i_ > start && colons > 2 && s_.at(i_) == QLatin1Char('.')) {
                // An IPv4 tail ("::ffff:192.0.2.1") stands for the last two groups.
                i_ = start;
                if (!ipv4()) {
                    return false;
                }
                return compact ? colons < 6 : colons == 6;
            }
            if (i_ - start > 4) {
                return false;
            }
            if (s_.at(i_) != QLatin1Char(':')) {
                break;
            }
            const qsizetype colonStart = i_;
            while (!atEnd() && s_.at(i_) == QLatin1Char(':')) {
                ++i_;
            }
            const qsizetype run = i_ - colonStart;
            if (run > 2) {
                return false;
            }
            if (run == 2) {
                if (compact) {
                    return false;
                }
                compact = true;
                colons += 2;
            } else {
                colons += 1;
            }
        }
        if (colons < 2) {
            return false;
        }
        return compact ? colons < 7 : colons == 7;
    }

    const QString& s_;
    const qsizetype n_;
    qsizetype i_ = 0;
};

}  // namespace email_validator_detail

bool EmailValidator::hasError(const QString& text) const {
    return !isNullOrWhiteSpace(text) && !isValidEmail(text);
}

QString EmailValidator::getMessage() const { return QStringLiteral("E-mail inválido"); }

bool EmailValidator::isValidEmail(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    return email_validator_detail::EmailScanner(text).scan();
}
