/*
 * Tests the version-1 id generator, the filling and stamping of a record's base fields, and the
 * text form of stored times. Ids are checked by their shape, by decoding the time they carry, by
 * making them on several threads and by comparison with libuuid. The stamping test registers a
 * hand-set centralised base, because changeDataHoraUltimaAlteracao asks that shared state whether
 * to write.
 */
#include <gtest/gtest.h>
#include <uuid/uuid.h>

#include <QRegularExpression>
#include <QSet>
#include <thread>
#include <vector>

#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/uuid.h"

namespace {

TEST(UuidTest, IdsAreDistinctVersionOneTexts) {
    // The third group must open with the version digit 1, and the fourth with 8, 9, a or b, the
    // digits whose top two bits are the variant 10.
    const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = Uuid::v1();
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
}

// The ids carry the time they were made at and stay distinct when threads make them at once.
TEST(UuidTest, IdsCarryTheCurrentTimeAndThreadsNeverShareOne) {
    // The clock is read before and after, so the id's time must fall between the two readings.
    const qint64 antes = QDateTime::currentMSecsSinceEpoch();
    const QString id = Uuid::v1();
    const qint64 depois = QDateTime::currentMSecsSinceEpoch();
    // The text holds the time's low 32 bits first, then the middle 16, then the top 12. The
    // version digit sits at index 14, so the top part is read from index 15.
    const quint64 t = (id.mid(15, 3).toULongLong(nullptr, 16) << 48) | (id.mid(9, 4).toULongLong(nullptr, 16) << 32) |
                      id.left(8).toULongLong(nullptr, 16);
    // Taking away the steps between 1582 and 1970 leaves 100-nanosecond steps since the Unix
    // epoch, 10000 to the millisecond.
    const qint64 ms = qint64((t - 0x01B21DD213814000ULL) / 10000);
    EXPECT_GE(ms, antes);
    EXPECT_LE(ms, depois);

    constexpr int threads = 4;
    constexpr int porThread = 5000;
    std::vector<QStringList> feitos(threads);
    std::vector<std::thread> trabalho;
    for (int i = 0; i < threads; ++i)
        trabalho.emplace_back([&feitos, i] {
            for (int n = 0; n < porThread; ++n) feitos[i] << Uuid::v1();
        });
    for (std::thread& t : trabalho) t.join();
    QSet<QString> todos;
    for (const QStringList& lista : feitos)
        for (const QString& feito : lista) todos.insert(feito);
    // The set drops duplicates, so a single repeated id would leave it short of 20000.
    EXPECT_EQ(todos.size(), threads * porThread);
}

// A text made from a moment, a sequence and a node is the one libuuid writes for the same
// fields, and libuuid reads the moment back from it.
TEST(UuidTest, TextFromItsFieldsIsLibuuidsOwn) {
    for (int i = 0; i < 50; ++i) {
        uuid_t feito;
        uuid_generate_time(feito);
        char esperado[37];
        uuid_unparse_lower(feito, esperado);
        // Reads bytes in big-endian order: 0x01 followed by 0x02 gives 0x0102.
        const auto campo = [&](int de, int bytes) {
            quint64 v = 0;
            for (int b = de; b < de + bytes; ++b) v = (v << 8) | feito[b];
            return v;
        };
        // The masks strip the version from the top of the time and the variant from the top of the
        // sequence, since Uuid::v1 puts both back.
        const quint64 momento = campo(0, 4) | (campo(4, 2) << 32) | ((campo(6, 2) & 0x0FFF) << 48);
        const quint16 sequencia = quint16(campo(8, 2) & 0x3FFF);
        EXPECT_EQ(Uuid::v1(momento, sequencia, campo(10, 6)), QString::fromLatin1(esperado));
    }
    const QDateTime quando = QDateTime::fromMSecsSinceEpoch(1767225599123LL);
    const QByteArray texto = Uuid::v1(Uuid::momento(quando), 0x2a5c, 0x0123456789abULL).toLatin1();
    uuid_t lido;
    ASSERT_EQ(uuid_parse(texto.constData(), lido), 0);
    EXPECT_EQ(uuid_type(lido), UUID_TYPE_DCE_TIME);
    EXPECT_EQ(uuid_variant(lido), UUID_VARIANT_DCE);
    timeval tv{};
    // uuid_time answers whole seconds and leaves the microseconds in tv: 1767225599123 ms comes
    // back as 1767225599 s and 123000 us.
    EXPECT_EQ(qint64(uuid_time(lido, &tv)) * 1000 + tv.tv_usec / 1000, quando.toMSecsSinceEpoch());
    EXPECT_EQ(tv.tv_usec % 1000, 0);
}

// Fields at their ends and bits beyond their widths: each digit lands where it belongs, the
// version and variant bits overrule what the fields hold there, and what lies past a field's
// width is dropped.
TEST(UuidTest, TextOfKnownFields) {
    struct Caso {
        quint64 momento;
        quint16 sequencia;
        quint64 no;
        const char* texto;
    };
    // In the third case the time splits into 13814000, 1dd2 and 1b2, and the version makes the
    // last 11b2. The sequence's high byte 0x2a joined with 0x80 gives 0xaa, hence aa5c.
    const Caso casos[] = {
        {0, 0, 0, "00000000-0000-1000-8000-000000000000"},
        {~0ULL, 0xFFFF, ~0ULL, "ffffffff-ffff-1fff-bfff-ffffffffffff"},
        {0x01B21DD213814000ULL, 0x2a5c, 0x0123456789abULL, "13814000-1dd2-11b2-aa5c-0123456789ab"},
        {0x0fedcba987654321ULL, 0x1234, 0xfedcba9876543210ULL, "87654321-cba9-1fed-9234-ba9876543210"},
        {0xdeadbeefULL, 0x0001, 0x010000000000ULL, "deadbeef-0000-1000-8001-010000000000"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Uuid::v1(c.momento, c.sequencia, c.no), QLatin1String(c.texto));
}

TEST(BaseDtoFieldsTest, GenerateInitialFieldsFillsOnlyWhatIsMissing) {
    const QDateTime earlier = QDateTime::currentDateTime().addDays(-3);
    BaseDtoFields withId;
    withId.id = "meu-id";
    withId.generateInitialFields();
    EXPECT_EQ(withId.id, "meu-id");
    EXPECT_FALSE(withId.dataHoraCriado.isNull());

    // The opposite case: a creation time without an id gets an id and keeps its time.
    BaseDtoFields stored;
    stored.dataHoraCriado = earlier;
    stored.generateInitialFields();
    EXPECT_FALSE(stored.id.isNull());
    EXPECT_EQ(stored.dataHoraCriado, earlier);
    const BaseDtoFields once = stored;
    stored.generateInitialFields();
    EXPECT_EQ(stored, once) << "a second call changes nothing";
    EXPECT_TRUE(stored.dataHoraUltimaAlteracao.isNull());
    EXPECT_FALSE(stored.isDeleted());
}

TEST(BaseDtoFieldsTest, LastChangeIsStampedOnlyWhileTheCentralisedBaseIsInactive) {
    BaseCentralizadaDeTeste central;
    for (bool ativada : {false, true}) {
        central.setAtivada(ativada);
        BaseDtoFields fields;
        fields.changeDataHoraUltimaAlteracao();
        // Inactive leaves a stamp and active leaves null, so isNull must equal the flag.
        EXPECT_EQ(fields.dataHoraUltimaAlteracao.isNull(), ativada);
    }
}

TEST(BaseDtoFieldsTest, TimesAreStoredAsLocalIsoTextWithMilliseconds) {
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9, 250));
    EXPECT_EQ(BaseDtoTime::toIso(time), "2024-03-05T14:07:09.250");
    // A null time becomes an invalid QVariant, which is bound as NULL, rather than an empty text.
    EXPECT_FALSE(BaseDtoTime::toColumn(QDateTime()).isValid());
    // Every form is Qt's own format of the local time, padded years and a UTC time included.
    const QDateTime casos[] = {
        QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
        QDateTime(QDate(987, 6, 5), QTime(4, 3, 2, 1)),          QDateTime(QDate(2026, 7, 8), QTime(3, 4, 5, 6), Qt::UTC),
        QDateTime(QDate(12345, 1, 1), QTime(1, 1)),              QDateTime(QDate(-44, 3, 15), QTime(12, 0)),
    };
    // Years 12345 and -44 lie outside 1 to 9999 and take toIso's fallback to Qt's format; the
    // other four are written digit by digit, with 987 padded to 0987.
    for (const QDateTime& caso : casos)
        EXPECT_EQ(BaseDtoTime::toIso(caso), caso.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))
            << caso.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_TRUE(BaseDtoTime::toIso(QDateTime()).isNull());
}

}  // namespace
