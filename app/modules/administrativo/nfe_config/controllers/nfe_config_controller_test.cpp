#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/autorizacao_obter_xml/factories/autorizacao_obter_xml_store_factory.h"
#include "app/modules/administrativo/instituicao_financeira/factories/instituicao_financeira_store_factory.h"
#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"
#include "app/modules/administrativo/nfe_config/testdata/nfe_config_database_test.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"

namespace nfe_config_controller_test {

// Two helpers shared by the tests: one brings a controller to the state of an open screen, the
// other fills a store so that the certificate checks pass. A test then spoils or changes just the
// one thing it is about.
class NfeConfigControllerTest : public NfeConfigDatabaseTest {
protected:
    // The controller of a screen that has just opened: loaded and applied.
    std::shared_ptr<NfeConfigController> aberto() {
        // Both calls are needed, in this order: `load` only keeps what it read inside the
        // controller, and `aplicarCarregado` moves it into the store. Without the second, a test
        // would see the new-company defaults even when a row exists.
        auto controller = novoController();
        controller->load();
        controller->aplicarCarregado();
        return controller;
    }
    // Turns emission on and gives the store a file, a password, a subject and a QR code version,
    // which the new-company defaults leave unset. It changes the store alone, so nothing reaches
    // the database until the test saves.
    static void comCertificado(NfeConfigStore& store, const QString& senha = QStringLiteral("s3nh@")) {
        store.setIsNfcHabilitada(true);
        store.certificadoDigital()->setArquivo(QByteArray("pfx"));
        store.certificadoDigital()->setSenha(senha);
        store.certificadoDigital()->setSujeito(QStringLiteral("CN=LOJA TESTE:12345678000195"));
        store.setVersaoQrCode(EnumVersaoQrCode::versao3);
    }
};

// Fixes the starting values of a company without settings, then passes a filled store through its
// DTO and back. A field forgotten in either direction of the conversion would show up here as a
// lost value.
TEST_F(NfeConfigControllerTest, ANewCompanyStartsFromTheDefaultsAndTheStoreRoundTrips) {
    const std::shared_ptr<NfeConfigStore> novo = NfeConfigStoreFactory::novo();
    EXPECT_EQ(novo->ambiente(), EnumAmbiente::producao);
    EXPECT_EQ(novo->idCsc(), 1);
    EXPECT_EQ(novo->serieNfce(), 0);
    EXPECT_EQ(novo->ultimoNumeroNfe(), 0);
    EXPECT_EQ(novo->emitirNFeAutomaticamenteParaPessoaJuridica(), true);
    EXPECT_EQ(novo->tipoEmissaoNfce(), EnumTipoEmissaoNfce::normal);
    EXPECT_EQ(novo->motivoCancelamentoNfce(), "Operação cancelada pelo cliente");
    EXPECT_EQ(novo->justificativaContingenciaNfce(), "Problemas técnicos ao transmitir NFC-e");
    EXPECT_FALSE(novo->versaoQrCode());
    EXPECT_FALSE(novo->isNfcHabilitada());
    // A new record has its id from the start, while its creation time is still null.
    EXPECT_FALSE(novo->base.id.isEmpty());
    EXPECT_TRUE(novo->base.dataHoraCriado.isNull());

    comCertificado(*novo);
    novo->setSerieNfce(2);
    novo->setUltimoNumeroNfce(7);
    novo->setCsc(QStringLiteral("CSC"));
    // The copy begins as a plain store, not as one from the factory, so the values compared below
    // can only have come through the DTO.
    NfeConfigStore copia;
    copia.fromDto(novo->toDto());
    EXPECT_EQ(copia.toDto().serieNfce, 2);
    EXPECT_EQ(copia.ultimoNumeroNfce(), 7);
    EXPECT_EQ(copia.certificadoDigital()->senha(), "s3nh@");
    EXPECT_EQ(copia.csc(), "CSC");
    EXPECT_EQ(copia.isNfcHabilitada(), true);
    EXPECT_FALSE(copia.toString().contains(QStringLiteral("s3nh@"))) << "the password stays out of the text";

    // The copy is already filled at this point, so a `fromDto` that cleared the fields on an empty
    // optional would lose the CSC.
    copia.fromDto(std::nullopt);
    EXPECT_EQ(copia.csc(), "CSC") << "no record changes nothing";
}

// Walks through the outcomes of a save in turn: emission off with no row, an incomplete
// certificate, incomplete company data, the onboarding exception, a full save, and emission
// switched off on a stored row. The steps share one database, so each relies on the row count the
// previous one left.
TEST_F(NfeConfigControllerTest, SavingChecksTheCertificateAndWritesOnlyWhatTheSwitchAllows) {
    empresa(QStringLiteral("sp"));
    // Emission off on a company that never saved: nothing is written.
    auto controller = aberto();
    controller->setNfceHabilitada(false);
    controller->save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);

