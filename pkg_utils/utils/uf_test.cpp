/*
 * Checks the unit table, its lookups and its text comparisons, then the storage-size helpers from
 * another header. The unit tests compare order, codes and names with literals, so a change to the
 * table needs the same change here. The byte-formatting cases pair an input with the exact text
 * expected.
 */
#include "pkg_utils/utils/uf.h"

#include <gtest/gtest.h>

#include <QSet>

#include "pkg_utils/utils/enum_capacidade_armazenamento.h"

namespace uf_test {

TEST(UF, ValuesAreTheTwentySevenUnitsBySigla) {
    const QList<UF> all = UF::values();
    ASSERT_EQ(all.size(), 27);
    // A set drops repeats, so a code used by two units would leave it smaller than 27.
    QSet<int> codes;
    for (qsizetype i = 0; i < all.size(); ++i) {
        codes.insert(all[i].codigo());
        EXPECT_EQ(all[i].sigla().size(), 2);
        // The first entry has no predecessor to compare with. The strict comparison also rules out
        // a repeated sigla.
        if (i > 0) {
            EXPECT_LT(all[i - 1].sigla(), all[i].sigla()) << i;
        }
    }
    EXPECT_EQ(codes.size(), 27);
    EXPECT_EQ(all.first().sigla(), QStringLiteral("AC"));
    // These two show that the order follows the sigla and not the name: by name, Mato Grosso would
    // come before Mato Grosso do Sul.
    EXPECT_EQ(all.at(11).sigla(), QStringLiteral("MS"));
    EXPECT_EQ(all.at(12).sigla(), QStringLiteral("MT"));
    EXPECT_EQ(all.at(25).codigo(), 35);
    EXPECT_EQ(all.at(25).nome(), QStringLiteral("São Paulo"));
    EXPECT_EQ(all.last().sigla(), QStringLiteral("TO"));

    // Each call is a fresh list: changing one does not change the next.
    QList<UF> changed = UF::values();
    changed.clear();
    EXPECT_EQ(UF::values().size(), 27);
}

TEST(UF, CodesAndNamesOfEveryUnit) {
    const std::tuple<const char*, int, const char16_t*> table[] = {
        {"AC", 12, u"Acre"},           {"AL", 27, u"Alagoas"},
        {"AM", 13, u"Amazonas"},       {"AP", 16, u"Amapá"},
        {"BA", 29, u"Bahia"},          {"CE", 23, u"Ceará"},
        {"DF", 53, u"Distrito Federal"}, {"ES", 32, u"Espírito Santo"},
        {"GO", 52, u"Goiás"},          {"MA", 21, u"Maranhão"},
        {"MG", 31, u"Minas Gerais"},   {"MS", 50, u"Mato Grosso do Sul"},
        {"MT", 51, u"Mato Grosso"},    {"PA", 15, u"Pará"},
        {"PB", 25, u"Paraíba"},        {"PE", 26, u"Pernambuco"},
        {"PI", 22, u"Piauí"},          {"PR", 41, u"Paraná"},
        {"RJ", 33, u"Rio de Janeiro"}, {"RN", 24, u"Rio Grande do Norte"},
        {"RO", 11, u"Rondônia"},       {"RR", 14, u"Roraima"},
        {"RS", 43, u"Rio Grande do Sul"}, {"SC", 42, u"Santa Catarina"},
        {"SE", 28, u"Sergipe"},        {"SP", 35, u"São Paulo"},
        {"TO", 17, u"Tocantins"}};
    const QList<UF> all = UF::values();
    // Rows are paired with units by index, so the table must keep the order of values(). The bound
    // comes from the list, so the table also needs at least as many rows as there are units.
    for (qsizetype i = 0; i < all.size(); ++i) {
        const auto& [sigla, codigo, nome] = table[i];
        EXPECT_EQ(all[i].sigla(), QString::fromLatin1(sigla));
        EXPECT_EQ(all[i].codigo(), codigo) << sigla;
        EXPECT_EQ(all[i].nome(), QString::fromUtf16(nome)) << sigla;
    }
}

// The lookup folds case but does not trim, which is why " SP" finds nothing.
TEST(UF, GetBySiglaIgnoresCase) {
    for (const char* text : {"sp", "Sp", "SP"}) {
        const auto uf = UF::getBySigla(QString::fromLatin1(text));
        ASSERT_TRUE(uf.has_value()) << text;
        EXPECT_EQ(uf->codigo(), 35);
    }
    EXPECT_FALSE(UF::getBySigla(QStringLiteral("XX")).has_value());
    EXPECT_FALSE(UF::getBySigla(QStringLiteral("")).has_value());
    EXPECT_FALSE(UF::getBySigla(QString()).has_value());
    EXPECT_FALSE(UF::getBySigla(QStringLiteral(" SP")).has_value());
}

// The code 2000000 passes the range check, but no unit has code 20. The other failing codes are
// stopped by the range: 355030 has six digits, 35503080 has eight, and zero and the negative
// number lie below the lower bound.
TEST(UF, GetByCodigoMunicipioReadsTheFirstTwoDigits) {
    const struct {
        int codigo;
        const char* sigla;
    } casos[] = {{3550308, "SP"}, {5300108, "DF"}, {1100015, "RO"}, {4314902, "RS"},
                 {2000000, nullptr}, {355030, nullptr}, {35503080, nullptr}, {0, nullptr}, {-3550308, nullptr}};
    for (const auto& caso : casos) {
        const std::optional<UF> uf = UF::getByCodigoMunicipio(caso.codigo);
        // A failed assertion leaves the test here, so the next line reads the optional only when
        // its presence matches the expectation.
        ASSERT_EQ(uf.has_value(), caso.sigla != nullptr) << caso.codigo;
        if (caso.sigla) EXPECT_EQ(uf->sigla(), QString::fromLatin1(caso.sigla)) << caso.codigo;
    }
}

TEST(UF, EqualityByCodeSiglaOrName) {
    const UF sp = UF::SP;
    EXPECT_TRUE(sp == QStringLiteral("SP"));
    EXPECT_TRUE(sp == QStringLiteral("sp"));
    EXPECT_TRUE(sp == QStringLiteral("Sao Paulo"));
    EXPECT_TRUE(sp == QStringLiteral("são paulo"));
    EXPECT_TRUE(sp == QStringLiteral("SÃO PAULO"));
    // A plain literal takes the const char* overload, which decodes it as UTF-8 and then follows
    // the QString rule.
    EXPECT_TRUE(sp == "sp");
    EXPECT_TRUE(sp == 35);
    EXPECT_TRUE(sp == *UF::getBySigla(QStringLiteral("sp")));
    // One character is not a sigla, so "S" is compared with the whole name and fails.
    EXPECT_FALSE(sp == QStringLiteral("S"));
    EXPECT_FALSE(sp == QString());
    // The name is not trimmed either, so a trailing blank is enough to make it differ.
    EXPECT_FALSE(sp == QStringLiteral("São Paulo "));
    EXPECT_FALSE(sp == 53);
    EXPECT_FALSE(sp == UF::DF);
    // A two-character text is only ever a sigla, never a name.
    EXPECT_FALSE(UF::PA == QStringLiteral("Pa "));
}

TEST(UF, TextForm) {
    EXPECT_EQ(UF::DF.toString(), QStringLiteral("Distrito Federal (DF)"));
    EXPECT_EQ(UF::SP.toString(), QStringLiteral("São Paulo (SP)"));
}

// Each unit is 1024 times the one before: 1024 * 1024 = 1048576, and 1048576 * 1024 = 1073741824.
TEST(EnumCapacidadeArmazenamento, UnitsArePowersOf1024) {
    using namespace EnumCapacidadeArmazenamentoValues;
    EXPECT_EQ(quantidadeBytes(EnumCapacidadeArmazenamento::byte), 1);
    EXPECT_EQ(quantidadeBytes(EnumCapacidadeArmazenamento::kilobyte), 1024);
    EXPECT_EQ(quantidadeBytes(EnumCapacidadeArmazenamento::megabyte), 1048576);
    EXPECT_EQ(quantidadeBytes(EnumCapacidadeArmazenamento::gigabyte), 1073741824);
    EXPECT_EQ(sigla(EnumCapacidadeArmazenamento::kilobyte), QStringLiteral("KB"));
    EXPECT_EQ(toString(EnumCapacidadeArmazenamento::gigabyte),
              QStringLiteral("EnumCapacidadeArmazenamento.gigabyte"));
}

// Two number forms are expected. A whole quotient has a point and one decimal with no thousands
// mark, as in "1024.0 GB"; a fractional one has a comma, two decimals and a point between
// thousands, as in "1.500,50 GB". The zero, half-byte, negative and NaN inputs all read "0 B". The
// last two cases stay in GB although they reach 1024 of it.
TEST(EnumCapacidadeArmazenamento, FormatarBytes) {
    const double giga = 1073741824.0;
    const std::pair<double, const char*> cases[] = {
        {0, "0 B"},
        {0.5, "0 B"},
        {-2048, "0 B"},
        {std::nan(""), "0 B"},
        {1, "1.0 B"},
        {1023, "1023.0 B"},
        {1024, "1.0 KB"},
        {1536, "1,50 KB"},
        {2048, "2.0 KB"},
        // The quotient is rounded to cents, so just below a megabyte reads 1.024,00 KB.
        {1048575, "1.024,00 KB"},
        {1048576, "1.0 MB"},
        {1.5, "1,50 B"},
        {3.5 * giga, "3,50 GB"},
        {1024 * giga, "1024.0 GB"},
        {1500.5 * giga, "1.500,50 GB"}};
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(EnumCapacidadeArmazenamentoValues::formatarBytes(bytes),
                  QString::fromLatin1(expected))
            << bytes;
    }
}

}  // namespace uf_test
