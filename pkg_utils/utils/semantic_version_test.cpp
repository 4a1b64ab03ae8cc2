/*
 * Checks the ordering through one ascending list of versions, then equality between different
 * spellings, then the texts that parsing must refuse.
 */
#include "pkg_utils/utils/semantic_version.h"

#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"

TEST(SemanticVersion, OrdersBySemanticVersionPrecedence) {
    // Each row is strictly lower than the next.
    const char* ascending[] = {"0.0.0", "1", "1.0.1-alpha", "1.0.1-alpha.1", "1.0.1-alpha.beta", "1.0.1-beta.2",
                               "1.0.1-beta.11", "1.0.1-rc.1", "1.0.1", "1.2", "1.10.0", "2.0.0"};
    // Only neighbours are compared, so a new row must be placed exactly where it ranks. Each pair
    // is tried in both directions, and the bound i + 1 keeps the last row from reading past the
    // array.
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        const SemanticVersion low = SemanticVersion::parse(QString::fromLatin1(ascending[i]));
        const SemanticVersion high = SemanticVersion::parse(QString::fromLatin1(ascending[i + 1]));
        EXPECT_TRUE(low < high) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_TRUE(high > low) << ascending[i + 1] << " > " << ascending[i];
    }
    EXPECT_EQ(SemanticVersion::parse(QStringLiteral("1.2")), SemanticVersion::parse(QStringLiteral("1.2.0")));
    EXPECT_EQ(SemanticVersion::parse(QStringLiteral("1.2.0+build.7")), SemanticVersion::parse(QStringLiteral("1.2.0")));
}

// The refused texts include a prefix letter, a fourth number, an empty number and an empty
// pre-release part.
TEST(SemanticVersion, RefusesTextsThatAreNoVersion) {
    for (const char* text : {"", "  ", "v1.2.3", "1.2.3.4", "1..2", "1.2.3-", "abc", "1.2.3-beta..1"})
        EXPECT_THROW(SemanticVersion::parse(QString::fromLatin1(text)), FormatException) << text;
}
