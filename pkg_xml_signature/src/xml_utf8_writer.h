#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <array>
#include <bit>
#include <cstdint>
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

    XmlUtf8Writer() = default;
    XmlUtf8Writer(const XmlUtf8Writer&) = delete;
    XmlUtf8Writer& operator=(const XmlUtf8Writer&) = delete;

    // Markup as it is (names, fixed text). Most markup is a short ASCII name, taken four
    // characters at a time.
    void append(QStringView markup) {
        const qsizetype n = markup.size();
        char* to = reserve(n);
        const char16_t* from = markup.utf16();
        qsizetype i = 0;
        for (; i + 4 <= n; i += 4) {
            static_assert(std::endian::native == std::endian::little);
            std::uint64_t four;
            std::memcpy(&four, from + i, sizeof four);
            if (four & 0xff80ff80ff80ff80u)
                return appendMarkupFrom(markup, i);
            const std::uint32_t bytes = std::uint32_t((four & 0xff) | ((four >> 8) & 0xff00) |
                                                      ((four >> 16) & 0xff0000) | ((four >> 24) & 0xff000000));
            std::memcpy(to + i, &bytes, sizeof bytes);
        }
        for (; i < n; ++i) {
            const char16_t c = from[i];
            if (c >= 0x80)
                return appendMarkupFrom(markup, i);
            to[i] = char(c);
        }
        used_ += n;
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
    // Room for `bytes` in all, for a writer that knows about how long its text gets, so its
    // buffer does not grow by doublings, each a copy of what was written.
    void expect(qsizetype bytes) {
        if (bytes > capacity_)
            grow(bytes - used_);
    }

    QByteArray take();

    // The escaping of canonical XML 1.0: '&', '<', '>' and carriage return in text; '&', '<',
    // '"', tab, line feed and carriage return in attribute values.
    static const Escapes& canonicalText();
    static const Escapes& canonicalAttribute();

private:
    // Room for `bytes` more; the buffer doubles, so a document costs a few reallocations, and
    // a long piece written at once gets an eighth more, for what follows it.
    char* reserve(qsizetype bytes) {
        if (used_ + bytes > capacity_)
            grow(bytes);
        return data_ + used_;
    }
    void grow(qsizetype bytes);
    // Names outside ASCII are rare: from its first such character on, markup goes through the
    // general converter.
    void appendMarkupFrom(QStringView markup, qsizetype nonAscii);
    void appendNonAscii(QStringView run);

    QByteArray out_;
    // out_'s bytes and size, kept beside it so writing a byte asks the array nothing.
    char* data_ = nullptr;
    qsizetype capacity_ = 0;
    qsizetype used_ = 0;
};
