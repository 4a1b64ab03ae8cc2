#include <gtest/gtest.h>

#include <sqlite3.h>
#include <time.h>

#include <limits>
#include <random>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqlite_cents_text.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/shared/utils/log_redaction.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/scoped_environment_variable.h"

namespace {

// A column without a declared type keeps each value in the storage class it was written
// with, so one table holds every kind a cursor meets.
class SqlRowCursorTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) { b.execute("CREATE TABLE valores (n INTEGER PRIMARY KEY, v)"); });
        return s;
    }

    void inserir(const QStringList& literais) {
        for (const QString& literal : literais) db()->execute("INSERT INTO valores (v) VALUES (" + literal + ")");
    }

    // Every time of `v` as a cursor reads it, in one read.
    QList<QDateTime> lerTempos() {
        QList<QDateTime> tempos;
        db()->forEachRow("SELECT v FROM valores ORDER BY n", {},
                         [&](const SqlRowCursor& row) { tempos << row.dateTime(0); });
        return tempos;
    }
};

// A read that throws, as the text or date it stands for.
template <typename Read>
QString resultado(Read&& read) {
    try {
        return QVariant::fromValue(read()).toString();
    } catch (const FormatException& e) {
        return QStringLiteral("FormatException: ") + e.message();
    }
}

TEST_F(SqlRowCursorTest, EveryReadGivesWhatTheColumnValuesOfARawQueryRowGive) {
    inserir({"NULL", "9223372036854775807", "-9223372036854775808", "0", "1", "2", "1.0", "1.5", "2.5",
             "0.1 + 0.2", "-0.0", "1e300", "'1'", "'12abc'", "' 7 '", "'texto'", "''", "'   '", "'café'",
             "x'00ff00'", "x''", "x'31'", "'2024-03-05T09:07:03.123'", "'2024-03-05T09:07:03.123'",
             "'2024-03-05T09:07:03.124'", "'2024-03-05T09:07:03-03:00'", "'2024-03-05'", "'2024-03-05T09:07:03.124'",
             "'NULL'", "20240305"});
    const QList<SqlRow> rows = db()->rawQuery("SELECT n, v FROM valores ORDER BY n");
    int lidas = 0;
    db()->forEachRow("SELECT n, v FROM valores ORDER BY n", {}, [&](const SqlRowCursor& row) {
        const SqlRow& map = rows.at(lidas++);
        const QString v = QStringLiteral("v");
        const std::string caso = map.value(v).toString().toStdString();
        EXPECT_EQ(row.column(v), 1);
        EXPECT_EQ(row.isNull(1), map.value(v).isNull()) << caso;
        EXPECT_EQ(row.value(1), map.value(v)) << caso;
        EXPECT_EQ(row.text(1), ColumnValues::text(map, v)) << caso;
        EXPECT_EQ(row.text(1).isNull(), ColumnValues::text(map, v).isNull()) << caso;
        EXPECT_EQ(row.integer(1), ColumnValues::integer(map, v)) << caso;
        const auto real = row.real(1);
        const auto esperado = ColumnValues::real(map, v);
        ASSERT_EQ(real.has_value(), esperado.has_value()) << caso;
        if (real) {
            EXPECT_EQ(QString::number(*real, 'g', 17), QString::number(*esperado, 'g', 17)) << caso;
        }
        EXPECT_EQ(row.flag(1), ColumnValues::flag(map, v)) << caso;
        EXPECT_EQ(row.bytes(1), ColumnValues::bytes(map, v)) << caso;
        EXPECT_EQ(row.bytes(1).isNull(), ColumnValues::bytes(map, v).isNull()) << caso;
        EXPECT_EQ(resultado([&] { return row.dateTime(1); }), resultado([&] { return ColumnValues::dateTime(map, v); }))
            << caso;
        EXPECT_EQ(resultado([&] { return row.localInstant(1).toDateTime(); }),
                  resultado([&] { return ColumnValues::dateTime(map, v); }))
            << caso;
        // Last: reading a number as text changes how SQLite holds it.
        if (map.value(v).isNull() || map.value(v).typeId() == QMetaType::QString) {
            EXPECT_EQ(row.utf8(1).isNull(), map.value(v).isNull()) << caso;
            EXPECT_EQ(QString::fromUtf8(row.utf8(1)), row.text(1)) << caso;
        }
    });
    EXPECT_EQ(lidas, rows.size());
}

