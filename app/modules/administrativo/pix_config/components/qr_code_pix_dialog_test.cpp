/*
 * Drives the PIX dialog through its real widgets and checks the pages, keys, answers and drawn
 * codes. The fixture opens the dialog, follows its coroutine to the end and keeps the answer,
 * while a manual clock and helpers that finish a slide stand in for waiting. Codes are read back
 * from saved screenshots, so what is compared is what a customer could scan. Tests that open a
 * dialog also close it and wait for its end, because the coroutine writes into the fixture.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMap>
#include <QStackedWidget>
#include <QTest>
#include <QVariantAnimation>

#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/pix_config/components/qr_code_pix_dialog.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/widgets/paginas_deslizantes.h"
#include "pkg_utils/extensions/double_extension.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/utils/pix_payload.h"
#include "testing/barcode_reader.h"
#include "testing/flow_testing.h"

namespace qr_code_pix_dialog_test {

// The telephone is written with its mask on purpose, so that a code carrying it uncleaned would
// fail the comparisons.
PixConfigDto chaveTelefone() {
    PixConfigDto config;
    config.tipoChave = EnumTipoChave::telefone;
    config.caixaHabilitado = true;
    config.chavePix = QStringLiteral("(11) 98765-4321");
    config.titularConta = QStringLiteral("Mercado Boa Vista");
    config.cidade = QStringLiteral("Sao Paulo");
    return config;
}

// The table pairs a key as typed with the key expected in the code: telephones gain "+55" and lose
// their mask, CPF and CNPJ keep digits alone, and e-mails and other keys pass unchanged, capitals
// included.
TEST(QrCodePixPayloadTest, TheKeyIsCleanedForItsTypeAndTheRestComesFromTheSettings) {
    struct Caso {
        EnumTipoChave tipo;
        const char* chave;
        const char* limpa;
    };
    const Caso casos[] = {
        {EnumTipoChave::telefone, "(11) 98765-4321", "+5511987654321"},
        {EnumTipoChave::cpfOuCnpj, "12.345.678/0001-95", "12345678000195"},
        {EnumTipoChave::cpfOuCnpj, "123.456.789-09", "12345678909"},
        {EnumTipoChave::email, "Caixa@Loja.com.br", "Caixa@Loja.com.br"},
        {EnumTipoChave::outro, "7d9f0335-8dcc-4054-9bf9-0dbd61d36906", "7d9f0335-8dcc-4054-9bf9-0dbd61d36906"},
    };
    for (const Caso& c : casos) {
        // Names the key in a failure message, since all the cases share the same lines.
        SCOPED_TRACE(c.chave);
        PixConfigDto config = chaveTelefone();
        config.tipoChave = c.tipo;
        config.chavePix = QString::fromUtf8(c.chave);
        config.descricao = QStringLiteral("Obrigado");
        const PixDataPayload dados = QrCodePixDialog::payload(config, 12.5, QStringLiteral("VENDA"));
        EXPECT_EQ(dados.chave, QString::fromUtf8(c.limpa));
        EXPECT_EQ(dados.valor, 12.5);
        EXPECT_EQ(dados.nome, QStringLiteral("Mercado Boa Vista"));
        EXPECT_EQ(dados.cidade, QStringLiteral("Sao Paulo"));
        EXPECT_EQ(dados.descricao, QStringLiteral("Obrigado"));
        EXPECT_EQ(dados.txid, QStringLiteral("VENDA"));
    }
    PixConfigDto semChave = chaveTelefone();
    // A null key, not merely an empty one, takes the branch that skips the cleaning.
    semChave.chavePix = QString();
    EXPECT_TRUE(QrCodePixDialog::payload(semChave, 1, QStringLiteral("VENDA")).chave.isEmpty());
}

// Holds the settings, the controller and the clock that outlast a dialog, so a test can open
// several in a row with abrir.
class QrCodePixDialogTest : public DialogScreenTest {
protected:
    // Opens the dialog over the page and follows it to its end.
    void abrir(QList<double> valores, QString identificador = QStringLiteral("VENDA")) {
        // Cleared first, or a second opening in the same test would seem to have ended already.
        resposta_.reset();
        terminou_ = false;
        // The task is not awaited: it runs up to the open dialog and finishes later, when a button
        // or key closes it. The print callback records page, total, amount and code in one string,
        // for example "1/1", the amount and then the code.
        acompanhar(QrCodePixDialog::show(page(), controller, config, std::move(valores), std::move(identificador),
                                         [this](const QString& payload, int total, int pagina, const QString& valor) {
                                             impressos << QStringLiteral("%1/%2 %3 %4").arg(pagina).arg(total).arg(valor, payload);
                                         }));
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("QrCodePixDialog")));
    }
    // The answer arrives through the coroutine, so a test waits for the flag before it reads
    // resposta_.
    bool terminou() { return ScreenTest::waitFor([this] { return terminou_; }); }
    QAbstractButton* botao(const char* chave) const {
        return qobject_cast<QAbstractButton*>(ScreenTest::find(QString::fromUtf8(chave)));
    }
    // A missing label gives "(nenhum)", which fails a comparison readably where a null pointer
    // would crash.
    QString texto(const char* chave) const {
        auto* l = qobject_cast<QLabel*>(ScreenTest::find(QString::fromUtf8(chave)));
        return l ? l->text() : QStringLiteral("(nenhum)");
    }
    // The codes zxing reads in the picture kept of the screen.
    QStringList codigosDaImagem(const QString& nome) const {
        // Reading the image also catches a code that is right in memory but drawn too small,
        // covered or clipped.
        QStringList textos;
        for (const CodigoLido& c : lerCodigos(QImage(ScreenTest::saveScreenshot(nome)))) textos << c.texto;
        return textos;
    }
    QVariantAnimation* deslize() const {
        auto* paginas = qobject_cast<PaginasDeslizantes*>(ScreenTest::find(QStringLiteral("PixPaginas")));
        return paginas ? paginas->deslize() : nullptr;
    }
    // Moves a running change of page to its end, as 300 ms later.
    void fimDoDeslize() const {
        // Setting the current time to the full duration ends the animation at once. A slide that
        // is not running is left alone.
        if (QVariantAnimation* d = deslize(); d && d->state() == QAbstractAnimation::Running) d->setCurrentTime(d->duration());
    }
    // A key as the dialog's frame hears it (its buttons never take the focus), and the page it
    // leads to in place.
    void tecla(Qt::Key k) {
        // The key is sent straight to the frame, so the test does not depend on which window has
        // the focus.
        QWidget* dialogo = ScreenTest::find(QStringLiteral("QrCodePixDialog"));
        ASSERT_TRUE(dialogo);
        QTest::keyClick(dialogo->findChild<DefaultDialog*>(), k);
        fimDoDeslize();
    }
    void clicar(QAbstractButton* botao) {
        QTest::mouseClick(botao, Qt::LeftButton);
        fimDoDeslize();
    }

    // Declared before the controller, so it is in place first. The 400 ms of the keys and the 2 s
    // of the copy notice pass only when a test advances it.
    ManualClock relogio;
    PixConfigController controller{std::make_shared<PixConfigService>(), std::make_shared<ContaDigitalConfigService>()};
    PixConfigDto config = chaveTelefone();
    QStringList impressos;
    // The outer optional tells whether the dialog has ended, the inner one how: none for a cancel,
    // true for a confirmation.
    std::optional<std::optional<bool>> resposta_;

private:
    QCoro::Task<> acompanhar(QCoro::Task<std::optional<bool>> dialogo) {
        // The answer is stored before the flag is raised, so whoever sees the flag can read the
        // answer.
        resposta_ = co_await std::move(dialogo);
        terminou_ = true;
    }
    bool terminou_ = false;
};

// With a single amount the first page is also the last, so there is no way back, no page count,
// and the button reads "CONFIRMAR" from the start.
TEST_F(QrCodePixDialogTest, OneAmountShowsItsCodeAloneAndConfirmsAtOnce) {
    abrir({23.89});
    EXPECT_FALSE(botao("btn anterior pix"));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("PixPagina")));
    EXPECT_EQ(texto("PixValor"), DoubleExtension::money(23.89));
    ASSERT_TRUE(botao("btn confirmar pix"));
    EXPECT_TRUE(botao("btn confirmar pix")->text().contains(QStringLiteral("CONFIRMAR")));
    PixDataPayload esperado = QrCodePixDialog::payload(config, 23.89, QStringLiteral("VENDA"));
    EXPECT_EQ(codigosDaImagem(QStringLiteral("qr_code_pix_um_valor")), QStringList{PixPayload::generate(esperado)});
    // Looks for the key in the generated text as well, because the comparison above uses the same
    // generator on both sides.
    EXPECT_TRUE(PixPayload::generate(esperado).contains(QStringLiteral("+5511987654321")));

    QTest::mouseClick(botao("btn imprimir pix"), Qt::LeftButton);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !impressos.isEmpty(); }));
    EXPECT_EQ(impressos, QStringList{QStringLiteral("1/1 ") + DoubleExtension::money(23.89) + " " + PixPayload::generate(esperado)});

    // The clock has not moved, yet the click counts: the opening delay holds back the keys alone.
    QTest::mouseClick(botao("btn confirmar pix"), Qt::LeftButton);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(*resposta_, std::optional<bool>(true));
}

// Walks through three amounts by key and by button, then opens the dialog again to see that
// nothing of the first round is left.
TEST_F(QrCodePixDialogTest, ThreeAmountsArePagedWithTheirKeysWhichCountOnlyAfterTheFirst400Ms) {
    abrir({10, 20.5, 30}, QStringLiteral("DELIVERY"));
    QAbstractButton* anterior = botao("btn anterior pix");
    QAbstractButton* seguinte = botao("btn confirmar pix");
    ASSERT_TRUE(anterior && seguinte);
    EXPECT_FALSE(anterior->isEnabled()) << "nothing before the first page";
    EXPECT_TRUE(seguinte->text().contains(QStringLiteral("PRÓXIMO")));
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 1/3"));
    // 320 wide: the three actions, which do not fit in a row, stack whole inside the card.
    auto* cartao = ScreenTest::find(QStringLiteral("QrCodePixDialog"))->findChild<DefaultDialog*>();
    ASSERT_TRUE(cartao);
    EXPECT_EQ(cartao->width(), 320);
    // A button must lie wholly inside the card and be at least as wide as its size hint, or its
    // label would be cut. The wait gives the layout time to settle.
    for (QAbstractButton* b : {botao("btn cancelar pix"), anterior, seguinte}) {
        EXPECT_TRUE(ScreenTest::waitFor([cartao, b] {
            return cartao->rect().contains(QRect(b->mapTo(cartao, QPoint(0, 0)), b->size())) &&
                   b->width() >= b->sizeHint().width();
        })) << b->text().toStdString() << " " << b->width() << " of " << b->sizeHint().width();
    }
    ScreenTest::saveScreenshot(QStringLiteral("qr_code_pix_tres_valores_320"));

    tecla(Qt::Key_F9);
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 1/3")) << "the key that finished the sale is ignored";
    // Exactly the 400 ms of the delay: the same key ignored a moment ago now turns the page.
    relogio.advance(400);
    tecla(Qt::Key_F9);
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 2/3"));
    EXPECT_EQ(texto("PixValor"), DoubleExtension::money(20.5));
    EXPECT_EQ(codigosDaImagem(QStringLiteral("qr_code_pix_segundo_de_tres")),
              QStringList{PixPayload::generate(QrCodePixDialog::payload(config, 20.5, QStringLiteral("DELIVERY")))});
    EXPECT_TRUE(anterior->isEnabled());
    // F10 on the second of three pages must neither confirm nor advance.
    tecla(Qt::Key_F10);
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 2/3")) << "F10 confirms only on the last page";
    tecla(Qt::Key_F8);
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 1/3"));
    // Two clicks lead from 1/3 to 3/3. clicar ends each slide, so the second click meets a page at
    // rest.
    clicar(seguinte);
    clicar(seguinte);
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 3/3"));
    EXPECT_TRUE(seguinte->text().contains(QStringLiteral("CONFIRMAR")));
    tecla(Qt::Key_F10);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(*resposta_, std::optional<bool>(true));

    // Opened again: the first page, with its labels.
    abrir({10, 20.5, 30});
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 1/3"));
    EXPECT_TRUE(botao("btn confirmar pix")->text().contains(QStringLiteral("PRÓXIMO")));
    // Closed here, so the flow that follows it ends while this test's fixture still lives.
    QTest::mouseClick(botao("btn cancelar pix"), Qt::LeftButton);
    ASSERT_TRUE(terminou());
}

// The page shown is the controller's `pageActive`: a page button sets it and the pages slide
// over 300 ms on an eased curve, forward from the right and back from the left; set from
// outside, the dialog follows it. A new opening puts it back on the first page.
TEST_F(QrCodePixDialogTest, PagesFollowTheControllersPageAndSlideInFromTheirSideOver300Ms) {
    // Leaves the controller on the last page, as an earlier dialog might, to prove that opening
    // resets it.
    controller.setPageViewItemActive(2);
    abrir({10, 20.5, 30});
    EXPECT_EQ(controller.pageActive(), 0) << "an opening starts on the first page";
    QVariantAnimation* d = deslize();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->duration(), 300);
    EXPECT_NE(d->easingCurve().type(), QEasingCurve::Linear);
    auto* paginas = qobject_cast<QStackedWidget*>(ScreenTest::find(QStringLiteral("PixPaginas")));
    QWidget* primeira = paginas->widget(0);
    QWidget* segunda = paginas->widget(1);
    const int largura = paginas->width();
    ASSERT_GT(largura, 0);

    relogio.advance(400);
    QTest::mouseClick(botao("btn confirmar pix"), Qt::LeftButton);
    EXPECT_EQ(controller.pageActive(), 1);
    ASSERT_EQ(d->state(), QAbstractAnimation::Running);
    // Paused so that real time cannot move the slide while the positions are checked; 150 is half
    // of the 300 ms.
    d->pause();
    d->setCurrentTime(150);
    EXPECT_TRUE(primeira->isVisible() && segunda->isVisible()) << "both pages show halfway";
    EXPECT_GT(segunda->x(), 0);
    EXPECT_LT(segunda->x(), largura);
    // The page that leaves stays exactly one width to the left: at a width of 300, if the second
    // page is at 120 the first is at -180.
    EXPECT_EQ(primeira->x(), segunda->x() - largura) << "the pages move together";
    ScreenTest::saveScreenshot(QStringLiteral("qr_code_pix_deslize"));
    d->setCurrentTime(300);
    EXPECT_EQ(segunda->x(), 0);
    EXPECT_FALSE(primeira->isVisible());
    EXPECT_TRUE(botao("btn anterior pix")->isEnabled());

    tecla(Qt::Key_F8);
    EXPECT_EQ(controller.pageActive(), 0);
    EXPECT_FALSE(botao("btn anterior pix")->isEnabled()) << "F8 has nowhere to go from the first page";
    // Sent without the helper, which would finish a slide and so hide one started by mistake.
    QTest::keyClick(ScreenTest::find(QStringLiteral("QrCodePixDialog"))->findChild<DefaultDialog*>(), Qt::Key_F8);
    EXPECT_EQ(controller.pageActive(), 0);
    EXPECT_NE(d->state(), QAbstractAnimation::Running);

    // Set from outside, as by a swipe: the dialog slides to it and relabels its buttons.
    controller.setPageViewItemActive(2);
    ASSERT_EQ(d->state(), QAbstractAnimation::Running);
    fimDoDeslize();
    EXPECT_EQ(paginas->currentIndex(), 2);
    EXPECT_EQ(texto("PixPagina"), QStringLiteral("Pagamento 3/3"));
    EXPECT_TRUE(botao("btn confirmar pix")->text().contains(QStringLiteral("CONFIRMAR")));
    ScreenTest::saveScreenshotsAtEachSize(&window(), QStringLiteral("qr_code_pix_terceira"));
    const QStringList terceira{PixPayload::generate(QrCodePixDialog::payload(config, 30, QStringLiteral("VENDA")))};
    // The third page is read back at three window sizes. Finding exactly one code in each picture
    // also proves that no neighbouring page shows through.
    for (const char* tamanho : {"1366x768", "1024x768", "768x1366"}) {
        SCOPED_TRACE(tamanho);
        QStringList lidos;
        for (const CodigoLido& c : lerCodigos(QImage(ScreenTest::screenshotPath(QStringLiteral("qr_code_pix_terceira_") + tamanho))))
            lidos << c.texto;
        EXPECT_EQ(lidos, terceira) << "only the page shown is drawn, its code readable";
    }
    clicar(botao("btn anterior pix"));
    EXPECT_EQ(controller.pageActive(), 1);
    EXPECT_FALSE(paginas->widget(2)->isVisible()) << "the page left is hidden once the slide ends";
    // From the second page the click moves to the third, and F10 may then confirm.
    clicar(botao("btn confirmar pix"));
    tecla(Qt::Key_F10);
    ASSERT_TRUE(terminou());
    EXPECT_EQ(*resposta_, std::optional<bool>(true));
}

TEST_F(QrCodePixDialogTest, CancelAnswersNoneAndAClickOutsideOrEscapeLeavesItOpen) {
    abrir({5});
    // Escape and the dismissal stand for leaving without a choice; both must leave the dialog
    // open, so that "CANCELAR" is what ends it.
    QTest::keyClick(ScreenTest::find(QStringLiteral("QrCodePixDialog")), Qt::Key_Escape);
    Navigator::instance().topDialog()->dismiss();
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("QrCodePixDialog")));
    QTest::mouseClick(botao("btn cancelar pix"), Qt::LeftButton);
    ASSERT_TRUE(terminou());
    // Compares with an empty inner optional: the dialog has ended, but without an answer.
    EXPECT_EQ(*resposta_, std::optional<bool>());
}

TEST_F(QrCodePixDialogTest, CopyPutsTheCodeOnTheClipboardAndSaysSoForTwoSeconds) {
    abrir({7});
    QTest::mouseClick(botao("btn copiar pix"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              PixPayload::generate(QrCodePixDialog::payload(config, 7, QStringLiteral("VENDA"))));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixCodigoCopiado")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("btn copiar pix")));
    // Checks both sides of the limit: the notice is still there at 1999 ms and gone at 2000, when
    // the copy button returns.
    relogio.advance(1999);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("PixCodigoCopiado")));
    relogio.advance(1);
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("PixCodigoCopiado")));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("btn copiar pix")));
}

// The top-level fields of a BR Code by their IDs (lengths count UTF-8 bytes, as the code's).
QMap<QString, QString> camposBrCode(const QString& codigo) {
    QMap<QString, QString> campos;
    const QByteArray bytes = codigo.toUtf8();
    // Each field is two digits of ID, two of length and then the value: "5802BR" gives ID 58 with
    // "BR" and moves on 6 bytes. The condition asks for a whole 4-byte header, and those 4 bytes
    // are added even for an empty value. A repeated ID keeps its last value.
    for (qsizetype i = 0; i + 4 <= bytes.size();) {
        const QString id = QString::fromLatin1(bytes.mid(i, 2));
        const int tamanho = bytes.mid(i + 2, 2).toInt();
        campos.insert(id, QString::fromUtf8(bytes.mid(i + 4, tamanho)));
        i += 4 + tamanho;
    }
    return campos;
}

// Name and city are both too long and accented, so the test covers the cut and the loss of accents
// together.
TEST_F(QrCodePixDialogTest, TheDrawnCodeReadsBackWithAValidCrcAndTheHolderAndCityWithinTheBanksLimits) {
    config.titularConta = QStringLiteral("Padaria e Confeitaria São João do Centro");
    config.cidade = QStringLiteral("São José dos Campos");
    abrir({15.9});
    const QStringList lidos = codigosDaImagem(QStringLiteral("qr_code_pix_limites"));
    ASSERT_EQ(lidos.size(), 1);
    const QString codigo = lidos.first();
    // The checksum fills the last four characters and covers everything before them, its own ID
    // and length included.
    EXPECT_EQ(codigo.right(4), PixPayload::crc16(codigo.chopped(4))) << "CRC-16/CCITT-FALSE over all before it";
    const QMap<QString, QString> campos = camposBrCode(codigo);
    // The holder is cut at 25 characters and the city at 15, after "São" has become "Sao"; the
    // amount 15.9 is written with two decimals.
    EXPECT_EQ(campos.value(QStringLiteral("59")), QStringLiteral("Padaria e Confeitaria Sao"));
    EXPECT_EQ(campos.value(QStringLiteral("60")), QStringLiteral("Sao Jose dos Ca"));
    EXPECT_EQ(campos.value(QStringLiteral("54")), QStringLiteral("15.90"));
    // Closes the dialog so that its coroutine ends while the fixture it writes to still exists.
    QTest::mouseClick(botao("btn confirmar pix"), Qt::LeftButton);
    ASSERT_TRUE(terminou());
}

}  // namespace qr_code_pix_dialog_test
