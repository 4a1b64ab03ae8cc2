#include "app/modules/integracoes/conta_digital/components/qr_code_pix_conta_digital_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QVariantAnimation>

#include "app/app_controller.h"
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/modules/integracoes/conta_digital/testdata/pagamentos_pix_de_teste.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/widgets/paginas_deslizantes.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/barcode_reader.h"
#include "testing/flow_testing.h"
#include "testing/test_deployment_settings.h"

namespace qr_code_pix_conta_digital_dialog_test {

using Resultado = EnumStatusQrCodePixContaDigitalDialog;

// The charge dialog over a counter page, against the digital account's stand-in on a manual
// clock; a charge is paid at its first query unless the test scripts it.
class QrCodePixContaDigitalDialogTest : public DialogScreenTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        DialogScreenTest::SetUp();
        ContaDigitalApi::forgetJwks();
        // Zero makes a charge paid at its first query. Tests that need it to stay open pass -1, or
        // script a pending answer, before calling abrir.
        conta.setPollsUntilPaid(0);
    }

    void abrir(const QList<double>& valores, bool quiosque = false, bool integrado = false) {
        venderEmPix(*venda, valores);
        QrCodePixContaDigitalDialog::Argumentos a;
        a.venda = venda;
        a.token = QString::fromLatin1(ContaDigitalServer::kToken);
        a.isAutoatendimento = quiosque;
        a.possuiPagamentoIntegrado = integrado;
        if (!quiosque)
            a.imprimir = [this](const QString& payload, int total, int pagina, const QString& valor) {
                // The callback receives the total before the page, but the text puts the page
                // first: page 1 of 2 gives "1/2", then the amount and the payload. Amount and
                // payload go into one arg call, so a percent sign in the amount cannot be taken
                // for a placeholder.
                impressos << QStringLiteral("%1/%2 %3 %4").arg(pagina).arg(total).arg(valor, payload);
            };
        a.dependencias.service = std::make_shared<ContaDigitalService>();
        a.dependencias.app = &app;
        // Without this, a second opening would still hold the previous result and terminou would
        // return true at once.
        resultado.reset();
        // The returned task is dropped on purpose: a QCoro task starts running when called and
        // goes on after its handle is gone, so abrir can return while the dialog is still open.
        acompanhar(QrCodePixContaDigitalDialog::show(page(), std::move(a)));
        // A fatal assertion leaves only this helper, not the calling test, so the tests assert
        // again on what they need before touching it.
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("QrCodePixContaDigitalDialog")));
    }
    // True for whichever ending came, so resultado still has to be compared afterwards.
    bool terminou() { return ScreenTest::waitFor([this] { return resultado.has_value(); }); }
    // Null both when nothing has that name and when the widget is not a button. Tests use this to
    // check absence, and must check presence before a click.
    QAbstractButton* botao(const char* chave) const {
        return qobject_cast<QAbstractButton*>(ScreenTest::find(QString::fromUtf8(chave)));
    }
    // The placeholder keeps a missing label apart from one that is present but empty, which is how
    // the status label reads while a charge is pending.
    QString texto(const char* chave) const {
        auto* l = qobject_cast<QLabel*>(ScreenTest::find(QString::fromUtf8(chave)));
        return l ? l->text() : QStringLiteral("(nenhum)");
    }
    bool mostra(const char* chave, const QString& esperado) const {
        return ScreenTest::waitFor([&] { return texto(chave) == esperado; });
    }
    void tecla(Qt::Key k) {
        QWidget* dialogo = ScreenTest::find(QStringLiteral("QrCodePixContaDigitalDialog"));
        ASSERT_TRUE(dialogo);
        // The key goes to the inner DefaultDialog, not to the named widget around it. In these
        // tests F8 cancels, F9 moves to the next charge, and F10 finishes or asks for a new code,
        // depending on the state.
        QTest::keyClick(dialogo->findChild<DefaultDialog*>(), k);
    }
    // The next query of the active charge and what it brings on screen.
    void consultar(const char* chave, const QString& esperado) {
        // Advancing the clock makes the query due, but its answer arrives later through the event
        // loop, hence the wait on the text instead of a direct comparison.
        relogio.advance(1000);
        ASSERT_TRUE(mostra(chave, esperado)) << texto(chave).toStdString();
    }
    // Decodes the codes from the saved screenshot, so the test checks what is really drawn and how
    // many codes are visible.
    QStringList codigosDaImagem(const QString& nome) const {
        QStringList textos;
        for (const CodigoLido& c : lerCodigos(QImage(ScreenTest::saveScreenshot(nome)))) textos << c.texto;
        return textos;
    }

    ManualClock relogio;
    ContaDigitalStandIn conta;
    AppController app;
    std::shared_ptr<VendaStore> venda = std::make_shared<VendaStore>();
    QStringList impressos;
    std::optional<Resultado> resultado;

