/*
 * Pins the JSON form of a linked POS in both directions. A helper turns written JSON into the
 * server's answer by renaming the number's key, and the tests read that answer back, either whole
 * or with one value changed.
 */
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/contracts/ordem_pagamento_config_pos_contract.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace ordem_pagamento_config_pos_contract_test {

using contrato_casos::Json;

// The expected record for both tests. Its base times are, in order, creation, deletion (null here)
// and last change.
OrdemPagamentoConfigPosDto pos() {
    OrdemPagamentoConfigPosDto p;
    p.base = BaseDtoFields{QStringLiteral("pos-1"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), QDateTime(),
                           QDateTime(QDate(2026, 12, 2), QTime(8, 30))};
    p.idPos = 3;
    p.nome = QStringLiteral("Caixa frente");
    p.serial = QStringLiteral("PB0123");
    return p;
}

// The central server's answer for the record written: the terminal's number under "idPOS".
Json resposta(const Json& escrito) {
    Json json = Json::object();
    for (auto it = escrito.begin(); it != escrito.end(); ++it) json[it.key() == "idPos" ? "idPOS" : it.key()] = it.value();
    return json;
}

TEST(OrdemPagamentoConfigPosContractTest, WritesTheNumberAsIdPosAndReadsItFromIdPOS) {
    const Json escrito = OrdemPagamentoConfigPosContract(pos(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(escrito), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                         "idDispositivo", "idPos", "nome", "serial"}));
    // Compares the whole text, which fixes the key order, the milliseconds in the times and the
    // explicit null for a record that is not deleted.
    EXPECT_EQ(escrito.dump(),
              R"({"id":"pos-1","dataHoraCriado":"2026-12-01T07:00:00.000","dataHoraDeletado":null,)"
              R"("idDispositivo":"disp","idPos":3,"nome":"Caixa frente","serial":"PB0123"})");

    OrdemPagamentoConfigPosContract lido;
    // The last-change time is not among the written keys, so it is added here as the server would
    // send it; without it the base comparison below would not match.
    lido.fromJson(contrato_casos::com(resposta(escrito), "dataHoraUltimaAlteracao", "2026-12-02T08:30:00.000"));
    ASSERT_TRUE(lido.record());
    EXPECT_EQ(lido.record()->base, pos().base);
    EXPECT_EQ(lido.record()->idPos, 3);
    EXPECT_EQ(lido.record()->nome, QStringLiteral("Caixa frente"));
    EXPECT_EQ(lido.record()->serial, QStringLiteral("PB0123"));
    EXPECT_EQ(lido.idDispositivo(), QStringLiteral("disp"));
    // Closes the circle: written, answered, read and written again gives the same JSON, with the
    // last-change time left out once more.
    EXPECT_EQ(OrdemPagamentoConfigPosContract(*lido.record(), lido.idDispositivo()).toJson(), escrito)
        << "read from the answer, the record is written back under idPos";
}

// The number is read only from "idPOS", and with the name and serial it is required; the
// device may be absent.
TEST(OrdemPagamentoConfigPosContractTest, AnswersLackingWhatTheRecordNeedsFailTheReading) {
    const Json lido = resposta(OrdemPagamentoConfigPosContract(pos(), QStringLiteral("disp")).toJson());
    using contrato_casos::com;
    using contrato_casos::semChave;
    // The flag tells whether the reading must succeed.
    struct Caso {
        const char* nome;
        Json json;
        bool lido;
    };
    // The first case passes the written form unrenamed, which lacks "idPOS". A 3.0 is refused
    // although it equals 3: the number has to be an integer in the JSON itself, and the text "3"
    // is not converted either.
    const std::vector<Caso> casos{
        {"only idPos, as written", OrdemPagamentoConfigPosContract(pos(), QStringLiteral("disp")).toJson(), false},
        {"no number", semChave(lido, "idPOS"), false},
        {"null number", com(lido, "idPOS", nullptr), false},
        {"number in floating form", com(lido, "idPOS", 3.0), false},
        {"number as text", com(lido, "idPOS", "3"), false},
        {"no name", semChave(lido, "nome"), false},
        {"null serial", com(lido, "serial", nullptr), false},
        {"no device", semChave(lido, "idDispositivo"), true},
        {"null device", com(lido, "idDispositivo", nullptr), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.lido) {
            OrdemPagamentoConfigPosContract contrato;
            contrato.fromJson(caso.json);
            EXPECT_EQ(contrato.record()->idPos, 3);
            // A missing device key and a null one both give an empty id.
            EXPECT_TRUE(contrato.idDispositivo().isEmpty());
        } else {
            // A new contract per case, so nothing read earlier can hide a failure.
            EXPECT_THROW(OrdemPagamentoConfigPosContract().fromJson(caso.json), ContractTypeException);
        }
    }
}

}  // namespace ordem_pagamento_config_pos_contract_test
