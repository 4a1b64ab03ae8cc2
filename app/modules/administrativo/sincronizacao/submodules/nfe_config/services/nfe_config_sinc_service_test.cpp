#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/services/nfe_config_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"

namespace nfe_config_sinc_service_test {

class NfeConfigSincServiceTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("NfeConfigs"), QStringLiteral("config_nfe")); });
    }

    // This device's settings: NFC-e series 2 at number 150, in homologation, in contingency.
    void configLocal() {
        NfeConfigDto local;
        local.base = BaseDtoFields{QStringLiteral("nfe"), QDateTime(QDate(2026, 11, 1), QTime(9, 0)), {}, {}};
        local.nfcHabilitada = true;
        local.ambiente = EnumAmbiente::homologacao;
        local.serieNfce = 2;
        local.ultimoNumeroNfce = 150;
        local.serieNfe = 3;
        local.ultimoNumeroNfe = 12;
        local.tipoEmissaoNfce = EnumTipoEmissaoNfce::contingencia;
        local.dataHoraEntradaEmContingencia = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        local.justificativaContingenciaNfce = QStringLiteral("Internet fora do ar desde cedo");
        local.versaoQrCode = EnumVersaoQrCode::versao2;
        local.idCsc = 1;
        local.csc = QStringLiteral("CSC-ANTIGO");
        local.certificadoDigital = CertificadoDigitalDto{QStringLiteral("antiga"), QDateTime(QDate(2026, 12, 20), QTime(0, 0)),
                                                         QStringLiteral("CN=LOJA"), QByteArray("pfx-antigo")};
        local.motivoCancelamentoNfce = QStringLiteral("Motivo do dispositivo");
        local.codigoRegimeTributario = EnumTipoCrtNotaFiscal::simplesNacional;
        NfeConfigRepositoryLocal().save(local, true);
    }
    // The company's settings as another device sent them.
    Json configNuvem(bool comMotivo) {
        NfeConfigDto outra;
        outra.base = BaseDtoFields{QStringLiteral("nfe"), QDateTime(QDate(2026, 11, 1), QTime(9, 0)), {}, {}};
        outra.versaoQrCode = EnumVersaoQrCode::versao3;
        outra.idCsc = 7;
        outra.csc = QStringLiteral("CSC-NOVO");
        outra.certificadoDigital = CertificadoDigitalDto{QStringLiteral("senha"), QDateTime(QDate(2027, 5, 1), QTime(0, 0)),
                                                         QStringLiteral("CN=LOJA"), QByteArray("pfx")};
        outra.motivoCancelamentoNfce = QStringLiteral("Cliente desistiu");
        outra.codigoRegimeTributario = EnumTipoCrtNotaFiscal::MEI;
        Json json = NfeConfigContract(outra, kOutro).toJson();
        if (!comMotivo) json.erase("motivoCancelamentoNfce");
        return json;
    }

    int recargas = 0;
    NfeConfigSincService sinc{std::make_shared<NfeConfigRepositoryLocal>(), [this] { ++recargas; }};
};

