#pragma once

#include <QString>

#include "pkg_utils/utils/pix_data_payload.h"

// Builds the copy-and-paste text (BR Code) of a static PIX charge: EMV tag-length-value
// fields closed by a CRC-16. Stateless.
class PixPayload {
public:
    // Throws RangeException for an amount that is negative, NaN, infinite or too large for
    // its field, and for a key or reference label too long for theirs: no bank accepts such
    // a charge and the customer would only see a confusing refusal. Field lengths count
    // UTF-8 bytes, as the CRC does.
    static QString generate(const PixDataPayload& data);

    // CRC-16/CCITT-FALSE of the text's UTF-8 bytes as four upper-case hex digits.
    static QString crc16(const QString& text);
};
