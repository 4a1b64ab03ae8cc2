/*
 * Runs both functions over tables of input and expected name, covering texts that pass unchanged,
 * texts that are cleaned and texts that give way to the fallback.
 */
#include "pkg_utils/utils/safe_file_name.h"

#include <gtest/gtest.h>

// The order of replacing and trimming shows in "../../etc/passwd": the slashes turn it into
// ".._.._etc_passwd", and trimming then removes only the dots before the first underscore, leaving
// "_.._etc_passwd".
TEST(SafeFileName, KeepsOrdinaryNamesAndNeutralisesFolderParts) {
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("Relatório de vendas 01-2025.pdf"), QStringLiteral("Relatório de vendas 01-2025.pdf")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_.._etc_passwd")},
        {QStringLiteral("/tmp/x.exe"), QStringLiteral("_tmp_x.exe")},
        {QStringLiteral("C:\\Windows\\evil.exe"), QStringLiteral("C__Windows_evil.exe")},
        {QStringLiteral("a\nb\tc"), QStringLiteral("a_b_c")},
        {QStringLiteral("  setup.exe.  "), QStringLiteral("setup.exe")},
        {QStringLiteral(".."), QStringLiteral("arquivo")},
        {QString(), QStringLiteral("arquivo")},
        {QStringLiteral("con.txt"), QStringLiteral("_con.txt")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeFileName::of(c.in), c.out) << c.in.toStdString();
        EXPECT_FALSE(SafeFileName::of(c.in).contains(QLatin1Char('/')));
    }
}

// Three of the refused texts, those with "../" in front, with an accented last letter and the
// empty one, fail for different reasons: the first two still have 44 characters and fail on the
// characters alone.
TEST(SafeFileName, AnAccessKeyNamesAFileOnlyInItsOwnForm) {
    const QString chave = QStringLiteral("35240511222333000181550010000004561000004561");
    const struct {
        QString chave;
        QString esperado;
    } casos[] = {
        {chave, chave},
        {QStringLiteral("../") + chave.left(41), QStringLiteral("reserva")},
        {chave.left(43), QStringLiteral("reserva")},
        {chave + QLatin1Char('1'), QStringLiteral("reserva")},
        {QLatin1Char(' ') + chave, QStringLiteral("reserva")},
        {chave + QLatin1Char('\n'), QStringLiteral("reserva")},
        {chave.left(43) + QChar(0x00e9), QStringLiteral("reserva")},
        {QString(), QStringLiteral("reserva")},
    };
    for (const auto& caso : casos) EXPECT_EQ(SafeFileName::ofChaveAcesso(caso.chave, QStringLiteral("reserva")), caso.esperado) << caso.chave.toStdString();
    // The fallback is cleaned as well: "../NFe1-2" becomes ".._NFe1-2" and then loses its leading
    // dots.
    EXPECT_EQ(SafeFileName::ofChaveAcesso(QStringLiteral("x"), QStringLiteral("../NFe1-2")), QStringLiteral("_NFe1-2"));
}
