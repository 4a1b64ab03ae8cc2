#include <gtest/gtest.h>

#include <memory>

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

// A scan looks first for the needle's rarest letter (here "x"), wherever it stands in the
// needle and in the records: at a record's start, middle and end, and right after the record
// before it ends.
TEST(SearchIndexTest, TheRarestLetterLeadsTheScanWhereverItStands) {
    const SearchIndex index({{"xaaa"}, {"aaxa"}, {"aaax"}, {"a"}, {"xa"}, {"aaaa"}, {"axax"}});
    const struct {
        QString needle;
        QList<qsizetype> rows;
    } casos[] = {
        {"x", {0, 1, 2, 4, 6}},   {"xa", {0, 1, 4, 6}}, {"ax", {1, 2, 6}}, {"aax", {1, 2}}, {"aaxa", {1}},
        {"xaaa", {0}},            {"aaaax", {}},        {"axa", {1, 6}},   {"axax", {6}},   {"aaaa", {5}},
        {"aa", {0, 1, 2, 5}},     {"xx", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.needle.toStdString());
        EXPECT_EQ(index.matching(QStringList{caso.needle}), caso.rows);
    }
}

// Whatever letter leads the scan, the rows found are those a plain look into each record's
// own text finds: accented and upper-case letters (the index compares what it is given, so
// "Ã" is not "ã"), letters past 255 and outside the basic plane, a needle longer than any
// record, empty needles, and needles in two columns at once (a row found in either).
TEST(SearchIndexTest, FindsWhatAPlainLookIntoEachRecordFinds) {
    const QList<QStringList> records{
        {"pão de açúcar", "sp"}, {"PÃO FRANCÊS", "rj"}, {"açaí 500 ml", "pa"}, {"straße ẞ", ""}, {"café 😀 ☕", "mg"},
        {"", "sp"},              {"ãã ã", "ba"},        {"aaaaa", "a"},      {"pao", "sp"},    {"ção", "ção"},
    };
    const SearchIndex index(records);
    const QList<QStringList> needles{
        {"ã"},   {"Ã"},     {"ão"},       {"pão"}, {"PÃO"},     {"ç"},      {"úcar"}, {"ẞ"},    {"ß"},
        {"😀"},  {"☕"},    {"é 😀"},     {"a"},   {"aa"},      {"aaaaaa"}, {" "},    {"ãã ã"}, {"ção de"},
        {""},    {"", ""},  {"", "sp"},   {"pa", "sp"}, {"x", "a"}, {"ção", "ção"}, {"pão de açúcar, e mais"},
    };
    for (const QStringList& needle : needles) {
        SCOPED_TRACE(needle.join(u'|').toStdString());
        QList<qsizetype> plain;
        for (qsizetype row = 0; row < records.size(); ++row)
            for (qsizetype c = 0; c < needle.size() && c < records[row].size(); ++c)
                if (!needle[c].isEmpty() && records[row][c].contains(needle[c])) {
                    plain.append(row);
                    break;
                }
        EXPECT_EQ(index.matching(needle), plain);
    }
}

