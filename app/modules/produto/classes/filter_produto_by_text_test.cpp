/*
 * Checks the product text search through `FilterProdutoByText::filter`, on small lists built in
 * memory. One test covers matching by words, the other the barcode step and its fall back to
 * words. Both compare descriptions in sequence, so a change in the order of the results fails them
 * too.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/classes/filter_produto_by_text.h"

namespace filter_produto_by_text_test {

// Fills just the description and the codes, the two things the search reads. The literal is
// decoded as UTF-8 so that its accents reach the search intact.
ProdutoDto produto(const char* descricao, QStringList codigos = {}) {
    ProdutoDto p;
    p.descricao = QString::fromUtf8(descricao);
    for (const QString& codigo : codigos) p.codigosBarras << ProdCodBarrasDto{codigo, QString()};
    return p;
}

QStringList descricoes(const QList<ProdutoDto>& produtos) {
    QStringList result;
    for (const ProdutoDto& p : produtos) result << p.descricao;
    return result;
}

TEST(FilterProdutoByTextTest, WordsMatchInAnyOrderWithAccentsAndCaseIgnored) {
    const QList<ProdutoDto> produtos = {
        produto("Café Expresso"), produto("Pão de Açúcar"), produto("CAFÉ com LEITE"),
        produto("Expresso Duplo")};
    struct Case {
        const char* text;
        QStringList expected;
    };
    // Expected lists follow the order of `produtos`, not that of the typed words. "expresso cafe"
    // leaves out "Expresso Duplo", which holds one of the two words.
    const Case cases[] = {
        {"cafe", {"Café Expresso", "CAFÉ com LEITE"}},
        {"expresso cafe", {"Café Expresso"}},
        {"cafe leite", {"CAFÉ com LEITE"}},
        {"café  EXPRESSO ", {"Café Expresso"}},  // repeated and trailing spaces are no words
        {"acucar", {"Pão de Açúcar"}},
        {"xyz", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(descricoes(FilterProdutoByText::filter(QString::fromUtf8(c.text), produtos)),
                  c.expected)
            << c.text;
    }
}

TEST(FilterProdutoByTextTest, AUniqueBarcodeWinsAndASharedOneSearchesByWords) {
    // The first product's code also stands in the second one's description and, with an X added,
    // among the third one's codes. Neither may join the result: a code counts only as a whole, and
    // a sole owner ends the search before the words.
    const QList<ProdutoDto> produtos = {
        produto("Refrigerante 7891000", {"7891000100103"}),
        produto("Água 7891000100103 litro"),
        produto("Suco", {"7890000000001", "7891000100103X"}),
        produto("Chá A", {"555"}), produto("Chá B", {"555"}), produto("Caixa 555")};

    EXPECT_EQ(descricoes(FilterProdutoByText::filter(QStringLiteral("7891000100103"), produtos)),
              QStringList{QStringLiteral("Refrigerante 7891000")});
    EXPECT_EQ(descricoes(FilterProdutoByText::filter(QStringLiteral("7890000000001"), produtos)),
              QStringList{QStringLiteral("Suco")});  // any of a product's codes
    // Two products share the code: the words decide, so the description holding it is found.
    EXPECT_EQ(descricoes(FilterProdutoByText::filter(QStringLiteral("555"), produtos)),
              QStringList{QStringLiteral("Caixa 555")});
}

}  // namespace filter_produto_by_text_test