private:
    // The task is taken by value so that it lives in this coroutine's frame while suspended. The
    // result is written through the fixture, which must therefore outlive the dialog; tests wait
    // for terminou before they end.
    QCoro::Task<> acompanhar(QCoro::Task<Resultado> dialogo) { resultado = co_await std::move(dialogo); }
};

TEST_F(QrCodePixContaDigitalDialogTest, AtTheCounterEachChargeShowsItsCodeAndMovesOnOncePaid) {
    // Pending until the test says otherwise; then paid at whichever query comes next.
    const auto responder = [&](const QString& status) {
        // Charge numbers are consecutive from kPrimeiraFatura, so both can be scripted before the
        // dialog creates them.
        for (qint64 n : {ContaDigitalServer::kPrimeiraFatura, ContaDigitalServer::kPrimeiraFatura + 1})
            conta.scriptStatus(n, {ContaDigitalServer::statusAnswer(status, QStringLiteral("E5"))});
    };
    // Has to come before abrir: with the default from SetUp the first query would pay the charge
    // and take its code away before it is examined.
    responder(QStringLiteral("pendente"));
    abrir({10.0, 15.0});
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("PixContaDigitalQrCode")));
    EXPECT_EQ(texto("PixContaDigitalPagina"), QStringLiteral("Pagamento 1/2"));
    EXPECT_EQ(texto("PixContaDigitalValor"), DoubleExtension::money(10.0));
    EXPECT_EQ(texto("PixContaDigitalSituacao"), QString());
    const QStringList lidos = codigosDaImagem(QStringLiteral("pix_conta_digital_aguardando"));
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_TRUE(lidos.first().contains(QStringLiteral("10.00")));
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("pix_conta_digital_aguardando"));
    ASSERT_TRUE(botao("btn pular pix") && botao("btn cancelar pix conta digital") && botao("btn proxima cobranca pix"));
    EXPECT_TRUE(botao("btn pular pix")->isEnabled());
    EXPECT_TRUE(botao("btn cancelar pix conta digital")->isEnabled());
    EXPECT_EQ(botao("btn proxima cobranca pix")->text(), QStringLiteral("PRÓXIMO"));
    EXPECT_FALSE(botao("btn proxima cobranca pix")->isEnabled());

    QTest::mouseClick(botao("btn copiar pix conta digital"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lidos.first());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixContaDigitalCodigoCopiado")));
    // Still there at 1999 ms and gone one millisecond later, which fixes the notice's life at
    // exactly 2000 ms.
    relogio.advance(1999);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixContaDigitalCodigoCopiado")));
    relogio.advance(1);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("PixContaDigitalCodigoCopiado")));
    QTest::mouseClick(botao("btn imprimir pix conta digital"), Qt::LeftButton);
    // Printing runs on a worker, so the callback may not have run when the click returns.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !impressos.isEmpty(); }));
    EXPECT_EQ(impressos.first(), QStringLiteral("1/2 ") + DoubleExtension::money(10.0) + u' ' + lidos.first());

    responder(QStringLiteral("pago"));
    relogio.advance(1000);
    // Only the prefix is awaited, so the check does not depend on which second the countdown
    // shows.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return texto("PixContaDigitalSituacao").startsWith(QStringLiteral("Próxima em ")); }));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixContaDigitalPago")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("PixContaDigitalQrCode")));
    EXPECT_TRUE(botao("btn proxima cobranca pix")->isEnabled());
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("pix_conta_digital_pago"));
    const QString antes = texto("PixContaDigitalSituacao");
    relogio.advance(1000);
    EXPECT_NE(texto("PixContaDigitalSituacao"), antes) << "the countdown moves every second";
    tecla(Qt::Key_F9);
    ASSERT_TRUE(mostra("PixContaDigitalPagina", QStringLiteral("Pagamento 2/2")));
    // The next charge's page slides in from the right over 300 ms, the paid one going out left.
    auto* cobrancas = qobject_cast<PaginasDeslizantes*>(ScreenTest::find(QStringLiteral("PixContaDigitalCobrancas")));
    ASSERT_TRUE(cobrancas);
    QVariantAnimation* deslize = cobrancas->deslize();
    EXPECT_EQ(deslize->duration(), 300);
    ASSERT_EQ(deslize->state(), QAbstractAnimation::Running);
    QWidget* nova = cobrancas->currentWidget();
    QWidget* paga = cobrancas->widget(0);
    // The slide runs on Qt's animation time, not on the manual clock, so it is paused and placed
    // at 150 of 300 ms by hand. The two pages stay one width apart: in an 800-wide view, with the
    // new page at 300, the paid one is at -500.
    deslize->pause();
    deslize->setCurrentTime(150);
    EXPECT_TRUE(paga->isVisible() && nova->isVisible()) << "both charges show halfway";
    EXPECT_GT(nova->x(), 0);
    EXPECT_EQ(paga->x(), nova->x() - cobrancas->width());
    ScreenTest::saveScreenshot(QStringLiteral("pix_conta_digital_deslize"));
    // Reaching the full duration ends the animation even from pause, which leaves the new page at
    // 0 and hides the old one.
    deslize->setCurrentTime(300);
    EXPECT_EQ(nova->x(), 0);
    EXPECT_FALSE(paga->isVisible());
    EXPECT_EQ(botao("btn proxima cobranca pix")->text(), QStringLiteral("FINALIZAR"));
    EXPECT_FALSE(botao("btn proxima cobranca pix")->isEnabled());
    consultar("PixContaDigitalSituacao", QStringLiteral("Finalizando em 5 segundos"));
    EXPECT_FALSE(botao("btn cancelar pix conta digital")->isEnabled()) << "every charge is paid";
    EXPECT_FALSE(botao("btn pular pix")->isEnabled());
    tecla(Qt::Key_F10);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(resultado, Resultado::paga);
}

