/*
 * Checks the transfer contract in both directions: the exact text it writes, the record it reads
 * back and the values it refuses. Both tests start from the same sample record. The second writes
 * that record once and then spoils one key per case, so a refusal can be traced to that key.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/contracts/venda_item_transferencia_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace venda_item_transferencia_contract_test {

using Json = nlohmann::ordered_json;

VendaItemTransferenciaDto transferencia() {
    VendaItemTransferenciaDto t;
    // The times are left null, so the written creation time has to come from the clock and the
    // deletion time shows as null.
    t.base = BaseDtoFields{QStringLiteral("t1"), QDateTime(), QDateTime(), QDateTime()};
    t.idVendaOriginal = QStringLiteral("v0");
    t.idVendaItem = QStringLiteral("i1");
    // The 250 milliseconds show that fractions survive the trip: the text carries 19:30:00.250 and
    // reads back equal.
    t.dataHoraAberturaVendaOriginal = QDateTime(QDate(2026, 5, 6), QTime(19, 30, 0, 250));
    t.qtd = 2;
    t.operacao = EnumOperacaoTransferencia::finalizacaoAtendimentos;
    return t;
}

// A line moved before it was ever stored still travels with a creation time: the clock's.
TEST(VendaItemTransferenciaContractTest, KeysInOrderWithTheCurrentTimeForANewRecordAndBack) {
    // The clock has to be in place before toJson runs, since the expected dataHoraCriado is its
    // 21:00.
    ManualClock clock(QDateTime(QDate(2026, 5, 6), QTime(21, 0)));
    const Json json = VendaItemTransferenciaContract(transferencia(), QStringLiteral("d")).toJson();
    // The whole text is compared, so key order counts as much as the values; qtd is set to 2 and
    // comes out as 2.0 because it is a floating-point number.
    EXPECT_EQ(json.dump(),
              QStringLiteral(R"({"id":"t1","dataHoraCriado":"2026-05-06T21:00:00.000","dataHoraDeletado":null,)"
                             R"("idDispositivo":"d","idVendaOriginal":"v0","idVendaItem":"i1",)"
                             R"("dataHoraAberturaVendaOriginal":"2026-05-06T19:30:00.250","qtd":2.0,"operacao":%1})")
                  .arg(EnumOperacaoTransferenciaHelper::value(EnumOperacaoTransferencia::finalizacaoAtendimentos))
                  .toStdString());

    VendaItemTransferenciaContract lida;
    lida.fromJson(json);
    EXPECT_EQ(lida.idDispositivo(), QStringLiteral("d"));
    EXPECT_EQ(lida.record()->dataHoraAberturaVendaOriginal, transferencia().dataHoraAberturaVendaOriginal);
    EXPECT_EQ(lida.record()->qtd, 2.0);
    EXPECT_EQ(lida.record()->operacao, EnumOperacaoTransferencia::finalizacaoAtendimentos);
    EXPECT_TRUE(lida.record()->base.dataHoraDeletado.isNull());
    contrato_casos::esperarIdaEVolta<VendaItemTransferenciaContract>(json);
    contrato_casos::esperarInteiroRecusado<VendaItemTransferenciaContract>(json, {"qtd"});
}

// The opening time of the source sale is read strictly: what is not an ISO-8601 time fails
// instead of reading as no time.
TEST(VendaItemTransferenciaContractTest, ReadingRefusesWhatTheRecordCannotHold) {
    const Json json = VendaItemTransferenciaContract(transferencia(), QStringLiteral("d")).toJson();
    // Changes one key in a copy, so a case never sees what another one altered.
    const auto com = [&](const char* chave, Json valor) {
        Json alterado = json;
        alterado[chave] = std::move(valor);
        return alterado;
    };
    // The cases fail at different steps: 99 is a valid integer and is refused by the operation
    // lookup, while "ontem" is valid text and is refused by the date parse.
    for (const auto& [caso, lido] : std::vector<std::pair<const char*, Json>>{
             {"an operation no member has", com("operacao", 99)},
             {"no opening time", com("dataHoraAberturaVendaOriginal", nullptr)},
             {"a blank opening time", com("dataHoraAberturaVendaOriginal", "")},
             {"an opening time that is not a date", com("dataHoraAberturaVendaOriginal", "ontem")},
             {"no source sale", com("idVendaOriginal", nullptr)},
             {"no line", com("idVendaItem", nullptr)},
         }) {
        SCOPED_TRACE(caso);
        EXPECT_THROW(VendaItemTransferenciaContract().fromJson(lido), ContractTypeException);
    }
}

}  // namespace venda_item_transferencia_contract_test
