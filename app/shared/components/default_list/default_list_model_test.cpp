/*
 * Checks which row signals the list model sends and which rows it then holds, using one-letter
 * records. The fixture ties together the model, Qt's own model tester and a text log of the
 * model's signals. A test sets the starting rows with show(), empties the log, calls update(),
 * then compares both the log and the rows read back with what it expects.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <numeric>

#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/dtos/i_base_dto.h"

namespace {

struct Linha : IBaseDto {
    QString nome;
};

// "a b c" as records whose ids and names are those letters; "-" for a record without an id.
QList<Linha> linhas(const QString& names) {
    // The id is the first letter of the name: "b2" gets the id "b", so it is a newer version of
    // "b" and not another record. An empty text gives an empty list.
    QList<Linha> records;
    for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Linha linha;
        linha.nome = name;
        if (name != QStringLiteral("-")) {
            linha.base = BaseDtoFields{};
            linha.base->id = name.left(1);
        }
        records << linha;
    }
    return records;
}

// Row i shows record i: four records give {0, 1, 2, 3}.
QList<qsizetype> all(const QList<Linha>& records) {
    QList<qsizetype> rows(records.size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}


class DefaultListModelTest : public ::testing::Test {
protected:
    // The body runs once every member is built, so `changes` exists before a signal can write to
    // it. Each entry carries the first and last row, as in "removed 1-3".
    DefaultListModelTest() {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& a, const QModelIndex& b) {
            changes << QStringLiteral("changed %1-%2").arg(a.row()).arg(b.row());
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            changes << QStringLiteral("inserted %1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            changes << QStringLiteral("removed %1-%2").arg(first).arg(last);
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { changes << QStringLiteral("reset"); });
    }

    // Reads through index() and data() as a view does, so a wrong row mapping shows even when the
    // signals are right.
    QStringList shownNames() const {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) names << model.index(row).data().toString();
        return names;
    }

    DefaultListModel<Linha> model{[](const Linha& linha) {
        return DefaultListItem<Linha>{{linha.nome, QStringLiteral("sub ") + linha.nome}, linha, QStringLiteral("k ") + linha.nome};
    }};
    // Qt's own checks of a model's consistency, run on every change.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QStringList changes;
};

TEST_F(DefaultListModelTest, AChangedRecordReachesTheViewAsTheLeastChangeThatShowsIt) {
    // Two cases traced: from "a c b d" to "a b2 c d" the rows besides b read a, c, d both times,
    // so b alone moves from 2 to 1. To "a b2 d c" they differ, so only the leading a stays and
    // rows 1 to 3 are replaced.
    const struct {
        const char* before;
        const char* after;
        const char* changed;  // the id of the saved or deleted record
        const char* signals_;
    } casos[] = {
        {"a b c d", "a b2 c d", "b", "changed 1-1"},
        {"a b c d", "a c d b2", "b", "removed 1-1 inserted 3-3"},
        {"a b c d", "b2 a c d", "b", "removed 1-1 inserted 0-0"},
        {"a b c d", "a c d", "b", "removed 1-1"},
        {"a b c d", "a b c d e", "e", "inserted 4-4"},
        {"", "e", "e", "inserted 0-0"},
        {"e", "", "e", "removed 0-0"},
        // The search no longer matches the saved record: it leaves the rows.
        {"a b c", "a c", "b", "removed 1-1"},
        // Other rows moved or came too (a fresh sort of an unsorted list): the stretch
        // between the rows that stayed is replaced, the changed record with it.
        {"a c b d", "a b2 c d", "b", "removed 2-2 inserted 1-1"},
        {"a c b d", "a b2 d c", "b", "removed 1-3 inserted 1-3"},
        {"a b c", "a b2 c x", "b", "removed 1-2 inserted 1-3"},
        // Records without an id are never taken for each other.
        {"a - c", "a - c", "x", "removed 1-1 inserted 1-1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.before + std::string(" -> ") + caso.after);
        const QList<Linha> before = linhas(QString::fromUtf8(caso.before));
        model.show(before, all(before));
        // show() has just logged a "reset", which would otherwise stand before the signals of
        // update().
        changes.clear();
        const QList<Linha> after = linhas(QString::fromUtf8(caso.after));
        model.update(after, all(after), QString::fromUtf8(caso.changed));
        EXPECT_EQ(changes.join(QLatin1Char(' ')).toStdString(), caso.signals_);
        QStringList expected;
        for (const Linha& linha : after) expected << linha.nome;
        EXPECT_EQ(shownNames(), expected);
    }
}

TEST_F(DefaultListModelTest, ShowsSomeRowsOfTheRecordsAsTheBuilderDrawsThem) {
    const QList<Linha> records = linhas(QStringLiteral("a b c d"));
    model.show(records, {1, 3});
    EXPECT_EQ(changes, QStringList{QStringLiteral("reset")});
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("b"), QStringLiteral("d")}));
    // Row 1 is the second entry of {1, 3}, so it reads record 3.
    EXPECT_EQ(model.record(1).nome, QStringLiteral("d"));
    const auto tile = model.index(0).data(default_list_roles::kTile).value<DefaultListTile>();
    EXPECT_EQ(tile.title, QStringLiteral("b"));
    EXPECT_EQ(tile.subtitle, QStringLiteral("sub b"));
    EXPECT_EQ(model.index(1).data(default_list_roles::kKey).toString(), QStringLiteral("k d"));
    // Only rows 0 and 1 exist, so index(2) is invalid and its data empty.
    EXPECT_FALSE(model.index(2).data().isValid());
    EXPECT_EQ(model.shown().size(), 2);
}

}  // namespace
