#include <gtest/gtest.h>

#include <QSet>

#include "app/shared/sqflite/period_ranges.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

class PeriodRangesTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) { b.execute("CREATE TABLE tempos (n INTEGER PRIMARY KEY, t TEXT)"); });
        return s;
    }

    const QDateTime inicio{QDate(2024, 1, 1), QTime(0, 0)};
    const QDateTime fim{QDate(2024, 1, 9), QTime(0, 0)};

    // The rows of the period, newest first, read in the ranges.
    QStringList lerEmFaixas(const PeriodRanges& faixas) {
        return faixas.read<QString>([](DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
            QStringList linhas;
            db.forEachRow("SELECT n, t FROM tempos WHERE " + faixa.condition + " ORDER BY t DESC, n DESC",
                          faixa.arguments, [&](const SqlRowCursor& row) { linhas << row.text(1) + "#" + row.text(0); });
            return linhas;
        });
    }
};

// Every stored text of the period, of any form, lies in one range: the texts at and beside the
// days the eight days split at, a time twice, the period's own ends and just outside them.
TEST_F(PeriodRangesTest, RangesReadTheRowsOfTheOneReadInItsOrder) {
    QStringList textos{"2023-12-31T23:59:59.999", "2024-01-01", "2024-01-01T00:00:00", "2024-01-01T00:00:00.000",
                       "2024-01-09T00:00:00.000", "2024-01-09T00:00:00.001", "2024-01-09"};
    for (int dia = 2; dia <= 8; ++dia) {
        const QString d = QStringLiteral("2024-01-0%1").arg(dia);
        const QString antes = QStringLiteral("2024-01-0%1T23:59:59.999").arg(dia - 1);
        textos << d << d + "T00:00:00" << d + "T00:00:00.000" << d + "T00:00:00.000" << d + "T00:00:00.001"
               << antes << d + "T12:00:00.000" << d + " 00:00:00.000";
    }
    for (const QString& t : textos) db()->execute("INSERT INTO tempos (t) VALUES (?)", {t});
    QStringList esperadas;
    db()->forEachRow("SELECT n, t FROM tempos WHERE t BETWEEN ? AND ? ORDER BY t DESC, n DESC",
                     {"2024-01-01T00:00:00.000", "2024-01-09T00:00:00.000"},
                     [&](const SqlRowCursor& row) { esperadas << row.text(1) + "#" + row.text(0); });
    ASSERT_GT(esperadas.size(), 50);
    for (int maximo = 1; maximo <= 9; ++maximo) {
        const PeriodRanges faixas("t", inicio, fim, maximo);
        EXPECT_EQ(faixas.ranges().size(), qMin(maximo, 8)) << "a range has a day at least";
        EXPECT_EQ(lerEmFaixas(faixas), esperadas) << maximo << " ranges";
    }
}

TEST_F(PeriodRangesTest, AShortOrOpenPeriodIsOneReadOnTheSharedConnection) {
    struct Caso {
        QDateTime inicio, fim;
        const char* condicao;
    };
    for (const Caso& c : {Caso{inicio, inicio.addSecs(47 * 3600), "t BETWEEN ? AND ?"},
                          Caso{fim, inicio, "t BETWEEN ? AND ?"}, Caso{inicio, {}, "t >= ?"}, Caso{{}, fim, "t <= ?"},
                          Caso{{}, {}, ""}}) {
        const PeriodRanges faixas("t", c.inicio, c.fim, 4);
        ASSERT_EQ(faixas.ranges().size(), 1) << c.condicao;
        EXPECT_EQ(faixas.ranges().first().condition, QString::fromLatin1(c.condicao));
        std::vector<DatabaseExecutor*> conexoes;
        faixas.forEach([&](qsizetype, DatabaseExecutor& db, const PeriodRanges::Range&) { conexoes.push_back(&db); });
        EXPECT_EQ(conexoes, std::vector<DatabaseExecutor*>{db().get()}) << c.condicao;
    }
}

// Ranges read at once each on a read-only connection of its own, never the counter's; what one
// throws comes out once all have ended.
TEST_F(PeriodRangesTest, RangesReadAtOnceOnConnectionsOfTheirOwn) {
    db()->execute("INSERT INTO tempos (t) VALUES ('2024-01-05T10:00:00.000')");
    const PeriodRanges faixas("t", inicio, fim, 4);
    std::mutex guarda;
    QSet<DatabaseExecutor*> conexoes;
    faixas.forEach([&](qsizetype, DatabaseExecutor& db, const PeriodRanges::Range&) {
        EXPECT_EQ(db.rawQuery("SELECT COUNT(*) AS n FROM tempos").first().value("n").toInt(), 1);
        EXPECT_THROW(db.execute("DELETE FROM tempos"), DatabaseException) << "read-only";
        std::lock_guard lock(guarda);
        conexoes.insert(&db);
    });
    EXPECT_EQ(conexoes.size(), 4);
    EXPECT_FALSE(conexoes.contains(db().get()));

    std::atomic<int> lidas = 0;
    const auto falhar = [&](qsizetype i, DatabaseExecutor&, const PeriodRanges::Range&) {
        if (i == 2) throw FormatException("Data inválida: \"x\".");
        ++lidas;
    };
    EXPECT_THROW(faixas.forEach(falhar), FormatException);
    EXPECT_EQ(lidas, 3);
}

}  // namespace