    // `change` spoils one thing in a store that is otherwise complete, and `erro` is the exact
    // message expected, so a case cannot pass because of some other rule.
    struct Case {
        const char* nome;
        std::function<void(NfeConfigStore&)> change;
        QString erro;
    };
    const std::vector<Case> cases = {
        {"no file", [](NfeConfigStore& s) { s.certificadoDigital()->setArquivo({}); },
         "É necessário selecionar o certificado digital para habilitar a emissão de notas."},
        {"blank password", [](NfeConfigStore& s) { s.certificadoDigital()->setSenha("  "); },
         "A senha do certificado digital não foi informada."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // A new controller for each case keeps the damage done by one case out of the next.
        auto tentativa = aberto();
        comCertificado(tentativa->nfeConfigStore());
        c.change(tentativa->nfeConfigStore());
        try {
            tentativa->save();
            // Reached only when `save` did not throw. It records the failure without throwing, so
            // the remaining cases still run.
            ADD_FAILURE();
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), c.erro);
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);

    // Emission is not turned on for a company whose documents SEFAZ would refuse.
    db()->execute("UPDATE dados_empresa SET inscricao_estadual = '', logradouro = NULL, numero = ' ', bairro = NULL, "
                  "cep = NULL");
    // Opened after the UPDATE because the company is read by `load`; a controller opened earlier
    // would still hold the complete data. The empty text, the NULLs and the single space all have
    // to count as missing, which is why the message names all five fields.
    auto incompleta = aberto();
    comCertificado(incompleta->nfeConfigStore());
    try {
        incompleta->save();
        ADD_FAILURE() << "turned on";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Para emitir notas fiscais, preencha nos dados da empresa: IE do emitente, "
                                           "Logradouro, Número, Bairro, CEP."));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);
    // The first set-up asks for those data in its next step: it turns emission on without them.
    auto primeirosPassos = aberto();
    comCertificado(primeirosPassos->nfeConfigStore());
    // This flag alone makes the difference from the refused attempt above: same incomplete
    // company, same certificate, yet the save goes through. `afterSave` is not called here, so the
    // test covers the write and not the move to the next step.
    primeirosPassos->setProximaEtapaAoSalvar(true);
    primeirosPassos->save();
    // `count` returns the single integer the query yields, so it also serves to read a column.
    // This works here because the table holds one row.
    EXPECT_EQ(count("SELECT nfc_habilitada FROM config_nfe"), 1);
    // Removes the onboarding's row and restores the complete company, so that the next save is
    // again the first one of a company able to emit.
    db()->execute("DELETE FROM config_nfe");
    empresa(QStringLiteral("sp"));

    auto ligado = aberto();
    comCertificado(ligado->nfeConfigStore());
    ligado->nfeConfigStore().setSerieNfce(3);
    ligado->save();
    EXPECT_EQ(count("SELECT nfc_habilitada FROM config_nfe"), 1);
    EXPECT_EQ(count("SELECT serie_nfce FROM config_nfe"), 3);
    EXPECT_EQ(count("SELECT emitir_nfe_automaticamente_para_pessoa_juridica FROM config_nfe"), 1) << "its default kept";

    // Off again on a stored row: only the switch changes.
    auto desligado = aberto();
    EXPECT_EQ(desligado->nfeConfigStore().serieNfce(), 3);
    desligado->setNfceHabilitada(false);
    // The 9 is put in the store to be dropped: with emission off, a save on an existing row writes
    // the switch and leaves the rest. The series therefore stays at the 3 stored before.
    desligado->nfeConfigStore().setSerieNfce(9);
    desligado->save();
    EXPECT_EQ(count("SELECT nfc_habilitada FROM config_nfe"), 0);
    EXPECT_EQ(count("SELECT serie_nfce FROM config_nfe"), 3);
}

