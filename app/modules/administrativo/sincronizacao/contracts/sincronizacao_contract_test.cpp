#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"

namespace {

using json = nlohmann::ordered_json;

SincronizacaoContract ler(const json& entry) {
    SincronizacaoContract contract(std::nullopt, QStringLiteral("este-dispositivo"));
    contract.fromJson(entry);
    return contract;
}

TEST(SincronizacaoContractTest, AnEntryReadsItsOperationCodeIdAndDevice) {
    struct Caso {
        int codigo;
        const char* operacao;
    };
    for (const Caso caso : {Caso{0, "insert"}, Caso{1, "update"}, Caso{2, "delete"}}) {
        SCOPED_TRACE(caso.operacao);
        const SincronizacaoContract c = ler({{"id", 1234567890123},
                                             {"dataHora", "2026-12-28T07:30:00.123"},
                                             {"nomeEntidade", "cliente"},
                                             {"idEntidade", "c-1"},
                                             {"idDispositivo", "outro"},
                                             {"operacao", caso.codigo}});
        ASSERT_TRUE(c.record());
        EXPECT_EQ(c.record()->operacao, QString::fromLatin1(caso.operacao));
        EXPECT_EQ(c.record()->base->id, QStringLiteral("1234567890123"));
        EXPECT_EQ(c.idComoInteiro(), 1234567890123);
        EXPECT_EQ(c.record()->base->dataHoraCriado, QDateTime(QDate(2026, 12, 28), QTime(7, 30, 0, 123)));
        EXPECT_EQ(c.record()->nomeEntidade, QStringLiteral("cliente"));
        EXPECT_EQ(c.record()->idEntidade, QStringLiteral("c-1"));
        EXPECT_EQ(c.idDispositivo(), QStringLiteral("outro"));
    }
}

// Without a device the entry is another device's: the one given at construction is replaced.
TEST(SincronizacaoContractTest, AnEntryWithoutDeviceOrTimeReadsThemAsNone) {
    const SincronizacaoContract c =
        ler({{"id", "17"}, {"nomeEntidade", "venda"}, {"idEntidade", "v-1"}, {"operacao", 0}});
    EXPECT_TRUE(c.idDispositivo().isNull());
    EXPECT_TRUE(c.record()->base->dataHoraCriado.isNull());
    EXPECT_EQ(c.idComoInteiro(), 17);
}

TEST(SincronizacaoContractTest, AnEntryItCannotReadFailsAsAWhole) {
    const json valida{{"id", 1}, {"nomeEntidade", "venda"}, {"idEntidade", "v-1"}, {"operacao", 1}};
    struct Caso {
        const char* caso;
        const char* chave;
        json valor;
    };
    for (const Caso& caso : {Caso{"unknown code", "operacao", 3}, Caso{"code as text", "operacao", "1"},
                             // 2^32 + 1 would wrap to "update" if read as a plain int.
                             Caso{"code past the integer range", "operacao", 4294967297LL},
                             Caso{"code as a floating number", "operacao", 1.0},
                             Caso{"no operation", "operacao", nullptr}, Caso{"no entity", "nomeEntidade", nullptr},
                             Caso{"no record id", "idEntidade", nullptr}}) {
        SCOPED_TRACE(caso.caso);
        json entry = valida;
        entry[caso.chave] = caso.valor;
        EXPECT_THROW(ler(entry), ContractTypeException);
    }
}

TEST(SincronizacaoContractTest, WritesTheEntryInTheFeedsOrderAndRefusesAnUnknownOperation) {
    SincronizacaoDto change;
    change.base = BaseDtoFields{QStringLiteral("9"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)), {}, {}};
    change.nomeEntidade = QStringLiteral("sangria");
    change.idEntidade = QStringLiteral("s-1");
    change.operacao = QStringLiteral("delete");
    EXPECT_EQ(SincronizacaoContract(change, QStringLiteral("d-1")).toJson().dump(),
              R"({"id":"9","dataHora":"2026-01-02T03:04:05.006","nomeEntidade":"sangria","idEntidade":"s-1",)"
              R"("idDispositivo":"d-1","operacao":2})");
    change.operacao = QStringLiteral("upsert");
    EXPECT_THROW(SincronizacaoContract(change, QStringLiteral("d-1")).toJson(), ContractTypeException);
}

}  // namespace
