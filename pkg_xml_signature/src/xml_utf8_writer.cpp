#include "pkg_xml_signature/src/xml_utf8_writer.h"

#include "pkg_xml_signature/src/xml_node.h"

#include <algorithm>
#include <cstring>

namespace xml_utf8_writer_impl {

// The table of the canonical rule XmlNode writes its text with, so the rule stays in one place.
XmlUtf8Writer::Escapes canonical(void (*write)(QString&, QStringView)) {
    XmlUtf8Writer::Escapes escapes;
    for (char16_t c = 0; c < 128; ++c) {
        QString written;
        const char16_t character[] = {c};
        write(written, QStringView(character, 1));
        escapes.asItself[c] = written.size() == 1 && written.front() == QChar(c);
        if (!escapes.asItself[c])
            escapes.replacement[c] = written.toStdString();
    }
    return escapes;
}

} // namespace xml_utf8_writer_impl

void XmlUtf8Writer::grow(qsizetype bytes) {
    out_.resize(std::max(used_ + bytes + bytes / 8, 2 * capacity_ + 4096));
    data_ = out_.data();
    capacity_ = out_.size();
}

void XmlUtf8Writer::appendMarkupFrom(QStringView markup, qsizetype nonAscii) {
    used_ += nonAscii;
    appendNonAscii(markup.mid(nonAscii));
}

void XmlUtf8Writer::appendNonAscii(QStringView run) { appendWritten(run.toUtf8()); }

void XmlUtf8Writer::appendEscaped(QStringView text, const Escapes& escapes) {
    // Every character is at most three bytes, or its replacement (at most six).
    char* to = reserve(6 * text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            if (escapes.asItself[c]) {
                *to++ = char(c);
            } else {
                const std::string& r = escapes.replacement[c];
                std::memcpy(to, r.data(), r.size());
                to += r.size();
            }
            ++i;
            continue;
        }
        // A run of characters above ASCII, converted as Qt converts them (pairs of surrogates
        // as one character).
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0x80 &&
               !(escapes.dropsNonCharacters && text[end].unicode() >= 0xfffe))
            ++end;
        if (end == i) { // a non-character left out
            ++i;
            continue;
        }
        used_ = to - data_;
        appendNonAscii(text.mid(i, end - i));
        to = reserve(6 * (text.size() - end));
        i = end;
    }
    used_ = to - data_;
}

QByteArray XmlUtf8Writer::take() {
    out_.resize(used_);
    used_ = 0;
    data_ = nullptr;
    capacity_ = 0;
    return std::move(out_);
}

const XmlUtf8Writer::Escapes& XmlUtf8Writer::canonicalText() {
    static const Escapes escapes = xml_utf8_writer_impl::canonical(&XmlNode::writeEscapedText);
    return escapes;
}

const XmlUtf8Writer::Escapes& XmlUtf8Writer::canonicalAttribute() {
    static const Escapes escapes = xml_utf8_writer_impl::canonical(&XmlNode::writeEscapedAttribute);
    return escapes;
}
