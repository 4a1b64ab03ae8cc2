/*
 * Checks the JSON forms of the service fee and the self-service settings in both directions. The
 * first test compares whole dumped strings, so a change in key order, null handling or number form
 * fails it, and then reads objects back. The second spoils one key at a time in an object made by
 * toJson and expects the reader to refuse it or fill in a default.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/contracts/config_autoatendimento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/contracts/taxa_servico_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace config_venda_contracts_test {

using Json = nlohmann::ordered_json;
using contrato_casos::chaves;
using contrato_casos::com;
using contrato_casos::semChave;

// A fully filled fee. BaseDtoFields takes its times as created, deleted, last changed, so the
// empty third entry becomes the null "dataHoraDeletado", while the fourth is written ahead of it.
// The 8 ms of the creation time come out as ".008".
TaxaServicoDto gorjeta() {
    TaxaServicoDto t;
    t.base = BaseDtoFields{QStringLiteral("tx"), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8)), {},
                           QDateTime(QDate(2026, 3, 5), QTime(1, 0))};
    t.nome = QStringLiteral("Garçom");
    t.valor = 10;
    t.tipo = EnumTipoTaxaServico::valor;
    t.obrigatoria = true;
    t.gorjeta = true;
    return t;
}

// Both settings write the last change between creation and deletion, null times where the record
// has none (no current time in their place), and the fee's value always in floating form.
TEST(ConfigVendaContractsTest, KeysInOrderWithNullTimesAndBack) {
    EXPECT_EQ(TaxaServicoContract(gorjeta(), QStringLiteral("d")).toJson().dump(),
              R"({"id":"tx","dataHoraCriado":"2026-03-04T05:06:07.008","dataHoraUltimaAlteracao":"2026-03-05T01:00:00.000",)"
              R"("dataHoraDeletado":null,"idDispositivo":"d","nome":"Garçom","valor":10.0,"tipo":2,"obrigatoria":true,)"
              R"("gorjeta":true})");
    // A fee with just an id: its creation time must come out null and its untouched tip flag
    // false.
    TaxaServicoDto nova;
    nova.base = BaseDtoFields{QStringLiteral("n"), {}, {}, {}};
    const Json novaJson = TaxaServicoContract(nova, QString()).toJson();
    EXPECT_TRUE(novaJson.at("dataHoraCriado").is_null());
    EXPECT_EQ(novaJson.at("gorjeta"), false);
    contrato_casos::esperarIdaEVolta<TaxaServicoContract>(TaxaServicoContract(gorjeta(), QStringLiteral("d")).toJson());
    contrato_casos::esperarInteiroRecusado<TaxaServicoContract>(novaJson, {"valor"});

    // Sets two fields the exchange does not carry, idConfigPagamentoIntegradoPos and
    // fixarTelaAutomaticamente. They are absent from the dump, and reading it back gives null and
    // false.
    ConfigAutoatendimentoDto kiosk;
    kiosk.base = BaseDtoFields{QStringLiteral("k"), {}, {}, {}};
    kiosk.habilitado = true;
    kiosk.idConfigPagamentoIntegradoPos = QStringLiteral("pos-1");
    kiosk.fixarTelaAutomaticamente = true;
    const Json kioskJson = ConfigAutoatendimentoContract(kiosk, QStringLiteral("d")).toJson();
    EXPECT_EQ(kioskJson.dump(),
              R"({"id":"k","dataHoraCriado":null,"dataHoraUltimaAlteracao":null,"dataHoraDeletado":null,)"
              R"("idDispositivo":"d","habilitado":true,"opcoesEntregaHabilitadas":false})");
    ConfigAutoatendimentoContract lido;
    lido.fromJson(kioskJson);
    EXPECT_TRUE(lido.record()->idConfigPagamentoIntegradoPos.isNull());
    EXPECT_FALSE(lido.record()->fixarTelaAutomaticamente);
    EXPECT_EQ(lido.idDispositivo(), QStringLiteral("d"));
}

// What each reader refuses and what it fills in.
TEST(ConfigVendaContractsTest, RequiredKeysKindsAndDefaults) {
    const Json taxa = TaxaServicoContract(gorjeta(), QStringLiteral("d")).toJson();
    // An absent key and a null one are refused alike.
    for (const char* chave : {"nome", "valor", "tipo", "obrigatoria"}) {
        EXPECT_THROW(TaxaServicoContract().fromJson(semChave(taxa, chave)), ContractTypeException) << chave;
        EXPECT_THROW(TaxaServicoContract().fromJson(com(taxa, chave, nullptr)), ContractTypeException) << chave;
    }
    // 0 and 3 are proper integers but name no kind of fee, so it is the lookup of the code that
    // must refuse them.
    for (const int tipo : {0, 3})
        EXPECT_THROW(TaxaServicoContract().fromJson(com(taxa, "tipo", tipo)), ContractTypeException) << tipo;
    EXPECT_THROW(TaxaServicoContract().fromJson(com(taxa, "nome", 7)), ContractTypeException);
    // Takes any std::exception, so the type raised by a malformed time is left open.
    EXPECT_THROW(TaxaServicoContract().fromJson(com(taxa, "dataHoraCriado", "ontem")), std::exception);
    for (const Json& semGorjeta : {semChave(taxa, "gorjeta"), com(taxa, "gorjeta", nullptr)}) {
        TaxaServicoContract lido;
        lido.fromJson(semGorjeta);
        EXPECT_FALSE(lido.record()->gorjeta);
    }

    ConfigAutoatendimentoDto kiosk;
    const Json config = ConfigAutoatendimentoContract(kiosk, QString()).toJson();
    for (const char* chave : {"habilitado", "opcoesEntregaHabilitadas"}) {
        EXPECT_THROW(ConfigAutoatendimentoContract().fromJson(semChave(config, chave)), ContractTypeException) << chave;
        // A number is not taken for a flag: 1 is refused, not read as true.
        EXPECT_THROW(ConfigAutoatendimentoContract().fromJson(com(config, chave, 1)), ContractTypeException) << chave;
    }
}

}  // namespace config_venda_contracts_test
