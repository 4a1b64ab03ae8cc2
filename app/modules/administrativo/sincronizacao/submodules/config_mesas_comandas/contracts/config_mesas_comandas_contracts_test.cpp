/*
 * Pins the JSON form of the setting, table and tab contracts in both directions: the exact text
 * written, the round trip and the input that reading refuses. Records are built in memory and
 * written with toJson; for a refusal, small helpers drop or replace one key of that output before
 * fromJson reads it, so a case fails for that key alone. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/contracts/comanda_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_mesas_comandas_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/contracts/mesa_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace config_mesas_comandas_contracts_test {

using Json = nlohmann::ordered_json;
using contrato_casos::chaves;

// Takes the object by value, so the caller's stays whole for the next case.
Json semChave(Json json, const char* chave) {
    json.erase(chave);
    return json;
}
// An ordered_json key that already exists keeps its place; a new one would go to the end.
Json com(Json json, const char* chave, Json valor) {
    json[chave] = std::move(valor);
    return json;
}

// The lists are compared as vectors, so order counts: the five base keys come first and the
// record's own follow.
std::vector<std::string> comBase(std::vector<std::string> proprias) {
    std::vector<std::string> todas{"id", "dataHoraCriado", "dataHoraUltimaAlteracao", "dataHoraDeletado", "idDispositivo"};
    todas.insert(todas.end(), proprias.begin(), proprias.end());
    return todas;
}

// The settings records write the last change between the creation and the deletion time, and a
// record never saved keeps its creation time null.
TEST(ConfigMesasComandasContractsTest, KeysInOrderAndANeverSavedRecordKeepsItsTimesNull) {
    const MesaConfigDto mesa(BaseDtoFields{QStringLiteral("m1"), {}, {}, {}}, 7, true, 3);
    const Json jsonMesa = MesaConfigContract(mesa, QStringLiteral("d")).toJson();
    EXPECT_EQ(chaves(jsonMesa), comBase({"numero", "bloqueada", "versao"}));
    // Comparing the dumped text also pins what the key list cannot show: the nulls and the form of
    // each value.
    EXPECT_EQ(jsonMesa.dump(),
              R"({"id":"m1","dataHoraCriado":null,"dataHoraUltimaAlteracao":null,"dataHoraDeletado":null,)"
              R"("idDispositivo":"d","numero":7,"bloqueada":true,"versao":3})");

    // The base fields are positional: id, creation, deletion, last change. The empty third value
    // therefore lands in dataHoraDeletado and 5 March in dataHoraUltimaAlteracao, although the
    // JSON writes those two the other way round.
    const ComandaConfigDto comanda(BaseDtoFields{QStringLiteral("c1"), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8)),
                                                 QDateTime(), QDateTime(QDate(2026, 3, 5), QTime(1, 0))},
                                   12);
    // Times carry three digits of milliseconds: 8 ms is written .008, and a time without any ends
    // in .000.
    EXPECT_EQ(ComandaConfigContract(comanda, QStringLiteral("d")).toJson().dump(),
              R"({"id":"c1","dataHoraCriado":"2026-03-04T05:06:07.008","dataHoraUltimaAlteracao":"2026-03-05T01:00:00.000",)"
              R"("dataHoraDeletado":null,"idDispositivo":"d","numero":12})");

    ConfigMesasComandasDto config;
    // Here the third field is the one filled, so the date must come out as dataHoraDeletado while
    // both other times stay null.
    config.base = BaseDtoFields{QStringLiteral("cfg"), {}, QDateTime(QDate(2026, 1, 1), QTime(0, 0)), {}};
    config.habilitado = true;
    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    config.limiteConsumo = {true, 150};
    // A null device id is written as null rather than as empty text, the mode as its number
    // (comandas is 1), and the limit of 150 as 150.0, which keeps it a floating value.
    EXPECT_EQ(ConfigMesasComandasContract(config, QString()).toJson().dump(),
              R"({"id":"cfg","dataHoraCriado":null,"dataHoraUltimaAlteracao":null,"dataHoraDeletado":"2026-01-01T00:00:00.000",)"
              R"("idDispositivo":null,"habilitado":true,"tipoAtendimento":1,"pedirLocalizacaoComanda":false,)"
              R"("limiteConsumoHabilitado":true,"limiteConsumoValor":150.0})");
}

// Every key a record leaves unset is written null and reads back unset; the limit is the one
// floating key, refused in integral form.
TEST(ConfigMesasComandasContractsTest, UnsetKeysReadBackUnsetAndTheLimitRefusesAnInteger) {
    const Json mesa = MesaConfigContract(MesaConfigDto(BaseDtoFields{}, 1), QString()).toJson();
    contrato_casos::esperarIdaEVolta<MesaConfigContract>(mesa);
    // The list names the keys expected to refuse a whole number; it is empty for tables and tabs,
    // which have no floating key.
    contrato_casos::esperarInteiroRecusado<MesaConfigContract>(mesa, {});
    const Json comanda = ComandaConfigContract(ComandaConfigDto(BaseDtoFields{}, 1), QString()).toJson();
    contrato_casos::esperarIdaEVolta<ComandaConfigContract>(comanda);
    contrato_casos::esperarInteiroRecusado<ComandaConfigContract>(comanda, {});
    const Json config = ConfigMesasComandasContract(ConfigMesasComandasDto(), QString()).toJson();
    EXPECT_EQ(chaves(config), comBase({"habilitado", "tipoAtendimento", "pedirLocalizacaoComanda",
                                       "limiteConsumoHabilitado", "limiteConsumoValor"}));
    contrato_casos::esperarIdaEVolta<ConfigMesasComandasContract>(config);
    contrato_casos::esperarInteiroRecusado<ConfigMesasComandasContract>(config, {"limiteConsumoValor"});
}

// Compares the records field by field after a round trip. The limit of 80.5 is exact in binary, so
// plain equality holds for it.
TEST(ConfigMesasComandasContractsTest, WhatIsWrittenReadsBack) {
    const MesaConfigDto mesa(BaseDtoFields{QStringLiteral("m1"), QDateTime(QDate(2026, 2, 1), QTime(8, 0)), {}, {}}, 4, false, 9);
    MesaConfigContract mesaLida;
    mesaLida.fromJson(MesaConfigContract(mesa, QStringLiteral("d")).toJson());
    EXPECT_EQ(mesaLida.idDispositivo(), QStringLiteral("d"));
    EXPECT_EQ(mesaLida.record()->base, mesa.base);
    EXPECT_EQ(mesaLida.record()->numero, 4);
    EXPECT_EQ(mesaLida.record()->versao, 9);

    ConfigMesasComandasDto config;
    config.base = BaseDtoFields{QStringLiteral("cfg"), {}, {}, {}};
    config.pedirLocalizacao = true;
    config.limiteConsumo = {true, 80.5};
    ConfigMesasComandasContract configLida;
    configLida.fromJson(ConfigMesasComandasContract(config, QString()).toJson());
    // The missing device id has to come back as a null string; isNull would fail on one that is
    // merely empty.
    EXPECT_TRUE(configLida.idDispositivo().isNull());
    EXPECT_EQ(configLida.record()->base, config.base);
    EXPECT_TRUE(configLida.record()->pedirLocalizacao);
    EXPECT_EQ(configLida.record()->limiteConsumo, config.limiteConsumo);
}

// The three starting objects are complete and readable, so each refusal below comes from the
// single key that its case changes.
TEST(ConfigMesasComandasContractsTest, ReadingRefusesWhatTheRecordCannotHold) {
    const Json mesa = MesaConfigContract(MesaConfigDto(BaseDtoFields{QStringLiteral("m"), {}, {}, {}}, 1), QString()).toJson();
    const Json comanda = ComandaConfigContract(ComandaConfigDto(BaseDtoFields{QStringLiteral("c"), {}, {}, {}}, 1), QString()).toJson();
    ConfigMesasComandasDto dto;
    dto.base = BaseDtoFields{QStringLiteral("cfg"), {}, {}, {}};
    const Json config = ConfigMesasComandasContract(dto, QString()).toJson();
    struct Caso {
        const char* caso;
        // Holds the read back until EXPECT_THROW calls it; reading while the list is being built
        // would throw outside the check.
        std::function<void()> ler;
    };
    // The inner lambda keeps its own copy of the JSON, because the argument is gone by the time
    // the read runs.
    const auto lerMesa = [](Json json) { return [json] { MesaConfigContract().fromJson(json); }; };
    const auto lerComanda = [](Json json) { return [json] { ComandaConfigContract().fromJson(json); }; };
    const auto lerConfig = [](Json json) { return [json] { ConfigMesasComandasContract().fromJson(json); }; };
    for (const Caso& caso : {
             Caso{"a table without its number", lerMesa(semChave(mesa, "numero"))},
             Caso{"a table whose blocked flag is null", lerMesa(com(mesa, "bloqueada", nullptr))},
             Caso{"a table without its version", lerMesa(semChave(mesa, "versao"))},
             Caso{"a table number as text", lerMesa(com(mesa, "numero", "1"))},
             Caso{"a tab without its number", lerComanda(semChave(comanda, "numero"))},
             Caso{"a setting without its mode", lerConfig(semChave(config, "tipoAtendimento"))},
             Caso{"a setting of an unknown mode", lerConfig(com(config, "tipoAtendimento", 2))},
             Caso{"a setting without the switch", lerConfig(semChave(config, "habilitado"))},
             Caso{"a setting without the location flag", lerConfig(semChave(config, "pedirLocalizacaoComanda"))},
             Caso{"a whole limit written without its fraction", lerConfig(com(config, "limiteConsumoValor", 150))},
             Caso{"a device id that is not text", lerConfig(com(config, "idDispositivo", 5))},
         }) {
        // The cases share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(caso.caso);
        // A missing key, a null, a wrong type and an unknown mode are all expected to raise the
        // same exception type.
        EXPECT_THROW(caso.ler(), ContractTypeException);
    }

    // Without a limit the setting reads as one switched off at zero.
    ConfigMesasComandasContract semLimite;
    // Both limit keys are dropped at once, so each falls back on its own value_or: false for the
    // switch and 0 for the amount.
    semLimite.fromJson(semChave(semChave(config, "limiteConsumoHabilitado"), "limiteConsumoValor"));
    EXPECT_EQ(semLimite.record()->limiteConsumo, (LimiteConsumoAtendimentoDto{false, 0}));
}

}  // namespace config_mesas_comandas_contracts_test
