#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <array>
#include <cstring>
#include <string>

// Writes XML text straight as UTF-8 into one growing buffer: a long document is written in
// one pass, without a UTF-16 copy of it to convert afterwards.
class XmlUtf8Writer {
public:
    // What each character below U+0080 becomes: its replacement (empty leaves it out), or, with
    // `asItself` set, the character itself.
    struct Escapes {
        std::array<bool, 128> asItself{};
        std::array<std::string, 128> replacement{};
        // U+FFFE and U+FFFF, which XML cannot hold, are left out.
        bool dropsNonCharacters = false;
    };

    // Markup as it is (names, fixed text).
    void append(QStringView markup) {
        char* to = reserve(markup.size());
        for (qsizetype i = 0; i < markup.size(); ++i) {
            const char16_t c = markup[i].unicode();
            if (c >= 0x80)
                return appendMarkupFrom(markup, i);
            to[i] = char(c);
        }
        used_ += markup.size();
    }
    void append(char c) { *reserve(1) = c; ++used_; }
    void appendEscaped(QStringView text, const Escapes& escapes);
    // Text already written as UTF-8.
    void appendWritten(QByteArrayView bytes) {
        std::memcpy(reserve(bytes.size()), bytes.data(), size_t(bytes.size()));
        used_ += bytes.size();
    }

    // How many bytes were written since the last take.
    qsizetype size() const { return used_; }

    QByteArray take();

    // The escaping of canonical XML 1.0: '&', '<', '>' and carriage return in text; '&', '<',
    // '"', tab, line feed and carriage return in attribute values.
    static const Escapes& canonicalText();
    static const Escapes& canonicalAttribute();

private:
    // Room for `bytes` more; the buffer doubles, so a document costs a few reallocations.
    char* reserve(qsizetype bytes) {
        if (used_ + bytes > out_.size())
            grow(bytes);
        return out_.data() + used_;
    }
    void grow(qsizetype bytes);
    // Names outside ASCII are rare: from its first such character on, markup goes through the
    // general converter.
    void appendMarkupFrom(QStringView markup, qsizetype nonAscii);
    void appendNonAscii(QStringView run);

    QByteArray out_;
    qsizetype used_ = 0;
};
