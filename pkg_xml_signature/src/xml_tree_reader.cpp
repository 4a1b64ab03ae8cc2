#include "pkg_xml_signature/src/xml_tree_reader.h"

#include <QHash>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>

namespace xml_tree_reader_impl {

// What the parser found, in the operator's words; its own English text is for the log.
QString faultInPortuguese(int code) {
    switch (code) {
    case XML_ERR_DOCUMENT_EMPTY:
        return QStringLiteral("documento vazio");
    case XML_ERR_DOCUMENT_END:
        return QStringLiteral("conteúdo extra no fim do documento");
    case XML_ERR_TAG_NAME_MISMATCH:
        return QStringLiteral("a etiqueta de fim não corresponde à de início");
    case XML_ERR_TAG_NOT_FINISHED:
        return QStringLiteral("fim prematuro do documento");
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return QStringLiteral("entidade não declarada");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_HEX_CHARREF:
        return QStringLiteral("caractere inválido");
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        return QStringLiteral("conteúdo codificado incorretamente ou codificação não suportada");
    case XML_ERR_ATTRIBUTE_REDEFINED:
    case XML_NS_ERR_ATTRIBUTE_REDEFINED:
        return QStringLiteral("atributo repetido");
    case XML_NS_ERR_UNDEFINED_NAMESPACE:
        return QStringLiteral("prefixo de namespace não declarado");
    default:
        return QStringLiteral("o documento não é um XML bem formado");
    }
}

// The operator reads the fault in Portuguese; the log also keeps the parser's own words.
class ParserFault final : public FormatException {
public:
    ParserFault(QString message, QString parserText)
        : FormatException(std::move(message)), parserText_(std::move(parserText)) {}
    QString logText() const override {
        return parserText_.isEmpty() ? text() : text() + QStringLiteral(" (") + parserText_ + u')';
    }

private:
    QString parserText_;
};

// libxml2 parses; this keeps what the trees need of it. The parser is given no way to load
// anything (no external subset, no entity, no network) and a document type is refused as it
// starts, so no entity a document declares is ever expanded.
class Reader {
public:
    Reader(XmlReadEvents& events, XmlNamespaces namespaces) : events_(events), namespaces_(namespaces) {}

    void read(const QByteArray& xml) {
        if (xml.size() > std::numeric_limits<int>::max())
            throw FormatException(QStringLiteral("XML inválido: o documento é grande demais para ser lido."));
        static std::once_flag initialised;
        std::call_once(initialised, [] { xmlInitParser(); });
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(
            xmlCreateMemoryParserCtxt(xml.constData(), int(xml.size())), &xmlFreeParserCtxt);
        context_ = context.get();
        if (!context_)
            throw FormatException(QStringLiteral("XML inválido: documento vazio."));
        // Substituting entities only puts the characters of "&amp;" and the like in place
        // (otherwise an ampersand comes out of an attribute as a reference): the document type
        // that could declare other entities is refused before it is read.
        xmlCtxtUseOptions(context_, XML_PARSE_NONET | XML_PARSE_NOENT);
        *context_->sax = handler();
        context_->userData = this;
        xmlParseDocument(context_);
        if (raised_)
            std::rethrow_exception(raised_);
        if (!fault_.isNull())
            throw ParserFault(fault_, parserText_);
        if (!context_->wellFormed)
            throw FormatException(QStringLiteral("XML inválido: documento malformado."));
    }

private:
    xmlSAXHandler handler() const {
        xmlSAXHandler h{};
        // A handler of the newer mark resolves namespaces; one of the older has names and
        // declarations as written.
        if (namespaces_ == XmlNamespaces::Processed) {
            h.initialized = XML_SAX2_MAGIC;
            h.startElementNs = &Reader::startElementNs;
            h.endElementNs = &Reader::endElementNs;
        } else {
            h.initialized = 1;
            h.startElement = &Reader::startElementAsWritten;
            h.endElement = &Reader::endElementAsWritten;
        }
        // Without its own callbacks the parser would print what it finds to the standard error.
        h.warning = &Reader::warning;
        h.error = &Reader::error;
        h.fatalError = &Reader::error;
        h.internalSubset = &Reader::documentType;
        h.characters = &Reader::characters;
        // White space is text like any other; the trees decide what they keep of it.
        h.ignorableWhitespace = &Reader::characters;
        h.cdataBlock = &Reader::cdata;
        return h;
    }

    // A throw must not cross the parser's C frames: what a callback raises is kept, the parse
    // stopped, and it is raised again once the parser has returned.
    template <typename Callback>
    static void guarded(void* context, Callback callback) {
        Reader& r = *static_cast<Reader*>(context);
        try {
            callback(r);
        } catch (...) {
            if (!r.raised_)
                r.raised_ = std::current_exception();
            xmlStopParser(r.context_);
        }
    }

    static QString utf8(const xmlChar* text, qsizetype length) {
        return QString::fromUtf8(reinterpret_cast<const char*>(text), length);
    }

    // Names come from the parser's dictionary, one address per distinct name for the whole
    // document, so each is made a QString once.
    const QString& name(const xmlChar* text) {
        if (!text)
            return none_;
        auto it = names_.constFind(text);
        if (it == names_.cend())
            it = names_.insert(text, utf8(text, -1));
        return *it;
    }