// Crosses two rules that depend on the company's state. Contingency is refused for "ce" and
// allowed for "sp" and "go"; the card data start switched on only for "go", and only while the
// company has no stored settings.
TEST_F(NfeConfigControllerTest, TheCompanysStateDecidesContingencyAndTheCardDataOfANewCompany) {
    struct Case {
        const char* cidade;
        bool contingencia;
        bool cartaoNovo;
    };
    for (const Case c : {Case{"sp", true, false}, Case{"ce", false, false}, Case{"go", true, true}}) {
        SCOPED_TRACE(c.cidade);
        // The row saved by the previous state must go first, otherwise the next company would
        // count as one with stored settings and the default for "go" would not be applied.
        db()->execute("DELETE FROM config_nfe");
        empresa(QString::fromLatin1(c.cidade));
        auto controller = aberto();
        EXPECT_EQ(controller->podeEmitirEmContingenciaNoEstado(), c.contingencia);
        EXPECT_EQ(controller->nfeConfigStore().informacoesPosHabilitado(), c.cartaoNovo);
        EXPECT_EQ(controller->nfeConfigStore().obrigatorioInformarBandeiraCartao().value_or(false), c.cartaoNovo);

        // A stored row in contingency: the save puts it back to normal where the state forbids it.
        comCertificado(controller->nfeConfigStore());
        controller->save();
        // Written directly in the table to get a row already in contingency whatever the state.
        // Setting `informacoes_pos_habilitado` to 0 matters for "go": had the new-company rule
        // been applied again on opening, the value would come back as true.
        db()->execute("UPDATE config_nfe SET tipo_emissao_nfce = 9, data_hora_entrada_em_contingencia = "
                      "'2026-02-01T08:00:00', informacoes_pos_habilitado = 0");
        auto depois = aberto();
        EXPECT_FALSE(depois->nfeConfigStore().informacoesPosHabilitado()) << "stored settings keep their values";
        // Nothing is edited before this save, so any change in the row comes from the save itself.
        // For "ce" the emission type goes from 9 to 1 and the entry time becomes NULL; for "sp"
        // and "go" both stay as they were.
        depois->save();
        EXPECT_EQ(count("SELECT tipo_emissao_nfce FROM config_nfe"), c.contingencia ? 9 : 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe WHERE data_hora_entrada_em_contingencia IS NULL"),
                  c.contingencia ? 0 : 1);
    }
}

