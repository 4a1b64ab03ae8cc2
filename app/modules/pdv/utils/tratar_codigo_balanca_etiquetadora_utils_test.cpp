/*
 * Checks the decoding of label-scale barcodes on literal labels: the layout test, the product
 * code, the raw value and the refusals. Failures are compared through a helper that turns a thrown
 * exception into its message, so one expectation covers both whether a call threw and what it
 * said.
 */
#include "app/modules/pdv/utils/tratar_codigo_balanca_etiquetadora_utils.h"

#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"

namespace tratar_codigo_balanca_etiquetadora_utils_test {

using namespace TratarCodigoBalancaEtiquetadoraUtils;

// Runs the call and gives the message it failed with, or "(nenhuma)" when it returned normally.
// Only AppException and types derived from it are caught; anything else escapes and fails the
// test.
std::string falha(const std::function<void()>& decodificar) {
    try {
        decodificar();
    } catch (const AppException& e) {
        return e.message().toStdString();
    }
    return "(nenhuma)";
}

TEST(TratarCodigoBalancaEtiquetadoraUtilsTest, TheCodeAndValueDigitsOfALabel) {
    struct Caso {
        const char* etiqueta;
        qint64 codigo;
        double valor;
    };
    // In "2000100016046" the code digits "000100" read as 100 and the value digits "01604" as
    // 1604; the last 6 belongs to neither. The final case shows that a value of zero is accepted.
    for (const Caso& caso : {Caso{"2000100016046", 100, 1604},
                             Caso{"2123456012349", 123456, 1234},
                             // The check digit is never verified.
                             Caso{"2000100016040", 100, 1604},
                             Caso{"2000100000007", 100, 0}}) {
        SCOPED_TRACE(caso.etiqueta);
        const QString etiqueta = QString::fromLatin1(caso.etiqueta);
        EXPECT_TRUE(isCodigoBalancaEtiquetadora(etiqueta));
        EXPECT_EQ(getCodigoProdutoBalancaEtiquetadora(etiqueta), caso.codigo);
        EXPECT_DOUBLE_EQ(getPesoOuValor(etiqueta), caso.valor);
    }
    // One character short, one too many, a wrong first digit and an empty text.
    for (const char* outro : {"200010001604", "20001000160460", "7000100016046", ""})
        EXPECT_FALSE(isCodigoBalancaEtiquetadora(QString::fromLatin1(outro))) << outro;
}

TEST(TratarCodigoBalancaEtiquetadoraUtilsTest, DigitsThatAreNoNumberOrNoCodeFail) {
    EXPECT_EQ(falha([] { getCodigoProdutoBalancaEtiquetadora(QStringLiteral("2000000016046")); }),
              "O código do produto da balança etiquetadora não pode ser zero.");
    EXPECT_EQ(falha([] { getPesoOuValor(QStringLiteral("2000100A16046")); }),
              "Falha ao converter o valor do peso/valor: 'A1604' não é um número válido.");
    // A sign or an exponent would read as a number, and a negative or scaled weight would reach the sale.
    for (const char* etiqueta : {"2000100-16046", "20001001e-036", "2000100 16046", "2000100+16046"})
        EXPECT_NE(falha([etiqueta] { getPesoOuValor(QString::fromLatin1(etiqueta)); }), "(nenhuma)") << etiqueta;
    // Stripping leading zeros must not hide a bad character: "00A100" becomes "A100", which still
    // fails the digit test.
    for (const char* etiqueta : {"2-00100016046", "2 00100016046", "200A100016046"})
        EXPECT_NE(falha([etiqueta] { getCodigoProdutoBalancaEtiquetadora(QString::fromLatin1(etiqueta)); }), "(nenhuma)")
            << etiqueta;
}

}  // namespace tratar_codigo_balanca_etiquetadora_utils_test