// The sales list joins its amounts as SQLite's text of them, which the cursor writes itself
// for whole cents: every cent to ±1,000, cents spread up to the 10^13 where it stops, and the
// values SQLite must still write, in a REAL column (which keeps whole values as integers) and
// in an untyped one.
TEST_F(SqlRowCursorTest, ANumberReadsAsTheTextSqliteWritesForIt) {
    QVariantList valores{0.0, -0.0, 0.01, -0.01, 0.1, 0.5, 1e13 - 0.01, -(1e13 - 0.01), 1e13, 1234567890123.45,
                         999999999999.99, 1e15 - 1, 1e15, 1e20, 0.1 + 0.2, 1.0 / 3, 2.675, 1e-5, 5e-324,
                         std::numeric_limits<double>::max(), qint64(0), qint64(-7), qint64(42),
                         std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                         QStringLiteral("12,50"), QByteArray("\x01")};
    for (int centavos = -100000; centavos <= 100000; ++centavos) valores << centavos / 100.0;
    std::mt19937_64 aleatorio(17);
    for (int i = 0; i < 20000; ++i) {
        const qint64 limite = qint64(1) << (i % 44);
        valores << double(qint64(aleatorio() % quint64(limite)) - limite / 2) / 100;
    }
    db()->execute("CREATE TABLE reais (r REAL, v)");
    db()->transaction([&](Transaction& t) {
        for (const QVariant& valor : valores) t.execute("INSERT INTO reais VALUES (?1, ?1)", {valor});
    });
    int lidas = 0;
    int escritasEmCentavos = 0;
    db()->forEachRow("SELECT r, CAST(r AS TEXT), v, CAST(v AS TEXT) FROM reais", {}, [&](const SqlRowCursor& row) {
        ++lidas;
        for (int coluna : {0, 2}) {
            const QString sqlite = row.text(coluna + 1);
            // What a list joins after its earlier entries.
            std::string lista = "3,";
            row.appendSqliteText(coluna, lista);
            EXPECT_EQ(lista, "3," + sqlite.toStdString());
            // Where the cursor writes it itself.
            std::string juntos = "3,";
            if (row.value(coluna).typeId() == QMetaType::Double && appendSqliteCentsText(*row.real(coluna), juntos)) {
                EXPECT_EQ(juntos, "3," + sqlite.toStdString());
                ++escritasEmCentavos;
            } else {
                EXPECT_EQ(juntos, "3,") << sqlite.toStdString();
            }
        }
    });
    EXPECT_EQ(lidas, valores.size());
    EXPECT_GT(escritasEmCentavos, 2 * 200000) << "every cent to ±1,000, in both columns";
    db()->forEachRow("SELECT NULL", {}, [](const SqlRowCursor& row) {
        std::string lista = "3,";
        row.appendSqliteText(0, lista);
        EXPECT_EQ(lista, "3,");
    });
}

TEST_F(SqlRowCursorTest, ANameTwiceReadsTheLastColumnAndAMissingOneReadsAsNull) {
    inserir({"'x'"});
    db()->forEachRow("SELECT v AS a, NULL AS a, 5 AS b FROM valores", {}, [](const SqlRowCursor& row) {
        EXPECT_EQ(row.column("a"), 1) << "a rawQuery row keeps the last of a name";
        EXPECT_EQ(row.column("nada"), -1);
        EXPECT_TRUE(row.isNull(-1));
        EXPECT_TRUE(row.text(-1).isNull());
        EXPECT_FALSE(row.integer(7).has_value());
        EXPECT_FALSE(row.dateTime(-1).isValid());
        EXPECT_EQ(row.integer(row.column("b")), 5);
    });
}

