#include <gtest/gtest.h>

#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/test_deployment_settings.h"

namespace nfe_config_repository_test {

NfeConfigDto nfeConfigCompleta() {
    NfeConfigDto config;
    config.base = BaseDtoFields();
    config.certificadoDigital = CertificadoDigitalDto{"s3nh@", QDateTime(QDate(2027, 5, 1), QTime(12, 0)),
                                                      "CN=LOJA TESTE", QByteArray("\x30\x82\x01\x00pfx", 7)};
    config.versaoQrCode = EnumVersaoQrCode::versao2;
    config.idCsc = 2;
    config.csc = "CSC-SEGREDO";
    config.justificativaContingenciaNfce = "";
    config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    config.serieNfce = 1;
    config.serieNfe = 3;
    config.ultimoNumeroNfce = 120;
    config.ultimoNumeroNfe = 45;
    config.ambiente = EnumAmbiente::homologacao;
    config.nfcHabilitada = true;
    config.informacoesPosHabilitado = true;
    config.codigoRegimeTributario = EnumTipoCrtNotaFiscal::MEI;
    return config;
}

class NfeConfigRepositoryTest : public DatabaseTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        DatabaseTest::SetUp();
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { NfeConfigRepositoryLocal().create(batch); }};
        return schema;
    }
    QVariant column(const QString& name) {
        return db()->rawQuery(QStringLiteral("SELECT %1 FROM config_nfe").arg(name)).first().first();
    }
    NfeConfigService service{std::make_shared<NfeConfigRepositoryLocal>()};
};

TEST_F(NfeConfigRepositoryTest, RecordRoundTripsWithThePasswordEncrypted) {
    EXPECT_FALSE(service.get());
    service.saveOrUpdate(nfeConfigCompleta());

    EXPECT_NE(column("senha").toString(), "s3nh@");
    EXPECT_FALSE(column("senha").toString().isEmpty());
    EXPECT_EQ(column("motivo_cancelamento_nfce").toString(), "Operação cancelada pelo cliente");
    const NfeConfigDto back = *service.get();
    ASSERT_TRUE(back.certificadoDigital);
    EXPECT_EQ(back.certificadoDigital->senha, "s3nh@");
    EXPECT_EQ(back.certificadoDigital->sujeito, "CN=LOJA TESTE");
    EXPECT_EQ(back.certificadoDigital->certificadoDigitalArquivo, QByteArray("\x30\x82\x01\x00pfx", 7));
    EXPECT_EQ(back.certificadoDigital->vencimento, QDateTime(QDate(2027, 5, 1), QTime(12, 0)));
    EXPECT_EQ(back.versaoQrCode, EnumVersaoQrCode::versao2);
    EXPECT_EQ(back.idCsc, 2);
    EXPECT_EQ(back.csc, "CSC-SEGREDO");
    EXPECT_EQ(back.tipoEmissaoNfce, EnumTipoEmissaoNfce::normal);
    EXPECT_EQ(back.ultimoNumeroNfce, 120);
    EXPECT_EQ(back.ultimoNumeroNfe, 45);
    EXPECT_EQ(back.serieNfe, 3);
    EXPECT_EQ(back.ambiente, EnumAmbiente::homologacao);
    EXPECT_EQ(back.nfcHabilitada, true);
    EXPECT_EQ(back.informacoesPosHabilitado, true);
    EXPECT_EQ(back.emitirNFeAutomaticamenteParaPessoaJuridica, false);
    EXPECT_EQ(back.codigoRegimeTributario, EnumTipoCrtNotaFiscal::MEI);
}

TEST_F(NfeConfigRepositoryTest, TurningNfceOffKeepsTheRestOfTheRow) {
    NfeConfigDto config = service.saveOrUpdate(nfeConfigCompleta());
    config.nfcHabilitada = false;
    config.certificadoDigital.reset();
    config.ultimoNumeroNfce = 0;
    service.saveOrUpdate(config);

    const NfeConfigDto back = *service.get();
    EXPECT_EQ(back.nfcHabilitada, false);
    EXPECT_TRUE(back.certificadoDigital);
    EXPECT_EQ(back.ultimoNumeroNfce, 120);
    EXPECT_EQ(back.csc, "CSC-SEGREDO");
}

TEST_F(NfeConfigRepositoryTest, StoredOddValuesReadAsTheRulesSay) {
    service.saveOrUpdate(nfeConfigCompleta());
    db()->execute("UPDATE config_nfe SET certificado_digital_arquivo = X'', versao_qrcode = '4', "
                  "codigo_regime_tributario = 2, tipo_emissao_nfce = 5");
    const NfeConfigDto back = *service.get();
    EXPECT_FALSE(back.certificadoDigital);
    EXPECT_FALSE(back.versaoQrCode);
    EXPECT_FALSE(back.tipoEmissaoNfce);
    EXPECT_EQ(back.codigoRegimeTributario, EnumTipoCrtNotaFiscal::simplesNacional);
}

TEST_F(NfeConfigRepositoryTest, IncompleteSettingsAreRefusedAndNothingIsWritten) {
    struct Case {
        std::function<void(NfeConfigDto&)> change;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[](NfeConfigDto& c) { c.certificadoDigital.reset(); }, "Certificado Digital não encontrado"},
        {[](NfeConfigDto& c) { c.certificadoDigital->certificadoDigitalArquivo.clear(); }, "Certificado Digital não encontrado"},
        {[](NfeConfigDto& c) { c.certificadoDigital->senha = QString(); }, "Senha do certificado não encontrada"},
        {[](NfeConfigDto& c) { c.versaoQrCode.reset(); }, "Versão do QR Code não configurada"},
        {[](NfeConfigDto& c) { c.idCsc = 0; }, "Id CSC não configurado"},
        {[](NfeConfigDto& c) { c.csc = QString(); }, "CSC não configurado"},
        {[](NfeConfigDto& c) { c.tipoEmissaoNfce.reset(); }, "Tipo emissão não configurado"},
    };
    for (const Case& c : cases) {
        NfeConfigDto config = nfeConfigCompleta();
        c.change(config);
        try {
            service.saveOrUpdate(config);
            ADD_FAILURE() << c.message;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);

    // Version 3 needs no CSC; an empty password is still a password.
    NfeConfigDto versao3 = nfeConfigCompleta();
    versao3.versaoQrCode = EnumVersaoQrCode::versao3;
    versao3.idCsc.reset();
    versao3.csc = QString();
    versao3.certificadoDigital->senha = "";
    service.saveOrUpdate(versao3);
    EXPECT_EQ(service.get()->certificadoDigital->senha, "");
}

}  // namespace nfe_config_repository_test
