#include "pkg_xml_signature/src/c14n.h"

#include "pkg_xml_signature/src/xml_signature_exception.h"
#include "testing/xml_command_line_tools.h"

#include <gtest/gtest.h>

namespace {

QByteArray canonicalDocument(const QByteArray& xml) {
    const XmlNode root = XmlNode::fromXml(xml);
    return C14N::canonalize(root, root.localName());
}

// Whole documents, where xmllint's canonical form is the reference.
const char* const kXmllintCases[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a xmlns=\"urn:u\" versao=\"2\" Id=\"1\"><e/><t>  x   y </t></a>",
    "<r xmlns:z=\"urn:a\" xmlns:b=\"urn:z\"><z:e b:k=\"1\" z:k=\"2\" k=\"3\" a=\"4\"/></r>",
    "<r xmlns=\"urn:u\"><s xmlns=\"urn:u\"><t xmlns=\"\"><v xmlns=\"\"/></t></s></r>",
    "<r xmlns:p=\"urn:p\"><p:s xmlns:p=\"urn:p\" xmlns:q=\"urn:q\"><q:t xmlns:p=\"urn:other\"/></p:s></r>",
    "<r a=\"&quot;&lt;&amp;&#9;&#10;&#13;&gt;'\">&lt;&amp;&gt;&#13;\"' ]]&gt;</r>",
    "<r><![CDATA[<x>&amp; ]]> </r>",
    "<r xml:lang=\"pt-BR\" xmlns=\"urn:u\"><s xml:space=\"preserve\">a</s></r>",
    "<r>Ação &#233; &#x1F600; ok</r>",
    // Names beyond ASCII at every place of a run of four, and long ASCII ones.
    "<ação descrição=\"sim\" identificacaoDoEmitente=\"1\"><éx/><nomeçã>1</nomeçã><abcdefgé/><abcdé/><infAdic>t</infAdic></ação>",
    "<r\n   b = 'x'\n  a=\"y\"\n>\n  <s/>\n\t<s2>\r\n</s2>\n</r>\n",
};

} // namespace

TEST(C14NTest, WholeDocumentsMatchXmllintCanonicalForm) {
    for (const char* xml : kXmllintCases) {
        const QByteArray reference = canonicalWithXmllint(xml);
        if (reference.isNull())
            GTEST_SKIP() << "xmllint is not available";
        EXPECT_EQ(canonicalDocument(xml), reference) << xml;
    }
}

// An inner element is canonicalised as it stands in its document: it carries every namespace
// in scope there, its own repeated declarations vanish, attributes are ordered and empty
// elements get end tags.
TEST(C14NTest, InnerElementCarriesWhatItInheritsInCanonicalOrder) {
    struct Case {
        const char* document;
        const char* name;
        const char* expected;
    } cases[] = {
        {"<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe1\">"
         "<ide><mod>65</mod></ide><imposto/></infNFe></NFe>",
         "infNFe",
         "<infNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" Id=\"NFe1\" versao=\"4.00\">"
         "<ide><mod>65</mod></ide><imposto></imposto></infNFe>"},
        // Two levels up, and redeclared on the way with the same value.
        {"<envEvento xmlns=\"urn:nfe\" versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID1\" xmlns=\"urn:nfe\">"
         "<tpAmb>2</tpAmb></infEvento></evento></envEvento>",
         "infEvento", "<infEvento xmlns=\"urn:nfe\" Id=\"ID1\"><tpAmb>2</tpAmb></infEvento>"},
        // Prefixed declarations of the envelope are in scope too, the unused ones included.
        {"<soap:Envelope xmlns:soap=\"urn:soap\" xmlns:xsi=\"urn:xsi\"><soap:Body><enviNFe xmlns=\"urn:nfe\">"
         "<NFe><infNFe Id=\"NFe2\" versao=\"4.00\" xml:lang=\"pt\"><a/></infNFe></NFe></enviNFe></soap:Body></soap:Envelope>",
         "infNFe",
         "<infNFe xmlns=\"urn:nfe\" xmlns:soap=\"urn:soap\" xmlns:xsi=\"urn:xsi\" Id=\"NFe2\" versao=\"4.00\" "
         "xml:lang=\"pt\"><a></a></infNFe>"},
        // The nearest default namespace is the one in scope; an outer one never adds a second.
        {"<a xmlns=\"urn:a\" xml:lang=\"pt\"><b xmlns=\"urn:b\"><c x=\"1\"/></b></a>", "c",
         "<c xmlns=\"urn:b\" x=\"1\" xml:lang=\"pt\"></c>"},
        // Any namespace: the local name decides, the first in document order wins.
        {"<r><p:SignedInfo xmlns:p=\"urn:p\"><q/></p:SignedInfo><SignedInfo/></r>", "SignedInfo",
         "<p:SignedInfo xmlns:p=\"urn:p\"><q></q></p:SignedInfo>"},
    };
    for (const Case& c : cases) {
        const XmlNode document = XmlNode::fromXml(c.document);
        const QByteArray before = document.toXml();
        EXPECT_EQ(C14N::canonalize(document, QString::fromLatin1(c.name)), QByteArray(c.expected))
            << c.document;
        EXPECT_EQ(document.toXml(), before) << "the given element must not change";
    }
}

TEST(C14NTest, MissingElementIsReportedByName) {
    const XmlNode document = XmlNode::fromXml("<NFe xmlns=\"urn:nfe\"><infNFeSupl/></NFe>");
    try {
        C14N::canonalize(document, QStringLiteral("infNFe"));
        FAIL() << "expected a failure";
    } catch (const XmlSignatureException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Elemento raiz \"infNFe\" não foi encontrado"));
    }
}

TEST(C14NTest, MalformedDocumentIsAFormatError) {
    for (const char* xml : {"", "<a><b></a>", "<a x=\"1\" x=\"2\"/>", "<a/><b/>"})
        EXPECT_THROW(XmlNode::fromXml(xml), FormatException) << xml;
}

// The signer reads documents through the same reader as the fiscal model, with its limit.
TEST(C14NTest, DocumentNestedTooDeeplyIsRefused) {
    const struct {
        int depth;
        bool refused;
    } cases[] = {{256, false}, {257, true}, {300000, true}};
    for (const auto& c : cases) {
        const QByteArray xml = QByteArray("<a>").repeated(c.depth) + QByteArray("</a>").repeated(c.depth);
        if (c.refused)
            EXPECT_THROW(XmlNode::fromXml(xml), FormatException) << c.depth;
        else
            EXPECT_EQ(XmlNode::fromXml(xml).toXml(), QByteArray(xml).replace("<a></a>", "<a/>")) << c.depth;
    }
}
