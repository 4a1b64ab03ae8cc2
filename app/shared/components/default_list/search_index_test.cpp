#include <gtest/gtest.h>

#include "app/shared/components/default_list/search_index.h"

TEST(SearchIndexTest, FindsTheRecordsWhoseColumnHoldsItsTextOnceEachAndNeverAcrossTwoRecords) {
    // name, state
    const SearchIndex index({{"campinas", "sp"},
                             {"campo grande", "ms"},
                             {"sao paulo", "sp"},
                             {"abc", ""},
                             {"de"},
                             {"", "ms"},
                             {"campo campo campo", "pr"}});
    const struct {
        std::optional<QStringList> needles;
        QList<qsizetype> rows;
    } casos[] = {
        {std::nullopt, {0, 1, 2, 3, 4, 5, 6}},
        {QStringList{"camp", "camp"}, {0, 1, 6}},
        {QStringList{"c", "c"}, {0, 1, 3, 6}},
        {QStringList{"sp", "sp"}, {0, 2}},
        {QStringList{"ms", "ms"}, {1, 5}},
        {QStringList{"zzz", "zzz"}, {}},
        // Only the state column: a name column without a text to look for finds nothing.
        {QStringList{"", "p"}, {0, 2, 6}},
        // "abc" then "de": the end of one record and the start of the next are not "cd".
        {QStringList{"cd"}, {}},
        {QStringList{"de"}, {1, 4}},
        {QStringList{QString(QChar(u'\0'))}, {}},
        {QStringList{}, {}},
        {QStringList{"campo campo campo"}, {6}},
        {QStringList{"o"}, {1, 2, 6}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.needles ? caso.needles->join(QLatin1Char('|')).toStdString() : std::string("(all)"));
        EXPECT_EQ(index.matching(caso.needles), caso.rows);
    }
    EXPECT_EQ(index.size(), 7);
    EXPECT_TRUE(SearchIndex().matching(QStringList{"a"}).isEmpty());
    EXPECT_TRUE(SearchIndex().matching(std::nullopt).isEmpty());
}
