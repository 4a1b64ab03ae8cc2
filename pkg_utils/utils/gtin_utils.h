#pragma once

#include <QString>
#include <vector>

// GS1 barcode checks: a product's barcode goes into a fiscal document's GTIN fields only
// when it is a GTIN-8, -12, -13 or -14 with the right check digit and an assigned prefix.
class GTINUtils {
public:
    struct Gs1Range {
        int start;
        int end;  // inclusive
    };

    // The three-digit prefix ranges GS1 assigns (order irrelevant).
    static const std::vector<Gs1Range>& validGs1Ranges();

    // Never throws: a null, short, non-numeric or wrongly checked code is simply invalid.
    static bool isValid(const QString& code);

    // Check digit of a code given without it (7, 11, 12 or 13 digits). Throws RangeException
    // for another count and FormatException for a character that is not a digit.
    static int calcDV(const QString& digits);

    static bool isValidGS1Prefix(const QString& code);
    static QString extractPrefixGS1(const QString& code);
    // Left-padded with "0" to 14 characters; longer codes unchanged.
    static QString normalize(const QString& code);
};
