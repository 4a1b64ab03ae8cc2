/*
 * Drives both settings pages through their widgets: a test stores its starting data, opens a page
 * by route, types, clicks and saves, then checks what is shown and what the database holds.
 * Settings must be stored before the page opens, because the form reads them on load. Dialogs are
 * answered by callbacks, as a rule registered before the action that raises them. A completed save
 * is recognised by the page giving way to "Início", or to "Dados da empresa" in the set-up step.
 * Tests about certificate copies in the cloud start a local API server of their own.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/modules/administrativo/nfe_config/components/campos_configuracao_nfe.h"
#include "app/modules/administrativo/nfe_config/pages/nfe_config_page.h"
#include "app/modules/administrativo/nfe_config/pages/nfe_config_page_primeiros_passos.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/testdata/nfe_config_screen_test.h"
#include "app/modules/administrativo/nfe_config/utils/certificado_digital_utils.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/components/form_fields/form_field_widget.h"
#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/pecas_do_formulario.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

namespace nfe_config_pages_test {

class NfeConfigPagesTest : public NfeConfigScreenTest {
protected:
    // The base prepares the fixture first, and the company is then added to it; tests that need
    // other company data call empresa again.
    void SetUp() override {
        NfeConfigScreenTest::SetUp();
        empresa(QStringLiteral("sp"));
    }
    void TearDown() override {
        // The interaction object is shared by the whole process, so a file chooser replaced in one
        // test would otherwise still be in place for the next.
        CertificadoDigitalUtils::interaction() = CertificadoDigitalUtils::defaultInteraction();
        NfeConfigScreenTest::TearDown();
    }

    // Opens "Nota fiscal" and waits for its fields.
    static NfeConfigPage* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/nfe_config/"));
        // Finding the page is not enough: its fields are made when the load ends, and campos() is
        // null until then.
        auto* page = ScreenTest::shownWhen<NfeConfigPage>(QStringLiteral("NfeConfigPage"),
                                                         [](NfeConfigPage* p) { return p->campos() && p->campos()->isVisible(); });
        // An ASSERT cannot be used in a function that returns a value, so a failed opening is
        // recorded here and comes back as null; callers stop on it with their own ASSERT_NE.
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Stored settings with emission on, QR version 2, NFC-e series 1 at 120.
    void configuracaoGravada(const QString& uuid = QString()) {
        NfeConfigDto config;
        config.base = BaseDtoFields();
        config.certificadoDigital = CertificadoDigitalDto{"1234", QDateTime(QDate(2030, 1, 1), QTime(0, 0)),
                                                          "CN=LOJA TESTE:12345678000195", QByteArray("pfx")};
        config.versaoQrCode = EnumVersaoQrCode::versao2;
        config.idCsc = 2;
        config.csc = "CSC-LOJA";
        config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
        config.justificativaContingenciaNfce = "Problemas técnicos ao transmitir NFC-e";
        // Later tests compare with these figures: NFC-e series 1 at 120 and NF-e series 1 at 5.
        // Changing them here changes what those tests have to expect.
        config.serieNfce = 1;
        config.ultimoNumeroNfce = 120;
        config.serieNfe = 1;
        config.ultimoNumeroNfe = 5;
        config.nfcHabilitada = true;
        // Null by default, which stands for settings not tied to a cloud copy; the test about a
        // newer copy passes "uuid-1".
        config.uuidCertificadoDigital = uuid;
        // Saved through the service, as the application does, so that the values end up in the
        // form the page's own load can read.
        services.nfeConfig->saveOrUpdate(config);
    }
    // A widget that is not found also counts as disabled, so a false result alone does not show
    // that the widget exists.
    static bool habilitado(const QString& key) {
        QWidget* w = ScreenTest::find(key);
        return w && w->isEnabled();
    }
    // The key may sit on the combo box itself or on a widget around it, so the box is looked for
    // in both places; null means that neither was found.
    static QComboBox* combo(const QString& key) {
        QWidget* w = ScreenTest::find(key);
        if (auto* box = qobject_cast<QComboBox*>(w)) return box;
        return w ? w->findChild<QComboBox*>() : nullptr;
    }
    // Picks an entry as the operator does.
    static void escolher(QComboBox* box, const QString& texto) {
        // findText gives -1 for a caption that is not in the list, and setting that index clears
        // the selection instead of failing.
        const int index = box->findText(texto);
        box->setCurrentIndex(index);
        // Qt emits activated for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand for the code that listens to the operator's choice.
        emit box->activated(index);
    }
    // On the box, as the operator ticks it.
    static void marcar(const QString& key) {
        QWidget* box = ScreenTest::find(key);
        // Ends this helper only; the calling test goes on after the recorded failure.
        ASSERT_NE(box, nullptr) << key.toStdString();
        // Clicks 8 pixels from the left edge at half height, (8, 12) in a box 24 high, which lands
        // on the tick mark even when the widget is stretched across the card. It is a real click,
        // so a box already ticked is unticked.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    static void salvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    // The key belongs to the inner editor, while the error text belongs to the field around it,
    // hence the step up to the parent. The cast gives null when the parent is of another kind.
    static TextAreaFormFieldWidget* motivo() {
        QWidget* editor = ScreenTest::find(QStringLiteral("Motivo de cancelamento"));
        return editor ? qobject_cast<TextAreaFormFieldWidget*>(editor->parentWidget()) : nullptr;
    }
    // Same step from the keyed line edit up to its field, for the single-line fields; callers read
    // the label or the shown error from it.
    static TextFormFieldWidget* campo(const QString& key) {
        QWidget* edit = ScreenTest::find(key);
        return edit ? qobject_cast<TextFormFieldWidget*>(edit->parentWidget()) : nullptr;
    }
};

// Without a stored row the page opens with emission off, and a save in that state leaves the table
// as empty as it was.
TEST_F(NfeConfigPagesTest, EmissionOffGreysEverythingButTheSwitchAndSavesNothingForANewCompany) {
    NfeConfigPage* page = abrir();
    ASSERT_NE(page, nullptr);
    // Expects eight pieces in the column, each of them a card; a card added to the form or a loose
    // widget between two cards changes this list.
    EXPECT_EQ(pecasDaColuna(page->campos()), QStringList(8, QStringLiteral("card"))) << "the shared settings cards";
    // Whole on the first picture after the load: the cards made then were squeezed into the
    // form's earlier height until a later turn.
    for (FormFieldWidget* campo : page->campos()->findChildren<FormFieldWidget*>()) {
        // Fields the current settings hide, such as those of the CSC, have no laid-out height
        // worth comparing and are passed over.
        if (campo->isVisibleTo(page)) {
            EXPECT_GE(campo->height(), campo->minimumSizeHint().height()) << campo->metaObject()->className();
        }
    }
    auto* emissao = ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar emissão de notas"));
    ASSERT_NE(emissao, nullptr);
    EXPECT_TRUE(emissao->isEnabled());
    EXPECT_FALSE(emissao->isChecked());
    for (const char* key : {"Série NFC-e", "Último número NFC-e", "Série NF-e", "Motivo de cancelamento",
                            "Certificado digital (arquivo .pfx)", "Ambiente de homologação", "QR Code"})
        EXPECT_FALSE(habilitado(QString::fromUtf8(key))) << key;
    EXPECT_EQ(texto(QStringLiteral("Certificado digital (arquivo .pfx)")), QStringLiteral("Nenhum certificado selecionado"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Id CSC")), nullptr) << "no QR version chosen: no CSC";
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_emissao_desligada_1366x768"));

    // Empties a field that is required while emission is on, to show that with emission off it
    // does not hold back the save.
    motivo()->editor()->clear();
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    // Counts rows rather than reading a flag: not even a row with emission off may be written.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);
}

TEST_F(NfeConfigPagesTest, TheCancellationReasonShowsThreeLinesIsRequiredWithEmissionAndKeepsItsLines) {
    configuracaoGravada();
    ASSERT_NE(abrir(), nullptr);
    TextAreaFormFieldWidget* campo = motivo();
    ASSERT_NE(campo, nullptr);
    QPlainTextEdit* editor = campo->editor();
    EXPECT_GE(editor->height(), 3 * editor->fontMetrics().lineSpacing()) << "three lines in view";
    EXPECT_TRUE(editor->isEnabled());

    editor->clear();
    ScreenTest::type(editor, QStringLiteral("   "));
    salvar();
    // A refused save changes no page, so there is nothing to wait for by name; the test lets the
    // screen settle and then looks at it.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(campo->shownError(), QStringLiteral("Campo obrigatório")) << "blank counts as empty";
    EXPECT_NE(ScreenTest::find(QStringLiteral("NfeConfigPage")), nullptr);

    editor->clear();
    // Typed in lower case and with a space before the line break on purpose; the stored text
    // checked at the end shows what becomes of both.
    ScreenTest::type(editor, QStringLiteral("cancelada a pedido do cliente. "));
    ScreenTest::press(editor, Qt::Key_Return);
    ScreenTest::type(editor, QStringLiteral("valores digitados errados"));
    // No second save has happened yet: after the first refusal the field checks itself while the
    // text is typed, so the error goes away on its own.
    EXPECT_TRUE(campo->shownError().isEmpty()) << "the form now checks as it changes";
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_motivo_cancelamento"));
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    // Each line begins with a capital although none was typed, and both the space after "cliente."
    // and the line break are kept as entered.
    EXPECT_EQ(db()->rawQuery("SELECT motivo_cancelamento_nfce FROM config_nfe").first().first().toString(),
              QStringLiteral("Cancelada a pedido do cliente. \nValores digitados errados"));
}

// The CSC fields exist on the form only under version 2, so the version chosen also decides
// whether they can hold back a save.
TEST_F(NfeConfigPagesTest, QrVersionThreeHidesTheCscAndVersionTwoRequiresIt) {
    configuracaoGravada();
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(texto(QStringLiteral("Id CSC")), QStringLiteral("2"));
    EXPECT_EQ(texto(QStringLiteral("Certificado digital (arquivo .pfx)")), QStringLiteral("CN=LOJA TESTE:12345678000195"));
    auto* qr = combo(QStringLiteral("QR Code"));
    ASSERT_NE(qr, nullptr);
    escolher(qr, QStringLiteral("Versão 3.0"));
    // Absent, not merely disabled: the search by key must come back with nothing.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Id CSC")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("CSC")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_qrcode_versao3"));
    escolher(qr, QStringLiteral("Versão 2.0"));
    ASSERT_NE(ScreenTest::find(QStringLiteral("Id CSC")), nullptr);

    // The stored id is 2, so the field has to be emptied before its required check can fail.
    digitar(QStringLiteral("Id CSC"), QString());
    salvar();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(campo(QStringLiteral("Id CSC"))->shownError(), QStringLiteral("Campo obrigatório"));
    EXPECT_NE(ScreenTest::find(QStringLiteral("NfeConfigPage")), nullptr) << "the page stays";
    // The refused save wrote nothing, so the row still holds the id from before the field was
    // emptied.
    EXPECT_EQ(count("SELECT id_csc FROM config_nfe"), 2);
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_id_csc_obrigatorio"));

    // The id is still empty at this point. Under version 3 it is no longer asked for, so the save
    // that was refused a moment ago now goes through.
    escolher(qr, QStringLiteral("Versão 3.0"));
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    EXPECT_EQ(db()->rawQuery("SELECT versao_qrcode FROM config_nfe").first().first().toString(), QStringLiteral("3"));
    ASSERT_TRUE(app->nfeConfigDto());
    EXPECT_EQ(app->nfeConfigDto()->versaoQrCode, EnumVersaoQrCode::versao3) << "the application holds the saved row";
}

// The last number shown for a series comes from the documents issued in it and, for the series in
// the settings, from the stored number as well.
TEST_F(NfeConfigPagesTest, ChangingTheSeriesShowsThatSeriesLastNumber) {
    configuracaoGravada();
    // The arguments are model, series and number, where model 65 is NFC-e and 55 is NF-e. NFC-e
    // series 1 has therefore reached 118 and series 2 has reached 40, while NF-e series 4 has
    // reached 12.
    documento(65, 1, 118);
    documento(65, 2, 40);
    documento(55, 4, 12);
    ASSERT_NE(abrir(), nullptr);
    const struct {
        const char* serie;
        // The series number to type into the field named by `serie`; the last number expected in
        // return is in `esperado`.
        const char* ultimo;
        const char* campoUltimo;
        QString esperado;
    } casos[] = {
        {"Série NFC-e", "2", "Último número NFC-e", "40"},
        {"Série NFC-e", "1", "Último número NFC-e", "120"},  // the stored 120 beats the 118 issued
        {"Série NFC-e", "3", "Último número NFC-e", "0"},
        {"Série NF-e", "4", "Último número NF-e", "12"},
        {"Série NF-e", "1", "Último número NF-e", "5"},
    };
    // The cases run in order on one open page. The first leaves NFC-e series 1, so that the second
    // can come back to it and find 120, the larger of 120 and 118. Series 3 has no documents and
    // shows 0; NF-e series 1 has none either but is the stored series, so it shows 5.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.serie) + " " + c.ultimo);
        digitar(QString::fromUtf8(c.serie), QString::fromUtf8(c.ultimo));
        // The number need not be there as soon as typing ends, so the field is polled until it
        // matches; the text it really holds is printed on failure.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return texto(QString::fromUtf8(c.campoUltimo)) == c.esperado; }))
            << texto(QString::fromUtf8(c.campoUltimo)).toStdString();
    }
    digitar(QStringLiteral("Série NFC-e"), QStringLiteral("2"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Último número NFC-e")) == QStringLiteral("40"); }));
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_serie_alterada"));
}

TEST_F(NfeConfigPagesTest, AGuardRefusalKeepsTheScreenAndStoresNothing) {
    configuracaoGravada();
    // Puts the issued documents ahead of the stored 120. The 125 typed below is above the stored
    // number but under 130, so only a comparison with the issued documents can refuse it.
    documento(65, 1, 130);
    ASSERT_NE(abrir(), nullptr);
    digitar(QStringLiteral("Último número NFC-e"), QStringLiteral("125"));
    // A valid change made in the same save, to show that the refusal discards the whole form and
    // not just the number.
    digitar(QStringLiteral("CSC"), QStringLiteral("OUTRO-CSC"));
    QString erro;
    // Registered before the save, because the callback has to be waiting when the error dialog
    // appears.
    aoErro(erro);
    salvar();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(erro.contains(QStringLiteral("O número informado deve ser maior ou igual que o último número de NFC-e já "
                                             "emitido pelo sistema.")))
        << erro.toStdString();
    EXPECT_NE(ScreenTest::find(QStringLiteral("NfeConfigPage")), nullptr);
    EXPECT_EQ(texto(QStringLiteral("Último número NFC-e")), QStringLiteral("125")) << "what was typed stays";
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 120);
    // Read through the repository, which gives the CSC in clear, whereas the number above is read
    // straight from its column.
    EXPECT_EQ(NfeConfigRepositoryLocal().get()->csc, QStringLiteral("CSC-LOJA")) << "stored sealed, as it was";
}

// Saving with emission on while the company data lack what the documents need offers
// "CONFIGURAR", which opens the company data over the settings; back from them, what was typed
// is still there and nothing was stored.
TEST_F(NfeConfigPagesTest, CompanyDataTheDocumentsLackOpenFromTheSaveAndKeepWhatWasTyped) {
    // Sets the company up again with the last argument null: the state registration, which the
    // message below names as "IE do emitente".
    empresa(QStringLiteral("sp"), QStringLiteral("12345678000195"), QStringLiteral("Rua das Flores"), QString());
    configuracaoGravada();
    ASSERT_NE(abrir(), nullptr);
    // Above the stored 120 and with no document issued, so the number itself is acceptable and the
    // company data alone stop the save.
    digitar(QStringLiteral("Último número NFC-e"), QStringLiteral("125"));
    QString mensagem;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
        // Joins the visible labels with a bar, so that the message can be checked after the dialog
        // has closed and its widgets are gone.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) mensagem += label->text() + QLatin1Char('|');
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn configurar dados empresa")));
    });
    salvar();
    // The company page opens only once the dialog has closed, so the test waits for it instead of
    // looking straight after the click.
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Dados da empresa"); }));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Para emitir notas fiscais, preencha nos dados da empresa: IE do emitente.")))
        << mensagem.toStdString();
    Navigator::instance().popRoute();
    // An empty name means that no other page lies over the settings any more.
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria().isEmpty(); }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("NfeConfigPage")), nullptr);
    EXPECT_EQ(texto(QStringLiteral("Último número NFC-e")), QStringLiteral("125")) << "what was typed stays";
    // The typed 125 lives in the form only; the row keeps 120 until a save succeeds.
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 120);
}

// Ticking the emission switch makes the page look for a certificate copy in the cloud, and a
// company without stored settings gets it without being asked.
TEST_F(NfeConfigPagesTest, TurningEmissionOnForANewCompanyTakesTheCloudCopy) {
    OskelApiStandIn api;
    // Copy 3 is the only one on offer and brings its own CSC, id 5, which the form is expected to
    // take over together with the certificate.
    api.serveCertificateCopies(QStringLiteral("12345678000195"),
                               {{3, "uuid-3", "CN=LOJA NUVEM:12345678000195", "2030-01-01T00:00:00", "s3", "5", "CSC-NUVEM",
                                 "pfx-nuvem"}});
    // The copy is held until the test has seen the waiting dialog.
    auto liberado = std::make_shared<std::atomic<bool>>(false);
    // Gives copy 3 a reply that waits. The flag is atomic and held by shared pointer because the
    // reply loop and the dialog callback both use it, and either may be the last to let go of it.
    api.route(QStringLiteral("POST"), OskelApiServer::pathOf(QStringLiteral("certificado_digital/3")),
              [liberado](const LoopbackRequest&) {
                  while (!*liberado) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  LoopbackResponse response;
                  response.body = QByteArray(R"({"id":3,"data_hora":"2026-01-10T10:00:00","nome":"CN=LOJA NUVEM:12345678000195",)"
                                             R"("vencimento":"2030-01-01T00:00:00","senha":"s3","id_csc":"5","csc":"CSC-NUVEM",)"
                                             R"("uuid":"uuid-3","certificado_digital":"cGZ4LW51dmVt"})");
                  return response;
              });
    ASSERT_NE(abrir(), nullptr);
    QString mensagem;
    // Must be in place before the switch is ticked. If the dialog never appeared the flag would
    // stay false and the reply would not be sent.
    ScreenTest::whenShown(QStringLiteral("LoadingDialog"), [&mensagem, liberado](QWidget* dialog) {
        mensagem = dialog->findChild<QLabel*>(QStringLiteral("LoadingMessage"))->text();
        ScreenTest::saveScreenshot(QStringLiteral("nfe_config_buscando_certificado"));
        *liberado = true;
    });
    marcar(QStringLiteral("Habilitar emissão de notas"));
    // Allows ten seconds, since the text appears only after the request, the held reply and the
    // closing of the waiting dialog.
    ASSERT_TRUE(ScreenTest::waitFor(
        [] { return texto(QStringLiteral("Certificado digital (arquivo .pfx)")) == QStringLiteral("CN=LOJA NUVEM:12345678000195"); },
        10000));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(mensagem, QStringLiteral("Buscando certificado digital..."));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ConfirmDialog")), nullptr) << "a new company is not asked";
    EXPECT_TRUE(habilitado(QStringLiteral("Série NFC-e")));
    auto* qr = combo(QStringLiteral("QR Code"));
    // The CSC fields are not on the form until version 2 is chosen, so the values taken from the
    // copy can be read only after this.
    escolher(qr, QStringLiteral("Versão 2.0"));
    EXPECT_EQ(texto(QStringLiteral("Id CSC")), QStringLiteral("5"));
    EXPECT_EQ(texto(QStringLiteral("CSC")), QStringLiteral("CSC-NUVEM"));
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_certificado_da_nuvem"));
}

TEST_F(NfeConfigPagesTest, ACertificateRouteTheServerLacksIsToldInPortugueseAndEmissionStaysOn) {
    // The stand-in knows no certificate route: it answers 404 with its English text body.
    OskelApiStandIn api;
    ASSERT_NE(abrir(), nullptr);
    QString erro;
    aoErro(erro);
    marcar(QStringLiteral("Habilitar emissão de notas"));
    ASSERT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }, 10000));
    ASSERT_TRUE(ScreenTest::settle());
    // The collected labels are separated by bars; splitting them requires one label to be exactly
    // "Não encontrado", not merely to contain it within a longer sentence.
    EXPECT_TRUE(erro.split(u'|').contains(QStringLiteral("Não encontrado"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("Not Found"))) << erro.toStdString();
    // A failed search for a copy does not undo the operator's choice: emission stays on, and a
    // certificate can still be picked from a file.
    EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar emissão de notas"))->isChecked());
}

// The page compares the stored uuid with that of the newest copy: "uuid-1" against "uuid-2" raises
// the question, and equal ones do not.
TEST_F(NfeConfigPagesTest, AStoredCompanyIsAskedOnlyWhenTheCloudHoldsAnotherCopy) {
    OskelApiStandIn api;
    configuracaoGravada(QStringLiteral("uuid-1"));
    // Copy 2 is the newest. Its CSC id and CSC are null, so accepting it must replace the
    // certificate and leave the stored CSC alone.
    api.serveCertificateCopies(QStringLiteral("12345678000195"),
                               {{1, "uuid-1", "CN=ANTIGO", QString(), "s1", QString(), QString(), "pfx-1"},
                                {2, "uuid-2", "CN=NOVO:12345678000195", "2031-01-01T00:00:00", "s2", QString(), QString(), "pfx-2"}});
    bool perguntou = false;
    // Registered before the page is opened, because here the search starts with the load and not
    // with a click.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&perguntou](QWidget* dialog) {
        perguntou = true;
        // This local flag hides the fixture's texto helper inside the callback.
        bool texto = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texto = texto || label->text().contains(QStringLiteral("Novo certificado digital disponível."));
        EXPECT_TRUE(texto);
        ScreenTest::saveScreenshot(QStringLiteral("nfe_config_novo_certificado"));
        // The success dialog follows the confirmation, so its callback has to be registered before
        // the button is clicked.
        ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* ok) { ScreenTest::click(ok); }, 10000);
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    }, 10000);
    ASSERT_NE(abrir(), nullptr);
    ASSERT_TRUE(ScreenTest::waitFor(
        [] { return texto(QStringLiteral("Certificado digital (arquivo .pfx)")) == QStringLiteral("CN=NOVO:12345678000195"); },
        10000));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(perguntou);
    EXPECT_EQ(texto(QStringLiteral("Id CSC")), QStringLiteral("2")) << "a copy without CSC keeps the settings' one";
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    // Saving records the uuid of the accepted copy; the second opening below relies on it to find
    // nothing new.
    EXPECT_EQ(db()->rawQuery("SELECT uuid_certificado_digital FROM config_nfe").first().first().toString(), "uuid-2");

    // The same copy again: nothing is asked.
    ASSERT_NE(abrir(), nullptr);
    // The search has to be over before the absence of a question means anything.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ConfirmDialog")), nullptr);
}

// Certificate files as the operator picks them: the password dialog, then the file's checks.
TEST_F(NfeConfigPagesTest, TheCertificateDialogsTakeAValidFileAndRefuseTheOthers) {
    // Declared before the authority that writes into it, so that it is destroyed after it.
    TempFolder folder;
    TestCertificateAuthority ca(folder.path());
    // Issues a client certificate that differs from the others only in file name, common name and
    // validity, so that a refusal can be traced to one of these.
    const auto emitir = [&ca](const QString& nome, const QString& cn, TestCertificateValidity validade) {
        TestClientCertificateOptions options;
        options.fileName = nome;
        options.commonName = cn;
        options.validity = validade;
        return ca.issueClientCertificate(options);
    };
    const TestCertificate valido = emitir("valido", "LOJA VALIDA:12345678000195", TestCertificateValidity::Valid);
    const TestCertificate vencido = emitir("vencido", "LOJA VENCIDA:12345678000195", TestCertificateValidity::Expired);
    // A start date still to come is not a reason for refusal: the table below expects this file to
    // be taken.
    const TestCertificate futuro = emitir("futuro", "LOJA FUTURA:12345678000195", TestCertificateValidity::NotYetValid);
    // Within its dates and with the right password, but its common name ends in another CNPJ, so
    // the company check is what has to refuse it.
    const TestCertificate outra = emitir("outra", "OUTRA LOJA:98765432000110", TestCertificateValidity::Valid);
    // An older tool's file, RC2/3DES, written by the openssl command line.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // A machine without the openssl command fails the test here instead of quietly leaving out the
    // older format.
    ASSERT_FALSE(openssl.isEmpty());
    const TestCertificate base = emitir("base-legado", "LOJA LEGADO:12345678000195", TestCertificateValidity::Valid);
    const QString legado = folder.file(QStringLiteral("legado.pfx"));
    QProcess exportar;
    // The -legacy option makes OpenSSL 3 write the file with the old algorithms and needs its
    // legacy provider. The password "antiga" differs from that of the other files and is repeated
    // in the case table.
    exportar.start(openssl, {"pkcs12", "-export", "-legacy", "-in", base.certificatePemPath, "-inkey", base.privateKeyPemPath,
                             "-certfile", ca.certificatePemPath(), "-passout", "pass:antiga", "-out", legado});
    ASSERT_TRUE(exportar.waitForFinished(30000));
    ASSERT_EQ(exportar.exitCode(), 0) << exportar.readAllStandardError().toStdString();

    configuracaoGravada();
    ASSERT_NE(abrir(), nullptr);
    const QString gravado = QStringLiteral("CN=LOJA TESTE:12345678000195");
    // One file choice: what is picked, the password typed, the error expected and the text the
    // certificate box must begin with afterwards.
    struct Case {
        const char* nome;
        QString arquivo;
        QString senha;
        QString erro;     // null: taken
        QString mostrado; // how the certificate box begins afterwards
    };
    const QString vencidoMsg = QStringLiteral("Certificado digital está vencido.");
    const QString cnpjMsg = QStringLiteral("O CNPJ deste certificado não confere com o da empresa cadastrada.");
    // The order matters. The refusals come first, while the box still shows the stored certificate
    // they must leave in place; each accepted file then replaces the one before. "valid" comes
    // last because the save after the loop is checked against it.
    const std::vector<Case> cases = {
        {"expired", vencido.pkcs12Path, "1234", vencidoMsg, gravado},
        {"other company", outra.pkcs12Path, "1234", cnpjMsg, gravado},
        {"wrong password", valido.pkcs12Path, "errada", "Senha inválida", gravado},
        {"not yet valid", futuro.pkcs12Path, "1234", QString(), "CN=" + futuro.commonName},
        {"legacy RC2/3DES", legado, "antiga", QString(), "CN=" + base.commonName},
        {"valid", valido.pkcs12Path, "1234", QString(), "CN=" + valido.commonName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Takes the place of the file dialog. The path belongs to the lambda, not to the
        // coroutine, and the shared interaction object keeps that lambda until the next case
        // replaces it.
        CertificadoDigitalUtils::interaction().escolherArquivo = [arquivo = c.arquivo](QWidget*) -> QCoro::Task<QString> {
            co_return QString(arquivo);
        };
        QString erro;
        // Captures the case and the error text by reference, which holds because the dialog is
        // dealt with before this turn of the loop ends.
        ScreenTest::whenShown(QStringLiteral("SenhaCertificadoDialog"), [&c, &erro](QWidget*) {
            // The empty password is tried in one case only. The refusal leaves the dialog open, so
            // the same callback goes on to type the right password.
            if (QString::fromUtf8(c.nome) == QStringLiteral("valid")) {
                // An empty password is refused by the dialog itself, its message in full view.
                auto* campo = qobject_cast<TextFormFieldWidget*>(ScreenTest::find(QStringLiteral("Senha"))->parentWidget());
                ASSERT_TRUE(campo);
                EXPECT_EQ(campo->labelText(), QStringLiteral("* Senha"));
                ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
                EXPECT_EQ(campo->shownError(), QStringLiteral("Campo obrigatório"));
                auto* mensagem = campo->findChild<QLabel*>(QStringLiteral("FieldError"));
                ASSERT_TRUE(mensagem && mensagem->isVisible());
                // Equal sizes mean that no part of the message is cut off by the dialog or by a
                // neighbouring widget.
                EXPECT_EQ(mensagem->visibleRegion().boundingRect().size(), mensagem->size());
                ScreenTest::saveScreenshot(QStringLiteral("nfe_config_senha_certificado"));
            }
            ScreenTest::type(ScreenTest::find(QStringLiteral("Senha")), c.senha);
            // Has to be registered before the confirmation, which is what raises the error; cases
            // that expect none do not register it.
            if (!c.erro.isNull()) aoErro(erro);
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Certificado digital (arquivo .pfx)")));
        ASSERT_TRUE(ScreenTest::settle());
        if (c.erro.isNull()) {
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        } else {
            EXPECT_TRUE(erro.contains(c.erro)) << erro.toStdString();
        }
        // Compares the beginning only, because the subject of an issued certificate may go on
        // after its common name.
        EXPECT_TRUE(texto(QStringLiteral("Certificado digital (arquivo .pfx)")).startsWith(c.mostrado))
            << texto(QStringLiteral("Certificado digital (arquivo .pfx)")).toStdString();
    }
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    const NfeConfigDto salvo = *services.nfeConfig->get();
    // Compares the stored bytes with the file of the last case, so a save that kept the earlier
    // certificate or altered the file would show.
    EXPECT_EQ(salvo.certificadoDigital->certificadoDigitalArquivo, valido.pkcs12);
    EXPECT_EQ(salvo.certificadoDigital->senha, QStringLiteral("1234"));
    EXPECT_TRUE(app->certificado().has_value()) << "the application loaded the new certificate";
}

// Goes through the ways out of the step in turn: skipping untouched, skipping after a change,
// continuing with emission off, and finally opening with a stored certificate.
TEST_F(NfeConfigPagesTest, TheOnboardingStepSkipsOrGoesOnToTheCompanyData) {
    const auto abrirEtapa = [] {
        // Starts again from "/" at every opening, so that a page left by an earlier part is not
        // mistaken for the new one.
        Modular::instance().navigate(QStringLiteral("/"));
        Modular::instance().pushNamed(QStringLiteral("/nfe_config/nfe_config_primeiros_passos"));
        return ScreenTest::shownWhen<NfeConfigPagePrimeirosPassos>(
            QStringLiteral("NfeConfigPagePrimeirosPassos"), [](NfeConfigPagePrimeirosPassos* p) { return p->campos() && p->campos()->isVisible(); });
    };
    ASSERT_NE(abrirEtapa(), nullptr);
    EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar emissão de notas"))->isChecked());
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_primeiros_passos_1366x768"));
    ScreenTest::showAt(window.get(), QSize(1024, 768));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_primeiros_passos_1024x768"));
    ScreenTest::showAt(window.get(), ScreenTest::kPortrait);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_primeiros_passos_portrait"));
    ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    ASSERT_TRUE(ScreenTest::settle());
    // Without a change PULAR goes on at once.
    ScreenTest::click(ScreenTest::find(QStringLiteral("PULAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Dados da empresa"); }));

    // After a change it asks; CANCELAR stays, PULAR goes on and stores nothing. The cloud
    // holds no copy of the company's certificate.
    OskelApiStandIn api;
    // An empty list is a proper answer meaning "no copy". Without this route the search would end
    // in an error dialog, as the test of the missing route shows.
    api.serveCertificateCopies(QStringLiteral("12345678000195"), {});
    ASSERT_NE(abrirEtapa(), nullptr);
    // Has to come before the typing below: the fields are disabled while emission is off. It also
    // counts as a change to the form.
    marcar(QStringLiteral("Habilitar emissão de notas"));
    ASSERT_TRUE(ScreenTest::settle());
    digitar(QStringLiteral("Informações adicionais"), QStringLiteral("Loja de teste"));
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("nfe_config_primeiros_passos_pular"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("PULAR")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_NE(ScreenTest::find(QStringLiteral("NfeConfigPagePrimeirosPassos")), nullptr);
    // The question comes up a second time and gets a callback of its own, this time accepting the
    // skip.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar"))); });
    ScreenTest::click(ScreenTest::find(QStringLiteral("PULAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Dados da empresa"); }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);

    // "Continuar" with emission off stores nothing and goes on.
    ASSERT_NE(abrirEtapa(), nullptr);
    // The button captioned "Continuar" keeps the form's general key, so it is found by that and
    // not by its caption.
    ScreenTest::click(ScreenTest::find(QStringLiteral("ScaffoldFormButton")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Dados da empresa"); }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_nfe"), 0);

    // With a stored certificate the step opens with emission on.
    configuracaoGravada();
    ASSERT_NE(abrirEtapa(), nullptr);
    EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Habilitar emissão de notas"))->isChecked());
}

TEST_F(NfeConfigPagesTest, TheXmlAccessPanelChecksTheDocumentRefusesARepeatAndSavesWithTheSettings) {
    configuracaoGravada();
    ASSERT_NE(abrir(), nullptr);
    ASSERT_NE(ScreenTest::find(QStringLiteral("Nenhum CPF/CNPJ autorizado.")), nullptr);
    // Adds one document through the dialog. Without erroCampo it expects the document to be taken;
    // with it, it expects a refusal, copies the field's error and cancels so that the dialog does
    // not stay open.
    const auto preencher = [](const QString& documento, QString* erroCampo = nullptr) {
        ScreenTest::whenShown(QStringLiteral("AutorizacaoObterXmlDialog"), [documento, erroCampo](QWidget*) {
            auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("CPF/CNPJ"));
            ASSERT_NE(campo, nullptr);
            ScreenTest::type(campo, documento);
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
            if (!erroCampo) return;
            auto* field = qobject_cast<TextFormFieldWidget*>(campo->parentWidget());
            *erroCampo = field ? field->shownError() : QString();
            ScreenTest::saveScreenshot(QStringLiteral("autorizacao_obter_xml_dialog_invalido"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("CPF/CNPJ autorizado")));
        ASSERT_TRUE(ScreenTest::settle());
    };
    QString erroCampo;
    // Fails the check digits: 111.111.111 calls for 11 at the end, not 12. The wrapper stops the
    // test when an ASSERT fails inside the lambda, which on its own would end just the lambda.
    ASSERT_NO_FATAL_FAILURE(preencher(QStringLiteral("11111111112"), &erroCampo));
    EXPECT_EQ(erroCampo, QStringLiteral("CPF/CNPJ inválido"));
    ASSERT_NO_FATAL_FAILURE(preencher(QStringLiteral("12345678909")));
    ASSERT_NE(ScreenTest::find(QStringLiteral("Autorizado 123.456.789-09")), nullptr) << "typed through the CPF mask";
    // With 14 digits the same field is formatted as a CNPJ, so one dialog serves both kinds of
    // document.
    ASSERT_NO_FATAL_FAILURE(preencher(QStringLiteral("11222333000181")));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Autorizado 11.222.333/0001-81")), nullptr);

    // The same CPF again: refused, and the dialog stays open with it.
    QString erro;
    ScreenTest::whenShown(QStringLiteral("AutorizacaoObterXmlDialog"), [&erro](QWidget*) {
        ScreenTest::type(ScreenTest::find(QStringLiteral("CPF/CNPJ")), QStringLiteral("12345678909"));
        // Set up inside the dialog's callback, just before the confirmation that raises the error.
        aoErro(erro);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
        // The refusal leaves the dialog open, so a further callback finds it again and cancels it;
        // the page can then be saved.
        ScreenTest::whenShown(QStringLiteral("AutorizacaoObterXmlDialog"), [](QWidget*) {
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        });
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("CPF/CNPJ autorizado")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(erro.contains(QStringLiteral("Já foi adicionado esse CPF."))) << erro.toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("autorizacao_obter_xml_painel_1366x768"));

    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    // Two live rows, the CPF and the CNPJ: neither the invalid document nor the repeated one was
    // stored. Nothing is written before the page's own save.
    EXPECT_EQ(count("SELECT COUNT(*) FROM autorizacao_obter_xml WHERE data_hora_deletado IS NULL"), 2);
}

// Two switches stand one behind the other: emission enables the card data switch, and that one
// enables the fields that can be made required.
TEST_F(NfeConfigPagesTest, ThePosPanelFollowsEmissionAndCardDataAndARequiredInstitutionNeedsOne) {
    ASSERT_NE(abrir(), nullptr);
    for (const char* key : {"Informações POS Habilitar", "Instituição financeira", "Bandeira do cartão",
                            "Adicionar instituição financeira", "CPF/CNPJ autorizado"})
        EXPECT_FALSE(habilitado(QString::fromUtf8(key))) << key << " is off while emission is off";
    ScreenTest::saveScreenshot(QStringLiteral("nfe_config_paineis_emissao_desligada"));
    // Leaves the page before the settings are stored, since a form that is already open would not
    // read them again.
    Modular::instance().navigate(QStringLiteral("/"));

    configuracaoGravada();
    ASSERT_NE(abrir(), nullptr);
    EXPECT_TRUE(habilitado(QStringLiteral("Informações POS Habilitar")));
    EXPECT_FALSE(habilitado(QStringLiteral("Número de autorização"))) << "card data still off";
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Informações POS habilitado"))) << "no badge while off";
    marcar(QStringLiteral("Informações POS Habilitar"));
    ASSERT_TRUE(habilitado(QStringLiteral("Instituição financeira")));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Informações POS habilitado")), nullptr);
    // Makes the institution required while none is registered, which is the combination the save
    // has to refuse.
    marcar(QStringLiteral("Instituição financeira"));
    QString erro;
    aoErro(erro);
    salvar();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(erro.contains(QStringLiteral("É necessário cadastrar pelo menos uma instituição financeira"))) << erro.toStdString();
    EXPECT_NE(ScreenTest::find(QStringLiteral("NfeConfigPage")), nullptr);

    // Registers the missing institution and marks it as the default; the chip and the database
    // check below depend on that mark.
    ScreenTest::whenShown(QStringLiteral("AdicionarInstituicaoFinanceiraDialog"), [](QWidget*) {
        ScreenTest::type(ScreenTest::find(QStringLiteral("Nome")), QStringLiteral("Stone"));
        ScreenTest::type(ScreenTest::find(QStringLiteral("CNPJ")), QStringLiteral("16501555000157"));
        marcar(QStringLiteral("Usar como padrão"));
        ScreenTest::saveScreenshot(QStringLiteral("instituicao_financeira_dialog"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar instituição financeira")));
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_NE(ScreenTest::find(QStringLiteral("Padrão Stone")), nullptr);
    {
        // The chip keeps its own height, inside the row and centred in it.
        QWidget* chip = ScreenTest::find(QStringLiteral("Padrão Stone"));
        QWidget* linha = ScreenTest::find(QStringLiteral("Instituição Stone"));
        EXPECT_EQ(chip->height(), chip->sizeHint().height());
        // Keeps the chip clearly smaller than its row: in a row 48 pixels high it may be at most
        // 39.
        EXPECT_LT(chip->height(), linha->height() - 8);
        // The chip's geometry is measured in its parent, so it is compared with the row's own
        // rectangle. One pixel is allowed for halves lost to rounding.
        EXPECT_LE(std::abs(chip->geometry().center().y() - linha->rect().center().y()), 1);
    }
    // Editing a copy and cancelling leaves the row as it was.
    ScreenTest::whenShown(QStringLiteral("AdicionarInstituicaoFinanceiraDialog"), [](QWidget*) {
        // Typed after the existing name, so an edit that leaked through would turn the row into
        // "Stone Pagamentos" and the search for "Instituição Stone" would fail.
        ScreenTest::type(ScreenTest::find(QStringLiteral("Nome")), QStringLiteral(" Pagamentos"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Instituição Stone")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_NE(ScreenTest::find(QStringLiteral("Instituição Stone")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("instituicao_financeira_pos_painel_1366x768"));
    ScreenTest::showAt(window.get(), ScreenTest::kPortrait);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("instituicao_financeira_pos_painel_portrait"));

    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return paginaProvisoria() == QStringLiteral("Início"); }));
    // Looks for the name without the cancelled addition and with the default mark, so it covers
    // the first dialog and the cancelled one together.
    EXPECT_EQ(count("SELECT COUNT(*) FROM instituicao_financeira WHERE nome = 'Stone' AND padrao = 1"), 1);
    EXPECT_EQ(count("SELECT obrigatorio_informar_instituicao_financeira FROM config_nfe"), 1);
}

// Opens the page for three operator roles and compares what each may change; the numbers are open
// to admin alone, the series to all three.
TEST_F(NfeConfigPagesTest, ASavedCscShowsMaskedAndACashierCannotChangeTheLastNumbers) {
    configuracaoGravada();
    OperadorDto operador;
    operador.base = BaseDtoFields();
    // Each page opens over the one before, which hides under it.
    for (EnumFuncaoOperador funcao : {EnumFuncaoOperador::caixa, EnumFuncaoOperador::atendente, EnumFuncaoOperador::admin}) {
        SCOPED_TRACE(static_cast<int>(funcao));
        operador.funcao = funcao;
        // Set before the page opens, so that the form is built for this role.
        app->setOperador(operador);
        ASSERT_NE(abrir(), nullptr);
        auto* csc = ScreenTest::find<QLineEdit>(QStringLiteral("CSC"));
        ASSERT_NE(csc, nullptr);
        EXPECT_EQ(csc->text(), QStringLiteral("CSC-LOJA"));
        // In password mode text() still gives the real value, while displayText() gives what is
        // drawn; the checks around this line use both to show that the field is loaded and yet
        // masked.
        EXPECT_EQ(csc->echoMode(), QLineEdit::Password);
        EXPECT_NE(csc->displayText(), QStringLiteral("CSC-LOJA"));
        const bool podeAlterar = funcao == EnumFuncaoOperador::admin;
        EXPECT_EQ(habilitado(QStringLiteral("Último número NFC-e")), podeAlterar);
        EXPECT_EQ(habilitado(QStringLiteral("Último número NF-e")), podeAlterar);
        EXPECT_TRUE(habilitado(QStringLiteral("Série NFC-e")));
        if (funcao == EnumFuncaoOperador::caixa) ScreenTest::saveScreenshot(QStringLiteral("nfe_config_caixa"));
    }
}

}  // namespace nfe_config_pages_test