TEST_F(QrCodePixContaDigitalDialogTest, AnExpiredCodeOffersANewOneWhichComesFromANewCharge) {
    conta.setPollsUntilPaid(-1);
    abrir({20.0});
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("PixContaDigitalQrCode")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("PixContaDigitalPagina"))) << "one charge";
    // Scripted only after the first code was seen, and only for the first charge, so its
    // replacement stays pending.
    conta.scriptStatus(ContaDigitalServer::kPrimeiraFatura, {ContaDigitalServer::statusAnswer(QStringLiteral("cancelado"))});
    consultar("PixContaDigitalSituacao", QStringLiteral("QR Code expirado"));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixContaDigitalExpirado")));
    EXPECT_FALSE(botao("btn proxima cobranca pix"));
    ASSERT_TRUE(botao("btn gerar novo qr code"));
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("pix_conta_digital_expirado"));
    tecla(Qt::Key_F10);
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("PixContaDigitalQrCode")));
    EXPECT_EQ(conta.createdCharges().size(), 2);
    // The account had already cancelled the expired charge, so replacing it sends no deletion.
    // Cancelling later deletes the second charge alone.
    EXPECT_TRUE(conta.deletions().isEmpty());
    EXPECT_EQ(texto("PixContaDigitalSituacao"), QString());
    QTest::mouseClick(botao("btn cancelar pix conta digital"), Qt::LeftButton);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(resultado, Resultado::pendente);
    EXPECT_EQ(conta.deletions(), QList<qint64>{ContaDigitalServer::kPrimeiraFatura + 1});
}

