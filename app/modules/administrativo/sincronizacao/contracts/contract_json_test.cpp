/*
 * Fixes the text the contract writers produce and what the readers accept, refuse and throw.
 * Written values are compared as dumped JSON, so 3.0 and 3 count as different, and reading starts
 * from parsed text as a server would send it. The time tests also compare the reader with the
 * general date parser across clock changes and a change of zone.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <limits>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "testing/scoped_environment_variable.h"

namespace {

using ContractJson::Json;

TEST(ContractJsonTest, ValuesAreWrittenInTheirCommonForms) {
    EXPECT_EQ(ContractJson::numero(3.0).dump(), "3.0");
    EXPECT_EQ(ContractJson::numero(std::nullopt).dump(), "null");
    EXPECT_EQ(ContractJson::texto(QString()).dump(), "null");
    // An empty text must not collapse into null as the null text above does.
    EXPECT_EQ(ContractJson::texto(QStringLiteral("")).dump(), "\"\"");
    EXPECT_EQ(ContractJson::texto(QStringLiteral("São")).dump(), "\"São\"");
    EXPECT_EQ(ContractJson::dataHora(QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7, 12))).dump(),
              "\"2026-01-02T09:05:07.012\"");
    const QDateTime utc(QDate(2026, 1, 2), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(ContractJson::dataHoraComoEsta(utc).dump(), "\"2026-01-02T12:00:00.000Z\"");
    // The expected text is derived from the same instant with `toLocalTime`, so the check holds in
    // whatever zone the tests run.
    EXPECT_EQ(ContractJson::dataHora(utc).dump(),
              "\"" + utc.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString() + "\"");

    // A fixed time for the creation time that `escreverBase` fills in, which makes the last
    // expected text exact.
    ManualClock clock(QDateTime(QDate(2026, 3, 4), QTime(8, 0)));
    Json semBase = Json::object();
    ContractJson::escreverBase(semBase, std::nullopt, false);
    EXPECT_EQ(semBase.dump(), R"({"id":null,"dataHoraCriado":null,"dataHoraDeletado":null})");
    Json venda = Json::object();
    // The record has an id but no creation time, and the flag is true, so the clock's 08:00 is
    // written. The case above passes false and gets null.
    ContractJson::escreverBase(venda, BaseDtoFields{QStringLiteral("x"), {}, {}, {}}, true);
    EXPECT_EQ(venda.dump(), R"({"id":"x","dataHoraCriado":"2026-03-04T08:00:00.000","dataHoraDeletado":null})");
}

// One object holds a value of each JSON type, a null and a list with a wrong element. "n" is null
// and "ausente" is missing, and both must read as no value.
TEST(ContractJsonTest, ReadersTakeEachKeyOnlyInItsOwnType) {
    const Json json = Json::parse(R"({"t":"a","i":3,"f":3.0,"b":true,"n":null,"blank":"",
                                     "lista":[{"a":1}],"ruim":[1],"o":{"x":1}})");
    const ContractJson::Leitor l(json, "Teste");
    EXPECT_EQ(l.texto("t"), QStringLiteral("a"));
    EXPECT_TRUE(l.texto("n").isNull());
    EXPECT_TRUE(l.texto("ausente").isNull());
    EXPECT_EQ(l.inteiro("i"), 3);
    EXPECT_EQ(l.numero("f"), 3.0);
    EXPECT_EQ(l.flag("b"), true);
    EXPECT_FALSE(l.dataHora("blank").isValid());
    EXPECT_EQ(l.lista("lista").size(), 1u);
    EXPECT_TRUE(l.lista("n").empty());
    EXPECT_NE(l.objeto("o"), nullptr);
    EXPECT_EQ(l.objeto("n"), nullptr);

    // Expects the contract's own exception type, so a type error thrown by the JSON library itself
    // would not pass.
    const auto falha = [&](auto&& ler) { EXPECT_THROW(ler(), ContractTypeException); };
    falha([&] { return l.numero("i"); });  // an integral number where a floating one is read
    falha([&] { return l.numero("t"); });
    falha([&] { return l.inteiro("f"); });
    falha([&] { return l.texto("i"); });
    falha([&] { return l.flag("i"); });
    // The list is an array, but its element is a number where an object is required.
    falha([&] { return l.lista("ruim"); });
    falha([&] { return l.objeto("t"); });
    falha([&] { return l.textoObrigatorio("n"); });
    falha([&] { return l.inteiroObrigatorio("ausente"); });
}

// Covers both edges of the 32-bit and 64-bit ranges and the first value beyond most of them.
// 4294967298 is 2^32 + 2, so cutting it to 32 bits would give a believable 2; it must fail as an
// int and read whole as a 64-bit value.
TEST(ContractJsonTest, IntegersAreReadWithinTheirFieldsRangeNeverWrapped) {
    const Json json = Json::parse(R"({"int_max":2147483647,"int_min":-2147483648,"acima":2147483648,
                                     "abaixo":-2147483649,"quatro_giga":4294967298,"nsu":123456789012345,
                                     "i64_max":9223372036854775807,"u64":9223372036854775808,
                                     "enorme":18446744073709551616,"fracao":1.0})");
    const ContractJson::Leitor l(json, "Teste");
    struct Caso {
        const char* key;
        std::optional<qint64> como32;  // none: refused
        std::optional<qint64> como64;
    };
    // The expected result is given per width, since 2147483648 is refused as an int yet valid in
    // 64 bits. "u64" is one above the signed maximum, and "fracao" is a whole number in floating
    // form, so both widths refuse them.
    const Caso casos[] = {
        {"int_max", 2147483647, 2147483647},
        {"int_min", -2147483648LL, -2147483648LL},
        {"acima", std::nullopt, 2147483648LL},
        {"abaixo", std::nullopt, -2147483649LL},
        {"quatro_giga", std::nullopt, 4294967298LL},
        {"nsu", std::nullopt, 123456789012345LL},
        {"i64_max", std::nullopt, std::numeric_limits<qint64>::max()},
        {"u64", std::nullopt, std::nullopt},
        {"enorme", std::nullopt, std::nullopt},  // the parser keeps it as a floating number
        {"fracao", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.key);
        if (c.como32) EXPECT_EQ(l.inteiro(c.key), c.como32);
        else EXPECT_THROW(l.inteiro(c.key), ContractTypeException);
        // A value that fits is read through the obligatory form and a refused one through the
        // optional form, so the table covers both.
        if (c.como64) EXPECT_EQ(l.inteiro64Obrigatorio(c.key), c.como64);
        else EXPECT_THROW(l.inteiro64(c.key), ContractTypeException);
    }
    EXPECT_EQ(ContractJson::inteiro64(4294967298LL).dump(), "4294967298");
    EXPECT_EQ(ContractJson::inteiro64(std::nullopt).dump(), "null");
    EXPECT_THROW(l.inteiro64Obrigatorio("ausente"), ContractTypeException);
}

// Digits beyond the milliseconds are cut: .123456 and .1234567 both read as 123 ms. A time without
// a fraction is accepted too.
TEST(ContractJsonTest, TimesAreReadAsTheServerWritesThemAndWrittenWithMilliseconds) {
    const Json json = Json::parse(R"({"micro":"2026-01-02T09:05:07.123456","dotnet":"2026-01-02T09:05:07.1234567",
                                     "segundos":"2026-01-02T09:05:07","zero":"2026-01-02T09:05:07.000000",
                                     "utc":"2026-01-02T12:00:00.250Z","ruim":"02/01/2026","numero":20260102})");
    const ContractJson::Leitor l(json, "Teste");
    const QDateTime esperado(QDate(2026, 1, 2), QTime(9, 5, 7, 123));
    EXPECT_EQ(l.dataHora("micro"), esperado);
    EXPECT_EQ(l.dataHora("dotnet"), esperado);
    EXPECT_EQ(l.dataHora("segundos"), QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7)));
    EXPECT_EQ(ContractJson::dataHora(l.dataHora("zero")).dump(), "\"2026-01-02T09:05:07.000\"");
    EXPECT_EQ(ContractJson::dataHora(l.dataHora("micro")).dump(), "\"2026-01-02T09:05:07.123\"");
    // The "Z" time is converted to local time on reading. Comparing it in UTC keeps the check
    // independent of the machine's zone.
    const QDateTime utc = l.dataHora("utc");
    EXPECT_EQ(utc.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(utc.toUTC(), QDateTime(QDate(2026, 1, 2), QTime(12, 0, 0, 250), Qt::UTC));
    // Two different failures: text that is no ISO time comes from the parser as a FormatException,
    // while a JSON number is refused by the reader before any parsing.
    EXPECT_THROW(l.dataHora("ruim"), FormatException);
    EXPECT_THROW(l.dataHora("numero"), ContractTypeException);
}

// A contract's times go through the thread's converter, which keeps what it learnt of the zone
// from one read to the next: times either side of a clock change, and the same skipped hour met
// again later, must still come out as the parser reads each alone, and written back give the
// text Qt gives them. A change of zone applies to the very next read, with no tzset by anyone.
TEST(ContractJsonTest, TimesReadAtTheClockChangesOfSaoPauloReadAsTheParserReadsThemAndFollowAChangeOfZone) {
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    // Besides the clock changes, the list has times before 1970 and far ahead, a blank instead of
    // the "T", and a text with its own offset. The position gives the key, so the skipped hour at
    // position 1 is "t1", which is read again after the zone changes.
    const char* const textos[] = {
        "2018-11-03T23:59:59.999", "2018-11-04T00:30:00.000",  // the skipped hour: moves past the gap
        "2018-11-04T01:30:00.000", "2019-02-16T22:59:59.999",
        "2019-02-16T23:30:00.000",  // the hour lived twice
        "2019-02-17T00:00:00.000", "1965-06-01T12:00:00.000", "1969-12-31T23:59:59.999",
        "2040-01-01T00:00:00.000", "2026-01-02 09:05:07",     "2024-03-05T09:07:03-03:00",
        "2018-11-04T00:30:00.000",  // the same skipped hour again
    };
    Json json = Json::object();
    for (std::size_t i = 0; i < std::size(textos); ++i) json["t" + std::to_string(i)] = textos[i];
    // The second pass uses a new reader on the same thread, so the converter meets every time
    // again with what it kept from the first pass.
    for (int leitura = 0; leitura < 2; ++leitura) {
        const ContractJson::Leitor l(json, "Teste");
        for (std::size_t i = 0; i < std::size(textos); ++i) {
            SCOPED_TRACE(textos[i]);
            const QDateTime lido = l.dataHora(("t" + std::to_string(i)).c_str());
            // The parser's reading of the text alone is the reference, so no offset of the zone is
            // written into the test.
            const QDateTime esperado = DateTimeUtils::parseIfNotNull(QString::fromLatin1(textos[i]));
            EXPECT_EQ(lido, esperado);
            EXPECT_EQ(lido.timeSpec(), Qt::LocalTime);
            // Equality of two QDateTime values compares the instant; the offset is checked as well
            // so that the local clock reading also agrees.
            EXPECT_EQ(lido.offsetFromUtc(), esperado.offsetFromUtc());
            EXPECT_EQ(ContractJson::dataHora(lido).get<std::string>(),
                      esperado.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString());
        }
    }

    tz.set("UTC");
    {
        const ContractJson::Leitor l(json, "Teste");
        // In UTC 00:30 on that day exists, so the time is no longer moved past a gap. An offset
        // other than 0 would mean that the converter still held what it learnt of São Paulo.
        EXPECT_EQ(l.dataHora("t1").offsetFromUtc(), 0);
        EXPECT_EQ(l.dataHora("t1").toString(QStringLiteral("yyyy-MM-ddTHH:mm")), "2018-11-04T00:30");
    }
    tz.set(QByteArray());
    // Makes the C library read the zone from the environment again after the last change made
    // here.
    tzset();
}

}  // namespace
