#include "pkg_nota_fiscal_eletronica/src/shared/xml_element_signer.h"

#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/xml_signature_exception.h"

#include <functional>
#include <gtest/gtest.h>

namespace xml_element_signer_test {

// Trees whose canonical text has something to get wrong: namespaces inherited, redeclared,
// undeclared and prefixed; attributes to sort by namespace and name; every character the two
// escapings treat apart, characters XML cannot hold and characters beyond ASCII; empty
// elements; character data beside text.
std::vector<XmlElement> awkwardTrees() {
    XmlElement built(QStringLiteral("NFe"), QStringLiteral("urn:nfe"));
    XmlElement& inf = built.appendChild(XmlElement(QStringLiteral("infNFe")));
    inf.setAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
    inf.setAttribute(QStringLiteral("Id"), QStringLiteral("NFe1"));
    inf.setAttribute(QStringLiteral("vazio"), QStringLiteral(""));
    inf.appendChild(XmlElement(QStringLiteral("xNome")))
        .appendText(QStringLiteral("A & <B> \"C\"\r\nD\t>") + QChar(0x01) + QChar(0xffff) + QStringLiteral("Ção 😀"));
    inf.setAttribute(QStringLiteral("nota"), QStringLiteral("<&>\"\t\n\r") + QChar(0x1f) + QStringLiteral("é"));
    XmlElement& misto = inf.appendChild(XmlElement(QStringLiteral("misto")));
    misto.appendText(QStringLiteral("x"));
    misto.appendChild(XmlElement::cdata(QStringLiteral("<y>&\r")));
    misto.appendText(QStringLiteral("z"));
    inf.appendChild(XmlElement(QStringLiteral("semNada")));
    inf.appendChild(XmlElement(QStringLiteral("outro"), QStringLiteral("urn:outro")))
        .appendChild(XmlElement(QStringLiteral("filho"), QStringLiteral("urn:nfe")));
    inf.appendChild(XmlElement(QStringLiteral("mesmo"), QStringLiteral("urn:nfe")));

    std::vector<XmlElement> trees{built};
    for (const char* xml : {
             "<a xmlns=\"urn:a\"><b xmlns=\"urn:a\"><c xmlns=\"\" k=\"1\"/></b></a>",
             "<p:a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:k=\"1\" p:k=\"2\" k=\"3\"><p:b xml:lang=\"pt\"><c q:z=\"&#9;&#10;&#13;&quot;&lt;&gt;\"/></p:b></p:a>",
             "<a x=\"&#9;&#10;&#13;&quot;\">&#13;<![CDATA[]]>t<b/></a>",
         })
        trees.push_back(XmlElement::fromXml(xml));
    return trees;
}

// The canonical text is written from the tree; a verifier computes it from the text the tree
// writes. Every element of every tree, under its ancestors, must give the same bytes both ways.
TEST(XmlElementSignerTest, CanonicalTextIsWhatAVerifierReadsInTheWrittenText) {
    for (const XmlElement& tree : awkwardTrees()) {
        const XmlNode read = XmlNode::fromXml(tree.toXml());
        // Walks both trees side by side: the written text keeps every element in its place.
        std::function<void(std::vector<const XmlElement*>&, const XmlElement&, std::vector<const XmlNode*>&,
                           const XmlNode&)>
            compare;
        compare = [&compare](std::vector<const XmlElement*>& ancestors, const XmlElement& element,
                             std::vector<const XmlNode*>& readAncestors, const XmlNode& readElement) {
            EXPECT_EQ(XmlElementSigner::canonicalText(ancestors, element).toStdString(),
                      C14N::canonicalText(readAncestors, readElement).toStdString());
            const QList<const XmlElement*> children = element.childElements();
            std::vector<const XmlNode*> readChildren;
            for (const XmlNode& n : readElement.children())
                if (n.isElement())
                    readChildren.push_back(&n);
            ASSERT_EQ(size_t(children.size()), readChildren.size());
            ancestors.push_back(&element);
            readAncestors.push_back(&readElement);
            for (size_t i = 0; i < readChildren.size(); ++i)
                compare(ancestors, *children[qsizetype(i)], readAncestors, *readChildren[i]);
            ancestors.pop_back();
            readAncestors.pop_back();
        };
        std::vector<const XmlElement*> ancestors;
        std::vector<const XmlNode*> readAncestors;
        compare(ancestors, tree, readAncestors, read);
    }
}

// Signing where the tree stands gives the document, byte for byte, that signing its written
// text with the signer's own tree gives, and xmlsec1 verifies it.
TEST(XmlElementSignerTest, SignsInPlaceAsTheSignerSignsTheText) {
    XmlElement nfe(QStringLiteral("NFe"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    XmlElement& inf = nfe.appendChild(XmlElement(QStringLiteral("infNFe")));
    inf.setAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
    inf.setAttribute(QStringLiteral("Id"), QStringLiteral("NFe35240112345678000195650010000000011000000010"));
    XmlElement& emitente = inf.appendChild(XmlElement(QStringLiteral("emit")));
    emitente.appendTextChild(QStringLiteral("xNome"), QStringLiteral("  Mercado\t\tTeste \r\n Ltda & Cia  "));
    XmlElement& partes = emitente.appendChild(XmlElement(QStringLiteral("xFant")));
    partes.appendText(QStringLiteral(" Mercado"));
    partes.appendText(QStringLiteral("  Teste "));
    emitente.appendTextChild(QStringLiteral("IE"), QStringLiteral("   "));
    emitente.appendTextChild(QStringLiteral("CRT"), QStringLiteral("1"));

    const SignatureHelper helper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    const QByteArray bySigner = XmlElement::fromSignerTree(helper.sign(XmlNode::fromXml(nfe.toXml()))).toXml();
    XmlElementSigner::sign(nfe, helper);
    EXPECT_EQ(nfe.toXml().toStdString(), bySigner.toStdString());
    EXPECT_TRUE(nfe.toXml().contains("<xNome>Mercado Teste Ltda &amp; Cia</xNome><xFant>Mercado Teste</xFant><IE/>"));
    EXPECT_SIGNATURE_VERIFIES(nfe.toXml(), "infNFe", "Mercado Teste Ltda", "Mercado Teste Ltdb");
}

TEST(XmlElementSignerTest, AMissingElementOrIdIsRefused) {
    struct Case {
        QString tag;
        bool requireId;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("infEvento"), true, QStringLiteral("Elemento raiz \"infEvento\" não foi encontrado")},
        {QStringLiteral("infNFe"), true, QStringLiteral("O atributo \"Id\" não foi encontrado.")},
    };
    for (const Case& c : cases) {
        XmlElement nfe(QStringLiteral("NFe"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
        nfe.appendChild(XmlElement(QStringLiteral("infNFe"))).appendTextChild(QStringLiteral("a"), QStringLiteral("1"));
        const SignatureHelper helper(c.tag, TestSigner::instance().certificate(), c.requireId);
        try {
            XmlElementSigner::sign(nfe, helper);
            ADD_FAILURE() << c.tag.toStdString();
        } catch (const XmlSignatureException& e) {
            EXPECT_EQ(e.text(), c.message);
        }
    }
}

} // namespace xml_element_signer_test
