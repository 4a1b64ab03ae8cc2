/*
 * Checks the receipt settings store through its factory: the defaults of a new one, the round trip
 * of a record, the attendance number rule and which writes notify. The last test covers the lookup
 * of printer roll widths instead.
 */
#include "app/modules/administrativo/config_comprovantes/stores/config_comprovantes_store.h"

#include <gtest/gtest.h>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/enums/enum_tamanho_bobina_impressora.h"

namespace config_comprovantes_store_test {

TEST(ConfigComprovantesStoreTest, ANewStoreHasTheNewInstallationsDefaultsAndAFreshIdWithoutTimes) {
    const ConfigComprovantesDto novo = ConfigComprovantesFactory::newDto();
    ASSERT_TRUE(novo.base);
    EXPECT_FALSE(novo.base->id.isEmpty());
    EXPECT_TRUE(novo.base->dataHoraCriado.isNull());
    // Each call must generate its own id; a shared one would make two new records look like the
    // same row.
    EXPECT_NE(ConfigComprovantesFactory::newDto().base->id, novo.base->id);
    EXPECT_TRUE(novo.habilitadoVenda);
    EXPECT_TRUE(novo.habilitadoExibirValoresItens);
    EXPECT_FALSE(novo.habilitadoNumeroAtendimento);
    EXPECT_FALSE(novo.habilitadoTicket);
    EXPECT_FALSE(novo.habilitadoLogoEmpresa);
    EXPECT_FALSE(novo.proximoNumeroAtendimento);
    EXPECT_TRUE(novo.observacaoConferencia.isNull());
}

TEST(ConfigComprovantesStoreTest, ARecordComesBackWholeBaseAndTimesIncluded) {
    ConfigComprovantesDto r;
    BaseDtoFields base;
    base.generateInitialFields();
    // Puts the change 60 seconds after the creation, so that swapping or dropping one of the two
    // times on the way would show in the comparison of the bases.
    base.dataHoraUltimaAlteracao = base.dataHoraCriado.addSecs(60);
    r.base = base;
    r.habilitadoCancelamento = false;
    r.habilitadoAgrupamentoDosItens = true;
    r.proximoNumeroAtendimento = 57;
    r.observacaoConferencia = QStringLiteral("Confira o troco");
    const ConfigComprovantesDto volta = ConfigComprovantesFactory::fromDto(r)->toDto();
    EXPECT_EQ(volta.base, r.base);
    EXPECT_FALSE(volta.habilitadoCancelamento);
    EXPECT_TRUE(volta.habilitadoAgrupamentoDosItens);
    EXPECT_EQ(volta.proximoNumeroAtendimento, 57);
    EXPECT_EQ(volta.observacaoConferencia, QStringLiteral("Confira o troco"));
}

TEST(ConfigComprovantesStoreTest, TheAttendanceFlagGivesAMissingNextNumberOneAndKeepsAnExistingOne) {
    // Switching the flag off fills a missing number just as switching it on does, so both values
    // go through the same checks.
    for (const bool valor : {true, false}) {
        auto semNumero = ConfigComprovantesFactory::newStore();
        int avisos = 0;
        QObject::connect(semNumero.get(), &ObservableStore::changed, [&avisos] { ++avisos; });
        semNumero->setHabilitadoNumeroAtendimento(valor);
        EXPECT_EQ(semNumero->proximoNumeroAtendimento(), 1) << valor;
        // None or one is accepted: writing false over a flag that is already false need not
        // notify, but the flag and the number together must not notify twice.
        EXPECT_LE(avisos, 1) << "one change";
        ConfigComprovantesDto r = ConfigComprovantesFactory::newDto();
        r.proximoNumeroAtendimento = 57;
        auto comNumero = ConfigComprovantesFactory::fromDto(r);
        comNumero->setHabilitadoNumeroAtendimento(valor);
        // A number already there is kept: 57 stays 57 and does not restart at 1.
        EXPECT_EQ(comNumero->proximoNumeroAtendimento(), 57) << valor;
    }
}

TEST(ConfigComprovantesStoreTest, FlagsNotifyThroughTheirActionsAndThePlainValuesDoNot) {
    auto store = ConfigComprovantesFactory::newStore();
    int avisos = 0;
    QObject::connect(store.get(), &ObservableStore::changed, [&avisos] { ++avisos; });
    store->setObservacaoConferencia(QStringLiteral("nota"));
    store->setProximoNumeroAtendimento(9);
    // Anything that shows the note or the number cannot rely on the changed signal to refresh
    // after these two writes.
    EXPECT_EQ(avisos, 0);
    store->setHabilitadoImpressaoLogo(true);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(store->toDto().habilitadoLogoEmpresa);
}

TEST(ConfigComprovantesStoreTest, OnlyTheTwoRollWidthsAreFoundByValue) {
    EXPECT_EQ(EnumTamanhoBobinaImpressoraHelper::getByValue(58), EnumTamanhoBobinaImpressora::bobina58MM);
    EXPECT_EQ(EnumTamanhoBobinaImpressoraHelper::getByValue(80), EnumTamanhoBobinaImpressora::bobina80MM);
    // A width of 0, an unlisted width such as 76 and a missing width all give no value, not a
    // default roll.
    for (const std::optional<int> outro : {std::optional<int>(0), std::optional<int>(76), std::optional<int>()})
        EXPECT_EQ(EnumTamanhoBobinaImpressoraHelper::getByValue(outro), std::nullopt);
}

}  // namespace config_comprovantes_store_test
