/*
 * Checks the search, sum, grouping and sorting helpers over ranges, then the null-first comparison
 * and the chaining helper of the generic header. Besides results, the tests fix what callers may
 * rely on: how often a callback runs, which elements it sees and in which order equal or grouped
 * items come out. Counters and exceptions inside the lambdas make those calls visible.
 */
#include "pkg_utils/extensions/iterable_extension.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <vector>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/generic_extension.h"

namespace iterable_extension_test {

using namespace IterableExtension;

TEST(IterableExtension, FindOrNullFirstMatchOnly) {
    const QList<int> empty;
    int calls = 0;
    // The comma expression counts the call and answers true, so even a single call on the empty
    // list would show up both as a match and in the counter.
    EXPECT_FALSE(findOrNull(empty, [&calls](int) { return ++calls, true; }).has_value());
    EXPECT_EQ(calls, 0);

    const QList<int> items{1, 4, 6, 7};
    EXPECT_EQ(findOrNull(items, [](int v) { return v % 2 == 0; }), 4);
    EXPECT_FALSE(findOrNull(items, [](int v) { return v > 10; }).has_value());
    // Elements after the match are never tested.
    EXPECT_EQ(findOrNull(items, [](int v) {
                  if (v > 4) throw AppException(QStringLiteral("depois"));
                  return v == 4;
              }),
              4);
    // The exception must leave findOrNull as it was thrown, not turn into an empty result.
    EXPECT_THROW(findOrNull(items, [](int) -> bool { throw AppException(QStringLiteral("x")); }),
                 AppException);
}

TEST(IterableExtension, LastOrNull) {
    EXPECT_FALSE(lastOrNull(std::vector<QString>{}).has_value());
    EXPECT_EQ(lastOrNull(QStringList{QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b"));
}

TEST(IterableExtension, SumAddsLeftToRightInBinary64) {
    struct Line {
        double total;
    };
    EXPECT_EQ(sum(QList<Line>{}, [](const Line& l) { return l.total; }), 0.0);
    const QList<double> tenths{0.1, 0.2, 0.3};
    // 0.1 + 0.2 is already 0.30000000000000004, and adding 0.3 gives 0.6000000000000001. Starting
    // from 0.3 + 0.2 the partial sum is exactly 0.5, and the total is 0.6.
    EXPECT_EQ(sum(tenths, [](double v) { return v; }), 0.6000000000000001);
    // Right to left the same numbers give another double: order is part of the contract.
    const QList<double> reversed{0.3, 0.2, 0.1};
    EXPECT_EQ(sum(reversed, [](double v) { return v; }), 0.6);
}

TEST(IterableExtension, GroupByKeepsFirstAppearanceOrder) {
    const QList<int> numbers{1, 2, 3, 4};
    const auto groups = groupBy(numbers, [](int v) {
        return v % 2 == 0 ? QStringLiteral("par") : QStringLiteral("ímpar");
    });
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].key, QStringLiteral("ímpar"));
    EXPECT_EQ(groups[0].value, (QList<int>{1, 3}));
    EXPECT_EQ(groups[1].key, QStringLiteral("par"));
    EXPECT_EQ(groups[1].value, (QList<int>{2, 4}));

    const QList<int> descending{9, 4, 7, 2, 5};
    // Integer division makes band 1 of 9, 7 and 5 and band 0 of 4 and 2. Band 1 comes first
    // because 9 does: groups are not sorted by key.
    const auto byBand = groupBy(descending, [](int v) { return v / 5; });
    ASSERT_EQ(byBand.size(), 2);
    EXPECT_EQ(byBand[0].key, 1);
    EXPECT_EQ(byBand[0].value, (QList<int>{9, 7, 5}));
    EXPECT_EQ(byBand[1].value, (QList<int>{4, 2}));
    EXPECT_TRUE(groupBy(QList<int>{}, [](int v) { return v; }).isEmpty());
}

TEST(GenericExtension, CompareToWithNullableSortsNullsFirst) {
    using Opt = std::optional<int>;
    EXPECT_EQ(compareToWithNullable(Opt{}, Opt{}), 0);
    EXPECT_EQ(compareToWithNullable(Opt{}, Opt{1}), -1);
    EXPECT_EQ(compareToWithNullable(Opt{1}, Opt{}), 1);
    EXPECT_LT(compareToWithNullable(Opt{1}, Opt{3}), 0);
    EXPECT_GT(compareToWithNullable(Opt{3}, Opt{1}), 0);
    EXPECT_EQ(compareToWithNullable(Opt{2}, Opt{2}), 0);

    std::vector<Opt> values{3, std::nullopt, 1};
    // Testing for less than zero turns the three-way result into the strict ordering that
    // std::stable_sort requires; accepting zero would break it for equal values.
    std::stable_sort(values.begin(), values.end(),
                     [](const Opt& a, const Opt& b) { return compareToWithNullable(a, b) < 0; });
    EXPECT_EQ(values, (std::vector<Opt>{std::nullopt, 1, 3}));

    // Texts: the null text is absent, the empty text is present.
    EXPECT_EQ(compareToWithNullable(QString(), QString()), 0);
    EXPECT_EQ(compareToWithNullable(QString(), QStringLiteral("")), -1);
    EXPECT_EQ(compareToWithNullable(QStringLiteral("b"), QStringLiteral("a")), 1);
    // "B" is U+0042 and "a" is U+0061, so capitals sort before small letters: the comparison is
    // case-sensitive and knows no alphabet.
    EXPECT_EQ(compareToWithNullable(QStringLiteral("B"), QStringLiteral("a")), -1);
}

TEST(GenericExtension, ApplyRunsTheActionAndReturnsTheSameObject) {
    QStringList list;
    QStringList& same = GenericExtension::apply(list, [](QStringList& l) { l << QStringLiteral("x"); });
    // Comparing addresses proves that a reference to the caller's list came back; a copy would
    // have equal contents and still fail here.
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, QStringList{QStringLiteral("x")});
}

TEST(IterableExtension, SortByKeyMakesEachKeyOnceAndKeepsTiesInOrder) {
    // The letters record the starting order within equal numbers, so 'b' must stay before 'e' and
    // 'a' before 'c'. Five items must cost five keys, however many comparisons the sort makes.
    QList<std::pair<int, char>> items = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}};
    int keysMade = 0;
    IterableExtension::sortByKey(items, [&keysMade](const std::pair<int, char>& item) {
        ++keysMade;
        return item.first;
    });
    const QList<std::pair<int, char>> expected = {{1, 'b'}, {1, 'e'}, {2, 'd'}, {3, 'a'}, {3, 'c'}};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(keysMade, 5);
}

}  // namespace iterable_extension_test