// Uses a controller that was never loaded: the switch, the certificate and the last-number queries
// do not depend on an open screen.
TEST_F(NfeConfigControllerTest, TheSwitchFlipsAndCertificateAndNumbersComeFromTheirSources) {
    auto controller = novoController();
    NfeConfigStore& store = controller->nfeConfigStore();
    // The argument does not win while the switch has no value: unset with true gives false. From
    // then on the call without argument flips false to true, and an explicit false is obeyed.
    controller->setNfceHabilitada(true);
    EXPECT_EQ(store.isNfcHabilitada(), false) << "a switch never set becomes off";
    controller->setNfceHabilitada();
    EXPECT_EQ(store.isNfcHabilitada(), true);
    controller->setNfceHabilitada(false);
    EXPECT_EQ(store.isNfcHabilitada(), false);

    // The password is left unset on purpose, to see that the store receives an empty text. The
    // expiry arrives as ISO text and must reach the store as a date and time.
    Certificate certificado;
    certificado.subject = QStringLiteral("CN=LOJA");
    certificado.certificadoDigitalArquivo = QByteArray("pfx");
    certificado.expirationTime = QStringLiteral("2027-05-01T12:00:00.000");
    controller->setCertificado(certificado);
    EXPECT_TRUE(store.certificadoDigital()->senha().isEmpty()) << "no password is an empty one";
    EXPECT_EQ(store.certificadoDigital()->vencimento(), QDateTime(QDate(2027, 5, 1), QTime(12, 0)));

    // The arguments are model, series and number: 65 is the NFC-e and 55 the NF-e. Series 1 of the
    // NFC-e ends with 118 deleted and 100 live, so the answer is 100; series 2 gives 40, and
    // series 3, without documents, gives 0. The 9 of model 55 must not mix with the NFC-e numbers
    // of the same series.
    documento(65, 1, 118);
    documento(65, 2, 40);
    documento(55, 1, 9);
    db()->execute("UPDATE nota_fiscal SET data_hora_deletado = '2026-01-03T00:00:00' WHERE numero = 118");
    documento(65, 1, 100);
    EXPECT_EQ(controller->getUltimoNumeroNfce(1), 100) << "the highest live number";
    EXPECT_EQ(controller->getUltimoNumeroNfce(2), 40);
    EXPECT_EQ(controller->getUltimoNumeroNfce(3), 0);
    EXPECT_EQ(controller->getUltimoNumeroNfe(1), 9);
}

// Follows the cloud copy through its stages: none, a first copy, the same copy already applied,
// and a newer one. The same controller and store are used until the company changes, since the
// offer depends on what was applied before.
TEST_F(NfeConfigControllerTest, TheCloudCopyIsOfferedWhenItDiffersAndFillsTheCertificate) {
    OskelApiStandIn api;
    empresa(QStringLiteral("sp"));
    api.serveCertificateCopies(QStringLiteral("12345678000195"), {});
    auto controller = aberto();
    EXPECT_FALSE(controller->novoCertificadoDigitalDisponivel()) << "the cloud has no copy";
    EXPECT_FALSE(controller->buscarCertificadoDigitalApi());

    OskelApiCertificateCopy primeira{7, "uuid-7", "CN=LOJA:12345678000195", "2027-01-01T00:00:00", "s1", "12", "CSC-7", "pfx-7"};
    // This copy has no expiry, no CSC id and no CSC. It is applied over the first one to show
    // which fields are replaced and which are kept.
    OskelApiCertificateCopy segunda{8, "uuid-8", "CN=LOJA:12345678000195", QString(), "s2", QString(), QString(), "pfx-8"};
    // The CNPJ is given here with punctuation and elsewhere as digits; both forms must lead to the
    // same company. The requests themselves are expected to carry the digits only.
    api.serveCertificateCopies(QStringLiteral("12.345.678/0001-95"), {primeira});
    EXPECT_TRUE(controller->novoCertificadoDigitalDisponivel());
    const std::optional<CertificadoDigitalApiContract> copia = controller->buscarCertificadoDigitalApi();
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->idCsc, 12) << "the id comes as text";
    controller->aplicarCertificadoDigitalApi(*copia);
    NfeConfigStore& store = controller->nfeConfigStore();
    EXPECT_EQ(store.certificadoDigital()->arquivo(), QByteArray("pfx-7"));
    EXPECT_EQ(store.certificadoDigital()->senha(), "s1");
    EXPECT_EQ(store.certificadoDigital()->vencimento(), QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    EXPECT_EQ(store.idCsc(), 12);
    EXPECT_EQ(store.csc(), "CSC-7");
    EXPECT_FALSE(controller->novoCertificadoDigitalDisponivel()) << "the copy in the settings is not offered again";

    api.serveCertificateCopies(QStringLiteral("12345678000195"), {primeira, segunda});
    ASSERT_TRUE(controller->novoCertificadoDigitalDisponivel());
    // With both copies served, the one with id 8 is the one fetched. The CSC and its id survive
    // because the copy brings none, but the expiry does not: the date of the first copy is
    // replaced by an invalid one instead of staying beside a different file.
    controller->aplicarCertificadoDigitalApi(*controller->buscarCertificadoDigitalApi());
    EXPECT_EQ(store.uuidCertificadoDigital, "uuid-8");
    EXPECT_EQ(store.idCsc(), 12) << "a copy without CSC keeps the settings' CSC";
    EXPECT_EQ(store.csc(), "CSC-7");
    EXPECT_FALSE(store.certificadoDigital()->vencimento().isValid());
    for (const LoopbackRequest& request : api.requestsTo(QStringLiteral("certificado_digital/latest")))
        EXPECT_TRUE(request.body.contains("12345678000195"));

    // Another company's CNPJ gets the empty answer.
    empresa(QStringLiteral("sp"), QStringLiteral("98765432000110"));
    // A new controller is opened because the company was changed after the previous one had read
    // it.
    EXPECT_FALSE(aberto()->novoCertificadoDigitalDisponivel());
}