// Stored times are local wall-clock text; the cursor remembers the times of one read, so
// each must still come out as the parser gives it, at the clock changes too.
TEST_F(SqlRowCursorTest, TimesAtTheClockChangesOfSaoPauloReadAsTheParserReadsThem) {
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    tzset();
    struct Caso {
        QString texto;
        QString local;  // as the wall clock shows the value read
        int offsetHoras;  // 0: whichever offset the parser chose
    };
    const QList<Caso> casos{
        {"2018-11-04T00:30:00.000", "2018-11-04T01:30:00.000", -2},  // skipped hour: moves past the gap
        {"2018-11-04T01:30:00.000", "2018-11-04T01:30:00.000", -2},
        {"2018-11-03T23:59:59.999", "2018-11-03T23:59:59.999", -3},
        {"2019-02-16T23:30:00.000", "2019-02-16T23:30:00.000", 0},  // the hour lived twice: as parsed
        {"2019-02-17T00:00:00.000", "2019-02-17T00:00:00.000", -3},
        {"2018-11-04T00:30:00.000", "2018-11-04T01:30:00.000", -2},  // again in the same read
        {"2024-03-05T09:07:03-03:00", "2024-03-05T09:07:03.000", -3},
    };
    QStringList literais;
    for (const Caso& caso : casos) literais << "'" + caso.texto + "'";
    inserir(literais);
    const QList<QDateTime> tempos = lerTempos();
    ASSERT_EQ(tempos.size(), casos.size());
    for (qsizetype i = 0; i < casos.size(); ++i) {
        const QDateTime esperado = DateTimeUtils::parseIfNotNull(casos[i].texto);
        EXPECT_EQ(tempos[i], esperado) << casos[i].texto.toStdString();
        EXPECT_EQ(tempos[i].timeSpec(), Qt::LocalTime);
        EXPECT_EQ(tempos[i].toString("yyyy-MM-ddTHH:mm:ss.zzz"), casos[i].local) << casos[i].texto.toStdString();
        const int offset = casos[i].offsetHoras != 0 ? casos[i].offsetHoras * 3600 : esperado.offsetFromUtc();
        EXPECT_EQ(tempos[i].offsetFromUtc(), offset) << casos[i].texto.toStdString();
    }

    // What one read remembers is not carried into the next: a new zone applies to it.
    tz.set("UTC");
    tzset();
    const QList<QDateTime> emUtc = lerTempos();
    EXPECT_EQ(emUtc.first().offsetFromUtc(), 0);
    EXPECT_EQ(emUtc.first().toString("yyyy-MM-ddTHH:mm"), "2018-11-04T00:30");
    tz.set(QByteArray());
    tzset();
}

TEST_F(SqlRowCursorTest, TheReaderMayRunStatementsAndWhatItThrowsLeavesTheStatementReusable) {
    inserir({"1", "2", "3"});
    const QString sql = QStringLiteral("SELECT v FROM valores ORDER BY n");
    QList<qint64> lidos;
    // The statements the connection holds prepared, in all and of the read's text.
    const auto preparados = [&] {
        std::pair<int, int> contagem;
        auto guard = db()->lock();
        for (sqlite3_stmt* s = sqlite3_next_stmt(db()->handle(), nullptr); s; s = sqlite3_next_stmt(db()->handle(), s)) {
            ++contagem.first;
            if (QString::fromUtf8(sqlite3_sql(s)) == sql) ++contagem.second;
        }
        return contagem;
    };
    db()->forEachRow(sql, {}, [&](const SqlRowCursor& row) {
        lidos << *row.integer(0);
        EXPECT_EQ(db()->rawQuery(sql).size(), 3) << "the same statement inside its own read";
        db()->execute(sql);  // and run to its end, without moving the read on
        // More distinct statements than the connection keeps prepared.
        for (int i = 0; i < 130; ++i) db()->rawQuery(QStringLiteral("SELECT %1").arg(i));
    });
    EXPECT_EQ(lidos, (QList<qint64>{1, 2, 3}));
    EXPECT_LE(preparados().second, 1) << "none left behind by the reads";
    EXPECT_LE(preparados().first, 128);

    EXPECT_THROW(db()->forEachRow(sql, {}, [](const SqlRowCursor&) { throw AppException("parou"); }), AppException);
    lidos.clear();
    db()->forEachRow(sql, {}, [&](const SqlRowCursor& row) { lidos << *row.integer(0); });
    EXPECT_EQ(lidos, (QList<qint64>{1, 2, 3})) << "the next read starts from the first row";
    EXPECT_EQ(preparados().second, 1) << "one statement kept for the text";
    db()->transaction([&](Transaction& txn) {
        int linhas = 0;
        txn.forEachRow(sql, {}, [&](const SqlRowCursor&) { ++linhas; });
        EXPECT_EQ(linhas, 3);
    });
}

