#pragma once

// What may follow a UTF-8 lead byte in the sequences RFC 3629 allows (no overlong form, no
// surrogate, nothing past U+10FFFF), as nlohmann's serializer takes them: the JSON reader and
// writer hold texts to the same rule, so a text one of them accepts the other never refuses.
struct Utf8Lead {
    // The continuation bytes that follow; 0 when the byte leads no allowed sequence.
    int more = 0;
    // The bounds of the first continuation byte; the others lie in 0x80–0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

// For a byte of 0x80 and above (an ASCII byte is a whole character of its own).
constexpr Utf8Lead utf8Lead(unsigned char c) {
    Utf8Lead lead;
    if (c >= 0xC2 && c <= 0xDF) {
        lead.more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        lead.more = 2;
        if (c == 0xE0) lead.low = 0xA0;
        if (c == 0xED) lead.high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        lead.more = 3;
        if (c == 0xF0) lead.low = 0x90;
        if (c == 0xF4) lead.high = 0x8F;
    }
    return lead;
}
