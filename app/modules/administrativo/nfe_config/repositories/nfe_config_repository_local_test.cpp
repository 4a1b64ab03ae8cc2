/*
 * Drives the settings service and its local repository against a test database, and checks both
 * the record read back and the raw columns of config_nfe. The raw reads show what the record
 * hides, such as the encrypted password, the sealed CSC and the stored NFC-e switch. Tests start
 * from one complete record, change a few fields and save again, or write odd values straight into
 * the table. The schema creates tables only; a test that needs the validation triggers installs
 * them itself, before its first save.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/nfe_config/stores/nfe_config_store.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/test_deployment_settings.h"

namespace nfe_config_repository_test {

// A record that passes validation with NFC-e on. It uses QR Code version 2 because that version
// makes the CSC and its id mandatory, so each can be taken away in turn. The two series differ (1
// for NFC-e, 3 for NF-e), so a rule that reads the wrong series column gives a different result.
NfeConfigDto nfeConfigCompleta() {
    NfeConfigDto config;
    config.base = BaseDtoFields();
    // The length 7 is needed because the data holds a zero byte: without it QByteArray would stop
    // at that byte and keep 3 bytes instead of 7.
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
        // nota_fiscal is created too because the number guards compare the settings with its rows.
        schema.tableCreators = {[](Batch& batch) { NfeConfigRepositoryLocal().create(batch); },
                                [](Batch& batch) { NotaFiscalRepositoryLocal().create(batch); }};
        return schema;
    }
    // createTrigger only fills the batch; the commit is what puts the triggers in the database.
    // Tests that skip this call run without the guards.
    void instalarGuardas() {
        Batch triggers;
        NfeConfigRepositoryLocal().createTrigger(triggers);
        db()->commit(triggers);
    }
    // Inserts an issued document with just enough columns for the guards: modelo 65 is NFC-e and
    // 55 is NF-e. The id joins the three numbers, as in n65-1-118, so different documents get
    // different ids. A deleted document stays in the table with data_hora_deletado filled in.
    void documento(int modelo, int serie, int numero, bool deletado = false) {
        db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, modelo, chave_acesso, serie, numero, data_hora_emissao, "
                      "cnf, valor_total, situacao, id_dispositivo, data_hora_deletado) "
                      "VALUES (?, ?, '', ?, ?, '2026-01-01T10:00:00', '1', 0, 1, 'd', ?)",
                      {QStringLiteral("n%1-%2-%3").arg(modelo).arg(serie).arg(numero), QString::number(modelo), serie,
                       numero, deletado ? QVariant("2026-01-02T10:00:00") : QVariant()});
    }
    // Reads a column as stored, past fromMap and its decryption. It takes the first row with no
    // check, so the table must hold one.
    QVariant column(const QString& name) {
        return db()->rawQuery(QStringLiteral("SELECT %1 FROM config_nfe").arg(name)).first().first();
    }
    NfeConfigService service{std::make_shared<NfeConfigRepositoryLocal>()};
};

TEST_F(NfeConfigRepositoryTest, RecordRoundTripsWithThePasswordEncrypted) {
    // An empty table gives no record at all, not one filled with defaults.
    EXPECT_FALSE(service.get());
    service.saveOrUpdate(nfeConfigCompleta());

    EXPECT_NE(column("senha").toString(), "s3nh@");
    EXPECT_FALSE(column("senha").toString().isEmpty());
    // The fixture never sets this reason, so the text read here comes from a default.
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
    // Another field the fixture leaves alone: it reads back as false.
    EXPECT_EQ(back.emitirNFeAutomaticamenteParaPessoaJuridica, false);
    EXPECT_EQ(back.codigoRegimeTributario, EnumTipoCrtNotaFiscal::MEI);
}

TEST_F(NfeConfigRepositoryTest, TheCscIsStoredSealedAndAClearOneIsSealedAtItsNextSave) {
    service.saveOrUpdate(nfeConfigCompleta());
    EXPECT_FALSE(column("csc").toString().contains("CSC-SEGREDO"));
    EXPECT_EQ(service.get()->csc, "CSC-SEGREDO");

    // As an older version stored it.
    db()->execute("UPDATE config_nfe SET csc = 'CSC-ANTIGO'");
    // A CSC stored in clear is read as it stands, which lets an old row load; the save that
    // follows is what seals it.
    NfeConfigDto antigo = *service.get();
    EXPECT_EQ(antigo.csc, "CSC-ANTIGO");
    service.saveOrUpdate(antigo);
    EXPECT_FALSE(column("csc").toString().contains("CSC-ANTIGO"));
    EXPECT_EQ(service.get()->csc, "CSC-ANTIGO");

    // Sealed by another installation's secret: nothing to read here.
    const QByteArray proprio = qgetenv("OSKEL_LOCAL_KEY_SECRET");
    // The secret is swapped only around the save, so the row is sealed under a key that the later
    // read does not have. Putting the first value back matters beyond this test, since the
    // environment belongs to the whole process.
    qputenv("OSKEL_LOCAL_KEY_SECRET", "another-installations-secret-0123456789abcdef");
    service.saveOrUpdate(antigo);
    qputenv("OSKEL_LOCAL_KEY_SECRET", proprio);
    // A CSC that cannot be opened does not make the read throw: the record still comes back.
    EXPECT_EQ(service.get()->csc, "");
}

TEST_F(NfeConfigRepositoryTest, TurningNfceOffKeepsTheRestOfTheRow) {
    NfeConfigDto config = service.saveOrUpdate(nfeConfigCompleta());
    config.nfcHabilitada = false;
    // With NFC-e on, a missing certificate would be refused and the 0 would be written. With it
    // off the save accepts the record and writes the switch alone, so the certificate and the
    // number 120 are still in the row afterwards.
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
    // These values go straight into the table to test the reading side alone. An empty file means
    // no certificate, even though the password and subject are still in the row. The unknown codes
    // '4' and 5 become empty optionals instead of errors.
    db()->execute("UPDATE config_nfe SET certificado_digital_arquivo = X'', versao_qrcode = '4', "
                  "codigo_regime_tributario = 2, tipo_emissao_nfce = 5");
    const NfeConfigDto back = *service.get();
    EXPECT_FALSE(back.certificadoDigital);
    EXPECT_FALSE(back.versaoQrCode);
    EXPECT_FALSE(back.tipoEmissaoNfce);
    EXPECT_EQ(back.codigoRegimeTributario, EnumTipoCrtNotaFiscal::simplesNacional);
}

TEST_F(NfeConfigRepositoryTest, IncompleteSettingsAreRefusedAndNothingIsWritten) {
    // Each case breaks one thing in a fresh complete record, so the message can only come from the
    // rule under test.
    struct Case {
        std::function<void(NfeConfigDto&)> change;
        const char* message;
    };
    // A certificate with an empty file gets the same message as no certificate, and a CSC id of 0
    // counts as not configured.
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
            // Reached only when the save was accepted. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
        }
    }
    // Checked once after the loop: a single refused save that had written its row would make this
    // count differ from 0.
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

// The guards refuse a last number below what a series already issued, deleted documents
// included, so a number SEFAZ may have seen is never handed out twice. The NF-e guard reads
// its own series column.
TEST_F(NfeConfigRepositoryTest, TheLastNumberGuardsKeepIssuedNumbersUsed) {
    // Installed before the first save, so that the insert passes through the triggers as well.
    instalarGuardas();
    // These rows set the floor for each series. NFC-e series 1 stands at 130, from the deleted
    // document, and not at the live 118; series 2 stands at 40. NF-e series 3 stands at 50 and
    // series 1 at 90.
    documento(65, 1, 118);
    documento(65, 1, 130, true);
    documento(65, 2, 40);
    documento(55, 3, 50);
    documento(55, 1, 90);
    const QString nfce = "O número informado deve ser maior ou igual que o último número de NFC-e já emitido pelo sistema.";
    const QString nfe = "O número informado deve ser maior ou igual que o último número de NF-e já emitido pelo sistema.";

    NfeConfigDto config = nfeConfigCompleta();
    config.ultimoNumeroNfce = 0;
    config.ultimoNumeroNfe = 0;
    config = service.saveOrUpdate(config);  // an insert with 0 is never tested
    struct Case {
        const char* nome;
        std::function<void(NfeConfigDto&)> change;
        QString erro;  // null: accepted
    };
    // The order matters, as each accepted case changes the row the next one starts from. After 130
    // is stored and the series moves to 2, the number 40 is accepted although it is lower than
    // 130: the floor is the series' documents, not the previous setting. The last case returns
    // NFC-e to series 1 with 40 still stored and passes, so an unchanged number is not tested
    // against the new series.
    const std::vector<Case> cases = {
        {"below a deleted NFC-e", [](NfeConfigDto& c) { c.ultimoNumeroNfce = 129; }, nfce},
        {"at the deleted NFC-e", [](NfeConfigDto& c) { c.ultimoNumeroNfce = 130; }, QString()},
        {"the series changes alone", [](NfeConfigDto& c) { c.serieNfce = 2; }, QString()},
        {"below the other series' NFC-e", [](NfeConfigDto& c) { c.ultimoNumeroNfce = 39; }, nfce},
        {"at the other series' NFC-e", [](NfeConfigDto& c) { c.ultimoNumeroNfce = 40; }, QString()},
        {"NF-e below its own series", [](NfeConfigDto& c) { c.ultimoNumeroNfe = 49; }, nfe},
        {"NF-e at its own series", [](NfeConfigDto& c) { c.ultimoNumeroNfe = 50; }, QString()},
        // Series 1 holds NF-e 90: the guard reads the NF-e series, not the NFC-e one.
        {"NF-e against serie_nfe", [](NfeConfigDto& c) { c.serieNfce = 1; c.ultimoNumeroNfe = 60; }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Read again for every case, so a refused change is dropped and does not leak into the
        // next one.
        NfeConfigDto changed = *service.get();
        c.change(changed);
        try {
            service.saveOrUpdate(changed);
            EXPECT_TRUE(c.erro.isNull());
        } catch (const AppException& e) {
            // A save refused in a case that expects acceptance fails here too, because its message
            // is compared with a null text.
            EXPECT_EQ(e.text(), c.erro);
        }
    }
    const NfeConfigDto back = *service.get();
    // 40 and 60 are the last accepted numbers; the refused 129, 39 and 49 left no trace.
    EXPECT_EQ(back.ultimoNumeroNfce, 40);
    EXPECT_EQ(back.ultimoNumeroNfe, 60);

    // An insert above 0 is tested too.
    db()->execute("DELETE FROM config_nfe");
    NfeConfigDto novo = nfeConfigCompleta();
    novo.serieNfce = 1;
    // 100 is below the 130 of series 1, so the insert is refused. The NF-e number stays at 0,
    // which is not tested on insert, so the error can only be the NFC-e one.
    novo.ultimoNumeroNfce = 100;
    novo.ultimoNumeroNfe = 0;
    try {
        service.saveOrUpdate(novo);
        ADD_FAILURE() << "an insert below the series' documents";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), nfce);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);
}

TEST_F(NfeConfigRepositoryTest, ACertificateFromTheCloudMakesARowOffOrRenewsTheStoredOne) {
    // As the purchase-invoice download builds it: the defaults of a new company and the copy.
    NfeConfigDto copia = NfeConfigStoreFactory::novo()->toDto();
    copia.certificadoDigital = CertificadoDigitalDto{"nuvem", QDateTime(QDate(2028, 1, 1), QTime(0, 0)), "CN=NUVEM",
                                                     QByteArray("pfx-nuvem")};
    copia.versaoQrCode = EnumVersaoQrCode::versao3;
    copia.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    copia.uuidCertificadoDigital = "uuid-1";
    copia.idCsc = 4;
    copia.csc = "CSC-NUVEM";
    const NfeConfigDto devolvido = service.adicionarCertificado(copia);
    // The record handed back says NFC-e is on while the new row says off, so a caller that needs
    // the stored switch must read the settings again.
    EXPECT_EQ(devolvido.nfcHabilitada, true);
    EXPECT_EQ(column("nfc_habilitada").toInt(), 0) << "a new row keeps NFC-e off";
    EXPECT_FALSE(column("data_hora_criado").isNull());
    EXPECT_EQ(service.get()->certificadoDigital->sujeito, "CN=NUVEM");

    // On a row the operator saved, the certificate is renewed and the rest stays.
    db()->execute("DELETE FROM config_nfe");
    service.saveOrUpdate(nfeConfigCompleta());
    // The copy goes in with default base fields, yet the table still holds one row afterwards: the
    // stored row is found without their help.
    copia.base = BaseDtoFields();
    copia.uuidCertificadoDigital = "uuid-2";
    copia.csc = QString();
    service.adicionarCertificado(copia);
    const NfeConfigDto back = *service.get();
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 1);
    EXPECT_EQ(back.nfcHabilitada, true);
    EXPECT_EQ(back.certificadoDigital->senha, "nuvem");
    EXPECT_EQ(back.certificadoDigital->certificadoDigitalArquivo, QByteArray("pfx-nuvem"));
    EXPECT_EQ(back.uuidCertificadoDigital, "uuid-2");
    // The copy's id replaces the stored 2 even when no CSC comes with it.
    EXPECT_EQ(back.idCsc, 4);
    EXPECT_EQ(back.csc, "CSC-SEGREDO") << "a copy without CSC keeps the stored one";
    EXPECT_EQ(back.ultimoNumeroNfce, 120);
    // The renewal path encrypts the password just as a normal save does.
    EXPECT_NE(column("senha").toString(), "nuvem");
}

TEST_F(NfeConfigRepositoryTest, TheContingencyWriteTouchesOnlyItsThreeColumns) {
    NfeConfigDto config = service.saveOrUpdate(nfeConfigCompleta());
    // Kept as raw text so that the comparison below catches any rewrite of the change time.
    const QString alterado = column("data_hora_ultima_alteracao").toString();
    config.tipoEmissaoNfce = EnumTipoEmissaoNfce::contingencia;
    config.dataHoraEntradaEmContingencia = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    config.justificativaContingenciaNfce = "Sem internet na loja";
    // Changed in the record only to show that this write ignores it.
    config.csc = "OUTRO";
    service.updateNfcContingenciaOffline(config);
    NfeConfigDto back = *service.get();
    EXPECT_EQ(back.tipoEmissaoNfce, EnumTipoEmissaoNfce::contingencia);
    EXPECT_EQ(back.dataHoraEntradaEmContingencia, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    EXPECT_EQ(back.justificativaContingenciaNfce, "Sem internet na loja");
    EXPECT_EQ(back.csc, "CSC-SEGREDO");
    EXPECT_EQ(column("data_hora_ultima_alteracao").toString(), alterado);

    back.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    // An invalid QDateTime is stored as NULL, which clears the contingency start. The
    // justification is still in the record read back, so leaving contingency keeps the last text.
    back.dataHoraEntradaEmContingencia = QDateTime();
    service.updateNfcContingenciaOffline(back);
    EXPECT_TRUE(column("data_hora_entrada_em_contingencia").isNull());
    EXPECT_EQ(column("justificativa_contingencia_nfce").toString(), "Sem internet na loja");
}

}  // namespace nfe_config_repository_test
