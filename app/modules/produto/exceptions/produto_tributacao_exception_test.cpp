/*
 * Pins the wording of the missing tax code errors character by character, including quotes, tabs
 * and line breaks. The first test covers the exceptions that carry a product, the second the check
 * of a whole document, run over a table of lists.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/exceptions/produto_tributacao_exception.h"

namespace produto_tributacao_exception_test {

TEST(ProdutoTributacaoExceptionTest, NamesTheProductInQuotes) {
    ProdutoDto produto;
    // Quotes and "%1" in the description are there on purpose: the text must repeat them
    // unchanged, with the inner quotes unescaped and the placeholder unfilled.
    produto.descricao = QStringLiteral("Café 100% \"gourmet\" %1");
    EXPECT_EQ(NoNcmException(produto).text(),
              QStringLiteral("NCM não informado para o produto \"Café 100% \"gourmet\" %1\""));
    EXPECT_EQ(NoCestException(produto).text(),
              QStringLiteral("CEST não informado para o produto \"Café 100% \"gourmet\" %1\""));
    // Besides its text, the exception must hand back the product it was built with.
    EXPECT_EQ(NoNcmException(produto).produto().descricao, produto.descricao);
}

TEST(ProdutoTributacaoExceptionTest, DocumentCheckListsTheItemsConcerned) {
    struct Case {
        const char* name;
        QStringList semNcm;
        QStringList semCest;
        bool ncm;  // which exception, when text is not empty
        QString text;
    };
    const Case cases[] = {
        {"none", {}, {}, false, QString()},
        {"one ncm", {"Arroz"}, {}, true, QStringLiteral("NCM não informado para o produto: \n\t- Arroz\n")},
        {"two ncm", {"Arroz", "Feijão"}, {}, true,
         QStringLiteral("NCM não informado para os produtos: \n\t- Arroz\n\t- Feijão\n")},
        // The plural follows the longer list even when the NCM list has one item.
        {"one ncm three cest", {"Arroz"}, {"A", "B", "C"}, true,
         QStringLiteral("NCM não informado para os produtos: \n\t- Arroz\n")},
        {"one cest", {}, {"Sabão"}, false,
         QStringLiteral("CEST não informado para o produto: \n\t-Sabão\n")},
        {"three cest", {}, {"A", "B", "C"}, false,
         QStringLiteral("CEST não informado para os produtos: \n\t-A\n- B\n- C\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty expected text marks the case in which the check must return normally; the rest
        // of the loop expects a throw.
        if (c.text.isEmpty()) {
            EXPECT_NO_THROW(lancarSeFaltaNcmOuCest(c.semNcm, c.semCest));
            continue;
        }
        try {
            lancarSeFaltaNcmOuCest(c.semNcm, c.semCest);
            // Only a call that returned gets here, which is a failure for every case with a text.
            ADD_FAILURE() << "nothing thrown";
        } catch (const NcmXmlException& e) {
            // The type caught is checked against the table as well as the text, so an NCM error
            // thrown for a CEST case fails here. An exception of any other type leaves the loop
            // and fails the test.
            EXPECT_TRUE(c.ncm);
            EXPECT_EQ(e.text(), c.text);
        } catch (const CestXmlException& e) {
            EXPECT_FALSE(c.ncm);
            EXPECT_EQ(e.text(), c.text);
        }
    }
}

}  // namespace produto_tributacao_exception_test
