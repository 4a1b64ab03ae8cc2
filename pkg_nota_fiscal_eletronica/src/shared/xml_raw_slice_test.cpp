/*
 * Checks the slices as exact text, so a change in spacing, attribute order or the place of an
 * added declaration fails. One test runs a table through firstElement, and the other sets
 * firstElement against firstChildOfRoot on the same answer.
 */
#include <gtest/gtest.h>

#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"

namespace xml_raw_slice_test {

TEST(XmlRawSliceTest, CutsTheElementAsWrittenWithTheNamespacesItInherits) {
    struct Caso {
        const char* documento;
        const char* nome;
        const char* esperado;  // null: none
    };
    // In order: an inherited default namespace, one redeclared by the element, a prefix used while
    // the unused one is dropped, line breaks kept, a name not found, and an element never closed.
    const std::vector<Caso> casos = {
        {"<a xmlns=\"urn:n\"><b x=\"1\">t<c/></b></a>", "b", "<b xmlns=\"urn:n\" x=\"1\">t<c/></b>"},
        {"<a xmlns=\"urn:n\"><b xmlns=\"urn:o\"/></a>", "b", "<b xmlns=\"urn:o\"/>"},
        {"<s:E xmlns:s=\"urn:s\" xmlns:p=\"urn:p\"><s:B><p:r><p:c>1</p:c></p:r></s:B></s:E>", "r",
         "<p:r xmlns:p=\"urn:p\"><p:c>1</p:c></p:r>"},
        {"<a>\n  <b>\n</b></a>", "b", "<b>\n</b>"},
        {"<a><b/></a>", "z", nullptr},
        {"<a><b>", "b", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.documento);
        const auto slice = XmlRawSlice::firstElement(QString::fromUtf8(caso.documento), QString::fromLatin1(caso.nome));
        if (!caso.esperado) {
            EXPECT_FALSE(slice);
        } else {
            // Stops the test before an empty optional is dereferenced below.
            ASSERT_TRUE(slice);
            EXPECT_EQ(*slice, QString::fromUtf8(caso.esperado));
        }
    }
}

// An answer's protNFe is the one its model reads, a child of the root, not one a
// descendant carries before it.
TEST(XmlRawSliceTest, TheFirstChildOfTheRootIsTheOneAModelReads) {
    const QString resposta = QStringLiteral(
        "<retConsSitNFe xmlns=\"urn:n\"><cStat>100</cStat><procEventoNFe><retEvento><protNFe><nProt>falso</nProt></protNFe>"
        "</retEvento></procEventoNFe><protNFe versao=\"4.00\"><nProt>1</nProt></protNFe></retConsSitNFe>");
    EXPECT_EQ(XmlRawSlice::firstElement(resposta, QStringLiteral("protNFe")),
              QStringLiteral("<protNFe xmlns=\"urn:n\"><nProt>falso</nProt></protNFe>"));
    EXPECT_EQ(XmlRawSlice::firstChildOfRoot(resposta, QStringLiteral("protNFe")),
              QStringLiteral("<protNFe xmlns=\"urn:n\" versao=\"4.00\"><nProt>1</nProt></protNFe>"));
    // Here protNFe has two ancestors, a and b, so it is no child of the root.
    EXPECT_FALSE(XmlRawSlice::firstChildOfRoot(QStringLiteral("<a><b><protNFe/></b></a>"), QStringLiteral("protNFe")));
}

}  // namespace xml_raw_slice_test
