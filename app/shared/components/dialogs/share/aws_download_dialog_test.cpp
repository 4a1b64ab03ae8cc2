/*
 * Checks the download dialog in two parts: the message and address as plain functions, then the
 * whole dialog driven by clicks and typing. The screen test opens it through ShareEnvironment, so
 * install() is exercised too. A manual clock steps through the copied label's 2 seconds, and a
 * replaced opener records the WhatsApp addresses instead of launching them.
 */
#include "app/shared/components/dialogs/share/aws_download_dialog.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/barcode_reader.h"
#include "testing/flow_testing.h"

namespace {

const QString kLink = QStringLiteral("https://balde.s3.sa-east-1.amazonaws.com/Backup.1f0e.zip");

// The "&" in the name would cut the address's text short if it were not encoded, and the 14-digit
// document selects the CNPJ label.
AwsDownloadEmpresa mercado() {
    return {QStringLiteral("Mercado & Filhos"), QStringLiteral("12.345.678/0001-95"),
            QStringLiteral("Rua A, 10 - Centro - São Paulo/SP")};
}

// The text parameter a WhatsApp address carries, decoded.
QString textOf(const QUrl& url) {
    return QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
}

TEST(AwsDownloadDialogMessage, SignsWithTheCompanyAndArrivesWholeInTheAddress) {
    const QString message = AwsDownloadDialog::montarMensagemWhatsApp(mercado(), QStringLiteral("Backup"), kLink);
    EXPECT_EQ(message, QStringLiteral("Olá,\n\nSegue o link para download do documento *Backup*:\n\n🔗 Baixe o comprovante "
                                      "aqui: ") +
                           kLink +
                           QStringLiteral("\n\nAtenciosamente,\nMercado & Filhos\nCNPJ: 12.345.678/0001-95\nEndereço: "
                                          "Rua A, 10 - Centro - São Paulo/SP"));
    // Covers the other branches at once: 11 digits select the CPF label, an address of two spaces
    // drops its line, and "#" would start a fragment if left unencoded.
    AwsDownloadEmpresa pessoa{QStringLiteral("Ana #1"), QStringLiteral("123.456.789-09"), QStringLiteral("  ")};
    const QString semEndereco = AwsDownloadDialog::montarMensagemWhatsApp(pessoa, QStringLiteral("Recibo"), kLink);
    EXPECT_TRUE(semEndereco.endsWith(QStringLiteral("\nAna #1\nCPF: 123.456.789-09"))) << semEndereco.toStdString();

    // "&", "#" and the line breaks stay in the one value.
    const QUrl url = AwsDownloadDialog::whatsappUrl(QStringLiteral("11987654321"), message);
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("phone")), QStringLiteral("5511987654321"));
    EXPECT_EQ(textOf(url), message);
    // The second message carries the "#" through the address and back.
    EXPECT_EQ(textOf(AwsDownloadDialog::whatsappUrl(QStringLiteral("1"), semEndereco)), semEndereco);

    try {
        AwsDownloadDialog::montarMensagemWhatsApp(std::nullopt, QStringLiteral("Backup"), kLink);
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dados da empresa não carregados."));
    }
}

// Replaces the phone field's opener, which is shared state outside the fixture, and puts the
// previous one back in TearDown() so later tests are unaffected. The replacement captures this
// fixture and must not outlive it.
class AwsDownloadDialogTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        previousOpener = TelefoneFormFieldWidget::urlOpener();
        TelefoneFormFieldWidget::urlOpener() = [this](const QUrl& url) {
            opened << url;
            return opens;
        };
    }
    void TearDown() override {
        TelefoneFormFieldWidget::urlOpener() = previousOpener;
        DialogScreenTest::TearDown();
    }

    std::function<bool(const QUrl&)> previousOpener;
    QList<QUrl> opened;
    // What the replaced opener answers; a test sets it to false to act as a system that cannot
    // open the address.
    bool opens = true;
};