TEST(SearchIndexTest, EveryWordMustStandInTheOneRecordsColumnInAnyOrder) {
    // One set per word, each word looked for in `column` only.
    const auto naColuna = [](qsizetype column, const QStringList& words) {
        QList<QStringList> sets;
        for (const QString& word : words) {
            QStringList needles(column + 1);
            needles[column] = word;
            sets << needles;
        }
        return sets;
    };
    // description, barcodes
    const SearchIndex index({{"cafe sao joao", "\n789\n"},
                             {"sao cafe", ""},
                             {"cafe"},
                             {"joao", "\ncafe\n"},
                             {"cafecafe"}});
    const struct {
        QStringList words;
        QList<qsizetype> rows;
    } casos[] = {
        {{}, {0, 1, 2, 3, 4}},
        {{"cafe"}, {0, 1, 2, 4}},
        {{"sao", "cafe"}, {0, 1}},
        {{"cafe", "joao"}, {0}},  // "joao" alone and "cafe" in another column are no match
        {{"cafe", "cafe"}, {0, 1, 2, 4}},
        {{"fe sa"}, {0}},
        {{"joao", "sao j"}, {0}},
        {{"joao", "cafe"}, {0}},
        {{"ecafe"}, {4}},
        {{"fe", "eca"}, {4}},  // a later word is looked for in each record left, not across
        {{"cafe", "xyz"}, {}},
        {{"o j"}, {0}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.words.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(index.matchingEvery(naColuna(0, caso.words)), caso.rows);
    }
    EXPECT_TRUE(index.matchingEvery(naColuna(5, {"cafe"})).isEmpty());
}

// Each word may stand in a column of its own (a customer's name, documents or phone), but
// every word in the same record.
TEST(SearchIndexTest, EveryWordMustStandInSomeColumnOfTheOneRecord) {
    // name, documents, phone
    const SearchIndex index({{"jose da silva", "52998224725", "(11) 98888-7777"},
                             {"maria silva", "", "(21) 5299"},
                             {"joao souza", "11222333000181"},
                             {"silvana"}});
    const auto emTodas = [](const QStringList& palavras) {
        QList<QStringList> sets;
        for (const QString& palavra : palavras) sets << QStringList{palavra, palavra, palavra};
        return sets;
    };
    const struct {
        QStringList words;
        QList<qsizetype> rows;
    } casos[] = {
        {{}, {0, 1, 2, 3}},
        {{"silva"}, {0, 1, 3}},
        {{"silva", "5299"}, {0, 1}},  // the CPF of one, the phone of the other
        {{"5299", "silva"}, {0, 1}},
        {{"jo", "1122"}, {2}},
        {{"silva", "souza"}, {}},  // two records, never one
        {{"silva", "(21)"}, {1}},
        {{"silva", ""}, {}},  // an empty text is never found
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.words.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(index.matchingEvery(emTodas(caso.words)), caso.rows);
    }
}

TEST(SearchIndexTest, FindsAWholeTermOfTheTermsColumnAndNeverAPartOfOne) {
    // description, barcodes between line breaks
    const SearchIndex index({{"agua", "\n789001\n789002\n"},
                             {"suco", "\n789001\n"},
                             {"cafe", "\n7890\n"},
                             {"pao"},
                             {"sal", "\n\n555\n555\n"}},
                            1);
    const struct {
        QString term;
        QList<qsizetype> rows;
    } casos[] = {
        {"789002", {0}},
        {"789001", {0, 1}},
        {"7890", {2}},
        {"789", {}},
        {"89001", {}},
        {"555", {4}},
        {"", {}},
        {"agua", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.term.toStdString());
        EXPECT_EQ(index.withTerm(caso.term), caso.rows);
    }
    EXPECT_TRUE(SearchIndex(QList<QStringList>{{"agua", "\n789001\n"}}).withTerm("789001").isEmpty()) << "no terms column, no terms";
    const SearchIndex copia = [] { return SearchIndex({{"agua", "\n789001\n"}}, 1); }();
    EXPECT_EQ(copia.withTerm("789001"), QList<qsizetype>{0}) << "the terms outlive the index they were made in";
    // A list keeps a copy of its index while the one it was copied from is replaced and dropped.
    auto original = std::make_unique<SearchIndex>(QList<QStringList>{{"agua", "\n789001\n"}, {"suco", "\n789002\n"}}, 1);
    SearchIndex guardado = *original;
    *original = SearchIndex({{"cafe", "\n789003\n"}}, 1);
    EXPECT_EQ(original->withTerm("789003"), QList<qsizetype>{0});
    original.reset();
    EXPECT_EQ(guardado.withTerm("789002"), QList<qsizetype>{1}) << "a copy's terms stay valid once the original is gone";
    EXPECT_TRUE(guardado.withTerm("789003").isEmpty());
}