// Checks the parsing of the cloud's answers without a controller or the network. A malformed
// answer has to become an `AppException`, the type the application's own errors use, rather than a
// half-filled contract.
TEST_F(NfeConfigControllerTest, AnAnswerMissingARequiredKeyIsRefused) {
    using json = nlohmann::ordered_json;
    // The expiry, the CSC id and the CSC are null here and the answer is still accepted, so those
    // three may be empty while the keys in the loop below may not be absent.
    const json completa = {{"id", 1},        {"data_hora", "2026-01-10T10:00:00"}, {"nome", "CN=X"}, {"vencimento", nullptr},
                           {"senha", "s"},   {"id_csc", nullptr}, {"csc", nullptr}, {"uuid", "u"},
                           {"certificado_digital", "cGZ4"}};
    EXPECT_EQ(CertificadoDigitalApiContract::fromMap(completa).certificadoDigital, QByteArray("pfx"));
    for (const char* key : {"id", "data_hora", "nome", "senha", "uuid", "certificado_digital"}) {
        SCOPED_TRACE(key);
        // Each round erases from a new copy of the complete answer, so exactly one key is missing
        // at a time.
        json sem = completa;
        sem.erase(key);
        EXPECT_THROW(CertificadoDigitalApiContract::fromMap(sem), AppException);
    }
    // A null expiry is accepted, but a text that is not a date is refused instead of being treated
    // as no expiry.
    json dataRuim = completa;
    dataRuim["vencimento"] = "amanhã";
    EXPECT_THROW(CertificadoDigitalApiContract::fromMap(dataRuim), AppException);
    // All three keys are present; the answer is refused because the id is text and not a number.
    EXPECT_THROW(CertificadoDigitalApiLatestContract::fromMap(json{{"id", "7"}, {"data_hora", "2026-01-10T10:00:00"}, {"uuid", "u"}}),
                 AppException);
}

// Builds an institution that has not been stored. It is not the default unless the caller asks for
// it.
std::shared_ptr<InstituicaoFinanceiraStore> instituicao(const QString& nome, const QString& cnpj, bool padrao = false) {
    return std::make_shared<InstituicaoFinanceiraStore>(BaseStoreFields(), nome, cnpj, padrao);
}

std::shared_ptr<AutorizacaoObterXmlStore> autorizado(const QString& cpfCnpj) {
    auto store = AutorizacaoObterXmlStoreFactory::novo();
    store->setCpfCnpj(cpfCnpj);
    return store;
}