TEST_F(AwsDownloadDialogTest, ShowsTheLinksQrCopiesItAndSendsItByWhatsApp) {
    ManualClock clock;
    ShareEnvironment environment;
    // Set up as the application does it, with the company given by a function that the send button
    // calls at each press.
    AwsDownloadDialog::install(environment, [] { return std::optional<AwsDownloadEmpresa>(mercado()); });
    ASSERT_TRUE(environment.showDownloadLink);
    environment.showDownloadLink(kLink, QStringLiteral("Backup"));
    QWidget* dialog = ScreenTest::shownWhen<QWidget>(QStringLiteral("AwsDownloadDialog"));
    ASSERT_TRUE(dialog);
    ScreenTest::saveScreenshot(QStringLiteral("aws_download_dialog"));

    // The QR code reads as the link.
    const auto* qr = ScreenTest::find<QLabel>(QStringLiteral("QrCodeLinkDownload"));
    const QList<CodigoLido> codes = lerCodigos(qr->pixmap().toImage());
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes.first().texto, kLink);

    // Copied, then back 2 seconds after the first of two presses.
    auto* copy = ScreenTest::find<QPushButton>(QStringLiteral("Btn copiar link"));
    ScreenTest::click(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kLink);
    EXPECT_EQ(copy->text(), QStringLiteral("Código copiado!"));
    // Presses fall at 0 and 1000 ms. At 2000 the first press's timer restores the label, and at
    // 3000 the second one's fires on a label already at rest, which must stay as it is.
    clock.advance(1000);
    ScreenTest::click(copy);
    clock.advance(1000);
    EXPECT_EQ(copy->text(), QStringLiteral("Copiar link de download"));
    clock.advance(1000);
    EXPECT_EQ(copy->text(), QStringLiteral("Copiar link de download"));

    // The phone is checked first, and the messages follow the typing from then on.
    auto* phone = ScreenTest::find<QLineEdit>(QStringLiteral("Telefone"));
    auto* send = ScreenTest::find<QPushButton>(QStringLiteral("Btn enviar whatsapp"));
    // "Enviar" stands level with the number it sends to, with a message under the box or not.
    const auto centreOf = [dialog](QWidget* w) { return w->mapTo(dialog, w->rect().center()).y(); };
    EXPECT_EQ(centreOf(send), centreOf(phone));
    ScreenTest::click(send);
    EXPECT_EQ(centreOf(send), centreOf(phone));
    TelefoneFormFieldWidget* field = nullptr;
    // The lookup by name gives the inner line edit, so the loop climbs its parents to the field
    // widget that holds the error text.
    for (QWidget* w = phone; w && !field; w = w->parentWidget()) field = qobject_cast<TelefoneFormFieldWidget*>(w);
    ASSERT_TRUE(field);
    // The press on the empty box was refused and turned on validation while typing, so the next
    // check needs no new press.
    EXPECT_EQ(field->shownError(), QStringLiteral("Campo obrigatório"));
    ScreenTest::type(phone, QStringLiteral("119876"));
    EXPECT_EQ(field->shownError(), QStringLiteral("Telefone inválido"));
    ScreenTest::click(send);
    // Neither press so far, on an empty and on an incomplete number, may reach the opener.
    EXPECT_TRUE(opened.isEmpty());
    // Typing continues after "119876", making the full "11987654321"; the message clears without a
    // press.
    ScreenTest::type(phone, QStringLiteral("54321"));
    EXPECT_TRUE(field->shownError().isEmpty());
    ScreenTest::click(send);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue(QStringLiteral("phone")), QStringLiteral("5511987654321"));
    EXPECT_TRUE(textOf(opened.first()).contains(QStringLiteral("\nMercado & Filhos\n")));

    // Without a handler the operator reads why; the dialog stays.
    opens = false;
    // The opener now answers false, so the click handler throws and catches its own exception and
    // shows the text in an error dialog.
    ScreenTest::click(send);
    // The text is searched in every visible label, so the check does not depend on how the error
    // dialog is built.
    EXPECT_TRUE(ScreenTest::waitFor([] {
        for (QWidget* label : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (static_cast<QLabel*>(label)->text().contains(QStringLiteral("Não foi possível abrir o Whatsapp"))) return true;
        return false;
    }));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("AwsDownloadDialog")));
}

}  // namespace
