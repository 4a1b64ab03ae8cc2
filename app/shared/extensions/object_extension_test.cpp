#include "app/shared/extensions/object_extension.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QVariantMap>

#include "app/shared/extensions/string_list_extension.h"

namespace object_extension_test {

using ObjectExtension::isNotNullOrEmpty;
using ObjectExtension::isNullOrEmpty;

TEST(ObjectExtension, NullOrEmptyByKindOfValue) {
    EXPECT_TRUE(isNullOrEmpty(QString()));
    EXPECT_TRUE(isNullOrEmpty(QStringLiteral("")));
    EXPECT_FALSE(isNullOrEmpty(QStringLiteral(" ")));
    EXPECT_TRUE(isNullOrEmpty(QList<int>{}));
    EXPECT_FALSE(isNullOrEmpty(QList<int>{0}));
    EXPECT_TRUE(isNullOrEmpty(QStringList{}));
    EXPECT_TRUE(isNullOrEmpty(QSet<int>{}));
    EXPECT_TRUE(isNullOrEmpty(std::vector<double>{}));
    EXPECT_FALSE(isNullOrEmpty(0));
    EXPECT_FALSE(isNullOrEmpty(0.0));
    // Maps are never empty here, even without entries.
    EXPECT_FALSE(isNullOrEmpty(QMap<QString, int>{}));
    EXPECT_TRUE(isNullOrEmpty(std::optional<int>{}));
    EXPECT_FALSE(isNullOrEmpty(std::optional<int>{0}));
    EXPECT_TRUE(isNullOrEmpty(std::optional<QString>{QStringLiteral("")}));
    const QString* none = nullptr;
    EXPECT_TRUE(isNullOrEmpty(none));
    EXPECT_TRUE(isNotNullOrEmpty(QStringLiteral("a")));
    EXPECT_FALSE(isNotNullOrEmpty(QString()));
}

TEST(ObjectExtension, NullOrEmptyOfVariants) {
    EXPECT_TRUE(isNullOrEmpty(QVariant()));
    EXPECT_TRUE(isNullOrEmpty(QVariant(QString())));
    EXPECT_FALSE(isNullOrEmpty(QVariant(QStringLiteral(" "))));
    EXPECT_TRUE(isNullOrEmpty(QVariant(QVariantList{})));
    EXPECT_FALSE(isNullOrEmpty(QVariant(QVariantList{1})));
    EXPECT_FALSE(isNullOrEmpty(QVariant(QVariantMap{})));
    EXPECT_FALSE(isNullOrEmpty(QVariant(0)));
    EXPECT_TRUE(isNullOrEmpty(QVariant::fromValue(nullptr)));
}

TEST(StringListExtension, JoinWithAnE) {
    using StringListExtension::joinWithAnE;
    EXPECT_EQ(joinWithAnE({}), QStringLiteral(""));
    EXPECT_EQ(joinWithAnE({QStringLiteral("a")}), QStringLiteral("a"));
    EXPECT_EQ(joinWithAnE({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a e b"));
    EXPECT_EQ(joinWithAnE({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
              QStringLiteral("a, b e c"));
    EXPECT_EQ(joinWithAnE({QStringLiteral("o preço de venda"), QStringLiteral("a quantidade de estoque")}),
              QStringLiteral("o preço de venda e a quantidade de estoque"));
}

}  // namespace object_extension_test