TEST_F(QrCodePixContaDigitalDialogTest, SkippingOffersTheIntegratedTerminalOnlyWhenThereIsOne) {
    for (const bool integrado : {false, true}) {
        SCOPED_TRACE(integrado);
        conta.setPollsUntilPaid(-1);
        abrir({30.0}, false, integrado);
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("PixContaDigitalQrCode")));
        QTest::mouseClick(botao("btn pular pix"), Qt::LeftButton);
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("QrCodePixContaDigitalOpcoesDeContinuacaoDialog")));
        EXPECT_EQ(botao("btn pix pagamento integrado") != nullptr, integrado);
        ASSERT_TRUE(botao("btn pix sem confirmacao"));
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixSemConfirmacaoAviso")));
        ScreenTest::saveScreenshotsAtEachSize(&window(), integrado ? QStringLiteral("pix_conta_digital_opcoes_integrado")
                                                                   : QStringLiteral("pix_conta_digital_opcoes"));
        // The first round also goes back from the options, which must leave the charge dialog open
        // and usable for a second skip.
        if (!integrado) {
            QTest::mouseClick(botao("btn voltar opcoes pix"), Qt::LeftButton);
            ASSERT_TRUE(ScreenTest::waitFor(
                [] { return !ScreenTest::find(QStringLiteral("QrCodePixContaDigitalOpcoesDeContinuacaoDialog")); }));
            ASSERT_TRUE(ScreenTest::find(QStringLiteral("QrCodePixContaDigitalDialog")));
            QTest::mouseClick(botao("btn pular pix"), Qt::LeftButton);
            ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("btn pix sem confirmacao")));
        }
        QTest::mouseClick(botao(integrado ? "btn pix pagamento integrado" : "btn pix sem confirmacao"), Qt::LeftButton);
        ASSERT_TRUE(terminou());
        EXPECT_EQ(resultado, integrado ? Resultado::continuarComPagamentoIntegrado : Resultado::continuarSemConfirmacao);
        EXPECT_TRUE(ScreenTest::waitFor(
            [] { return !ScreenTest::find(QStringLiteral("QrCodePixContaDigitalOpcoesDeContinuacaoDialog")); }));
        // The list accumulates over both rounds: 1 after the first, 2 after the second. That
        // single entry in the first round also shows that going back cancelled nothing.
        EXPECT_EQ(conta.cancelled().size(), integrado ? 2 : 1) << "the skipped charge is cancelled";
    }
}

TEST_F(QrCodePixContaDigitalDialogTest, InTheKioskOnlyTheCountdownMovesOn) {
    abrir({12.0, 8.0}, true);
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("PixContaDigitalQrCode")));
    // Looks for a widget of whatever type, since botao would also return null for one that exists
    // but is not a button.
    for (const char* ausente : {"btn pular pix", "btn copiar pix conta digital", "btn imprimir pix conta digital",
                                "btn proxima cobranca pix"})
        EXPECT_FALSE(ScreenTest::find(QString::fromLatin1(ausente))) << ausente;
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("pix_conta_digital_quiosque"));
    consultar("PixContaDigitalSituacao", QStringLiteral("Próxima em 5 segundos"));
    // The countdown starts at 5 and runs out within these six one-second steps, with no key or
    // click.
    for (int i = 0; i < 6; ++i) relogio.advance(1000);
    ASSERT_TRUE(mostra("PixContaDigitalPagina", QStringLiteral("Pagamento 2/2")));
    consultar("PixContaDigitalSituacao", QStringLiteral("Finalizando em 5 segundos"));
    for (int i = 0; i < 6; ++i) relogio.advance(1000);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(resultado, Resultado::paga);
}

TEST_F(QrCodePixContaDigitalDialogTest, AFailedCreationShowsItsMessageAndCancelEndsWithError) {
    // Set before opening because the dialog creates its charge by itself. With no charge made,
    // cancelling ends in erro, not in pendente.
    conta.failCreation(1);
    abrir({9.0});
    ASSERT_TRUE(mostra("PixContaDigitalErroMensagem", QString::fromUtf8(ContaDigitalServer::kFalhaCriacao)));
    EXPECT_EQ(texto("PixContaDigitalErroTitulo"), QStringLiteral("Erro ao gerar QR Code"));
    ASSERT_TRUE(botao("btn tentar novamente pix conta digital"));
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("pix_conta_digital_erro"));
    tecla(Qt::Key_F8);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(resultado, Resultado::erro);
}

TEST_F(QrCodePixContaDigitalDialogTest, AFailedCancellationIsShownAndTheDialogStillEndsPending) {
    conta.setPollsUntilPaid(-1);
    abrir({11.0});
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("PixContaDigitalQrCode")));
    // Armed once the code is on screen, so creation succeeds and the cancellation is what meets
    // the 500.
    conta.failCharge(ContaDigitalServer::kPrimeiraFatura, 500);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("DETALHES")) != nullptr; }));
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("pix_conta_digital_erro_cancelar"));
    // The cancel button keeps its busy text under the error message; the dialog ends after OK is
    // pressed.
    EXPECT_TRUE(ScreenTest::findButton(QStringLiteral("CANCELANDO...")));
    QTest::mouseClick(ScreenTest::findButton(QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(resultado, Resultado::pendente) << "the charge is still open";
}

}  // namespace qr_code_pix_conta_digital_dialog_test