    void fail(QString message) {
        if (fault_.isNull())
            fault_ = std::move(message);
        xmlStopParser(context_);
    }

    // Nested deeper than the trees accept: stopped before the element is made.
    bool enter() {
        if (depth_ == kMaxXmlDepth) {
            fail(QStringLiteral("O documento XML tem mais de %1 níveis de elementos aninhados e não pode ser lido.")
                     .arg(kMaxXmlDepth));
            return false;
        }
        ++depth_;
        flushText();
        tag_.attributes.clear();
        tag_.declaresDefaultNamespace = false;
        return true;
    }

    void flushText() {
        if (!pendingText_)
            return;
        events_.characters(std::move(*pendingText_), false);
        pendingText_.reset();
    }

    static void startElementNs(void* context, const xmlChar* localName, const xmlChar*, const xmlChar* uri,
                               int namespaceCount, const xmlChar** namespaces, int attributeCount, int,
                               const xmlChar** attributes) {
        guarded(context, [&](Reader& r) {
            if (!r.enter())
                return;
            XmlStartTag& tag = r.tag_;
            tag.name = r.name(localName);
            tag.namespaceUri = r.name(uri);
            for (int i = 0; i < namespaceCount; ++i)
                tag.declaresDefaultNamespace = tag.declaresDefaultNamespace || !namespaces[2 * i];
            // Five entries an attribute: local name, prefix, namespace, value and its end.
            for (int i = 0; i < attributeCount; ++i) {
                const xmlChar** a = attributes + 5 * i;
                XmlStartTag::Attribute& attribute = tag.attributes.emplace_back();
                attribute.prefix = r.name(a[1]);
                attribute.qualifiedName =
                    a[1] ? attribute.prefix + u':' + r.name(a[0]) : r.name(a[0]);
                attribute.namespaceUri = r.name(a[2]);
                attribute.value = utf8(a[3], a[4] - a[3]);
            }
            r.events_.startElement(tag);
        });
    }

    static void startElementAsWritten(void* context, const xmlChar* qualifiedName, const xmlChar** attributes) {
        guarded(context, [&](Reader& r) {
            if (!r.enter())
                return;
            XmlStartTag& tag = r.tag_;
            tag.name = r.name(qualifiedName);
            tag.namespaceUri = QString();
            // Name and value pairs, ended by a null name.
            for (const xmlChar** a = attributes; a && a[0]; a += 2) {
                XmlStartTag::Attribute& attribute = tag.attributes.emplace_back();
                attribute.qualifiedName = r.name(a[0]);
                attribute.value = utf8(a[1], -1);
            }
            r.events_.startElement(tag);
        });
    }

    void leave() {
        flushText();
        --depth_;
        events_.endElement();
    }

    static void endElementNs(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
        guarded(context, [](Reader& r) { r.leave(); });
    }
    static void endElementAsWritten(void* context, const xmlChar*) {
        guarded(context, [](Reader& r) { r.leave(); });
    }

    static void characters(void* context, const xmlChar* text, int length) {
        guarded(context, [&](Reader& r) {
            if (!r.events_.wantsText())
                return;
            if (r.pendingText_)
                r.pendingText_->append(utf8(text, length));
            else
                r.pendingText_ = utf8(text, length);
        });
    }

    static void cdata(void* context, const xmlChar* text, int length) {
        guarded(context, [&](Reader& r) {
            r.flushText();
            if (r.events_.wantsText())
                r.events_.characters(utf8(text, length), true);
        });
    }

    static void documentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
        guarded(context, [](Reader& r) {
            r.fail(QStringLiteral("XML inválido: o documento declara um tipo de documento (DOCTYPE), "
                                  "o que não é aceito (linha %1).")
                       .arg(xmlSAX2GetLineNumber(r.context_)));
        });
    }

    // Warnings (a namespace name that is no URI) are not faults.
    static void warning(void*, const char*, ...) {}

    // The parser keeps the fault it reports, with where it is, before it calls this. A
    // namespace name that is no URI is reported as an error but means nothing to XML.
    static void error(void* context, const char*, ...) {
        guarded(context, [](Reader& r) {
            const xmlError& e = r.context_->lastError;
            if (e.code == XML_WAR_NS_URI)
                return;
            if (r.fault_.isNull() && e.message)
                r.parserText_ = QString::fromUtf8(e.message).simplified();
            r.fail(QStringLiteral("XML inválido: %1 (linha %2, coluna %3).")
                       .arg(faultInPortuguese(e.code))
                       .arg(e.line)
                       .arg(e.int2));
        });
    }

    XmlReadEvents& events_;
    const XmlNamespaces namespaces_;
    xmlParserCtxtPtr context_ = nullptr;
    XmlStartTag tag_;
    QHash<const xmlChar*, QString> names_;
    const QString none_;
    // Entity and character references, and comments, split one text into several pieces:
    // it is passed as one when the next tag or character-data section comes.
    std::optional<QString> pendingText_;
    qsizetype depth_ = 0;
    QString fault_;
    // The parser's own text of the fault, for the log.
    QString parserText_;
    std::exception_ptr raised_;
};

} // namespace xml_tree_reader_impl

void readXmlEvents(const QByteArray& xml, XmlNamespaces namespaces, XmlReadEvents& events) {
    xml_tree_reader_impl::Reader(events, namespaces).read(xml);
}