// A blob read straight into its array gives the bytes a statement's value gives, on the
// connection and inside a transaction; an empty one is a null array, and a NULL or a row that is
// not there fails as a statement does.
TEST_F(SqlRowCursorTest, ABlobReadStraightIntoItsArrayGivesTheStatementsBytes) {
    QByteArray grande(3 * 1024 * 1024 + 5, Qt::Uninitialized);
    for (qsizetype i = 0; i < grande.size(); ++i) grande[i] = char(i * 37 % 253);
    db()->execute("INSERT INTO valores (n, v) VALUES (1, ?)", {grande});
    inserir({"X'00ff10'", "X''", "NULL"});
    const struct {
        qint64 linha;
        QByteArray bytes;
        bool falha;
    } casos[] = {
        {1, grande, false},
        {2, QByteArray("\x00\xff\x10", 3), false},
        {3, QByteArray(), false},
        {4, QByteArray(), true},
        {99, QByteArray(), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        if (caso.falha) {
            EXPECT_THROW(db()->readBlob("valores", "v", caso.linha), DatabaseException);
            continue;
        }
        const QByteArray lido = db()->readBlob("valores", "v", caso.linha);
        EXPECT_TRUE(lido == caso.bytes);
        EXPECT_EQ(lido.isNull(), caso.bytes.isEmpty());
        db()->transaction([&](Transaction& txn) { EXPECT_TRUE(txn.readBlob("valores", "v", caso.linha) == caso.bytes); });
    }
}

}  // namespace

namespace {

// A bound text with half of an emoji is stored as U+FFFD, the form the log writes too, so the
// row, the log and a search by the same text all agree.
TEST_F(SqlRowCursorTest, ATextWithALoneSurrogateIsStoredInTheFormTheLogWrites) {
    const QString cortado = QStringLiteral("Coca ") + QChar(0xD83D) + QStringLiteral(" Cola");
    db()->execute("INSERT INTO valores (v) VALUES (?)", {cortado});
    const QString lido = db()->rawQuery("SELECT v FROM valores").first().value("v").toString();
    EXPECT_EQ(lido, QStringLiteral("Coca \uFFFD Cola"));
    EXPECT_EQ(lido, LogRedaction::redact(cortado));
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM valores WHERE v = ?", {cortado}).first().first().toInt(), 1);
    EXPECT_EQ(db()->rawQuery("SELECT hex(v) FROM valores").first().first().toString(), "436F636120EFBFBD20436F6C61");
}

// Each kind a row binds is stored in its storage class with its value whole, whatever the bound
// value before it was; a text as its UTF-8 whatever it holds, an empty one a text and not NULL,
// a lone surrogate as U+FFFD.
TEST_F(SqlRowCursorTest, EveryBoundKindIsStoredInItsClassWithItsValueWhole) {
    struct Caso {
        QVariant valor;
        const char* classe;
        QString hex;
    };
    const Caso casos[] = {
        {QVariant(), "null", ""},
        {QVariant(QString()), "null", ""},
        {QVariant(QStringLiteral("")), "text", ""},
        {QVariant(QStringLiteral("v00042")), "text", "763030303432"},
        {QVariant(QStringLiteral("a\0b")), "text", "610062"},
        {QVariant(QStringLiteral("café")), "text", "636166C3A9"},
        {QVariant(QStringLiteral("P\u00e3o")), "text", "50C3A36F"},
        {QVariant(QStringLiteral("\U0001F600!")), "text", "F09F988021"},
        {QVariant(QStringLiteral("\u20ac \U0001F35E")), "text", "E282AC20F09F8D9E"},
        {QVariant(QString(QChar(0xDC00)) + QChar(0xD83D)), "text", "EFBFBDEFBFBD"},
        {QVariant(QString(300, QLatin1Char('a'))), "text", QStringLiteral("61").repeated(300)},
        {QVariant(QByteArray("\x00\xff", 2)), "blob", "00FF"},
        {QVariant(QDate(2026, 12, 1)), "text", "323032362D31322D3031"},
        {QVariant(true), "integer", "31"},
        {QVariant(-7), "integer", "2D37"},
        {QVariant(std::numeric_limits<qint64>::min()), "integer", "2D39323233333732303336383534373735383038"},
        {QVariant(4294967295u), "integer", "34323934393637323935"},
        {QVariant(2.5), "real", "322E35"},
        {QVariant(0.1f), "real", "302E313030303030303031343930313136"},
    };
    const QString ultimo = QStringLiteral("um texto anterior que ocupa o parâmetro");
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.classe << " " << c.hex.left(40).toStdString());
        db()->execute("DELETE FROM valores");
        // The statement kept from the last case holds another value in its parameter.
        db()->execute("INSERT INTO valores (v) VALUES (?)", {ultimo});
        db()->execute("INSERT INTO valores (v) VALUES (?)", {c.valor});
        const SqlRow lida = db()->rawQuery("SELECT typeof(v) AS classe, hex(v) AS hex FROM valores ORDER BY n DESC LIMIT 1").first();
        EXPECT_EQ(lida.value("classe").toString(), QString::fromLatin1(c.classe));
        EXPECT_EQ(lida.value("hex").toString(), c.hex);
    }
}

}  // namespace
