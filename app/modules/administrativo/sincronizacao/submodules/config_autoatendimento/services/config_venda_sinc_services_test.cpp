/*
 * Runs the kiosk and service-fee sync services against a fake centralised base and a local
 * database. Downloads are staged by placing a contract's JSON in the fake base, optionally saving
 * a local row, and feeding one entry to sincFromCloud. Writes go the other way, through the
 * settings services, and are checked by the calls made and the JSON that arrived. The repository
 * is shared by the tests and the sync service, so rows saved directly are the ones antesDeGravar
 * finds.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/services/config_autoatendimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/services/taxa_servico_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"

namespace config_venda_sinc_services_test {

class ConfigVendaSincServicesTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        // Pairs each endpoint with its entity name, which the feed entry in baixar uses:
        // configAutoatendimento is the endpoint, config_autoatendimento the entity.
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("taxaServico"), QStringLiteral("taxa_servico"));
            s.serveEntity(QStringLiteral("configAutoatendimento"), QStringLiteral("config_autoatendimento"));
        });
        // The POS that the kiosk rows below link to as pos-1.
        db()->execute("INSERT INTO config_pagamento_integrado_pos (id_config_pagamento_integrado_pos, data_hora_criado, nome, "
                      "serial, possui_pix) VALUES ('pos-1', '2026-01-02T10:00:00.000', 'POS do balcão', 's1', 0)");
    }

    // The kiosk settings another device saved: enabled, with delivery options.
    void naNuvemHabilitado() {
        ConfigAutoatendimentoDto nuvem;
        nuvem.base = BaseDtoFields{QStringLiteral("cfg-nuvem"), QDateTime(QDate(2026, 12, 1), QTime(8, 0)), {}, {}};
        nuvem.habilitado = true;
        nuvem.opcoesEntregaHabilitadas = true;
        // Built under another device's id, and through the contract, so the stored JSON has no POS
        // or pinning key for the download to pick up.
        naNuvem(QStringLiteral("configAutoatendimento"), ConfigAutoatendimentoContract(nuvem, kOutro).toJson());
    }
    // Handles the feed entry for cfg-nuvem, then reads the row back from the repository, so the
    // tests see what was stored and not just what was received. The dereference needs the download
    // to have saved that row.
    ConfigAutoatendimentoDto baixar() {
        sinc->sincFromCloud(entrada(QStringLiteral("config_autoatendimento"), QStringLiteral("cfg-nuvem"), SincronizacaoDto::kUpdate));
        return *repositorio->getById(QStringLiteral("cfg-nuvem"));
    }
    // Saves a kiosk row with a POS and pinning on. With deletado true it carries a deletion time
    // one day after its creation, which makes it a row that must not lend its values.
    ConfigAutoatendimentoDto local(bool deletado) {
        ConfigAutoatendimentoDto c;
        c.base = BaseDtoFields{QStringLiteral("cfg-local"), QDateTime(QDate(2026, 11, 1), QTime(8, 0)),
                               deletado ? QDateTime(QDate(2026, 11, 2), QTime(8, 0)) : QDateTime(), {}};
        c.idConfigPagamentoIntegradoPos = QStringLiteral("pos-1");
        c.fixarTelaAutomaticamente = true;
        repositorio->save(c, true);
        return c;
    }

    std::shared_ptr<ConfigAutoatendimentoRepositoryLocal> repositorio = std::make_shared<ConfigAutoatendimentoRepositoryLocal>();
    std::shared_ptr<ConfigAutoatendimentoSincService> sinc = std::make_shared<ConfigAutoatendimentoSincService>(repositorio);
};

// The device keeps its own POS and screen pinning from its live row while the enabling flags come
// from the centralised base; without a live row (none, or only a deleted one) it gets neither.
TEST_F(ConfigVendaSincServicesTest, ADownloadedKioskSettingKeepsTheDevicesOwnPosAndPinning) {
    naNuvemHabilitado();
    // The local row is cfg-local and the download is cfg-nuvem, so the POS and pinning can't be
    // found by matching ids; they come from whichever row is live.
    local(false);
    const ConfigAutoatendimentoDto baixada = baixar();
    EXPECT_TRUE(baixada.habilitado && baixada.opcoesEntregaHabilitadas);
    EXPECT_EQ(baixada.idConfigPagamentoIntegradoPos, QStringLiteral("pos-1"));
    EXPECT_TRUE(baixada.fixarTelaAutomaticamente);
}

TEST_F(ConfigVendaSincServicesTest, WithoutALiveLocalRowTheKioskSettingHasNoPosAndNoPinning) {
    for (const bool comLinhaDeletada : {false, true}) {
        // Clears the row downloaded in the previous round, which is live and would otherwise be
        // the local row of the next one.
        db()->execute("DELETE FROM config_autoatendimento");
        if (comLinhaDeletada) local(true);
        naNuvemHabilitado();
        const ConfigAutoatendimentoDto baixada = baixar();
        EXPECT_TRUE(baixada.habilitado) << comLinhaDeletada;
        EXPECT_TRUE(baixada.idConfigPagamentoIntegradoPos.isNull()) << comLinhaDeletada;
        EXPECT_FALSE(baixada.fixarTelaAutomaticamente) << comLinhaDeletada;
    }
}

// While the centralised base is active the settings screens write through the bound sync
// services: the fee is posted and its deletion put; the kiosk setting keeps its POS although the
// centralised base never sees it.
TEST_F(ConfigVendaSincServicesTest, FeesAndKioskSettingsWriteThroughTheirSyncServices) {
    auto taxas = std::make_shared<TaxaServicoRepositoryLocal>();
    TaxaServicoService taxaService(taxas, std::make_shared<TaxaServicoSincService>(taxas));
    TaxaServicoDto taxa;
    // New, as the screens make them: an id and no creation time.
    taxa.base = BaseDtoFields{QStringLiteral("tx-1"), {}, {}, {}};
    taxa.nome = QStringLiteral("Serviço");
    taxa.valor = 10;
    const TaxaServicoDto salva = taxaService.saveOrUpdate(taxa);
    // Reads the saved fee again by id, so the deletion starts from the stored row and not from the
    // DTO built above.
    taxaService.deleteRecord(*taxas->getById(salva.base->id));
    EXPECT_EQ(chamadas(), (QStringList{"POST taxaServico", "PUT taxaServico"}));
    const std::vector<Json> naBase = naNuvem(QStringLiteral("taxaServico"));
    // The deletion is an update that sets dataHoraDeletado, so the fee is still there, once.
    // ASSERT stops the test before index 0 is used on an empty list.
    ASSERT_EQ(naBase.size(), 1u);
    EXPECT_EQ(naBase[0].at("nome"), "Serviço");
    EXPECT_EQ(naBase[0].at("idDispositivo"), kEste.toStdString());
    EXPECT_FALSE(naBase[0].at("dataHoraDeletado").is_null());

    ConfigAutoatendimentoService kioskService(repositorio, sinc);
    ConfigAutoatendimentoDto kiosk;
    kiosk.base = BaseDtoFields{QStringLiteral("k-1"), {}, {}, {}};
    kiosk.habilitado = true;
    kiosk.idConfigPagamentoIntegradoPos = QStringLiteral("pos-1");
    // This test saves no kiosk row beforehand, so antesDeGravar has none to copy from: pos-1 has
    // to survive from the record passed in.
    const ConfigAutoatendimentoDto kioskSalvo = kioskService.saveOrUpdate(kiosk);
    EXPECT_EQ(kioskSalvo.idConfigPagamentoIntegradoPos, QStringLiteral("pos-1"));
    EXPECT_EQ(repositorio->get()->idConfigPagamentoIntegradoPos, QStringLiteral("pos-1"));
    const std::vector<Json> kiosks = naNuvem(QStringLiteral("configAutoatendimento"));
    ASSERT_EQ(kiosks.size(), 1u);
    // The key is absent altogether, not present with a null value.
    EXPECT_FALSE(kiosks[0].contains("idConfigPagamentoIntegradoPos"));
}

}  // namespace config_venda_sinc_services_test
