/*
 * Exercises the CPF/CNPJ field at two levels. The first test folds a list of keys through
 * aplicarTecla and masks the result, using static functions alone, so it needs no widget on
 * screen. The second shows the real widget and sends keys to its keypad, which covers the path
 * from a key event to the displayed text.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/modules/pdv/submodules/autoatendimento/components/input_cpf_cnpj_com_teclado.h"
#include "testing/screen_testing.h"

namespace input_cpf_cnpj_com_teclado_test {

// The document after typing `teclas` one after the other ("<" erases), as the field shows it.
QString digitar(const QStringList& teclas) {
    // Each result is the input of the next key, so a refused key shows up as an unchanged
    // document. "<" becomes nullopt, the erase.
    QString documento;
    for (const QString& t : teclas)
        documento = InputCpfCnpjComTeclado::aplicarTecla(documento, t == "<" ? std::nullopt : std::optional<QString>(t));
    return InputCpfCnpjComTeclado::mascarar(documento);
}

// Makes one key per character; a two-character key such as "00" has to be appended as its own
// entry.
QStringList caracteres(const QString& texto) {
    QStringList r;
    for (QChar c : texto) r << QString(c);
    return r;
}

TEST(InputCpfCnpjComTecladoTest, KeysLandWhereTheyFitAndTheMaskFollowsTheLength) {
    struct Caso {
        const char* nome;
        QStringList teclas;
        QString campo;
    };
    // The mask depends on length alone: 11 characters give 123.456.789-01, and a twelfth regroups
    // them as 12.345.678/9012. With 13 characters typed, "00" finds one place left, so a single
    // zero lands and the document ends in 30.
    const Caso casos[] = {
        {"eleven digits: a CPF", caracteres("12345678901"), "123.456.789-01"},
        {"a twelfth character: the CNPJ mask", caracteres("123456789012"), "12.345.678/9012"},
        {"a first letter, upper case", {"a"}, "A"},
        {"letters among the first twelve", caracteres("12ABC3456789"), "12.ABC.345/6789"},
        {"a letter from the thirteenth on is refused", caracteres("12ABC3456789") << "X" << "9", "12.ABC.345/6789-9"},
        {"digits go on up to fourteen", caracteres("12345678901234") << "5", "12.345.678/9012-34"},
        {"00 on thirteen characters leaves fourteen", caracteres("1234567890123") << "00", "12.345.678/9012-30"},
        {"00 among the first twelve", caracteres("1234567890") << "00", "12.345.678/9000"},
        {"erasing an empty field leaves it empty", {"<", "<"}, ""},
        {"erasing takes the last character", caracteres("123") << "<", "12"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(digitar(caso.teclas), caso.campo);
    }
    // Both sides of the limit: 11 characters still take a letter as the twelfth, 12 take none.
    EXPECT_TRUE(InputCpfCnpjComTeclado::aceitaLetra(QStringLiteral("12345678901")));
    EXPECT_FALSE(InputCpfCnpjComTeclado::aceitaLetra(QStringLiteral("123456789012")));
}

TEST(InputCpfCnpjComTecladoTest, ThePhysicalKeyboardTypesDigitsAndLettersOnlyWhileTheyFit) {
    InputCpfCnpjComTeclado input;
    ScreenTest::showAt(&input, QSize(320, 480));
    QWidget* teclado = input.findChild<QWidget*>(QStringLiteral("TecladoCpfCnpj"));
    ASSERT_NE(teclado, nullptr);
    ScreenTest::type(teclado, QStringLiteral("ab1234567890"));
    EXPECT_EQ(input.texto(), QStringLiteral("AB.123.456/7890"));
    // Twelve characters are in, so "c" is dropped while "1" and "2" fill places 13 and 14.
    ScreenTest::type(teclado, QStringLiteral("c12"));
    EXPECT_EQ(input.texto(), QStringLiteral("AB.123.456/7890-12")) << "the letter after twelve is ignored";
    ScreenTest::press(teclado, Qt::Key_Backspace);
    EXPECT_EQ(input.documento(), QStringLiteral("AB12345678901"));
    EXPECT_FALSE(input.campo()->isEnabled() && input.campo()->focusPolicy() != Qt::NoFocus) << "no touch on the field";
}

}  // namespace input_cpf_cnpj_com_teclado_test
