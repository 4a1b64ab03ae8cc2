#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

using ContractJson::Json;

TEST(ContractJsonTest, ValuesAreWrittenInTheirCommonForms) {
    EXPECT_EQ(ContractJson::numero(3.0).dump(), "3.0");
    EXPECT_EQ(ContractJson::numero(std::nullopt).dump(), "null");
    EXPECT_EQ(ContractJson::texto(QString()).dump(), "null");
    EXPECT_EQ(ContractJson::texto(QStringLiteral("")).dump(), "\"\"");
    EXPECT_EQ(ContractJson::texto(QStringLiteral("São")).dump(), "\"São\"");
    EXPECT_EQ(ContractJson::dataHora(QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7, 12))).dump(),
              "\"2026-01-02T09:05:07.012\"");
    const QDateTime utc(QDate(2026, 1, 2), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(ContractJson::dataHoraComoEsta(utc).dump(), "\"2026-01-02T12:00:00.000Z\"");
    EXPECT_EQ(ContractJson::dataHora(utc).dump(),
              "\"" + utc.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString() + "\"");

    ManualClock clock(QDateTime(QDate(2026, 3, 4), QTime(8, 0)));
    Json semBase = Json::object();
    ContractJson::escreverBase(semBase, std::nullopt, false);
    EXPECT_EQ(semBase.dump(), R"({"id":null,"dataHoraCriado":null,"dataHoraDeletado":null})");
    Json venda = Json::object();
    ContractJson::escreverBase(venda, BaseDtoFields{QStringLiteral("x"), {}, {}, {}}, true);
    EXPECT_EQ(venda.dump(), R"({"id":"x","dataHoraCriado":"2026-03-04T08:00:00.000","dataHoraDeletado":null})");
}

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

    const auto falha = [&](auto&& ler) { EXPECT_THROW(ler(), ContractTypeException); };
    falha([&] { return l.numero("i"); });  // an integral number where a floating one is read
    falha([&] { return l.numero("t"); });
    falha([&] { return l.inteiro("f"); });
    falha([&] { return l.texto("i"); });
    falha([&] { return l.flag("i"); });
    falha([&] { return l.lista("ruim"); });
    falha([&] { return l.objeto("t"); });
    falha([&] { return l.textoObrigatorio("n"); });
    falha([&] { return l.inteiroObrigatorio("ausente"); });
}

}  // namespace
