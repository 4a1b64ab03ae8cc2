#include "pkg_utils/utils/gtin_utils.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace gtin_utils_detail {

bool hasGtinLength(qsizetype length) {
    return length == 8 || length == 12 || length == 13 || length == 14;
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace gtin_utils_detail

const std::vector<GTINUtils::Gs1Range>& GTINUtils::validGs1Ranges() {
    static const std::vector<Gs1Range> ranges = {
        {0, 19},    {20, 29},   {30, 39},   {40, 49},   {50, 59},   {60, 139},  {200, 299},
        {300, 379}, {380, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440},
        {450, 459}, {490, 499}, {460, 469}, {470, 470}, {471, 471}, {474, 474}, {475, 475},
        {476, 476}, {477, 477}, {478, 478}, {479, 479}, {480, 480}, {481, 481}, {482, 482},
        {483, 483}, {484, 484}, {485, 485}, {486, 486}, {487, 487}, {488, 488}, {489, 489},
        {500, 509}, {520, 521}, {528, 528}, {529, 529}, {530, 530}, {531, 531}, {535, 535},
        {539, 539}, {540, 549}, {560, 560}, {569, 569}, {570, 579}, {590, 590}, {594, 594},
        {599, 599}, {600, 601}, {603, 603}, {604, 604}, {608, 608}, {609, 609}, {611, 611},
        {613, 613}, {615, 615}, {616, 616}, {618, 618}, {619, 619}, {620, 620}, {621, 621},
        {622, 622}, {623, 623}, {624, 624}, {625, 625}, {626, 626}, {627, 627}, {628, 628},
        {629, 629}, {640, 649}, {690, 699}, {700, 709}, {729, 729}, {730, 739}, {740, 740},
        {741, 741}, {742, 742}, {743, 743}, {744, 744}, {745, 745}, {746, 746}, {750, 750},
        {754, 755}, {759, 759}, {760, 769}, {770, 771}, {773, 773}, {775, 775}, {777, 777},
        {778, 779}, {780, 780}, {784, 784}, {786, 786}, {789, 790}, {800, 839}, {840, 849},
        {850, 850}, {858, 858}, {859, 859}, {860, 860}, {865, 865}, {867, 867}, {868, 869},
        {870, 879}, {880, 880}, {884, 884}, {885, 885}, {888, 888}, {890, 890}, {893, 893},
        {896, 896}, {899, 899}, {900, 919}, {930, 939}, {940, 949}, {950, 950}, {951, 951},
        {955, 955}, {958, 958}, {960, 969}, {977, 977}, {978, 979}, {980, 980}, {981, 984},
        {990, 999},
    };
    return ranges;
}

bool GTINUtils::isValid(const QString& code) {
    if (code.isNull() || !gtin_utils_detail::hasGtinLength(code.size())) {
        return false;
    }
    try {
        const QChar last = code.back();
        if (!gtin_utils_detail::isAsciiDigit(last)) {
            return false;
        }
        if (calcDV(code.left(code.size() - 1)) != last.unicode() - '0') {
            return false;
        }
        return isValidGS1Prefix(code);
    } catch (const AppException&) {
        return false;
    }
}

int GTINUtils::calcDV(const QString& digits) {
    if (!gtin_utils_detail::hasGtinLength(digits.size() + 1)) {
        throw RangeException(
            QStringLiteral("O valor informado não tem um tamanho correto para um GTIN.\n"
                           "Informe o valor sem o DV.\n"
                           "Valor informado: \"%1\".")
                .arg(digits));
    }
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (!gtin_utils_detail::isAsciiDigit(c)) {
            throw FormatException(QStringLiteral("Valor inválido para um GTIN: \"%1\".").arg(digits));
        }
        sum += (c.unicode() - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return (10 - sum % 10) % 10;
}

bool GTINUtils::isValidGS1Prefix(const QString& code) {
    const QString prefix = extractPrefixGS1(code);
    if (prefix.size() != 3) {
        return false;
    }
    int value = 0;
    for (QChar c : prefix) {
        if (!gtin_utils_detail::isAsciiDigit(c)) {
            return false;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    for (const Gs1Range& range : validGs1Ranges()) {
        if (value >= range.start && value <= range.end) {
            return true;
        }
    }
    return false;
}

QString GTINUtils::extractPrefixGS1(const QString& code) {
    if (code.size() == 8) {
        return code.left(3);
    }
    return normalize(code).mid(1, 3);
}

QString GTINUtils::normalize(const QString& code) {
    if (code.size() >= 14) {
        return code;
    }
    return QString(14 - code.size(), QLatin1Char('0')) + code;
}
