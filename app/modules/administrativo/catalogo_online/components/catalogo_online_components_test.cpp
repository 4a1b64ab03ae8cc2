/*
 * Drives the online catalogue's widgets as a user would: the sub-domain box, the product preview
 * and the colour picker. Widgets are placed on a test page, clicked or typed into, and checked
 * through their named children, the clipboard and a recorder of opened addresses. A manual clock
 * steps the copy animation. The picker is tested twice, first its static conversions alone, then
 * the dialog, whose answer a coroutine stores in the fixture for the test to wait on.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_preview.h"
#include "app/modules/administrativo/catalogo_online/components/color_picker_dialog.h"
#include "app/modules/administrativo/catalogo_online/components/subdominio_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/endereco_loja_online_utils.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"
#include "testing/scoped_environment_variable.h"
#include "testing/url_handler_recorder.h"

namespace catalogo_online_components_test {

class CatalogoComponentsTest : public DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        // Gives the two channels different domains, so an address built for the wrong one is
        // noticed.
        catalogo_.set("loja.exemplo.test");
        menu_.set("menu.exemplo.test");
    }
    // The piece shown alone on the counter page.
    template <typename W>
    W* mostrar(W* piece) {
        // The page becomes the owner, so a piece left undeleted goes with it. The width is fixed
        // at 600 and the height is what the piece asks for.
        piece->setParent(page());
        piece->setGeometry(20, 80, 600, piece->sizeHint().height());
        piece->show();
        return piece;
    }
    static QString erroMostrado() {
        // Gives an empty string when no error dialog is open; otherwise its non-empty labels
        // joined with `|`, so callers look for a message with `contains`.
        QWidget* erro = ScreenTest::find(QStringLiteral("ErrorDialog"));
        if (!erro) return QString();
        QStringList textos;
        for (const QLabel* l : erro->findChildren<QLabel*>())
            if (!l->text().isEmpty()) textos << l->text();
        return textos.join('|');
    }

    ScopedEnvironmentVariable catalogo_{EnderecoLojaOnlineUtils::kDominioCatalogoOnlineSetting};
    ScopedEnvironmentVariable menu_{EnderecoLojaOnlineUtils::kDominioMenuDigitalSetting};
};

TEST_F(CatalogoComponentsTest, TheSubDomainBoxShowsCopiesAndOpensTheChannelsOwnAddress) {
    ManualClock relogio;
    UrlHandlerRecorder navegador;
    for (const bool catalogo : {true, false}) {
        SCOPED_TRACE(catalogo);
        const QString esperado = catalogo ? QStringLiteral("https://padaria.loja.exemplo.test")
                                          : QStringLiteral("https://padaria.menu.exemplo.test");
        auto* caixa = mostrar(new SubdominioWidget(QStringLiteral("padaria"), catalogo));
        auto* endereco = caixa->findChild<QLabel*>(QStringLiteral("SubdominioEndereco"));
        EXPECT_EQ(endereco->text(), QStringLiteral("https://<b>padaria</b>.") + esperado.mid(16));
        EXPECT_EQ(caixa->subdominioCompleto(), esperado);

        // A known text beforehand proves that the click, and not an earlier pass, filled the
        // clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        auto* copiar = caixa->findChild<QAbstractButton*>(QStringLiteral("Btn copiar subdominio"));
        ASSERT_TRUE(copiar);
        {
            // The two actions sit side by side on one line, the copy one wholly in its place.
            auto* abrir = caixa->findChild<QAbstractButton*>(QStringLiteral("Btn abrir subdominio"));
            // The buttons' own positions are relative to their parents, so both are mapped to the
            // box before their centres are compared.
            const QRect a(abrir->mapTo(caixa, QPoint(0, 0)), abrir->size());
            const QRect c(copiar->mapTo(caixa, QPoint(0, 0)), copiar->size());
            EXPECT_EQ(c.center().y(), a.center().y());
            // `geometry()` is in the parent's coordinates, as is the parent's `rect()`;
            // containment means no edge of the button is cut off.
            EXPECT_TRUE(copiar->parentWidget()->rect().contains(copiar->geometry()));
        }
        EXPECT_EQ(copiar->toolTip(), QStringLiteral("Copiar"));
        ScreenTest::click(copiar);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), esperado);
        EXPECT_TRUE(caixa->copiado());
        // Walks the clock through one copy: after `kAnimacaoMs` the notice has replaced the
        // button, at `kCopiadoMs - 1` the copied state still holds, at `kCopiadoMs` it ends, and
        // one more `kAnimacaoMs` brings the button back. This needs `kCopiadoMs` to be longer than
        // `kAnimacaoMs`.
        relogio.advance(SubdominioWidget::kAnimacaoMs);
        EXPECT_TRUE(caixa->findChild<QLabel*>(QStringLiteral("SubdominioCopiado"))->isVisible());
        EXPECT_FALSE(copiar->isVisible());
        relogio.advance(SubdominioWidget::kCopiadoMs - SubdominioWidget::kAnimacaoMs - 1);
        EXPECT_TRUE(caixa->copiado());
        relogio.advance(1);
        EXPECT_FALSE(caixa->copiado());
        relogio.advance(SubdominioWidget::kAnimacaoMs);
        EXPECT_TRUE(copiar->isVisible());
        EXPECT_EQ(copiar->iconSize(), QSize(20, 20));

        ScreenTest::click(caixa->findChild<QAbstractButton*>(QStringLiteral("Btn abrir subdominio")));
        // Fatal because `takeLast()` needs a non-empty list. Taking the entry out also leaves the
        // list empty for the next channel.
        ASSERT_FALSE(navegador.abertos.isEmpty());
        EXPECT_EQ(navegador.abertos.takeLast(), QUrl(esperado));
        // Removes this box from the page before the next pass puts its own in the same place.
        delete caixa;
    }
}

TEST_F(CatalogoComponentsTest, ASubDomainThatIsNotOneLabelHasNoAddressToCopyOrOpen) {
    UrlHandlerRecorder navegador;
    const struct {
        const char* subdominio;
        const char* mensagem;
    } casos[] = {
        {"evil.com/x", "O subdomínio do Catálogo Online é inválido: use apenas letras, números e hífen."},
        {"a@b", "O subdomínio do Catálogo Online é inválido: use apenas letras, números e hífen."},
        {"<b>x</b>", "O subdomínio do Catálogo Online é inválido: use apenas letras, números e hífen."},
        {"", "Informe o subdomínio do Catálogo Online."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.subdominio);
        auto* caixa = mostrar(new SubdominioWidget(QString::fromUtf8(c.subdominio), true));
        // The box shows the reason where the address would be. The label takes HTML, as the bold
        // sub-domain shows, so the message is expected in escaped form.
        EXPECT_EQ(caixa->findChild<QLabel*>(QStringLiteral("SubdominioEndereco"))->text(),
                  QString::fromUtf8(c.mensagem).toHtmlEscaped());
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        ScreenTest::click(caixa->findChild<QAbstractButton*>(QStringLiteral("Btn copiar subdominio")));
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")));
        EXPECT_TRUE(erroMostrado().contains(QString::fromUtf8(c.mensagem))) << erroMostrado().toStdString();
        // The refused copy must leave the earlier clipboard text in place and not show the copied
        // notice.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        EXPECT_FALSE(caixa->copiado());
        closeOpenDialogs();
        ScreenTest::click(caixa->findChild<QAbstractButton*>(QStringLiteral("Btn abrir subdominio")));
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")));
        EXPECT_TRUE(erroMostrado().contains(QString::fromUtf8(c.mensagem)));
        closeOpenDialogs();
        delete caixa;
    }
    // One recorder served the four refused cases, so an address opened by any of them would still
    // be listed here.
    EXPECT_TRUE(navegador.abertos.isEmpty());

    // A fixed sub-domain under a box whose channel has no domain: no address either.
    catalogo_.set(QByteArray());
    // The sub-domain is valid this time, so the error comes from the empty domain setting and
    // carries the operator message instead of one about the sub-domain.
    auto* caixa = mostrar(new SubdominioWidget(QStringLiteral("padaria"), true));
    ScreenTest::click(caixa->findChild<QAbstractButton*>(QStringLiteral("Btn copiar subdominio")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")));
    EXPECT_TRUE(erroMostrado().contains(DeploymentSettingException::kMensagemOperador));
    closeOpenDialogs();
    // The same box follows a new sub-domain.
    catalogo_.set("loja.exemplo.test");
    // The domain is back, and the same widget must give a full address without being rebuilt.
    caixa->setSubdominio(QStringLiteral("mercado"));
    EXPECT_EQ(caixa->subdominioCompleto(), QStringLiteral("https://mercado.loja.exemplo.test"));
}

TEST_F(CatalogoComponentsTest, ThePreviewShowsEitherUnavailableOrThePriceWithTheLowStockBadge) {
    for (const bool indisponivel : {true, false}) {
        SCOPED_TRACE(indisponivel);
        auto* preview = mostrar(new CatalogoOnlinePreview(QStringLiteral("Exemplo"), indisponivel));
        EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("PreviewDescricao"))->text(), QStringLiteral("Exemplo"));
        auto* nome = preview->findChild<QLabel*>(QStringLiteral("PreviewNome"));
        EXPECT_EQ(nome->text(), QStringLiteral("Refrigerante Coca Cola 600ml"));
        // A card with room for the whole name shows it whole, the tag under its start.
        EXPECT_GE(nome->contentsRect().width(), nome->fontMetrics().horizontalAdvance(nome->text()));
        // The tag, price and badge are looked up by name, and a null result means the piece was
        // not created. The `if` guards let the presence checks below report a missing one instead
        // of crashing.
        auto* tag = preview->findChild<QLabel*>(QStringLiteral("PreviewIndisponivel"));
        if (tag) EXPECT_EQ(tag->x(), nome->x());
        auto* preco = preview->findChild<QLabel*>(QStringLiteral("PreviewPreco"));
        auto* selo = preview->findChild<QWidget*>(QStringLiteral("PreviewUltimasUnidades"));
        EXPECT_EQ(tag != nullptr, indisponivel);
        if (tag) EXPECT_EQ(tag->text(), QStringLiteral("Indisponível"));
        EXPECT_EQ(selo != nullptr, !indisponivel);
        EXPECT_EQ(preco != nullptr, !indisponivel);
        // Formatted by the same helper the application has, so the check does not fix a currency
        // format of its own.
        if (preco) EXPECT_EQ(preco->text(), DoubleExtension::money(6));
        if (selo) {
            QStringList textos;
            for (const QLabel* l : selo->findChildren<QLabel*>()) textos << l->text();
            EXPECT_TRUE(textos.contains(QStringLiteral("Últimas un.")));
        }
        ScreenTest::saveScreenshot(indisponivel ? QStringLiteral("catalogo_preview_indisponivel")
                                                : QStringLiteral("catalogo_preview_ultimas_unidades"));
        delete preview;
    }
}

TEST(ColorPickerDialogReadingTest, TheTypedFormsReadAsTheirColours) {
    // An empty or invalid text reads as opaque white, and that includes `0x12` and a leading
    // space, which a lenient number parser would accept. A short text is not padded: `F00` gives
    // 0x000FFF00, the value of `FF` followed by the typed digits, so its alpha is 0.
    const struct {
        const char* hex;
        QRgb argb;
    } hexes[] = {
        {"FF0000", 0xFFFF0000}, {"ff8000", 0xFFFF8000}, {"", 0xFFFFFFFF}, {"GG0000", 0xFFFFFFFF},
        {"F00", 0x000FFF00},     {"0x12", 0xFFFFFFFF},   {" 12", 0xFFFFFFFF},
    };
    for (const auto& c : hexes) EXPECT_EQ(ColorPickerDialog::corDoHex(QString::fromLatin1(c.hex)).rgba(), c.argb) << c.hex;
    EXPECT_EQ(ColorPickerDialog::corDoHex(QStringLiteral("F00")).alpha(), 0);
    // Each part keeps its low eight bits: 300 - 256 = 44, or 0x2C, 256 gives 0 and 511 gives 255.
    // Empty or non-numeric text counts as 0, and the result is opaque.
    const struct {
        const char *r, *g, *b;
        QRgb argb;
    } rgbs[] = {
        {"255", "128", "0", 0xFFFF8000}, {"300", "0", "0", 0xFF2C0000}, {"", "x", "256", 0xFF000000}, {"0", "0", "511", 0xFF0000FF},
    };
    for (const auto& c : rgbs)
        EXPECT_EQ(ColorPickerDialog::corDoRgb(QString::fromLatin1(c.r), QString::fromLatin1(c.g), QString::fromLatin1(c.b)).rgba(),
                  c.argb)
            << c.r << " " << c.g << " " << c.b;
    // The text leaves alpha out and keeps leading zeros. The colour read from `F00` therefore
    // comes back as `0FFF00`, not as what was typed.
    EXPECT_EQ(ColorPickerDialog::hexDaCor(QColor::fromRgba(0xFF0A0B0C)), QStringLiteral("0A0B0C"));
    EXPECT_EQ(ColorPickerDialog::hexDaCor(QColor::fromRgba(0x000FFF00)), QStringLiteral("0FFF00"));
}

class ColorPickerDialogTest : public CatalogoComponentsTest {
protected:
    // Stores the answer before raising the flag, so a test that waits for `terminou_` can read
    // `resposta_` at once.
    QCoro::Task<> acompanhar(QCoro::Task<std::optional<QColor>> dialogo) {
        resposta_ = co_await std::move(dialogo);
        terminou_ = true;
    }
    // Clears the previous outcome first, so a second dialog in the same test cannot be taken for
    // finished. The coroutine goes on in the background and writes to the fixture when the dialog
    // closes.
    ColorPickerDialog* abrir(QColor inicial) {
        terminou_ = false;
        resposta_.reset();
        acompanhar(ColorPickerDialog::show(page(), inicial, QStringLiteral("Cor principal (tema claro)")));
        return ScreenTest::shownWhen<ColorPickerDialog>(QStringLiteral("ColorPickerDialog"));
    }
    static QLineEdit* campo(const char* chave) { return ScreenTest::find<QLineEdit>(QString::fromLatin1(chave)); }
    // Sends real key presses, so the field's limits and change handling apply. The dialog sees
    // each step on the way: for `F00` an empty field, then `F`, `F0` and `F00`.
    static void digitar(const char* chave, const char* texto) {
        QLineEdit* c = campo(chave);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, QString::fromLatin1(texto));
    }
    bool terminou_ = false;
    std::optional<QColor> resposta_;
};

TEST_F(ColorPickerDialogTest, TheModesFollowOneColourAndConfirmAnswersIt) {
    ColorPickerDialog* dialogo = abrir(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(dialogo);
    EXPECT_EQ(campo("ColorPickerHex")->text(), QStringLiteral("123456"));
    EXPECT_EQ(campo("ColorPickerHex")->maxLength(), 6);
    digitar("ColorPickerHex", "FF0000");
    EXPECT_EQ(dialogo->cor().rgba(), 0xFFFF0000);
    digitar("ColorPickerHex", "F00");
    EXPECT_EQ(dialogo->cor().alpha(), 0);
    // The field keeps the three typed characters; refilling it from the colour would put `0FFF00`
    // under the user's cursor.
    EXPECT_EQ(campo("ColorPickerHex")->text(), QStringLiteral("F00"));

    ScreenTest::find<QComboBox>(QStringLiteral("ColorPickerModo"))->setCurrentIndex(1);
    EXPECT_EQ(dialogo->modo(), ColorPickerDialog::Modo::rgb);
    // The colour is still 0x000FFF00 from the short text, and its red part is 0x0F, or 15.
    EXPECT_EQ(campo("ColorPickerR")->text(), QStringLiteral("15"));
    digitar("ColorPickerR", "255");
    digitar("ColorPickerG", "128");
    digitar("ColorPickerB", "0");
    EXPECT_EQ(dialogo->cor().rgba(), 0xFFFF8000);
    // Changing mode refills the fields from the current colour, so the RGB entry appears as hex
    // and comes back unchanged. It is also opaque again.
    dialogo->setModo(ColorPickerDialog::Modo::hex);
    EXPECT_EQ(campo("ColorPickerHex")->text(), QStringLiteral("FF8000"));
    dialogo->setModo(ColorPickerDialog::Modo::rgb);
    EXPECT_EQ(campo("ColorPickerR")->text(), QStringLiteral("255"));
    EXPECT_EQ(campo("ColorPickerG")->text(), QStringLiteral("128"));
    EXPECT_EQ(campo("ColorPickerB")->text(), QStringLiteral("0"));
    digitar("ColorPickerR", "300");
    EXPECT_EQ(dialogo->cor().red(), 44);

    // Moving the picker refills the fields of the mode shown.
    QWidget* seletor = ScreenTest::find(QStringLiteral("ColorPickerSeletor"));
    // The position is in the picker's own coordinates. The exact colour there is not fixed by the
    // test, just that the red field agrees with it and that it is opaque.
    QTest::mouseClick(seletor, Qt::LeftButton, {}, QPoint(299, 0));
    EXPECT_EQ(campo("ColorPickerR")->text(), QString::number(dialogo->cor().red()));
    EXPECT_EQ(dialogo->cor().alpha(), 255);
    // Kept before confirming, so the answer can be compared without touching the dialog after it
    // has closed.
    const QColor escolhida = dialogo->cor();
    ScreenTest::saveScreenshot(QStringLiteral("catalogo_color_picker"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return terminou_; }));
    ASSERT_TRUE(resposta_);
    EXPECT_EQ(*resposta_, escolhida);

    // The second dialog is edited before it is cancelled: the empty answer shows that a changed
    // colour is dropped, not returned.
    ASSERT_TRUE(abrir(Qt::blue));
    digitar("ColorPickerHex", "00FF00");
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return terminou_; }));
    EXPECT_FALSE(resposta_);
}

}  // namespace catalogo_online_components_test