// The certificate, CSC and cancellation reason come from the download; the series, numbers,
// environment and contingency stay this device's. Without a reason the device keeps its own.
TEST_F(NfeConfigSincServiceTest, ADownloadKeepsThisDevicesSeriesNumbersAndEnvironment) {
    configLocal();
    for (bool comMotivo : {false, true}) {
        SCOPED_TRACE(comMotivo);
        naNuvem(QStringLiteral("NfeConfigs"), configNuvem(comMotivo));
        sinc.sincFromCloud(entrada(QStringLiteral("config_nfe"), QStringLiteral("nfe"), SincronizacaoDto::kUpdate));

        const NfeConfigDto salva = *NfeConfigRepositoryLocal().get();
        EXPECT_EQ(salva.serieNfce, 2);
        EXPECT_EQ(salva.ultimoNumeroNfce, 150);
        EXPECT_EQ(salva.serieNfe, 3);
        EXPECT_EQ(salva.ultimoNumeroNfe, 12);
        EXPECT_EQ(salva.ambiente, EnumAmbiente::homologacao);
        EXPECT_EQ(salva.tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);
        EXPECT_EQ(salva.justificativaContingenciaNfce, QStringLiteral("Internet fora do ar desde cedo"));
        EXPECT_EQ(salva.dataHoraEntradaEmContingencia, QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
        EXPECT_EQ(salva.csc, QStringLiteral("CSC-NOVO"));
        EXPECT_EQ(salva.idCsc, 7);
        EXPECT_EQ(salva.codigoRegimeTributario, EnumTipoCrtNotaFiscal::MEI);
        ASSERT_TRUE(salva.certificadoDigital);
        EXPECT_EQ(salva.certificadoDigital->senha, QStringLiteral("senha"));
        EXPECT_EQ(salva.certificadoDigital->certificadoDigitalArquivo, QByteArray("pfx"));
        EXPECT_EQ(salva.motivoCancelamentoNfce, comMotivo ? QStringLiteral("Cliente desistiu") : QStringLiteral("Motivo do dispositivo"));
    }
}

// A number this device takes for an NFC-e while the feed's run that brings the settings is
// still being fetched is the one the run writes: the next NFC-e never repeats it.
TEST_F(NfeConfigSincServiceTest, ANumberTakenWhileTheRunIsFetchedIsKeptWhenTheRunIsWritten) {
    configLocal();
    naNuvem(QStringLiteral("NfeConfigs"), configNuvem(true));

    FeedEmGrupo feed;
    feed.aplicar(&sinc, entrada(QStringLiteral("config_nfe"), QStringLiteral("nfe"), SincronizacaoDto::kUpdate), 1, QDateTime());
    db()->execute(QStringLiteral("UPDATE config_nfe SET ultimo_numero_nfce = 151 WHERE data_hora_deletado IS NULL"));
    feed.gravar();

    const NfeConfigDto salva = *NfeConfigRepositoryLocal().get();
    EXPECT_EQ(salva.ultimoNumeroNfce, 151);
    EXPECT_EQ(salva.csc, QStringLiteral("CSC-NOVO"));
    EXPECT_EQ(recargas, 1);
}

// The initial download starts from a new installation's device fields, and the application
// reloads its settings and certificate after it.
TEST_F(NfeConfigSincServiceTest, TheInitialDownloadStartsFromANewInstallationsDeviceFields) {
    configLocal();
    naNuvem(QStringLiteral("NfeConfigs"), configNuvem(true));
    sinc.buscarCargaInicial(loading);
    QCoreApplication::processEvents();

    const NfeConfigDto salva = *NfeConfigRepositoryLocal().get();
    EXPECT_EQ(salva.serieNfce, 0);
    EXPECT_EQ(salva.ultimoNumeroNfce, 0);
    EXPECT_EQ(salva.ambiente, EnumAmbiente::producao);
    EXPECT_EQ(salva.nfcHabilitada, true);
    EXPECT_EQ(salva.csc, QStringLiteral("CSC-NOVO"));
    EXPECT_EQ(recargas, 1);
}

// Settings sent without a QR-code version are stored, with the version a new installation has,
// whether they arrive in the feed on a device without settings or in the initial download; on
// a device with settings its own version stays.
TEST_F(NfeConfigSincServiceTest, SettingsWithoutAQrCodeVersionAreStoredWithTheTablesDefault) {
    Json semVersao = configNuvem(true);
    semVersao.erase("versaoQrCode");
    naNuvem(QStringLiteral("NfeConfigs"), semVersao);

    sinc.sincFromCloud(entrada(QStringLiteral("config_nfe"), QStringLiteral("nfe"), SincronizacaoDto::kInsert));
    ASSERT_TRUE(NfeConfigRepositoryLocal().get().has_value()) << "the download lost the settings";
    EXPECT_EQ(NfeConfigRepositoryLocal().get()->versaoQrCode, EnumVersaoQrCode::versao3);

    sinc.buscarCargaInicial(loading);
    QCoreApplication::processEvents();
    ASSERT_TRUE(NfeConfigRepositoryLocal().get().has_value()) << "the initial download lost the settings";
    EXPECT_EQ(NfeConfigRepositoryLocal().get()->versaoQrCode, EnumVersaoQrCode::versao3);
    EXPECT_EQ(NfeConfigRepositoryLocal().get()->csc, QStringLiteral("CSC-NOVO"));

    db()->execute(QStringLiteral("UPDATE config_nfe SET versao_qrcode = '2'"));
    sinc.sincFromCloud(entrada(QStringLiteral("config_nfe"), QStringLiteral("nfe"), SincronizacaoDto::kUpdate));
    EXPECT_EQ(NfeConfigRepositoryLocal().get()->versaoQrCode, EnumVersaoQrCode::versao2);
}

// The centralised base answers a saved row without the fields that never travel; the row this
// device stores keeps the series, numbers, environment and contingency the operator saved.
TEST_F(NfeConfigSincServiceTest, ASaveWhileActiveStoresThisDevicesFieldsNotTheAnswersDefaults) {
    configLocal();
    naNuvem(QStringLiteral("NfeConfigs"), configNuvem(true));
    NfeConfigService service(std::make_shared<NfeConfigRepositoryLocal>(),
                             std::make_shared<NfeConfigSincService>(std::make_shared<NfeConfigRepositoryLocal>(), [] {}));
    NfeConfigDto editada = *NfeConfigRepositoryLocal().get();
    editada.serieNfce = 4;
    editada.ultimoNumeroNfce = 151;
    editada.csc = QStringLiteral("CSC-EDITADO");

    service.saveOrUpdate(editada);

    const NfeConfigDto salva = *NfeConfigRepositoryLocal().get();
    EXPECT_EQ(salva.serieNfce, 4);
    EXPECT_EQ(salva.ultimoNumeroNfce, 151);
    EXPECT_EQ(salva.serieNfe, 3);
    EXPECT_EQ(salva.ultimoNumeroNfe, 12);
    EXPECT_EQ(salva.ambiente, EnumAmbiente::homologacao);
    EXPECT_EQ(salva.tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);
    EXPECT_EQ(salva.justificativaContingenciaNfce, QStringLiteral("Internet fora do ar desde cedo"));
    EXPECT_EQ(salva.csc, QStringLiteral("CSC-EDITADO"));
    ASSERT_EQ(naNuvem(QStringLiteral("NfeConfigs")).size(), 1u);
    EXPECT_EQ(naNuvem(QStringLiteral("NfeConfigs"))[0]["csc"], "CSC-EDITADO");
}

}  // namespace nfe_config_sinc_service_test