// The first save fails and the same controller is then corrected and saved, as an operator would
// do. A second controller reads the result back and exercises removals, whose effect depends on
// whether the entry had been stored.
TEST_F(NfeConfigControllerTest, ARequiredInstitutionNeedsOneListedAndTheListsAreSavedWithTheSettings) {
    empresa(QStringLiteral("sp"));
    auto controller = aberto();
    comCertificado(controller->nfeConfigStore());
    controller->nfeConfigStore().setInformacoesPosHabilitado(true);
    controller->nfeConfigStore().setObrigatorioInformarInstituicaoFinanceira(true);
    try {
        controller->save();
        ADD_FAILURE() << "saved without an institution";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("É necessário cadastrar pelo menos uma instituição financeira para obrigar o "
                                           "preenchimento deste campo."));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);

    controller->adicionarInstituicaoFinanceira(instituicao(QStringLiteral("Stone"), QStringLiteral("16.501.555/0001-57"), true));
    // Both institutions arrive marked as default. Adding the second takes the mark from the first,
    // so the last one added wins and just one row is stored with `padrao` = 1.
    controller->adicionarInstituicaoFinanceira(instituicao(QStringLiteral("Cielo"), QStringLiteral("01.027.058/0001-91"), true));
    EXPECT_FALSE(controller->instituicoesFinanceiras().first()->padrao()) << "one default among all";
    controller->adicionarCpfCnpjAutorizadoObterXml(autorizado(QStringLiteral("123.456.789-09")));
    EXPECT_TRUE(controller->formChanged());
    controller->save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM instituicao_financeira WHERE data_hora_deletado IS NULL"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM instituicao_financeira WHERE padrao = 1 AND nome = 'Cielo'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM autorizacao_obter_xml WHERE data_hora_deletado IS NULL"), 1);

    // A stored entry removed leaves with its deletion time; one never stored leaves no trace;
    // the same CPF removed and added again meets no duplicate, since removals are written first.
    auto depois = aberto();
    ASSERT_EQ(depois->instituicoesFinanceiras().size(), 2);
    ASSERT_EQ(depois->instituicoesAutorizadas().size(), 1);
    // Read back in the order of their names.
    ASSERT_EQ(depois->instituicoesFinanceiras().first()->nome(), QStringLiteral("Cielo"));
    // The first entry is the default one, and after the removal `first()` is the other
    // institution. It does not inherit the mark, so the list is left with no default.
    depois->removerInstituicaoFinanceira(depois->instituicoesFinanceiras().first());
    EXPECT_EQ(depois->instituicoesFinanceirasDeletada().size(), 1);
    EXPECT_FALSE(depois->instituicoesFinanceiras().first()->padrao()) << "removing the default leaves none";
    // Added and removed within the same edit. The list of deletions stays at one entry, because
    // there is no row to mark for an institution that was never saved.
    const auto nunca = instituicao(QStringLiteral("Rede"), QStringLiteral("01.425.787/0001-04"));
    depois->adicionarInstituicaoFinanceira(nunca);
    depois->removerInstituicaoFinanceira(nunca);
    EXPECT_EQ(depois->instituicoesFinanceirasDeletada().size(), 1);
    depois->removerCpfCnpjAutorizadoObterXml(depois->instituicoesAutorizadas().first());
    depois->adicionarCpfCnpjAutorizadoObterXml(autorizado(QStringLiteral("123.456.789-09")));
    depois->save();
    // Two rows, not three: the removed institution remains with its deletion time, the other is
    // live, and the one added and removed never got a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM instituicao_financeira"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM instituicao_financeira WHERE data_hora_deletado IS NOT NULL AND nome = 'Cielo'"), 1);
    // The same CPF now has two rows, one deleted and one live. If the addition were written before
    // the removal, it would meet the old row still live and be refused as a duplicate.
    EXPECT_EQ(count("SELECT COUNT(*) FROM autorizacao_obter_xml"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM autorizacao_obter_xml WHERE data_hora_deletado IS NULL"), 1);
}

// The settings and the lists share one transaction, so an entry refused by its table must also
// undo the settings written by the same save. The second half uses the conflicting row as a stored
// entry to edit.
TEST_F(NfeConfigControllerTest, AListEntryTheTableRefusesRollsTheWholeSaveBack) {
    empresa(QStringLiteral("sp"));
    auto controller = aberto();
    comCertificado(controller->nfeConfigStore());
    controller->adicionarCpfCnpjAutorizadoObterXml(autorizado(QStringLiteral("123.456.789-09")));
    // The same CPF already stored by another device.
    db()->execute("INSERT INTO autorizacao_obter_xml (id_autorizacao_obter_xml, cpf_cnpj) VALUES ('x', '123.456.789-09')");
    // The conflicting row was inserted after the controller had been opened, so its list does not
    // show it and the duplicate is met only when the save writes.
    try {
        controller->save();
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Já existe um CPF/CNPJ autorizado para obter os XML."));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0) << "nothing of the save is kept";
    EXPECT_EQ(controller->instituicoesAutorizadas().size(), 1) << "the edits stay to be corrected";

    auto alterada = aberto();
    ASSERT_EQ(alterada->instituicoesAutorizadas().size(), 1);
    // The edit is made on a clone, which leaves the listed entry as it was until
    // `alterarCpfCnpjAutorizadoObterXml` finds the entry with the same id and takes the new value.
    const auto copia = alterada->instituicoesAutorizadas().first()->clone();
    copia->setCpfCnpj(QStringLiteral("987.654.321-00"));
    auto estranha = autorizado(QStringLiteral("111.444.777-35"));
    // Must come before the valid edit: once that one marks the form as changed, an unknown id that
    // wrongly did the same would go unnoticed.
    alterada->alterarCpfCnpjAutorizadoObterXml(*estranha);
    EXPECT_FALSE(alterada->formChanged()) << "an id not listed changes nothing";
    alterada->alterarCpfCnpjAutorizadoObterXml(*copia);
    EXPECT_EQ(alterada->instituicoesAutorizadas().first()->cpfCnpj(), QStringLiteral("987.654.321-00"));
}

// Covers which devices the operator is asked about, the text of the question, and what a save does
// to this device's own record. Device 'd1' is the one running the test; the other three stand for
// other tills.
TEST_F(NfeConfigControllerTest, ASeriesAnotherDeviceUsesIsAskedAboutOnlyWhenTheCentralisedBaseIsActive) {
    empresa(QStringLiteral("sp"));
    const QString este = QStringLiteral("6f1c2a40-3b5e-11ef-9a1b-0242ac120002");
    // Stored rows, as the settings read them: each has its creation time.
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, data_hora_criado, nome, id_dispositivo, "
                  "numero_serie_nfce) VALUES ('d1', '2026-01-01T00:00:00.000', 'Caixa 1', ?, 1), "
                  "('d2', '2026-01-01T00:00:00.000', 'Caixa 2', 'outro-2', 2), "
                  "('d3', '2026-01-01T00:00:00.000', 'Balcão', 'outro-3', 3), "
                  "('d4', '2026-01-01T00:00:00.000', 'Caixa 4', 'outro-4', 3)",
                  {este});
    app->baseCentralizada().setIdDispositivo(este);
    struct Case {
        const char* nome;
        bool ativada;
        qint64 serie;
        QStringList outros;
    };
    // This device starts with series 1. Series 2 finds one other device and series 3 finds two,
    // listed as "Balcão" and then "Caixa 4"; series 5 finds none. The last case repeats series 2
    // with the base inactive and must find none.
    const std::vector<Case> cases = {
        {"one other device", true, 2, {QStringLiteral("Caixa 2")}},
        {"two other devices", true, 3, {QStringLiteral("Balcão"), QStringLiteral("Caixa 4")}},
        {"a series nobody uses", true, 5, {}},
        {"without the centralised base", false, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        app->baseCentralizada().setAtivada(c.ativada);
        auto controller = aberto();
        comCertificado(controller->nfeConfigStore());
        controller->nfeConfigStore().setSerieNfce(c.serie);
        QStringList nomes;
        for (const DispositivoClienteDto& d : controller->dispositivosComMesmaSerie()) nomes << d.nome.value_or(QString());
        EXPECT_EQ(nomes, c.outros);
    }
    // One device gives the singular wording and two give the plural, with the names quoted and
    // separated by commas.
    EXPECT_EQ(NfeConfigController::mensagemSerieEmUtilizacao({{QStringLiteral("a"), QStringLiteral("Caixa 2")}}),
              QStringLiteral("Série está configurada para o dispositivo \"Caixa 2\".\nDeseja utilizar esta série também?"
                             "\n\n* Poderão ocorrer erros de duplicidade ao transmitir a nota."));
    EXPECT_TRUE(NfeConfigController::mensagemSerieEmUtilizacao(
                    {{QStringLiteral("a"), QStringLiteral("Balcão")}, {QStringLiteral("b"), QStringLiteral("Caixa 4")}})
                    .startsWith(QStringLiteral("Série está configurada para os dispositivos \"Balcão\", \"Caixa 4\".")));

    // A series this device already uses is saved without asking, and the save stores it on
    // this device's record too.
    app->baseCentralizada().setAtivada(true);
    // Now 'd1' and 'd2' both have series 2. The other device alone would call for the question;
    // what silences it is that the series is already this device's own.
    db()->execute("UPDATE dispositivo_cliente SET numero_serie_nfce = 2 WHERE id_dispositivo_cliente = 'd1'");
    auto proprio = aberto();
    comCertificado(proprio->nfeConfigStore());
    proprio->nfeConfigStore().setSerieNfce(2);
    proprio->save();
    proprio = aberto();
    EXPECT_TRUE(proprio->dispositivosComMesmaSerie().isEmpty()) << "its own stored series";
    // Other devices use series 3, yet `save` does not ask or refuse: the confirmation is a
    // separate step that the caller runs before it. The new series must reach both the settings
    // and the record of 'd1'.
    proprio->nfeConfigStore().setSerieNfce(3);
    proprio->save();
    EXPECT_EQ(count("SELECT numero_serie_nfce FROM dispositivo_cliente WHERE id_dispositivo_cliente = 'd1'"), 3);
    // Two saves were made up to here, so posts and puts together must be two. The last put carries
    // series 3, so the second save updated the record.
    ASSERT_EQ(nfeSinc->posts.size() + nfeSinc->puts.size(), 2) << "each save went to the centralised base first";
    EXPECT_EQ(nfeSinc->puts.last().serieNfce, 3);

    // Without this device's record the settings are saved and no device row is touched.
    db()->execute("DELETE FROM dispositivo_cliente WHERE id_dispositivo_cliente = 'd1'");
    // Opened after the deletion, so the controller finds no record for this device. Series 7 must
    // then appear in the settings only, without being written to another device's row.
    auto semRegistro = aberto();
    semRegistro->nfeConfigStore().setSerieNfce(7);
    semRegistro->save();
    EXPECT_EQ(count("SELECT serie_nfce FROM config_nfe"), 7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM dispositivo_cliente WHERE numero_serie_nfce = 7"), 0);
    app->baseCentralizada().setAtivada(false);
}

// No settings row exists here, only the device's record with series 2. The series has to come from
// that record, not from the factory's default of 0.
TEST_F(NfeConfigControllerTest, ADeviceWithoutStoredSettingsStartsFromItsOwnSeriesAndKeepsIt) {
    empresa(QStringLiteral("sp"));
    const QString este = QStringLiteral("6f1c2a40-3b5e-11ef-9a1b-0242ac120002");
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, data_hora_criado, nome, id_dispositivo, "
                  "numero_serie_nfce) VALUES ('d1', '2026-01-01T00:00:00.000', 'Caixa 1', ?, 2), "
                  "('d2', '2026-01-01T00:00:00.000', 'Caixa 2', 'outro-2', 2)",
                  {este});
    app->baseCentralizada().setIdDispositivo(este);
    app->baseCentralizada().setAtivada(true);
    auto controller = aberto();
    EXPECT_EQ(controller->nfeConfigStore().serieNfce(), 2);
    comCertificado(controller->nfeConfigStore());
    // Series 2 also belongs to 'd2', so this choice would raise the question if the controller
    // compared it only with the other devices and ignored the device's own record.
    controller->nfeConfigStore().setSerieNfce(2);
    EXPECT_TRUE(controller->dispositivosComMesmaSerie().isEmpty()) << "choosing its own series asks nothing";
    controller->save();
    EXPECT_EQ(count("SELECT numero_serie_nfce FROM dispositivo_cliente WHERE id_dispositivo_cliente = 'd1'"), 2);
    EXPECT_EQ(count("SELECT serie_nfce FROM config_nfe"), 2);
    app->baseCentralizada().setAtivada(false);
}

}  // namespace nfe_config_controller_test
