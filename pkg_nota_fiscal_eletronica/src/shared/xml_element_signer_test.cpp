#include "pkg_nota_fiscal_eletronica/src/shared/xml_element_signer.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"
#include "pkg_xml_signature/src/c14n.h"
#include "pkg_xml_signature/src/xml_signature_exception.h"

#include <QCryptographicHash>
#include <functional>
#include <gtest/gtest.h>

namespace xml_element_signer_test {

// Trees whose canonical text has something to get wrong: namespaces inherited, redeclared,
// undeclared and prefixed; attributes to sort by namespace and name; every character the two
// escapings treat apart, characters XML cannot hold and characters beyond ASCII; empty
// elements; character data beside text; names beyond ASCII.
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
             "<raiz><ação descrição=\"é\" b=\"1\"><nomeçã>1</nomeçã><éx/></ação></raiz>",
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

// Signing where the tree stands gives the document that signing its written text with the
// signer's own tree gives, its signature the same to the byte, and xmlsec1 verifies it.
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
    // Texts beside the signed element are sent in the same form.
    nfe.appendTextChild(QStringLiteral("depois"), QStringLiteral("  fora \t do   assinado "));

    const SignatureHelper helper = TestSigner::instance().helper(QStringLiteral("infNFe"));
    const QByteArray bySigner = XmlElement::fromSignerTree(helper.sign(XmlNode::fromXml(nfe.toXml()))).toXml();
    XmlElementSigner::sign(nfe, helper);
    const QByteArray inPlace = nfe.toXml();
    // The signed element is written in its canonical form, the signer's tree in the document's.
    EXPECT_EQ(C14N::canonalize(XmlNode::fromXml(inPlace), QStringLiteral("NFe")).toStdString(),
              C14N::canonalize(XmlNode::fromXml(bySigner), QStringLiteral("NFe")).toStdString());
    const qsizetype signatureAt = inPlace.indexOf("<Signature ");
    ASSERT_GT(signatureAt, 0);
    EXPECT_EQ(inPlace.mid(signatureAt).toStdString(), bySigner.mid(bySigner.indexOf("<Signature ")).toStdString());
    EXPECT_TRUE(inPlace.contains("<xNome>Mercado Teste Ltda &amp; Cia</xNome><xFant>Mercado Teste</xFant><IE></IE>"));
    EXPECT_SIGNATURE_VERIFIES(inPlace, "infNFe", "Mercado Teste Ltda", "Mercado Teste Ltdb");
}

// The digest is taken over the bytes the document carries; a verifier takes it over the
// canonical text of what it reads there. For every awkward tree, signed at its root (the
// signature inside) and at elements below it, the digest in the written document must be the
// one of the full canonicalisation of the signed element as read back from that document.
TEST(XmlElementSignerTest, DigestIsTheOneOfTheCanonicalTextReadBackFromTheDocument) {
    struct Case {
        size_t tree;
        QString tag;
    };
    const Case cases[] = {
        {0, QStringLiteral("NFe")}, {0, QStringLiteral("infNFe")}, {0, QStringLiteral("outro")},
        {1, QStringLiteral("a")},   {1, QStringLiteral("b")},      {1, QStringLiteral("c")},
        {2, QStringLiteral("b")},   {2, QStringLiteral("c")},      {3, QStringLiteral("a")},
        {3, QStringLiteral("b")},   {4, QStringLiteral("ação")},
    };
    const std::vector<XmlElement> trees = awkwardTrees();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("tree %1, %2").arg(c.tree).arg(c.tag).toStdString());
        XmlElement tree = trees.at(c.tree);
        XmlElementSigner::sign(tree, SignatureHelper(c.tag, TestSigner::instance().certificate(), false));
        const QByteArray written = tree.toXml();

        XmlNode read = XmlNode::fromXml(written);
        // Signed at the root, the signature goes inside what was written when it was signed.
        std::vector<size_t> path;
        ASSERT_TRUE(C14N::find(read, QStringLiteral("Signature"), path));
        std::vector<XmlNode>* siblings = &read.children();
        for (size_t i = 0; i + 1 < path.size(); ++i)
            siblings = &(*siblings)[path[i]].children();
        const XmlNode signature = (*siblings)[path.back()];
        // The enveloped signature is not part of what it signs.
        siblings->erase(siblings->begin() + qsizetype(path.back()));
        const QByteArray canonical = C14N::canonalize(read, c.tag);
        const QByteArray digest = QCryptographicHash::hash(canonical, QCryptographicHash::Sha1).toBase64();

        std::vector<size_t> digestPath;
        ASSERT_TRUE(C14N::find(signature, QStringLiteral("DigestValue"), digestPath));
        const XmlNode* digestValue = &signature;
        for (size_t index : digestPath)
            digestValue = &digestValue->children()[index];
        ASSERT_EQ(digestValue->children().size(), 1u);
        EXPECT_EQ(digestValue->children().front().value().toStdString(), digest.toStdString()) << written.toStdString();
    }
}

// Texts with markup characters, quotes, accents, line breaks and tabs, as a stored or received
// document may carry them (the builders clean what they are given): the batch is sent in a form
// the official schema takes and xmlsec1 verifies, and read back and written again in the
// document's own form it still verifies.
TEST(XmlElementSignerTest, NfceWithAwkwardTextsIsValidAndVerifies) {
    struct Case {
        QString xNome;
        QString xProd;
        QString infCpl;
    };
    const Case cases[] = {
        {QStringLiteral("Mercado & Filhos <Matriz>"), QStringLiteral("CAFÉ \"ESPECIAL\" D'ÁGUA > 1kg"),
         QStringLiteral("Troca em 7 dias & \"sem\" custo <ver regras>")},
        {QStringLiteral("AÇÚCAR   UNIÃO\r\nLTDA"), QStringLiteral(" PÃO\tFRANCÊS "),
         QStringLiteral("Linha 1\r\nLinha 2\rLinha 3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xNome.toStdString());
        InfNFe::Args args = documentArgs();
        args.emitente.xNome = c.xNome;
        args.det.first().prod->xProd = c.xProd;
        args.infAdic = InfAdic(QStringLiteral("x"));
        args.infAdic->infCpl = c.infCpl;
        Ide ide(ideArgs());
        NFe nfe;
        nfe.infNFe = InfNFe(ide, args);
        nfe.signatureHelper = TestSigner::instance().helper(QStringLiteral("infNFe"));
        EnviNFe lote;
        lote.versao = QStringLiteral("4.00");
        lote.idLote = QStringLiteral("1");
        lote.indSinc = QStringLiteral("1");
        lote.nfe = {nfe};
        const QByteArray xml = lote.build().toXml();

        EXPECT_VALID_NFE_SCHEMA(xml, QStringLiteral("enviNFe_v4.00.xsd"));
        EXPECT_SIGNATURE_VERIFIES(xml, QStringLiteral("infNFe"), "<vNF>10.00</vNF>", "<vNF>10.01</vNF>");
        EnviNFe read;
        read.parse(XmlElement::fromXml(xml));
        ASSERT_EQ(read.nfe.size(), 1);
        EXPECT_EQ(read.nfe.first().infNFe->emitente.xNome, SignatureHelper::normalisedText(c.xNome));
        EXPECT_SIGNATURE_VERIFIES(read.build().toXml(), QStringLiteral("infNFe"), "<vNF>10.00</vNF>",
                                  "<vNF>10.01</vNF>");
    }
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
