#include "pkg_utils/utils/safe_file_name.h"

#include <gtest/gtest.h>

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
