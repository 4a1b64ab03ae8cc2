/*
 * Checks that a tree read from XML and written out again keeps what the document said, down to the
 * byte for text in the tree's own compact form, and that unacceptable input ends in a
 * FormatException. Expected results come from literal text, from the canonical form xmllint
 * computes, and from Qt's stream writer driven over the same tree. Where two trees could write the
 * same text yet differ inside, they are dumped node by node and the dumps compared. The tests
 * share the constant batch kCompact and change no common state, so they can run in any order.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "testing/xml_command_line_tools.h"

#include <QXmlStreamWriter>
#include <gtest/gtest.h>

namespace {

// A stored signed batch: our own writer's output, which must come back byte for byte.
const QByteArray kCompact =
    "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe1\">"
    "<xNome>A &amp; B &lt;C&gt; &quot;D&quot;</xNome><xCpl> </xCpl><vazio/></infNFe>"
    "<infNFeSupl><qrCode><![CDATA[https://x/?p=1&q=2]]></qrCode></infNFeSupl>"
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#NFe1\"/>"
    "</SignedInfo></Signature></NFe></enviNFe>";

// The batch declares the same namespace on enviNFe and again on NFe. Byte equality therefore also
// shows that a repeated declaration is kept where it stood, not folded into the parent's.
TEST(XmlElementTest, DocumentWeWroteIsWrittenAgainByteForByte) {
    const XmlElement root = XmlElement::fromXml(kCompact);
    EXPECT_EQ(root.toXml().toStdString(), kCompact.toStdString());
    // The lookup sees direct children only, so each level down to xNome needs its own call. The
    // assertion ends the test before a null pointer would be dereferenced.
    const XmlElement* nfe = root.firstChild(QStringLiteral("NFe"));
    ASSERT_NE(nfe, nullptr);
    EXPECT_EQ(nfe->firstChild(QStringLiteral("infNFe"))->childText(QStringLiteral("xNome")),
              QStringLiteral("A & B <C> \"D\""));
    // White space that is a whole value is kept; an empty element reads as an empty text.
    EXPECT_EQ(nfe->firstChild(QStringLiteral("infNFe"))->childText(QStringLiteral("xCpl")),
              QStringLiteral(" "));
    EXPECT_EQ(nfe->firstChild(QStringLiteral("infNFe"))->childText(QStringLiteral("vazio")),
              QStringLiteral(""));
    // QString's == takes null and empty as equal, so a missing child can be told from an empty one
    // only by isNull().
    EXPECT_TRUE(nfe->firstChild(QStringLiteral("infNFe"))->childText(QStringLiteral("nada")).isNull());
}

// The input differs from the compact form in prefixes, indentation, a comment, the XML
// declaration, raw quotes in text and a separate end tag for vazio. All of these must vanish,
// while the single space in xCpl stays, because it is that element's whole content and not layout
// between elements.
TEST(XmlElementTest, ReadsPrettyPrintedAndPrefixedDocumentsAsTheirCompactForm) {
    const QByteArray pretty =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- copy saved by another program -->\n"
        "<nfe:enviNFe xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">\n"
        "  <nfe:idLote>1</nfe:idLote>\r\n"
        "  <nfe:NFe>\n"
        "    <nfe:infNFe versao=\"4.00\" Id=\"NFe1\">\n"
        "      <nfe:xNome>A &amp; B &lt;C&gt; \"D\"</nfe:xNome>\n"
        "      <nfe:xCpl> </nfe:xCpl>\n"
        "      <nfe:vazio></nfe:vazio>\n"
        "    </nfe:infNFe>\n"
        "    <nfe:infNFeSupl><nfe:qrCode><![CDATA[https://x/?p=1&q=2]]></nfe:qrCode></nfe:infNFeSupl>\n"
        "    <ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">\n"
        "      <ds:SignedInfo>\n        <ds:Reference URI=\"#NFe1\"/>\n      </ds:SignedInfo>\n"
        "    </ds:Signature>\n"
        "  </nfe:NFe>\n"
        "</nfe:enviNFe>\n";
    // In the pretty document NFe takes its namespace from the root's prefix and declares nothing
    // itself, so the expected text loses that one declaration. Signature keeps its own because its
    // namespace differs from its parent's. The replacement works on a copy, as replace() changes
    // the array it is called on.
    const QByteArray expected = QByteArray(kCompact).replace(
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">", "<NFe>");
    EXPECT_EQ(XmlElement::fromXml(pretty).toXml().toStdString(), expected.toStdString());
}

TEST(XmlElementTest, BuiltTreeDeclaresOnlyTheNamespacesItWasGiven) {
    XmlElement root(QStringLiteral("NFe"), QStringLiteral("urn:a"));
    XmlElement& inf = root.appendChild(XmlElement(QStringLiteral("infNFe")));
    inf.setAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
    inf.setAttribute(QStringLiteral("Id"), QStringLiteral("NFe1"));
    // Setting versao again changes its value to 4.01 but not its position, so it is still written
    // before Id.
    inf.setAttribute(QStringLiteral("versao"), QStringLiteral("4.01"));
    inf.setAttribute(QStringLiteral("ausente"), QString());
    // A null value adds no element at all, not an empty one, so nulo must not appear in the
    // output.
    inf.appendTextChild(QStringLiteral("nulo"), QString());
    inf.appendTextChild(QStringLiteral("a"), QStringLiteral("x"));
    // The reference inf points into root's node vector, which this append may reallocate.
    // Everything done through inf has to come before it.
    root.appendChild(XmlElement(QStringLiteral("c")));
    // The nodes are infNFe and c at this point, so index 1 puts b between them.
    root.insertChild(1, XmlElement(QStringLiteral("b")));
    EXPECT_EQ(root.toXml(),
              QByteArray("<NFe xmlns=\"urn:a\"><infNFe versao=\"4.01\" Id=\"NFe1\"><a>x</a></infNFe>"
                         "<b/><c/></NFe>"));
}

// A document type could declare entities that expand or fetch: none is read.
TEST(XmlElementTest, DocumentWithADocumentTypeIsRefused) {
    for (const QByteArray& xml :
         {QByteArray("<!DOCTYPE a><a/>"),
          QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"),
          QByteArray("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>")}) {
        try {
            XmlElement::fromXml(xml);
            ADD_FAILURE() << "read " << xml.toStdString();
        } catch (const FormatException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("XML inválido: o documento declara um tipo de documento "
                                                  "(DOCTYPE), o que não é aceito (linha 1)."));
        }
    }
}

TEST(XmlElementTest, MalformedDocumentIsAFormatError) {
    // In order: an end tag that does not match, empty input, text without a root element, a
    // reference to an undeclared entity, and a second root. Only the exception's type is checked
    // here.
    for (const QByteArray& bad : {QByteArray("<a><b></a>"), QByteArray(""), QByteArray("texto"),
                                  QByteArray("<a>&x;</a>"), QByteArray("<a/><b/>")}) {
        EXPECT_THROW(XmlElement::fromXml(bad), FormatException) << bad.toStdString();
    }
}

// Builds depth elements, each inside the one before, with nothing in the innermost; depth 1 is a
// lone empty element.
QByteArray nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// Documents from outside: what is read and written again means what xmllint reads in the
// original (the same canonical form), or is the given text where xmllint makes no canonical
// form (a namespace name that is no URI) or a declaration moves; it reads back as itself.
// Or the document is refused with the operator's message.
TEST(XmlElementTest, DocumentsFromOutsideAreWrittenAsTheySaidOrRefused) {
    // A case with a null `written` is compared through xmllint's canonical form; any other value
    // is the exact text expected. Refused cases do not use `written`.
    struct Case {
        const char* label;
        QByteArray document;
        bool refused = false;
        QByteArray written = {};
    };
    // A quote in a namespace name must stay escaped, or the name would end early and evil would
    // become an attribute. The xsi declaration moves from r, which does not use it, to s, whose
    // attribute does. Carriage returns have to be written as references, since a parser turns raw
    // ones into line feeds. Depths 256 and 257 sit on either side of the limit, and 300,000 levels
    // would be likely to exhaust the stack of a reader that recursed through them all.
    const Case cases[] = {
        {"quote in a namespace name", "<a xmlns=\"urn:x&quot; evil=&quot;1\"><b/></a>", false,
         "<a xmlns=\"urn:x&quot; evil=&quot;1\"><b/></a>"},
        {"markup in a namespace name", "<a xmlns=\"urn:x?a=1&amp;b=&lt;2&gt;\"/>", false,
         "<a xmlns=\"urn:x?a=1&amp;b=&lt;2&gt;\"/>"},
        {"prefixed and plain attribute of one name",
         "<a xmlns:x=\"urn:x\" x:k=\"1\" k=\"2\"><b x:k=\"3\"/></a>"},
        {"prefix declared on an ancestor", "<r xmlns=\"urn:r\" xmlns:xsi=\"urn:xsi\"><s xsi:type=\"t\"/></r>", false,
         "<r xmlns=\"urn:r\"><s xmlns:xsi=\"urn:xsi\" xsi:type=\"t\"/></r>"},
        {"xml prefix needs no declaration", "<a xml:lang=\"pt-BR\"/>"},
        {"carriage return in text", "<a>linha 1&#13;\nlinha 2&#13;</a>"},
        {"carriage return among escaped text", "<a>&lt;&#13;&amp;&#13;&#13;&gt;</a>"},
        {"white space in an attribute", "<a v=\"&#9;x&#10;y&#13;\"/>"},
        {"markup in an attribute", "<a v=\"A &amp; B &lt;C&gt; &#38; &quot;D&quot;\"/>"},
        {"deepest document read", nested(256)},
        {"one level too deep", nested(257), true},
        {"300,000 levels", nested(300000), true},
    };
    // Tried on a trivial document before the loop, so a machine without the tool skips the test
    // instead of failing each comparison. The refusal cases are skipped with it.
    if (canonicalWithXmllint("<a/>").isNull())
        GTEST_SKIP() << "xmllint is not available";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.refused) {
            try {
                XmlElement::fromXml(c.document);
                ADD_FAILURE() << "expected a refusal";
            } catch (const FormatException& e) {
                EXPECT_EQ(e.message(), QStringLiteral("O documento XML tem mais de 256 níveis de elementos "
                                                      "aninhados e não pode ser lido."));
            }
            continue;
        }
        try {
            const QByteArray written = XmlElement::fromXml(c.document).toXml();
            if (c.written.isNull()) {
                // The reference is computed from the original input, so a change of meaning made
                // while reading shows up as well as one made while writing.
                const QByteArray reference = canonicalWithXmllint(c.document);
                ASSERT_FALSE(reference.isNull());
                EXPECT_EQ(canonicalWithXmllint(written).toStdString(), reference.toStdString())
                    << written.toStdString();
            } else {
                EXPECT_EQ(written.toStdString(), c.written.toStdString());
            }
            // What was written must be a fixed point: reading it and writing it once more changes
            // nothing.
            EXPECT_EQ(XmlElement::fromXml(written).toXml(), written);
        } catch (const FormatException& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

} // namespace

namespace {

// Every node of a tree with its kind, name, namespace, attributes and value, so two trees
// that write the same text but differ inside (texts split in two, character data) differ.
QString dump(const XmlElement& e) {
    // Two adjacent texts x and y dump as T[x]T[y], a single joined one as T[xy]. The first
    // character is wrapped in a QString because adding two char16_t values would be integer
    // arithmetic, not concatenation.
    if (!e.isElement())
        return QString(e.kind() == XmlElement::Kind::CData ? u'C' : u'T') + u'[' + e.textContent() + u']';
    // A null namespace, meaning inherited, dumps as a dash, and a declared empty one as empty
    // braces. The two mean different things below a parent that has a default namespace.
    QString out = u'<' + e.name() + u'{' + (e.namespaceUri().isNull() ? QStringLiteral("-") : e.namespaceUri()) + u'}';
    for (const auto& [name, value] : e.attributes())
        out += u' ' + name + u'=' + value;
    for (const XmlElement& child : e.nodes())
        out += dump(child);
    return out + u'>';
}

} // namespace

// A signer's tree is made into this one without writing the text between them; that must give
// exactly the tree that writing and reading the text gives.
TEST(XmlElementTest, SignerTreeBecomesWhatWritingAndReadingTheTextGives) {
    XmlElement built(QStringLiteral("NFe"), QStringLiteral("urn:nfe"));
    XmlElement& inf = built.appendChild(XmlElement(QStringLiteral("infNFe")));
    inf.setAttribute(QStringLiteral("Id"), QStringLiteral("NFe1"));
    inf.setAttribute(QStringLiteral("vazio"), QStringLiteral(""));
    XmlElement& xNome = inf.appendChild(XmlElement(QStringLiteral("xNome")));
    xNome.appendText(QStringLiteral("A & <B>"));
    xNome.appendText(QString());
    xNome.appendText(QStringLiteral(" \"C\"\r\nD\t"));
    XmlElement& misto = inf.appendChild(XmlElement(QStringLiteral("misto")));
    misto.appendText(QStringLiteral("x"));
    misto.appendChild(XmlElement::cdata(QStringLiteral("<y>&")));
    misto.appendText(QStringLiteral("z"));
    inf.appendChild(XmlElement(QStringLiteral("semNada")));
    inf.appendChild(XmlElement(QStringLiteral("textoVazio"))).appendText(QString());
    // filho returns to the outer namespace inside an element that left it, so its declaration is
    // needed even though an ancestor further up already made the same one.
    inf.appendChild(XmlElement(QStringLiteral("outro"), QStringLiteral("urn:outro")))
        .appendChild(XmlElement(QStringLiteral("filho"), QStringLiteral("urn:nfe")));

    std::vector<XmlElement> trees{built, XmlElement::fromXml(kCompact)};
    for (const char* xml : {
             "<a xmlns=\"urn:a\"><b xmlns=\"urn:a\"><c xmlns=\"\" k=\"1\"/></b></a>",
             "<p:a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:k=\"1\" p:k=\"2\"><p:b xml:lang=\"pt\"> </p:b></p:a>",
             "<a>\n  <b>1</b>\n  <c>  </c>\n</a>",
             "<a x=\"&#9;&#10;&#13;&quot;\">&#13;<![CDATA[]]>t</a>",
         })
        trees.push_back(XmlElement::fromXml(xml));
    for (const XmlElement& tree : trees) {
        const QByteArray text = tree.toXml();
        const XmlNode signerTree = XmlNode::fromXml(text);
        // Both sides start from the same signer tree, so anything XmlNode changes when it parses
        // affects them equally, and a difference can come only from the two ways of converting it.
        EXPECT_EQ(dump(XmlElement::fromSignerTree(signerTree)), dump(XmlElement::fromXml(signerTree.toXml())))
            << text.toStdString();
    }

    // The signer's own trees: prefixed, redeclared and undeclared namespaces, blank texts
    // between elements, character data beside text.
    for (const char* xml : {
             "<NFe xmlns=\"urn:nfe\"><infNFe Id=\"1\"><a>x</a></infNFe>"
             "<Signature xmlns=\"urn:dsig\"><SignedInfo/></Signature></NFe>",
             "<s:E xmlns:s=\"urn:s\" xmlns:x=\"urn:x\"><s:B x:k=\"1\" k=\"2\"><c xmlns=\"urn:c\"/></s:B></s:E>",
             "<a xmlns=\"urn:a\"><b xmlns=\"\"> <c/> </b><d>t<![CDATA[<&>]]>u</d></a>",
         }) {
        // These documents go straight into the signer's tree. Passing them through XmlElement
        // first would drop the element prefixes, and fromSignerTree would never have to resolve
        // them.
        const XmlNode signerTree = XmlNode::fromXml(xml);
        EXPECT_EQ(dump(XmlElement::fromSignerTree(signerTree)), dump(XmlElement::fromXml(signerTree.toXml()))) << xml;
    }
}

namespace {

// Qt's stream writer, which wrote every stored document before the tree wrote its own text:
// the reference the tree's text must equal byte for byte.
void writeWithQt(QXmlStreamWriter& writer, const XmlElement& node) {
    if (node.kind() == XmlElement::Kind::CData)
        return writer.writeCDATA(node.textContent());
    if (node.kind() == XmlElement::Kind::Text) {
        // A text with n carriage returns splits into n + 1 parts, with a character reference
        // written between each two. For "a\r" the parts are "a" and an empty one, so a trailing
        // carriage return is written too.
        const QStringList parts = node.textContent().split(u'\r');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                writer.writeEntityReference(QStringLiteral("#13"));
            writer.writeCharacters(parts[i]);
        }
        return;
    }
    writer.writeStartElement(node.name());
    // The declaration goes out as an ordinary attribute ahead of the others, exactly where the
    // tree holds it. Testing for null, not empty, keeps a declaration that undeclares the
    // namespace.
    if (!node.namespaceUri().isNull())
        writer.writeAttribute(QStringLiteral("xmlns"), node.namespaceUri());
    for (const auto& [name, value] : node.attributes())
        writer.writeAttribute(name, value);
    for (const XmlElement& child : node.nodes())
        writeWithQt(writer, child);
    writer.writeEndElement();
}

// No document start is written and the writer's automatic formatting is off by default, so the
// result is compact and has no XML declaration, like toXml's.
QByteArray qtText(const XmlElement& root) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writeWithQt(writer, root);
    return out;
}

} // namespace

TEST(XmlElementTest, TextIsWhatQtsStreamWriterWrote) {
    // Every character outside the surrogates, in a text, an attribute value and a section.
    for (char32_t c = 0; c < 0x10000; ++c) {
        // A surrogate alone is no character, which leaves 65,536 - 2,048 = 63,488 values to try.
        // The counter is wider than char16_t because a 16-bit one would wrap to zero and never end
        // the loop.
        if (c >= 0xd800 && c < 0xe000)
            continue;
        // The fixed tail holds the sequence that ends a character-data section, so each round also
        // checks how a section containing it is split.
        const QString value = u'a' + QChar(char16_t(c)) + u']' + u']' + u'>' + u'b';
        XmlElement e(QStringLiteral("e"));
        e.setAttribute(QStringLiteral("k"), value);
        e.appendText(value);
        e.appendChild(XmlElement::cdata(value));
        // Stops at the first character that differs and names it in hexadecimal, instead of
        // reporting thousands of failures.
        ASSERT_EQ(e.toXml(), qtText(e)) << "U+" << std::hex << unsigned(c);
    }
    std::vector<XmlElement> trees{XmlElement::fromXml(kCompact)};
    XmlElement built(QStringLiteral("NFe"), QStringLiteral("urn:nfe"));
    built.appendChild(XmlElement(QStringLiteral("vazio")));
    built.appendChild(XmlElement(QStringLiteral("textoVazio"))).appendText(QString());
    built.appendChild(XmlElement(QStringLiteral("secaoVazia"))).appendChild(XmlElement::cdata(QString()));
    // QString("") is empty but not null, so both the namespace declaration and the attribute must
    // be written with empty values; a null would leave them out.
    built.appendChild(XmlElement(QStringLiteral("semPrefixo"), QString(""))).setAttribute(QStringLiteral("a"), QString(""));
    // The four bytes are one character beyond U+FFFF, held as a surrogate pair, which the loop
    // over single units cannot produce.
    built.appendChild(XmlElement(QStringLiteral("emoji"))).appendText(QString::fromUtf8("x\xF0\x9F\x98\x80y\r\n"));
    trees.push_back(built);
    for (const XmlElement& tree : trees)
        EXPECT_EQ(tree.toXml().toStdString(), qtText(tree).toStdString());
}
