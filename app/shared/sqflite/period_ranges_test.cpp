#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <atomic>

#include "app/shared/sqflite/period_ranges.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {
// A row that counts the rows alive, moved by its bytes as the joined list moves its rows.
struct Viva {
    inline static std::atomic<int> vivas = 0;
    Viva() { ++vivas; }
    Viva(const Viva& outra) : texto(outra.texto) { ++vivas; }
    Viva& operator=(const Viva&) = default;
    ~Viva() { --vivas; }
    QString texto;
};
}  // namespace
Q_DECLARE_TYPEINFO(Viva, Q_RELOCATABLE_TYPE);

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

    static qsizetype contar(DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
        return db.rawQuery("SELECT count(*) AS n FROM tempos WHERE " + faixa.condition, faixa.arguments)
            .first()
            .value("n")
            .toLongLong();
    }

    // The rows of the period, newest first, read in the ranges, each range given the room
    // `contagem` counts for it.
    template <typename Contagem = decltype(&contar)>
    QStringList lerEmFaixas(const PeriodRanges& faixas, Contagem&& contagem = &contar) {
        return faixas.read<QString>(contagem, [](qsizetype, auto& linhas, DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
            db.forEachRow(QStringLiteral("SELECT n, t FROM tempos%1 ORDER BY t DESC, n DESC")
                              .arg(faixa.condition.isEmpty() ? QString() : " WHERE " + faixa.condition),
                          faixa.arguments, [&](const SqlRowCursor& row) { linhas.emplaceBack() = row.text(1) + "#" + row.text(0); });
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

// A range that meets more rows than its count gave (rows written between the count and the
// read) is counted and read again, with the other ranges: the list still holds each row once.
// The rows of a round left, or of a read that fails, are destroyed.
TEST_F(PeriodRangesTest, ARangeThatMeetsMoreRowsThanCountedIsReadAgain) {
    for (int dia = 1; dia <= 8; ++dia)
        for (int hora = 0; hora < 3; ++hora)
            db()->execute("INSERT INTO tempos (t) VALUES (?)", {QStringLiteral("2024-01-0%1T0%2:00:00.000").arg(dia).arg(hora)});
    const PeriodRanges faixas("t", inicio, fim, 4);
    ASSERT_EQ(faixas.ranges().size(), 4);
    const QStringList esperadas = lerEmFaixas(faixas);
    ASSERT_EQ(esperadas.size(), 24);
    // Range `curta` counted `menos` short in the first round.
    std::atomic<int> contagens = 0;
    const auto contagemCurta = [&](qsizetype curta, qsizetype menos) {
        contagens = 0;
        return [&, curta, menos](DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
            const qsizetype n = contar(db, faixa);
            const bool primeiraVolta = contagens++ < 4;
            return primeiraVolta && faixa.arguments == faixas.ranges().at(curta).arguments ? std::max<qsizetype>(n - menos, 0) : n;
        };
    };
    for (const qsizetype curta : {0, 1, 3})
        for (const qsizetype menos : {1, 3}) {
            EXPECT_EQ(lerEmFaixas(faixas, contagemCurta(curta, menos)), esperadas) << curta << " " << menos;
            EXPECT_EQ(contagens, 8) << "every range counted again";
        }

    const auto lerVivas = [&](auto&& contagem, qsizetype falhar) {
        return faixas.read<Viva>(contagem, [&](qsizetype i, auto& linhas, DatabaseExecutor& db, const PeriodRanges::Range& faixa) {
            db.forEachRow("SELECT t FROM tempos WHERE " + faixa.condition + " ORDER BY t DESC", faixa.arguments,
                          [&](const SqlRowCursor& row) {
                              linhas.emplaceBack().texto = row.text(0);
                              if (i == falhar && linhas.size() == 2) throw FormatException("Data inválida: \"x\".");
                          });
        });
    };
    {
        const QList<Viva> lidas = lerVivas(contagemCurta(1, 2), -1);
        ASSERT_EQ(lidas.size(), 24);
        for (qsizetype i = 0; i < lidas.size(); ++i) EXPECT_EQ(lidas.at(i).texto, esperadas.at(i).section('#', 0, 0));
        EXPECT_EQ(Viva::vivas, 24) << "the first round's rows are destroyed";
    }
    EXPECT_EQ(Viva::vivas, 0);
    EXPECT_THROW(lerVivas(&contar, 2), FormatException);
    EXPECT_EQ(Viva::vivas, 0) << "the rows read before the failure are destroyed";
}

// A read that gives fewer rows than its range's count (a read with filters of its own) leaves
// the list no room for the rows it did not give: a year's sales' room is not held for a few.
TEST_F(PeriodRangesTest, TheListHoldsNoRoomForRowsCountedButNotGiven) {
    for (int dia = 1; dia <= 8; ++dia)
        db()->execute("INSERT INTO tempos (t) VALUES (?)", {QStringLiteral("2024-01-0%1T01:00:00.000").arg(dia)});
    const PeriodRanges faixas("t", inicio, fim, 4);
    ASSERT_EQ(faixas.ranges().size(), 4);
    const auto contarDeMais = [](DatabaseExecutor& db, const PeriodRanges::Range& faixa) { return contar(db, faixa) + 10000; };
    const QStringList lidas = lerEmFaixas(faixas, contarDeMais);
    EXPECT_EQ(lidas, lerEmFaixas(faixas));
    EXPECT_EQ(lidas.capacity(), lidas.size());
    db()->execute("DELETE FROM tempos");
    EXPECT_TRUE(lerEmFaixas(faixas).isEmpty());
    const QStringList nenhuma = lerEmFaixas(faixas, contarDeMais);
    EXPECT_TRUE(nenhuma.isEmpty());
    EXPECT_EQ(nenhuma.capacity(), 0);
}

}  // namespace
