/*
 * Drives the product form as an operator would, through its fields, search pages and dialogs, and
 * checks the outcome on screen, in the controller's store and in the database rows. A test opens
 * the form with abrirNovo(), or pushes the update route with a stored product, then types with
 * digitar and saves with clicarSalvar. Saves and route changes finish on later turns of the event
 * loop, so their results are awaited with ScreenTest::waitFor, and a handler for a dialog or page
 * is registered with whenShown before the click that opens it. Tests that loop over window sizes
 * keep one window and one database, so stored names carry the size and a round leaves its form
 * before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/app_controller.h"
#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"
#include "app/modules/produto/cadastro/components/adicionar_codigo_barras_dialog.h"
#include "app/modules/produto/cadastro/components/produto_cadastro_tour.h"
#include "app/modules/produto/cadastro/components/produto_fiscal_widget.h"
#include "app/modules/produto/cadastro/components/produto_fotos_cadastro_widget.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/cadastro/testdata/codigo_barras_pelo_leitor.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_screen_test.h"
#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_listagem_page.h"
#include "app/modules/produto/testdata/catalogo_screen_test.h"
#include "app/modules/produto/testdata/produto_rotas_test_module.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/eliding_line_edit.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/tour/tour_guiado_overlay.h"
#include "pkg_utils/extensions/string_extension.h"
#include "testing/png_bytes.h"
#include "testing/url_handler_recorder.h"

namespace produto_cadastro_page_test {

using json = nlohmann::ordered_json;

// Gives the shop a company row before a test body runs. Its 14-digit cpf_cnpj is the length of a
// legal entity's number, and the tests of the fiscal section depend on that: with a natural
// person's number the section would not be there to test.
class ProdutoCadastroPageTest : public ProdutoCadastroScreenTest {
protected:
    // The base SetUp has to come first, since the insert below already uses db(). A test that
    // needs more settings inserts its own rows, and does so before it opens the form.
    void SetUp() override {
        ProdutoCadastroScreenTest::SetUp();
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
    }
};

// The first product of a shop: the unit "UN" and the only group come preset, the price is
// typed as on a calculator, a barcode arrives with the keypad's Enter, the photos join, and
// the save stores it all.
TEST_F(ProdutoCadastroPageTest, ANewProductIsTypedAndSavedWithItsBarcodeAndPhotos) {
    // The three rounds share one database, so the description and the barcode are both built from
    // the window size. The codes come out as 789100011366, 789100011024 and 78910001768. With one
    // fixed code the second round would be refused as already stored, and with one fixed
    // description the row count would reach 2.
    for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768), QSize(768, 1366)}) {
        ScreenTest::showAt(window.get(), tamanho);
        ProdutoCadastroPage* page = abrirNovo();
        ASSERT_NE(page, nullptr);
        const QString sufixo = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget unidade"))->text(), "UN");
        EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget grupo"))->text().isEmpty());
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("Clonar produto"))->isVisible());
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_novo_") + sufixo);

        const QString descricao = QStringLiteral("Bolo de mel ") + sufixo;
        digitar(QStringLiteral("TextForm descricao"), descricao);
        // The price field fills from the cents up: the four keys "1250" read "12,50", with no
        // comma typed. The same product is stored further down as 12.5.
        digitar(QStringLiteral("TextForm preco venda"), QStringLiteral("1250"));
        EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("TextForm preco venda"))->text(), QStringLiteral("12,50"));
        const QString codigo = QStringLiteral("78910001%1").arg(tamanho.width());
        ASSERT_TRUE(adicionarCodigoBarrasPeloLeitor(page, codigo));
        ASSERT_EQ(page->findChild<ProdutoCodigosBarrasExpanded*>()->linhas().size(), 1);
        // The same picture is handed over three times on purpose. Three rows are expected after
        // the save, so equal bytes must not be merged into one photo, and exactly one of the three
        // must be marked as the main one.
        const QByteArray png = plainPngBytes(QSize(64, 48), Qt::darkYellow);
        page->findChild<ProdutoFotosCadastroWidget*>()->adicionarImagens({png, png, png});
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_preenchido_") + sufixo);
        page->scaffold()->scrollArea()->ensureWidgetVisible(ScreenTest::find(QStringLiteral("Fiscal")));
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_fiscal_") + sufixo);

        clicarSalvar();
        // The click on save returns before the row is written, so the test waits for the row
        // instead of reading it at once. The id needed by the checks below exists only from here
        // on.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = ?", {descricao}) == 1; }));
        const QString id = db()->rawQuery("SELECT id_produto FROM produto WHERE descricao = ?", {descricao}).first()["id_produto"].toString();
        // 12.5 has an exact binary form, so plain equality is enough here and no tolerance is
        // needed.
        EXPECT_EQ(db()->rawQuery("SELECT preco_venda FROM produto WHERE id_produto = ?", {id}).first()["preco_venda"].toDouble(), 12.5);
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = ? AND codigo_barra = ?", {id, codigo}), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_foto WHERE id_produto = ?", {id}), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_foto WHERE id_produto = ? AND principal = 1", {id}), 1);
        // The wait also protects the next round: pages are looked up by object name, and a form
        // still closing would answer to the same name as the new one.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); })) << "the save closes the page";
    }
}

// The fiscal section: CSOSN 500 shows the two effective fields and 102 hides them, and the
// classification code takes digits only.
TEST_F(ProdutoCadastroPageTest, TheFiscalSectionFollowsTheSwitchesAndTheCsosn) {
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    ProdutoCadastroController& c = page->controller();
    auto* fiscal = page->findChild<ProdutoFiscalWidget*>();
    // isVisibleTo(page) asks whether the section would be shown along with the page, whatever part
    // of the form is scrolled into view, so no scrolling is needed before it.
    ASSERT_TRUE(fiscal->isVisibleTo(page)) << "a legal entity sees the fiscal section";
    auto* icms = ScreenTest::find<QCheckBox>(QStringLiteral("Utilizar ICMS padrão"));
    EXPECT_TRUE(icms->isChecked());
    EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget csosn"))->text().isEmpty()) << "the default's CSOSN";
    // Unticking the box switches the field from the shop's default to the product's own value. The
    // new product has no CSOSN of its own yet, so the field must go empty; a default left standing
    // there would look like a choice the operator had made.
    ScreenTest::click(icms);
    EXPECT_FALSE(c.icmsConfigPadrao());
    EXPECT_TRUE(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget csosn"))->text().isEmpty())
        << "the product's own CSOSN, none, comes back";

    // findChild walks the object tree and returns hidden widgets too, so the field can be held
    // before a code makes it appear.
    auto* efetiva = page->findChild<QLineEdit*>(QStringLiteral("Redução da base de cálculo efetiva"));
    ASSERT_NE(efetiva, nullptr);
    // 500 comes before 102 so that the field is seen to appear and then to go away again on the
    // same form.
    for (const auto& [codigo, visivel] : {std::pair{"500", true}, std::pair{"102", false}}) {
        for (const SituacaoTributariaIcmsDto& s : SituacaoTributariaIcmsDto::values())
            if (s.codigo == codigo) c.produto()->setSitTribIcms(s);
        // The store was set directly, not through the search page, so the widget is told to read
        // it again before its fields are looked at.
        fiscal->atualizar();
        EXPECT_EQ(efetiva->isVisibleTo(page), visivel) << codigo;
    }
    EXPECT_EQ(c.produto()->pRedBcEfetIcms(), 0);

    // The classification code belongs to the product only while the default is off, so the box is
    // unticked first and the field must then be enabled.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Utilizar IBS/CBS padrão")));
    auto* cClass = ScreenTest::find<QLineEdit>(QStringLiteral("Código de Classificação Tributária"));
    ASSERT_TRUE(cClass->isEnabled());
    cClass->clear();
    // Six keys are sent and five digits arrive, because the comma is dropped: "12,345" becomes
    // "12345". That makes the text one digit short, which the next check uses to get the six-digit
    // message.
    ScreenTest::type(cClass, QStringLiteral("12,345"));
    EXPECT_EQ(cClass->text(), QStringLiteral("12345")) << "the comma cannot be typed";
    // The validator is static and takes the text alone, so both refusals are checked without a
    // save. An empty text gets the message for a required field, not the one about six digits.
    EXPECT_EQ(ProdutoFiscalWidget::validarCClassTrib(cClass->text()),
              QStringLiteral("A classificação tributária deve ser composta por 6 dígitos"));
    EXPECT_EQ(ProdutoFiscalWidget::validarCClassTrib(QString()), QStringLiteral("Campo obrigatório."));
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_fiscal_proprio"));
}

// A long tax situation reads from its code on, at every window width: the box showed the
// tail of its description, with the code scrolled out at its left.
TEST_F(ProdutoCadastroPageTest, ALongTaxSituationReadsFromItsStart) {
    // Picks the tax situation with the longest text, the hardest one to fit. size() counts
    // characters, not pixels, and the first of several equally long ones would win. Both iterators
    // must belong to one container, so values() has to hand out the same list on both calls. The
    // result is a copy, usable through all three rounds.
    const auto maisLonga = *std::max_element(SituacaoTributariaPisCofinsDto::values().cbegin(), SituacaoTributariaPisCofinsDto::values().cend(),
                                             [](const auto& a, const auto& b) { return a.display().size() < b.display().size(); });
    for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768), QSize(768, 1366)}) {
        ScreenTest::showAt(window.get(), tamanho);
        const std::string sufixo = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height()).toStdString();
        ProdutoCadastroPage* page = abrirNovo();
        ASSERT_NE(page, nullptr);
        // The default is switched off first, because the field shows the product's own situation
        // only then, and that is the one set on the next line.
        ScreenTest::click(ScreenTest::find<QCheckBox>(QStringLiteral("Utilizar PIS/COFINS padrão")));
        page->controller().produto()->setSitTribPisCofins(maisLonga);
        page->findChild<ProdutoFiscalWidget*>()->atualizar();
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget pis cofins"));
        ASSERT_EQ(campo->text(), maisLonga.display());
        page->scaffold()->scrollArea()->ensureWidgetVisible(campo);
        // Scrolling takes effect on a later turn. The caret and the shortened text are read only
        // once a part of the field is really visible, when it has its final width.
        ASSERT_TRUE(ScreenTest::waitFor([campo] { return !campo->visibleRegion().isEmpty(); })) << sufixo;
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_cst_pis_cofins_") + QString::fromStdString(sufixo));
        // The caret stands at the first letter, and the box is scrolled to it.
        EXPECT_EQ(campo->cursorPosition(), 0) << sufixo;
        // The caret's rectangle comes in the field's own coordinates, so it can be compared with
        // contentsRect() directly. The 12 pixels leave room for the margin between the frame and
        // the first letter.
        const QRect caret = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(caret.left(), campo->contentsRect().left() + 12) << sufixo << ": the text starts scrolled out";
        // Too long for the narrow window, it ends in "…" before the buttons, not cut through a letter.
        const QString mostrado = qobject_cast<ElidingLineEdit*>(campo)->shownText();
        // text() holds the whole description even when the box shows less, so shortening is found
        // by comparing it with what is drawn.
        const bool encurtado = mostrado != maisLonga.display();
        if (encurtado) {
            // The ellipsis is the single character U+2026, so chopped(1) removes just that: "abc…"
            // gives "abc", which must be the beginning of the full text. This rejects a text
            // shortened at its start or in its middle.
            EXPECT_TRUE(mostrado.endsWith(QChar(0x2026)) && maisLonga.display().startsWith(mostrado.chopped(1))) << sufixo;
        }
        // Only the narrowest window is required to shorten the text. In the wider ones it may fit
        // or not, and both outcomes are accepted as long as a shortened text passes the check
        // above.
        if (tamanho.width() == 768) {
            EXPECT_TRUE(encurtado) << mostrado.toStdString();
        }
        // Unticking the box changed the form, so going back raises a question. The handler that
        // answers "Descartar" is registered before the back button is clicked, and nothing is
        // stored between the rounds.
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));
    }
}

// CSOSN 500 picked on its search page shows the two effective fields whole from the first
// picture taken on the way back, at every window size: they were drawn squeezed until the form
// made room for them on a later turn, and cut by the window's edge below the code's field.
TEST_F(ProdutoCadastroPageTest, TheEffectiveIcmsFieldsShowWholeAsSoonAsCsosn500IsPicked) {
    for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768), QSize(768, 1366)}) {
        ScreenTest::showAt(window.get(), tamanho);
        const QString sufixo = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        ProdutoCadastroPage* page = abrirNovo();
        ASSERT_NE(page, nullptr);
        // With the shop's default in force the CSOSN would not be the product's own, so the
        // default goes off before a code is picked.
        ScreenTest::click(ScreenTest::find<QCheckBox>(QStringLiteral("Utilizar ICMS padrão")));
        ASSERT_FALSE(page->controller().icmsConfigPadrao());
        auto* csosn = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget csosn"));
        // Finds the row of code 500 by scanning the list instead of fixing a number, so added
        // codes do not break the test. It relies on two things: the search page lists the codes in
        // the order of values(), and 500 is among them, since the scan has no other end.
        int linha = 0;
        while (SituacaoTributariaIcmsDto::values().at(linha).codigo != QLatin1String("500")) ++linha;
        // The first function runs on the form and opens the search page, the second runs on that
        // page and picks the row. The field is scrolled into view before the click, since in a
        // small window it can lie below the visible part.
        naPagina(
            QStringLiteral("CodigoFiscalSearchWidget"),
            [&] {
                page->scaffold()->scrollArea()->ensureWidgetVisible(csosn);
                ScreenTest::click(csosn);
            },
            [linha](QWidget* pagina) {
                auto* lista = pagina->findChild<QListWidget*>(QStringLiteral("CodigoFiscalSearchLista"));
                ScreenTest::clickRow(lista, lista->model()->index(linha, 0));
            });
        QList<QLineEdit*> efetivos;
        // The names hold accented letters in plain char literals, so they are read as UTF-8;
        // reading them as Latin-1 would give a name that matches no widget.
        for (const char* chave : {"Redução da base de cálculo efetiva", "Alíquota do ICMS efetiva"})
            efetivos << page->findChild<QLineEdit*>(QString::fromUtf8(chave));
        // The first turn on which they are shown, before any later one could make room.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return efetivos.at(0)->isVisible(); })) << sufixo.toStdString();
        // The picture is taken before the measurements, without a settle in between, because an
        // extra turn of the event loop would give the form time to make room and hide the very
        // state under test.
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_csosn_500_") + sufixo);
        for (QLineEdit* campo : efetivos) {
            TextFormFieldWidget* inteiro = nullptr;
            // Climbs from the line edit to the form field around it, which holds the label and the
            // box together. The loop stops at the first match or, with no parent left, at null,
            // which the next line catches.
            for (QWidget* w = campo; w && !inteiro; w = w->parentWidget()) inteiro = qobject_cast<TextFormFieldWidget*>(w);
            ASSERT_NE(inteiro, nullptr);
            // A layout short of space can press a widget below the height it needs. Comparing with
            // minimumSizeHint() detects that at any font size, which a fixed number of pixels
            // would not. The box inside is measured separately, since the outer field can have its
            // height while the inner one is pressed.
            EXPECT_GE(inteiro->height(), inteiro->minimumSizeHint().height())
                << sufixo.toStdString() << " " << campo->objectName().toStdString() << " is squeezed";
            EXPECT_GE(campo->height(), campo->minimumSizeHint().height()) << sufixo.toStdString();
            auto* rotulo = inteiro->findChild<QLabel*>(QStringLiteral("FieldLabel"));
            ASSERT_NE(rotulo, nullptr);
            // A label narrower than its size hint would have its text cut, so the width is checked
            // along with the height.
            EXPECT_GE(rotulo->width(), rotulo->sizeHint().width()) << sufixo.toStdString() << " " << rotulo->text().toStdString();
            QWidget* vista = page->scaffold()->scrollArea()->viewport();
            // The field's corner is mapped into the viewport's coordinates, and the whole
            // rectangle must lie inside the viewport. A field that is only half scrolled into view
            // fails, which isVisible() alone would not notice.
            EXPECT_TRUE(vista->rect().contains(QRect(inteiro->mapTo(vista, QPoint(0, 0)), inteiro->size())))
                << sufixo.toStdString() << " " << campo->objectName().toStdString() << " is cut by the window's edge";
        }
        // The picked code left the form changed, so the way back asks again and is answered with
        // "Descartar". Without the answer the form would stay open and the wait below would fail.
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));
    }
}

// The goods origin comes preset with the first origin; the one picked on its full-page search is
// what the product stores, and a cleared origin stops the save at the field.
TEST_F(ProdutoCadastroPageTest, TheGoodsOriginIsPickedOnItsSearchAndIsRequired) {
    ScreenTest::showAt(window.get(), QSize(1366, 768));
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    auto* origem = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget origem mercadoria"));
    ASSERT_NE(origem, nullptr);
    // The preset is compared with the display text of code 0, not with a literal, so a reworded
    // description does not break the test.
    EXPECT_EQ(origem->text(), OrigemMercadoriaDto::getByCodigo(0)->display());
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Vinho tinto"));
    // Reads as 49,90. Description and price are filled in beforehand so that the cleared origin is
    // what stops the first save further down.
    digitar(QStringLiteral("TextForm preco venda"), QStringLiteral("4990"));

    QString titulo;
    // Kept as a named function because it is used twice, for the first pick and again after the
    // refused save. It holds plain pointers to the form and the field, which stay alive because
    // the form remains open beneath the search page.
    const auto tocarOrigem = [page, origem] {
        page->scaffold()->scrollArea()->ensureWidgetVisible(origem);
        ScreenTest::click(origem);
    };
    // The title is copied out through the captured reference, since the search page is gone by the
    // time it is compared.
    naPagina(QStringLiteral("CodigoFiscalSearchWidget"), tocarOrigem, [&titulo](QWidget* pagina) {
        titulo = pagina->findChild<AppBarWidget*>()->title();
        auto* lista = pagina->findChild<QListWidget*>(QStringLiteral("CodigoFiscalSearchLista"));
        // A failed ASSERT inside a lambda leaves only the lambda, not the test. Here it keeps the
        // row click from running on a list of the wrong length; the test itself would then stop at
        // the wait for "2 - ".
        ASSERT_EQ(lista->count(), 9);
        // Rows count from 0, so index 2 is the third row. It carries code 2, as the text "2 - "
        // shows after the return.
        ScreenTest::clickRow(lista, lista->model()->index(2, 0));
    });
    // The app bar shows the title after the same ellipsis helper, so the expected text goes
    // through it too instead of being compared raw.
    EXPECT_EQ(titulo, StringExtension::useCorrectEllipsis(QStringLiteral("Orig. Mercadoria")));
    ASSERT_TRUE(ScreenTest::waitFor([origem] { return origem->isVisible() && origem->text().startsWith(QStringLiteral("2 - ")); }));
    EXPECT_EQ(origem->text(), OrigemMercadoriaDto::getByCodigo(2)->display());
    EXPECT_TRUE(page->controller().formChanged());
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_origem_escolhida"));

    BuscaWidget* campo = nullptr;
    // The clear button belongs to the search widget around the line edit, so the test climbs the
    // parents until it meets that widget, or null if there is none.
    for (QWidget* w = origem; w && !campo; w = w->parentWidget()) campo = qobject_cast<BuscaWidget*>(w);
    ASSERT_NE(campo, nullptr);
    ScreenTest::click(campo->clearButton());
    EXPECT_TRUE(origem->text().isEmpty());
    // Emptying the text is not enough: the store must lose the origin as well, or the save would
    // quietly keep the one picked before.
    EXPECT_FALSE(page->controller().produto()->origemMercadoria());
    clicarSalvar();
    // Waiting for the error at the field first gives the row count below its meaning. Once the
    // refusal is on screen the save has been decided, so a count of 0 is not simply a count read
    // too early.
    ASSERT_TRUE(ScreenTest::waitFor([campo] { return campo->shownError() == QStringLiteral("Campo obrigatório"); }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE descricao = 'Vinho tinto'"), 0) << "no origin, no save";
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_origem_vazia"));

    // Picks the origin again on the same form, which shows that a refused save leaves it usable
    // and that filling in the missing field is enough for the next save to pass.
    naPagina(QStringLiteral("CodigoFiscalSearchWidget"), tocarOrigem, [](QWidget* pagina) {
        auto* lista = pagina->findChild<QListWidget*>(QStringLiteral("CodigoFiscalSearchLista"));
        ScreenTest::clickRow(lista, lista->model()->index(2, 0));
    });
    ASSERT_TRUE(ScreenTest::waitFor([origem] { return origem->isVisible() && origem->text().startsWith(QStringLiteral("2 - ")); }));
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Vinho tinto'") == 1; }));
    // The column stores the origin's code as a number, so the expected value is 2 and not the
    // display text. The first first() takes the row, the second its only column.
    EXPECT_EQ(db()->rawQuery("SELECT origem_mercadoria FROM produto WHERE descricao = 'Vinho tinto'").first().first().toInt(), 2);
}

// A unit picked after typing keeps the typed text pending, and the stock then takes the
// picked unit's decimals: "1500" by the kilo is 1,500 kg, stored as such.
TEST_F(ProdutoCadastroPageTest, APickedUnitKeepsTheFormChangedAndGivesTheStockItsDecimals) {
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Queijo minas"));
    ASSERT_TRUE(page->controller().formChanged());
    // Registered before the click on the field, because the handler has to be in place when the
    // unit list appears. The list fills after its page is shown, so listaMostrando is asked for
    // the list by the row the test is about to tap.
    ScreenTest::whenShown(QStringLiteral("ProdUnidadeListagemPage"), [](QWidget*) {
        auto* lista =
            listaMostrando<ProdUnidadeListagemPage>(QStringLiteral("ProdUnidadeListagemPage"), QStringLiteral("Unidade KG"));
        ASSERT_NE(lista, nullptr);
        tocar(lista, QStringLiteral("Unidade KG"));
    });
    ScreenTest::click(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget unidade")));
    // The field is looked up again on each try and checked for null and visibility, so the wait
    // ends only when the form is back in front with the new unit in place.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        auto* unidade = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget unidade"));
        return unidade && unidade->isVisible() && unidade->text() == QStringLiteral("KG");
    }));
    EXPECT_TRUE(page->controller().formChanged()) << "leaving now must still ask";

    // With the kilo's three decimals the last three digits typed become the fraction: "1500" reads
    // "1,500", and the column then holds 1.5. Typed before the unit was picked, the same keys
    // would have been read with the other unit's decimals.
    digitar(QStringLiteral("TextForm estoque"), QStringLiteral("1500"));
    EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("TextForm estoque"))->text(), QStringLiteral("1,500"));
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Queijo minas'") == 1; }));
    // Both tables have a column named descricao, so it is written with its table's name, and the
    // unit's is renamed to be read apart from the product's.
    const SqlRow salvo = db()->rawQuery("SELECT produto.qtd_estoque, prod_unidade.descricao AS unidade FROM produto "
                                        "JOIN prod_unidade USING (id_prod_unidade) WHERE produto.descricao = 'Queijo minas'")
                             .first();
    EXPECT_EQ(salvo["unidade"].toString(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(salvo["qtd_estoque"].toDouble(), 1.5);
}

// A product sold past its stock shows the negative stock, and a save that changes only its
// description moves no stock (the field once read "-2" as 0 and the save adjusted by +2).
TEST_F(ProdutoCadastroPageTest, ANegativeStockShowsAndStaysWhenOnlyTheDescriptionChanges) {
    ProdutoDto cafe = salvar(novoProduto(QStringLiteral("Cafe 500 g")));
    // The negative stock is written straight into the table, because going through a save could
    // itself record a stock adjustment and blur the count taken below.
    db()->execute("UPDATE produto SET qtd_estoque = -2 WHERE id_produto = ?", {cafe.base->id});
    // The product is read again after the update. The form opens with the object it is given, and
    // the one returned by salvar still carries the old stock.
    cafe = *repository.getById(cafe.base->id, true);
    // The number of adjustments is noted before the form opens and compared after the save, so the
    // test does not depend on whether storing a new product records one of its own.
    const int ajustes = count("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_produto = ?", {cafe.base->id});
    Modular::instance().pushNamed(QStringLiteral("/produto/atualizar"), {{QStringLiteral("produto"), QVariant::fromValue(cafe)}});
    // Being shown is not enough: the page counts as ready once showsItsFields accepts it, so that
    // the stock is not read from a field still to be filled.
    ProdutoCadastroPage* page =
        ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"), [](ProdutoCadastroPage* p) { return showsItsFields(p); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texto(QStringLiteral("TextForm estoque")), QStringLiteral("-2"));
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Cafe 1 kg"));
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Cafe 1 kg'") == 1; }));
    // The new description proves that the product row was written, not that the save has finished.
    // Settling lets the remaining work run, so an adjustment written late would still be seen by
    // the two checks below.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_DOUBLE_EQ(db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {cafe.base->id}).first().first().toDouble(), -2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_produto = ?", {cafe.base->id}), ajustes);
}

// A price below cost shows its margin with the minus sign (the field once stayed empty), a
// negative margin typed gives the price below cost, and the save stores price and cost as typed.
TEST_F(ProdutoCadastroPageTest, APriceBelowCostShowsAndTakesANegativeMargin) {
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Queima de estoque"));
    // Cost 10,00 and price 8,00 give a margin over the cost of (8 - 10) / 10, which is -20 %. The
    // cost goes in first, and the margin is worked out when the price follows.
    digitar(QStringLiteral("TextForm preco custo"), QStringLiteral("1000"));
    digitar(QStringLiteral("TextForm preco venda"), QStringLiteral("800"));
    EXPECT_EQ(texto(QStringLiteral("TextForm margem")), QStringLiteral("-20,00"));
    EXPECT_DOUBLE_EQ(page->controller().produto()->margem(), -20);
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_margem_negativa"));

    // The sign is typed first and the digits fill from the hundredths, so "-2500" reads "-25,00".
    // The price follows from the cost: 10,00 less 25 % is 7,50. The cost itself must not move, as
    // the stored row shows.
    digitar(QStringLiteral("TextForm margem"), QStringLiteral("-2500"));
    EXPECT_EQ(texto(QStringLiteral("TextForm margem")), QStringLiteral("-25,00"));
    EXPECT_EQ(texto(QStringLiteral("TextForm preco venda")), QStringLiteral("7,50"));
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Queima de estoque'") == 1; }));
    const SqlRow salvo =
        db()->rawQuery("SELECT id_produto, preco_custo, preco_venda, margem FROM produto WHERE descricao = 'Queima de estoque'").first();
    EXPECT_DOUBLE_EQ(salvo["preco_custo"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(salvo["preco_venda"].toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(salvo["margem"].toDouble(), -25);
    // The form is opened a second time below under the same object name, so the first one has to
    // be gone; otherwise the lookup could return the old form, whose fields prove nothing about
    // the stored values.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));

    // Opened again, the stored margin shows with its sign.
    Modular::instance().pushNamed(QStringLiteral("/produto/atualizar"),
                                  {{QStringLiteral("produto"), QVariant::fromValue(*repository.getById(salvo["id_produto"].toString(), true))}});
    // Only the arrival of the reopened form matters, so its pointer is not kept; the fields are
    // read by name afterwards.
    ASSERT_NE(ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"),
                                                         [](ProdutoCadastroPage* p) { return showsItsFields(p); }),
              nullptr);
    EXPECT_EQ(texto(QStringLiteral("TextForm margem")), QStringLiteral("-25,00"));
    EXPECT_EQ(texto(QStringLiteral("TextForm preco venda")), QStringLiteral("7,50"));
}

// The print point is picked on the print-point list, as the settings show it, and the clear
// button leaves the product without one.
TEST_F(ProdutoCadastroPageTest, ThePrintPointIsPickedOnItsListAndClearedByItsButton) {
    // Two print points are stored, so the last choice can differ from the first. Saving with "Bar"
    // after "Cozinha" was picked and cleared shows that the product stores the latest choice and
    // not a leftover.
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, data_hora_criado, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada) VALUES "
                  "('coz', '2026-01-01T00:00:00.000', 'Cozinha', '10.0.0.8', '9100', 80, 0, 48, 1), "
                  "('bar', '2026-01-01T00:00:00.000', 'Bar', '10.0.0.9', '9100', 80, 0, 48, 1)");
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Pizza calabresa"));
    auto* secao = page->findChild<QWidget*>(QStringLiteral("Ponto de impressão"));
    ASSERT_NE(secao, nullptr);
    page->scaffold()->scrollArea()->ensureWidgetVisible(secao);
    // The section starts folded, so its header is clicked before the field inside can be used.
    // Scrolling to it first brings the header within reach of the click.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Ponto de impressão header")));
    auto* campo = page->findChild<QLineEdit*>(QStringLiteral("Busca widget ponto impressao"));
    ASSERT_TRUE(campo && campo->isVisibleTo(page));

    // The flag records that the handler reached the row. A failed ASSERT in the handler ends only
    // the handler, so the test body checks the flag for itself.
    bool listou = false;
    ScreenTest::whenShown(QStringLiteral("PontoImpressaoConfigBuscaPage"), [&listou](QWidget*) {
        auto* lista = listaMostrando<DefaultListBase>(QStringLiteral("PontoImpressaoConfigBuscaPage"),
                                                                    QStringLiteral("Ponto Cozinha"));
        ASSERT_NE(lista, nullptr);
        listou = true;
        tocar(lista, QStringLiteral("Ponto Cozinha"));
    });
    ScreenTest::click(campo);
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        auto* ponto = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget ponto impressao"));
        return ponto && ponto->isVisible() && ponto->text() == QStringLiteral("Cozinha");
    }));
    EXPECT_TRUE(listou);
    // The print point is optional in the converted product, so its presence is asserted before its
    // id is read on the next line.
    ASSERT_TRUE(page->controller().produto()->toDto().pontoImpressao);
    EXPECT_EQ(page->controller().produto()->toDto().pontoImpressao->base.id, QStringLiteral("coz"));

    // Left without a choice, the list changes nothing.
    ScreenTest::whenShown(QStringLiteral("PontoImpressaoConfigBuscaPage"), [](QWidget*) { Navigator::instance().popRoute(); });
    ScreenTest::click(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget ponto impressao")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PontoImpressaoConfigBuscaPage")) == nullptr; }));
    // The list closes before its result, or the lack of one, has been dealt with on the form.
    // Settling gives a wrong change time to appear before the old text is compared.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget ponto impressao"))->text(), QStringLiteral("Cozinha"));

    // Looked up beneath the section and not in the whole page, so that a clear button of the same
    // name in another search field cannot be clicked by mistake.
    auto* limpar = secao->findChild<QToolButton*>(QStringLiteral("Btn limpar"));
    ASSERT_TRUE(limpar && limpar->isVisible());
    ScreenTest::click(limpar);
    EXPECT_TRUE(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget ponto impressao"))->text().isEmpty());
    // As with the origin, the field and the store are checked separately: an empty text over a
    // print point that is still set would store "Cozinha" again.
    EXPECT_FALSE(page->controller().produto()->toDto().pontoImpressao);

    ScreenTest::whenShown(QStringLiteral("PontoImpressaoConfigBuscaPage"), [](QWidget*) {
        auto* lista =
            listaMostrando<DefaultListBase>(QStringLiteral("PontoImpressaoConfigBuscaPage"), QStringLiteral("Ponto Bar"));
        ASSERT_NE(lista, nullptr);
        tocar(lista, QStringLiteral("Ponto Bar"));
    });
    ScreenTest::click(ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget ponto impressao")));
    ASSERT_TRUE(ScreenTest::waitFor([] {
        auto* ponto = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget ponto impressao"));
        return ponto && ponto->isVisible() && ponto->text() == QStringLiteral("Bar");
    }));
    clicarSalvar();
    // Description and print point are checked in one query, so the wait ends only when the row
    // carries the new id. A product stored without a print point would not satisfy it.
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Pizza calabresa' AND id_config_ponto_impressao = 'bar'") == 1;
    }));
}

// Tapping a thumbnail rebuilds the strip it sits in; the tapped one must outlive its own
// press and release, and the photo it shows becomes the selected one.
TEST_F(ProdutoCadastroPageTest, TappingAThumbnailSelectsItsPhoto) {
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    QByteArrayList imagens;
    // Three colours give three different byte arrays, so the selected photo can be told apart by
    // its content. Equal pictures would let the comparison pass with the wrong one selected.
    for (const Qt::GlobalColor cor : {Qt::red, Qt::green, Qt::blue}) imagens << plainPngBytes(QSize(40, 30), cor);
    page->findChild<ProdutoFotosCadastroWidget*>()->adicionarImagens(imagens);
    ASSERT_TRUE(ScreenTest::settle());
    // Neighbouring entries differ, so the second and third taps have to move the selection and not
    // merely confirm it; the order also goes backwards once. The thumbnails' names count from 1:
    // index 1 is "Miniatura 2".
    for (const int escolhida : {1, 0, 2}) {
        QWidget* miniatura = ScreenTest::find(QStringLiteral("Miniatura %1").arg(escolhida + 1));
        ASSERT_NE(miniatura, nullptr);
        ScreenTest::click(miniatura);
        // The strip is rebuilt after the tap, and the old one is removed on a later turn. Without
        // the settle the count below could still find the tapped thumbnail twice.
        ASSERT_TRUE(ScreenTest::settle());
        ASSERT_TRUE(page->controller().produto()->fotoSelecionada());
        EXPECT_EQ(page->controller().produto()->fotoSelecionada()->foto(), imagens[escolhida]) << escolhida;
        // findChildren also returns hidden widgets, so an old strip that was only hidden would
        // give a count of 2.
        EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("Miniatura %1").arg(escolhida + 1)).size(), 1)
            << "the old strip is gone";
    }
}

// The barcode dialog refuses, each with its own words and staying open: a blank field, a code the
// product already has (in any letter case), and a code stored on another product; blanks typed
// never reach the field.
TEST_F(ProdutoCadastroPageTest, TheBarcodeDialogRefusesBlankRepeatedAndStoredCodes) {
    ProdutoDto outro = salvar(novoProduto(QStringLiteral("Outro")));
    ProdCodBarrasDto armazenado;
    armazenado.base = BaseDtoFields();
    armazenado.codigoBarra = QStringLiteral("789");
    armazenado.idProduto = outro.base->id;
    // Puts the code "789" on another stored product, which is what the third case below runs into.
    // The first two cases are refused without reaching this product.
    outro.codigosBarras = {armazenado};
    repository.update(outro, false);

    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    // The row enters by the reader with a code of digits and is then renamed in the store to
    // "ab7", since a code with letters is needed to show that "AB7" counts as the same one.
    ASSERT_TRUE(adicionarCodigoBarrasPeloLeitor(page, QStringLiteral("12")));
    page->controller().produto()->codigosBarras().first()->setCodigoBarra(QStringLiteral("ab7"));
    ScreenTest::click(page->findChild<ProdutoCodigosBarrasExpanded*>()->findChild<QWidget*>(QStringLiteral("Btn add")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AdicionarCodigoBarrasDialog")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("DialogTitle"))->text(), QStringLiteral("Adicionar código de barras"));
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm codigo barras"));
    // Returns the error shown at the code's field, climbing from the line edit to the form field
    // that carries it. With no such parent it returns an empty string, which in the first two
    // cases cannot pass for the expected message.
    const auto mensagemDoCampo = [campo] {
        QWidget* w = campo;
        while (w && !qobject_cast<TextFormFieldWidget*>(w)) w = w->parentWidget();
        return w ? qobject_cast<TextFormFieldWidget*>(w)->errorText() : QString();
    };
    // Each case names the text typed, the message expected at the field and the message expected
    // in an error dialog. Exactly one of the two is non-empty in each row: what can be told from
    // the form shows at the field, a code found on another product shows in a dialog.
    const struct {
        const char* digitado;
        const char* campo;
        const char* erro;
    } casos[] = {{"", "Campo obrigatório", ""},
                 {"AB7", "Código de barras já adicionado", ""},
                 {"7 8 9", "", "Código de barras já cadastrado."}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // A refused attempt leaves its text in the field and can move the focus away, so each case
        // starts by clearing the field and taking the focus back.
        campo->clear();
        campo->setFocus();
        QTest::keyClicks(campo, QString::fromUtf8(caso.digitado));
        QString erro;
        // Tests the first character, so it is true only for a non-empty message. Where no error
        // dialog is expected no handler is registered, or it would stay waiting and answer a
        // dialog of a later case.
        if (*caso.erro)
            ScreenTest::whenShown(QStringLiteral("dialog error"), [&erro](QWidget*) {
                erro = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
                ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            });
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("ADICIONAR")));
        // Both messages must match at once. That also shows the old one leaving: in the third case
        // the field's message has to go back to empty after the "já adicionado" of the second.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return mensagemDoCampo() == QString::fromUtf8(caso.campo) && erro == QString::fromUtf8(caso.erro); }))
            << mensagemDoCampo().toStdString() << " / " << erro.toStdString();
        EXPECT_NE(ScreenTest::find(QStringLiteral("AdicionarCodigoBarrasDialog")), nullptr) << "stays open";
    }
    // Typed as "7 8 9", which makes the stored code "789" and so causes the last refusal. Had the
    // blanks stayed in the field, the code would have counted as a new one.
    EXPECT_EQ(campo->text(), QStringLiteral("789")) << "no blank reaches the field";
    // A tap on the barrier is answered within the press: a route let go is closed on return.
    auto* rota = ScreenTest::find<DialogRoute>(QStringLiteral("AdicionarCodigoBarrasDialog"));
    ASSERT_NE(rota, nullptr);
    // The route covers the area around the dialog box, so a point five pixels from its corner
    // falls on the barrier and not on the dialog.
    QTest::mouseClick(rota, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(rota->isClosed()) << "a tap beside it keeps what was typed";
    EXPECT_EQ(campo->text(), QStringLiteral("789"));
    EXPECT_TRUE(ScreenTest::waitFor([] {
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado numérico"));
        return teclado && teclado->hasFocus();
    })) << "after the refusal a reader's next code reaches the keypad";
    ScreenTest::saveScreenshot(QStringLiteral("produto_codigo_barras_dialogo"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    ASSERT_TRUE(ScreenTest::settle());
    // The single code left is the "ab7" from the start of the test, so none of the three attempts
    // and not the cancelled text reached the product.
    EXPECT_EQ(page->controller().produto()->codigosBarras().size(), 1) << "nothing added";
}

// A tap on a row changes its code in a dialog titled "Alterar" that opens empty; its own code is
// no repeat of itself; "Remover" asks first and only DELETAR takes the row away.
TEST_F(ProdutoCadastroPageTest, ABarcodeRowIsChangedOnATapAndRemovedOnlyAfterConfirming) {
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    auto* secao = page->findChild<ProdutoCodigosBarrasExpanded*>();
    ASSERT_NE(secao, nullptr);
    EXPECT_FALSE(secao->isExpanded()) << "the section starts closed";
    EXPECT_FALSE(secao->findChild<QWidget*>(QStringLiteral("Btn add"))->isVisible());
    ASSERT_TRUE(adicionarCodigoBarrasPeloLeitor(page, QStringLiteral("7891000100103")));
    // Adding the row has already marked the form as changed. The mark is taken back here so that
    // the check after the dialog proves that altering a code sets it on its own.
    page->controller().setFormChanged(false);
    ASSERT_EQ(secao->linhas().size(), 1);
    ScreenTest::click(secao->linhas().first());
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AdicionarCodigoBarrasDialog")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("DialogTitle"))->text(), QStringLiteral("Alterar código de barras"));
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm codigo barras"));
    EXPECT_TRUE(campo->text().isEmpty()) << "the change starts empty";
    campo->setFocus();
    // Differs from the first code only in its last digits, 110 instead of 103, so the row's name
    // can be checked by its ending.
    QTest::keyClicks(campo, QStringLiteral("7891000100110"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("ALTERAR")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("AdicionarCodigoBarrasDialog")); }));
    // The dialog closes before the section has redrawn its rows, so this is a second wait. The
    // size is tested before first() is called, since the list can be empty while the rows are
    // rebuilt.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return secao->linhas().size() == 1 && secao->linhas().first()->objectName().endsWith("110"); }));
    EXPECT_EQ(page->controller().produto()->codigosBarras().first()->codigoBarra(), QStringLiteral("7891000100110"));
    EXPECT_TRUE(page->controller().formChanged());
    ScreenTest::saveScreenshot(QStringLiteral("produto_codigo_barras_lista"));

    // The order matters: "CANCELAR" must leave the row in place, and the second round depends on
    // it by calling first() on the rows again. Answering "DELETAR" first would leave nothing to
    // click.
    for (const char* resposta : {"CANCELAR", "DELETAR"}) {
        QString pergunta;
        // The question is picked out of the dialog's labels by its beginning. The match is
        // case-sensitive, so a label reading "DELETAR" is not taken for it.
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&pergunta, resposta](QWidget* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text().startsWith(QStringLiteral("Deletar"))) pergunta = label->text();
            ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(resposta)));
        });
        ScreenTest::click(secao->linhas().first()->findChild<QWidget*>(QStringLiteral("Btn remover codigo barras")));
        // The handler writes into the variable of this round, so it has to run before the round
        // ends; settling here also lets the removal finish before the rows are looked at.
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(pergunta, QStringLiteral("Deletar código de barras '7891000100110'?")) << resposta;
    }
    EXPECT_TRUE(secao->linhas().isEmpty()) << "gone only after DELETAR";
    EXPECT_TRUE(page->controller().produto()->codigosBarras().isEmpty()) << "never stored, so it leaves the model";
}

// The form's tour shows once per installation, a moment after the form, around its
// automatic-registration button; a tap ends it, and so does leaving the form, both as seen.
TEST_F(ProdutoCadastroPageTest, TheTourShowsOnceAroundTheAutomaticRegistrationButton) {
    ASSERT_EQ(count("SELECT COUNT(*) FROM app_config"), 1);
    db()->execute("UPDATE app_config SET serial_hardware = 'hw', serial_aplicativo = 'app'");
    // Compares the count with exactly 1, which works as a yes or no because the table was asserted
    // to hold a single row.
    const auto visto = [this] { return count("SELECT COUNT(*) FROM app_config WHERE tutorial_cadastro_automatico_produto = 1") == 1; };
    // Builds a bare page with nothing but the button the tour looks for, found by its object name.
    // The fixed geometry makes the check below exact: a 32 pixel button at (900, 10) has its
    // centre at (916, 26).
    const auto novaPagina = [] {
        auto* pagina = new QWidget;
        pagina->resize(1024, 768);
        auto* botao = new QToolButton(pagina);
        botao->setObjectName(QString::fromLatin1(ProdutoCadastroTour::kChaveBotao));
        botao->setGeometry(900, 10, 32, 32);
        return std::unique_ptr<QWidget>(pagina);
    };

    std::unique_ptr<QWidget> pagina = novaPagina();
    auto* tour = new ProdutoCadastroTour(pagina.get(), *comApp);
    pagina->show();
    // Nobody calls mostrar() here: the tour starts by itself some time after the page is shown, so
    // its overlay is waited for and may be null until then.
    ASSERT_TRUE(ScreenTest::waitFor([tour] { return tour->overlay() && tour->overlay()->isVisible(); })) << "shown after the form";
    EXPECT_EQ(pagina->findChild<QLabel*>(QStringLiteral("TourGuiadoTitulo"))->text(), QStringLiteral("Cadastre seus produtos automaticamente"));
    EXPECT_TRUE(tour->overlay()->circulo().contains(QPoint(916, 26))) << "around the button";
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_tour"));
    ScreenTest::click(tour->overlay());
    // The overlay is gone from the tour once it has been tapped. Only after that is the stored
    // mark checked.
    ASSERT_TRUE(ScreenTest::waitFor([tour] { return !tour->overlay(); }));
    EXPECT_TRUE(visto());

    std::unique_ptr<QWidget> outra = novaPagina();
    outra->show();
    // A temporary tour is enough, as mostrar() answers at once whether it will show. The page is
    // new, so the refusal can only come from the mark stored in the database.
    EXPECT_FALSE(ProdutoCadastroTour(outra.get(), *comApp).mostrar()) << "seen once, never again";

    // Takes back the stored mark so that the tour can show again and be ended the other way, by
    // leaving the form. mostrar() is called directly, without the delay that the first part of the
    // test waits through.
    db()->execute("UPDATE app_config SET tutorial_cadastro_automatico_produto = 0");
    auto* deNovo = new ProdutoCadastroTour(outra.get(), *comApp);
    ASSERT_TRUE(deNovo->mostrar());
    deNovo->aoSair();
    EXPECT_TRUE(visto()) << "leaving the form ends it as seen";
}

// Without its button on the form (not built, or hidden) the tour stays away and is not taken
// as seen, so it still shows once the button is there.
TEST_F(ProdutoCadastroPageTest, WithoutItsButtonTheTourNeitherShowsNorCountsAsSeen) {
    db()->execute("UPDATE app_config SET serial_hardware = 'hw', serial_aplicativo = 'app'");
    const struct {
        const char* caso;
        bool comBotao;
    } casos[] = {{"no button", false}, {"hidden button", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QWidget pagina;
        pagina.resize(1024, 768);
        if (caso.comBotao) {
            auto* botao = new QToolButton(&pagina);
            botao->setObjectName(QString::fromLatin1(ProdutoCadastroTour::kChaveBotao));
            // A child hidden explicitly stays hidden when its parent is shown, so the second case
            // has a button that can be found but not seen.
            botao->hide();
        }
        pagina.show();
        // Declared after the page, so it is destroyed before it and does not outlive the widget it
        // was given.
        ProdutoCadastroTour tour(&pagina, *comApp);
        EXPECT_FALSE(tour.mostrar());
        EXPECT_EQ(tour.overlay(), nullptr);
        EXPECT_EQ(pagina.findChild<TourGuiadoOverlay*>(), nullptr) << "nothing darkens the form";
        // Leaving marks the tour as seen only if it was on screen. Without that distinction an
        // operator whose button is missing would lose the tour without having met it.
        tour.aoSair();
        EXPECT_EQ(count("SELECT COUNT(*) FROM app_config WHERE tutorial_cadastro_automatico_produto = 1"), 0);
    }
}

// On the form itself the tour finds "Importar produto através do código de barras" and
// darkens the page around it, whatever the window's shape.
TEST_F(ProdutoCadastroPageTest, TheTourCirclesTheFormsAutomaticRegistrationButton) {
    db()->execute("UPDATE app_config SET serial_hardware = 'hw', serial_aplicativo = 'app'");
    for (const QSize tamanho : {QSize(1366, 768), QSize(768, 1366)}) {
        // The tap at the end of a round stores the tour as seen, so the mark is taken back before
        // the next form opens; otherwise the second window size would wait in vain.
        db()->execute("UPDATE app_config SET tutorial_cadastro_automatico_produto = 0");
        ScreenTest::showAt(window.get(), tamanho);
        ProdutoCadastroPage* page = abrirNovo();
        ASSERT_NE(page, nullptr);
        TourGuiadoOverlay* overlay = nullptr;
        // The overlay is assigned inside the condition, so the variable keeps what the last try
        // found. The visibility is tested only when the pointer is not null.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return (overlay = page->findChild<TourGuiadoOverlay*>()) && overlay->isVisible(); }));
        auto* botao = page->findChild<QToolButton*>(QString::fromLatin1(ProdutoCadastroTour::kChaveBotao));
        ASSERT_NE(botao, nullptr);
        EXPECT_EQ(botao->toolTip(), QStringLiteral("Importar produto através do código de barras"));
        // The circle is in the coordinates of the overlay's parent, so the button's centre is
        // mapped there first. mapTo needs that parent to be an ancestor of the button.
        EXPECT_TRUE(overlay->circulo().contains(botao->mapTo(overlay->parentWidget(), botao->rect().center())))
            << tamanho.width() << "x" << tamanho.height();
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_tour_formulario_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        ScreenTest::click(overlay);
        ASSERT_TRUE(ScreenTest::waitFor([page] { return !page->findChild<TourGuiadoOverlay*>(); }));
        // Nothing was typed on this form, so it is popped directly and no question about unsaved
        // changes is answered here.
        Navigator::instance().pop();
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));
    }
}

// The function works on text alone, so the test needs neither a window nor a database. A key is
// added as a whole, so "12" and "00" give "1200". No key at all stands for backspace and drops one
// character, "123" to "12", and on an empty text it changes nothing.
TEST(AdicionarCodigoBarrasDialog, KeypadKeysGoAtTheEndAndBackspaceDropsTheLast) {
    const struct {
        const char* texto;
        std::optional<QString> tecla;
        const char* depois;
    } casos[] = {{"12", QStringLiteral("00"), "1200"}, {"", QStringLiteral("7"), "7"},
                 {"123", std::nullopt, "12"},      {"1", std::nullopt, ""},
                 {"", std::nullopt, ""}};
    for (const auto& caso : casos)
        EXPECT_EQ(AdicionarCodigoBarrasDialog::aplicarTecla(QString::fromUtf8(caso.texto), caso.tecla), QString::fromUtf8(caso.depois))
            << caso.texto;
}

// Compares the product as it was opened with the edited store, through static functions, so no
// form is opened. An empty result means that no permission has to be asked for. The edits run from
// none, over one lost in rounding, to price and stock together, and then back to the stock alone.
TEST_F(ProdutoCadastroPageTest, PermissionAndRefusalTextsNameWhatChanged) {
    ProdutoDto aberto = novoProduto("Café");
    aberto.precoVenda = 10;
    aberto.qtdEstoque = 10;
    auto editado = ProdutoStoreFactory::fromDto(aberto);
    EXPECT_FALSE(ProdutoCadastroPage::permissaoAlteracao(aberto, *editado)) << "nothing changed";
    // 10.004 rounds to 10,00, the price the product had, so it does not count as a change. A plain
    // comparison of the two doubles would ask a supervisor about a difference nobody can see.
    editado->setPrecoVenda(10.004);
    EXPECT_FALSE(ProdutoCadastroPage::permissaoAlteracao(aberto, *editado)) << "the same cents";
    editado->setPrecoVenda(12.5);
    editado->setQtdEstoque(7);
    // With both changed, the two parts are joined by "e" in one sentence, price first. The
    // permission text also carries the old and new values, 10,00 to 12,50 and 10 to 7, so the
    // record can be understood without the product.
    const auto ambos = ProdutoCadastroPage::permissaoAlteracao(aberto, *editado);
    ASSERT_TRUE(ambos);
    EXPECT_EQ(ambos->mensagem, QStringLiteral("Usuário sem permissão para alterar o preço de venda e a quantidade de estoque."));
    // Money is written with the currency's no-break space.
    EXPECT_EQ(ambos->textoPermissao, QStringLiteral("Permissão concedida para alterar o preço de venda de R$\u00A010,00 para "
                                                    "R$\u00A012,50 e a quantidade de estoque de 10 para 7 no produto Café."));
    // Setting the price back to its opening value takes it out of the texts. The comparison is
    // with the product as opened, not with a record of which fields were touched.
    editado->setPrecoVenda(10);
    const auto estoque = ProdutoCadastroPage::permissaoAlteracao(aberto, *editado);
    ASSERT_TRUE(estoque);
    EXPECT_EQ(estoque->detalhes, QStringLiteral("Estoque: 10 para 7"));
    EXPECT_EQ(ProdutoCadastroPage::detalhesCsosnInvalido(),
              QStringLiteral("Na venda para consumidor final com produto de produção própria é possível utilizar os "
                             "seguintes CSOSN:\n 102, 103, 300, 400 ou 900."));
}

// A stored product of a shop issuing NFC-e is classified by the tax-data service as its form
// opens; the card shows the service's answer and its button opens the answer's link, or the
// failure, whose details open on "Conferir".
TEST_F(ProdutoCadastroPageTest, AStoredProductsFormShowsTheTaxDataServicesCardAndItsActions) {
    // Has to exist before the form opens, because the request goes out on opening, and stays until
    // the test ends, since later parts change its answer. The reference below points into it.
    DorvakStandIn standIn;
    DorvakServer& dorvak = standIn.dorvak;
    ConfigDorvakDto vinculo;
    vinculo.base = BaseDtoFields();
    vinculo.habilitado = true;
    vinculo.token = QString::fromLatin1(DorvakStandIn::kToken);
    // Stores the settings row with the service on and a token, which is what makes the shop a
    // linked one. Without the row the card would not show, as the next test checks.
    ConfigDorvakRepositoryLocal().save(vinculo, false);
    // The column that matters is the last, nfc_habilitada = 1, which makes this a shop that issues
    // NFC-e. The other values only fill the row.
    db()->execute(
        "INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, motivo_cancelamento_nfce, "
        "tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, "
        "nfc_habilitada) VALUES ('n', '', x'00', 1, '', '', 1, '', 1, 0, 1, 0, 1)");
    ProdutoDto arroz = novoProduto(QStringLiteral("Arroz 5 kg"));
    arroz.ncm = QStringLiteral("10063021");
    // Takes back the stored product, so that the form is opened with it and its id can be compared
    // with the one in the request.
    arroz = salvar(arroz);
    UrlHandlerRecorder navegador;

    // Opens the form and waits until the classification has ended, in success or in error.
    // Accepting both lets the same function serve the answered and the refused case; which one it
    // was is checked by the caller.
    const auto abrirArroz = [&] {
        Modular::instance().pushNamed(QStringLiteral("/produto/atualizar"), {{QStringLiteral("produto"), QVariant::fromValue(arroz)}});
        return ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"), [](ProdutoCadastroPage* p) {
            const EnumClassificacaoFiscalProdutoStatus s = p->controller().classificacaoFiscalProdutoStatus();
            return s == EnumClassificacaoFiscalProdutoStatus::sucesso || s == EnumClassificacaoFiscalProdutoStatus::erro;
        });
    };
    // The card is part of the form in any case and is returned whether visible or not, so callers
    // check its visibility where it matters.
    const auto mostrarCard = [](ProdutoCadastroPage* page) {
        QWidget* card = page->findChild<QWidget*>(QStringLiteral("Card classificação fiscal"));
        page->findChild<QScrollArea*>()->ensureWidgetVisible(card);
        return card;
    };

    ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    ProdutoCadastroPage* page = abrirArroz();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->controller().classificacaoFiscalProdutoStatus(), EnumClassificacaoFiscalProdutoStatus::sucesso);
    QWidget* card = mostrarCard(page);
    ASSERT_TRUE(card->isVisibleTo(page));
    // One form is resized three times instead of being opened three times, so the card has to lay
    // itself out again with its answer already in place.
    for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768), QSize(768, 1366)}) {
        ScreenTest::showAt(window.get(), tamanho);
        mostrarCard(page);
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_classificacao_fiscal_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        auto* botao = card->findChild<QPushButton*>(QStringLiteral("Ver classificação"));
        // The button's geometry is relative to its own parent, so it is shifted by that parent's
        // place in the card before the comparison. A button at (4, 2) in a parent at (10, 50) lies
        // at (14, 52) in the card.
        EXPECT_TRUE(card->rect().contains(botao->geometry().translated(botao->parentWidget()->mapTo(card, QPoint())))) << tamanho.width();
        EXPECT_LE(card->width(), tamanho.width()) << tamanho.width();
    }
    ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("Título classificação fiscal"))->text(), DorvakServer::kTituloClassificado);
    // The body of the last request to this path is parsed to see how the product was named: its id
    // with "produto_" in front. The id is read from the stored product, so the two have to agree
    // exactly.
    const json enviado = json::parse(dorvak.requestsTo(QStringLiteral("ClassificacoesFiscais/Produto")).last().body.toStdString());
    EXPECT_EQ(enviado.at("codigoExterno"), ("produto_" + arroz.base->id).toStdString());
    ScreenTest::click(card->findChild<QPushButton*>(QStringLiteral("Ver classificação")));
    // Compares the whole list and not only its last entry, so opening the link twice would fail
    // too.
    EXPECT_EQ(navegador.abertos, QList<QUrl>({QUrl(QString::fromLatin1(DorvakServer::kLinkClassificado))}))
        << "a linked shop opens the link itself";

    // A link that is not https is refused with a message, and nothing opens.
    Navigator::instance().pop();
    // The answer is changed before the form opens again, because the classification is asked for
    // on opening. A form already on screen would keep the earlier one.
    dorvak.setCartao(DorvakServer::Cartao::linkArquivo);
    page = abrirArroz();
    ASSERT_NE(page, nullptr);
    ScreenTest::click(mostrarCard(page)->findChild<QPushButton*>(QStringLiteral("Ver classificação")));
    QWidget* recusa = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(recusa, nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    // Still the one link from the first form: the refused one was not added.
    EXPECT_EQ(navegador.abertos.size(), 1);

    // The service's refusal is kept for "Conferir".
    Navigator::instance().pop();
    dorvak.setCartao(DorvakServer::Cartao::naoHabilitado);
    page = abrirArroz();
    ASSERT_NE(page, nullptr);
    // The card is looked up again, since the pointer used before belonged to a form that has been
    // closed.
    card = mostrarCard(page);
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("Título classificação fiscal"))->text(), QStringLiteral("Houve um erro"));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_classificacao_fiscal_erro"));
    QStringList textos;
    // Gathers the text of all labels in the dialog, as the service's own words may stand in the
    // details and not in the main message. They are joined into one string, which is then
    // searched.
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&](QWidget* erro) {
        for (QLabel* l : erro->findChildren<QLabel*>()) textos << l->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(card->findChild<QPushButton*>(QStringLiteral("Conferir")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ErrorDialog")); }));
    EXPECT_TRUE(textos.join('\n').contains(QStringLiteral("O Fenmar não está habilitado."))) << textos.join('\n').toStdString();
}

// No account state gives the portal's customer id yet, so a shop without the service's
// settings could only be shown a failed demonstration: it sees no card and nothing is asked.
TEST_F(ProdutoCadastroPageTest, WithoutThePortalIdTheCardShowsOnlyForAShopWithTheServiceOn) {
    DorvakStandIn standIn;
    db()->execute(
        "INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, motivo_cancelamento_nfce, "
        "tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, "
        "nfc_habilitada) VALUES ('n', '', x'00', 1, '', '', 1, '', 1, 0, 1, 0, 1)");
    const ProdutoDto arroz = salvar(novoProduto(QStringLiteral("Arroz 5 kg")));
    ScreenTest::showAt(window.get(), ScreenTest::kLandscape);

    const struct {
        const char* nome;
        std::optional<bool> configuracao;  // none: no settings row
        bool card;
    } casos[] = {{"settings on", true, true}, {"settings off", false, false}, {"no settings", std::nullopt, false}};
    for (const auto& caso : casos) {
        // Each round starts without a settings row. The first two write their own, and the third
        // leaves the table empty, which has to give the same result as settings that are switched
        // off.
        db()->execute("DELETE FROM config_dorvak");
        if (caso.configuracao) {
            ConfigDorvakDto vinculo;
            vinculo.base = BaseDtoFields();
            vinculo.habilitado = *caso.configuracao;
            vinculo.token = QString::fromLatin1(DorvakStandIn::kToken);
            ConfigDorvakRepositoryLocal().save(vinculo, false);
        }
        // The server keeps its requests from one round to the next, so the count is taken
        // beforehand and only the difference is judged: one request with the card, none without
        // it.
        const qsizetype antes = standIn.dorvak.requestsTo().size();
        Modular::instance().pushNamed(QStringLiteral("/produto/atualizar"), {{QStringLiteral("produto"), QVariant::fromValue(arroz)}});
        // What counts as ready depends on the case. With the card the classification must have
        // succeeded; without it there is nothing to wait for but the fields, as the status would
        // never get there.
        ProdutoCadastroPage* page = ScreenTest::shownWhen<ProdutoCadastroPage>(
            QStringLiteral("ProdutoCadastroPage"), [card = caso.card](ProdutoCadastroPage* p) {
                const EnumClassificacaoFiscalProdutoStatus s = p->controller().classificacaoFiscalProdutoStatus();
                return showsItsFields(p) && (!card || s == EnumClassificacaoFiscalProdutoStatus::sucesso);
            });
        ASSERT_NE(page, nullptr) << caso.nome;
        // In the rounds without a card this gives a request that should not happen the time to
        // reach the server, so that the difference of 0 below means something.
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("Card classificação fiscal"))->isVisibleTo(page), caso.card) << caso.nome;
        EXPECT_EQ(standIn.dorvak.requestsTo().size() - antes, caso.card ? 1 : 0) << caso.nome;
        // Without the card the status must still be the starting one. An error there would mean
        // that the service had been asked after all.
        EXPECT_EQ(page->controller().classificacaoFiscalProdutoStatus(),
                  caso.card ? EnumClassificacaoFiscalProdutoStatus::sucesso : EnumClassificacaoFiscalProdutoStatus::defaultValue)
            << caso.nome;
        Navigator::instance().pop();
    }
}

}  // namespace produto_cadastro_page_test

namespace produto_cadastro_page_test {

// The add-on section of a new product: a group and an item typed in their dialogs, a
// repeated group refused on screen, and the save storing both for the subgroup, which is
// where the counter reads them.
TEST_F(ProdutoCadastroPageTest, AddOnGroupsAreTypedInTheirDialogsRefusedOnScreenAndStored) {
    // The subgroup keeps the first run's group, so the second takes the other single kind.
    for (const auto& [tamanho, tipo] : {std::pair{QSize(1366, 768), 3}, std::pair{QSize(768, 1366), 2}}) {
        ScreenTest::showAt(window.get(), tamanho);
        ProdutoCadastroPage* page = abrirNovo();
        ASSERT_NE(page, nullptr);
        const QString sufixo = QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height());
        // The group's name carries the window size, because the first round's group stays with the
        // subgroup and a second one of the same name would be refused.
        const QString nomeGrupo = QStringLiteral("Bordas ") + sufixo;
        digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Pizza ") + sufixo);
        auto* secao = ScreenTest::find(QStringLiteral("Complementos do subgrupo"));
        ASSERT_NE(secao, nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Complementos do subgrupo header")));
        page->scaffold()->scrollArea()->ensureWidgetVisible(secao);
        // The warning must be on screen as soon as the section is open, since what is entered here
        // reaches other products through the shared subgroup.
        ASSERT_TRUE(mostra(QStringLiteral("Complementos do subgrupo"),
                           QStringLiteral("As mudanças realizadas irão afetar todos os produtos que utilizam este subgrupo.")));

        // Registers the handler that fills in the group's dialog, then clicks the button that
        // opens it. The handler copies the name and the kind: it can run after this function has
        // returned, when references to the caller's temporary strings would no longer be valid.
        // The kind here is the text on the button, not the number of the outer loop.
        const auto novoGrupo = [](const QString& nome, const QString& tipo) {
            ScreenTest::whenShown(QStringLiteral("AdicionarComplementoDialog"), [nome, tipo](QWidget* dialogo) {
                ScreenTest::type(dialogo->findChild<QLineEdit*>(QStringLiteral("TextForm nome complemento")), nome);
                dialogo->findChild<QAbstractButton*>(QStringLiteral("Tipo ") + tipo)->click();
                ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("Btn confirma")));
            });
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar complemento")));
        };
        // The stored number and the button's text belong together: 3 is "Borda" and 2 is "Massa".
        // The query at the end of the round checks the number.
        novoGrupo(nomeGrupo, tipo == 3 ? QStringLiteral("Borda") : QStringLiteral("Massa"));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::find(QStringLiteral("Chip complemento ") + nomeGrupo); }));
        // Items belong to a group, so the test waits for the button that adds them before it goes
        // on.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("Adicionar item ao complemento")); }));

        ScreenTest::whenShown(QStringLiteral("AdicionarItemComplementoDialog"), [](QWidget* dialogo) {
            ScreenTest::type(dialogo->findChild<QLineEdit*>(QStringLiteral("TextForm descricao")), QStringLiteral("Catupiry"));
            auto* preco = dialogo->findChild<QLineEdit*>(QStringLiteral("TextForm preco"));
            EXPECT_EQ(preco->text(), QStringLiteral("0,00"));
            // The price opens as "0,00", so it is selected and deleted before typing. "350" then
            // reads "3,50", and the item is stored with 3.5.
            preco->selectAll();
            ScreenTest::press(preco, Qt::Key_Backspace);
            ScreenTest::type(preco, QStringLiteral("350"));
            EXPECT_EQ(preco->text(), QStringLiteral("3,50"));
            // The keypad's Enter in the price field confirms the dialog, so no confirm button is
            // clicked here. The item appearing in the section afterwards is the proof.
            ScreenTest::press(preco, Qt::Key_Enter, Qt::KeypadModifier);
        });
        // The limits' increase buttons carry the same key.
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Adicionar item ao complemento")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Item complemento Catupiry")); }));

        QString mensagem;
        aoErro(mensagem);
        // The repeated name comes with a blank in front and in lower case, " bordas 1366x768"
        // against "Bordas 1366x768", and with another kind. It is still refused, so none of these
        // differences makes it a new group.
        novoGrupo(QStringLiteral(" ") + nomeGrupo.toLower(), QStringLiteral("Outro"));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
        EXPECT_TRUE(mensagem.contains(QStringLiteral("Complemento já inserido."))) << mensagem.toStdString();
        page->scaffold()->scrollArea()->ensureWidgetVisible(ScreenTest::findButton(QStringLiteral("Adicionar item ao complemento")));
        ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_complementos_") + sufixo);

        clicarSalvar();
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));
        // Joins the item to its group, so one query checks the name, the kind, the item and its
        // price, and that the item hangs on the right group.
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_complemento_item JOIN prod_complemento USING (id_prod_complemento) "
                        "WHERE nome = ? AND tipo_complemento = ? AND descricao = 'Catupiry' AND preco = 3.5",
                        {nomeGrupo, tipo}),
                  1);
    }
}

// The label-scale section shows only while the scale is on in its settings: a code of zeros
// stops the save at the field, "007" is stored as 7, and another product's code is refused
// by the save with its message.
TEST_F(ProdutoCadastroPageTest, TheLabelScaleCodeIsCheckedAtTheFieldAndByTheSave) {
    // Both settings rows are written before the form opens, each with its feature switched on, so
    // that the form finds the sections enabled when it is built.
    db()->execute("INSERT INTO config_balanca_etiquetadora (id_config_balanca_etiquetadora, casas_decimais, "
                  "habilitado_balanca_etiquetadora, modo_utilizacao, modelo_balanca_etiquetadora) VALUES ('b', 3, 1, 0, 0)");
    db()->execute("INSERT INTO config_autoatendimento (id_config_autoatendimento, habilitado) VALUES ('a', 1)");
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Queijo prato"));
    ASSERT_TRUE(page->findChild<QWidget*>(QStringLiteral("Balança etiquetadora"))->isVisibleTo(page));
    ASSERT_TRUE(page->findChild<QWidget*>(QStringLiteral("Autoatendimento"))->isVisibleTo(page));
    page->scaffold()->scrollArea()->ensureWidgetVisible(page->findChild<QWidget*>(QStringLiteral("Balança etiquetadora")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Balança etiquetadora header")));
    EXPECT_TRUE(page->controller().balancaTileAberto());
    auto* codigo = page->findChild<QLineEdit*>(QStringLiteral("TextForm codigo balanca etiquetadora"));
    // The code's field appears only once the product's own switch is on. The scale being enabled
    // for the shop shows the section, not the field.
    EXPECT_FALSE(codigo->isVisibleTo(page));
    page->findChild<QAbstractButton*>(QStringLiteral("Switch balanca etiquetadora"))->click();
    ASSERT_TRUE(codigo->isVisibleTo(page));
    ScreenTest::type(codigo, QStringLiteral("000"));
    clicarSalvar();
    // A refused save writes no row that could be waited for, so the test lets the work run out and
    // then checks both the message and the missing row.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(mostra(QStringLiteral("Balança etiquetadora"),
                       QStringLiteral("O código do produto da balança etiquetadora não pode ser zero.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE descricao = 'Queijo prato'"), 0);
    page->scaffold()->scrollArea()->ensureWidgetVisible(codigo);
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_balanca_zero"));

    // The other product gets its code 8 while the form is already open, so the form cannot have
    // known about it and the refusal has to come from a check made during the save. The SELECT
    // borrows the ids of the existing unit and subgroup; the fixed id 'outro' requires it to give
    // a single row.
    db()->execute("INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_grupo, "
                  "id_prod_subgrupo, origem_mercadoria, codigo_produto, codigo_produto_balanca_etiquetadora_habilitado, "
                  "codigo_produto_balanca_etiquetadora) SELECT 'outro', datetime('now'), 'Mussarela', id_prod_unidade, "
                  "id_prod_grupo, id_prod_subgrupo, 0, 900, 1, 8 FROM prod_subgrupo, prod_unidade WHERE prod_unidade.descricao = 'UN'");
    // Typing adds to the text that is there, so the zeros are removed first; otherwise the new
    // digit would be appended to them.
    codigo->selectAll();
    ScreenTest::press(codigo, Qt::Key_Backspace);
    ScreenTest::type(codigo, QStringLiteral("8"));
    QString mensagem;
    aoErro(mensagem);
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Código do produto da balança etiquetadora já existe. Por favor, insira um código único.")))
        << mensagem.toStdString();

    codigo->selectAll();
    ScreenTest::press(codigo, Qt::Key_Backspace);
    // The leading zeros are accepted because the code is stored as a number: "007" becomes 7,
    // which is neither zero nor the 8 already taken.
    ScreenTest::type(codigo, QStringLiteral("007"));
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Queijo prato'") == 1; }));
    // count() serves here to read a stored number, the code itself, and not a number of rows.
    EXPECT_EQ(count("SELECT codigo_produto_balanca_etiquetadora FROM produto WHERE descricao = 'Queijo prato'"), 7);
}

// A code the operator can no longer see, the scale switched off for the product, stops no
// save.
TEST_F(ProdutoCadastroPageTest, AHiddenLabelScaleCodeStopsNoSave) {
    db()->execute("INSERT INTO config_balanca_etiquetadora (id_config_balanca_etiquetadora, casas_decimais, "
                  "habilitado_balanca_etiquetadora, modo_utilizacao, modelo_balanca_etiquetadora) VALUES ('b', 3, 1, 0, 0)");
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Queijo minas"));
    page->scaffold()->scrollArea()->ensureWidgetVisible(page->findChild<QWidget*>(QStringLiteral("Balança etiquetadora")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Balança etiquetadora header")));
    auto* habilitar = page->findChild<QAbstractButton*>(QStringLiteral("Switch balanca etiquetadora"));
    // Switches the code on, types "00", which would stop the save as in the test above, and
    // switches it off again. The field is then hidden with its text still unfit, and the check
    // must pass over it, since the operator would have no field to correct.
    habilitar->click();
    ScreenTest::type(page->findChild<QLineEdit*>(QStringLiteral("TextForm codigo balanca etiquetadora")), QStringLiteral("00"));
    habilitar->click();
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE descricao = 'Queijo minas'") == 1; }));
    // Again a stored value and not a number of rows: 0 says that the product was saved with its
    // scale code switched off.
    EXPECT_EQ(count("SELECT codigo_produto_balanca_etiquetadora_habilitado FROM produto WHERE descricao = 'Queijo minas'"), 0);
}

// With the marketplace set up the platform section shows its row; a second live record of
// one platform, which the form itself never makes, is refused by the save on screen.
TEST_F(ProdutoCadastroPageTest, APlatformPriceIsTickedTypedAndASecondOneIsRefusedOnScreen) {
    // Written before the form opens, with the marketplace enabled, so that the section has a
    // platform to show.
    db()->execute("INSERT INTO config_ifood (id_config_ifood, access_token, refresh_token, ifood_habilitado) "
                  "VALUES ('i', 'token', 'refresh', 1)");
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Refrigerante"));
    digitar(QStringLiteral("TextForm preco venda"), QStringLiteral("600"));
    auto* secao = page->findChild<QWidget*>(QStringLiteral("Plataformas de venda"));
    ASSERT_TRUE(secao->isVisibleTo(page));
    page->scaffold()->scrollArea()->ensureWidgetVisible(secao);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Plataformas de venda header")));
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("Plataforma Catálogo Online"))->isVisibleTo(page))
        << "the catalogue needs the centralised base";
    // Ticking the platform shows its price field. The field starts with the counter price and
    // stays locked until an own price is asked for, so two switches stand between the operator and
    // a different price.
    page->findChild<QAbstractButton*>(QStringLiteral("Switch iFood"))->click();
    auto* preco = page->findChild<QLineEdit*>(QStringLiteral("TextForm preco iFood"));
    ASSERT_TRUE(preco->isVisibleTo(page));
    EXPECT_EQ(preco->text(), QStringLiteral("6,00")) << "the counter price until an own one";
    EXPECT_FALSE(preco->isEnabled());
    page->findChild<QAbstractButton*>(QStringLiteral("Preço diferente iFood"))->click();
    ASSERT_TRUE(preco->isEnabled());
    preco->selectAll();
    ScreenTest::press(preco, Qt::Key_Backspace);
    // The letter and the comma are dropped and the digits 7, 5 and 0 fill from the cents, which
    // gives "7,50". The store is checked right after it, so the value follows the typing and does
    // not wait for the save.
    ScreenTest::type(preco, QStringLiteral("7x5,0"));
    EXPECT_EQ(preco->text(), QStringLiteral("7,50")) << "a key the mask cannot read does not get in";
    EXPECT_DOUBLE_EQ(page->controller().produto()->precoVendaIFood(), 7.5);
    page->scaffold()->scrollArea()->ensureWidgetVisible(preco);
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_plataformas"));

    // A cleared own price is refused at its field, never stored as a price of nothing.
    preco->selectAll();
    ScreenTest::press(preco, Qt::Key_Backspace);
    ASSERT_TRUE(preco->text().isEmpty());
    clicarSalvar();
    // As nothing is written, there is no row to wait for. The message has to appear inside the
    // section and the product must not be in the table.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(mostra(QStringLiteral("Plataformas de venda"), QStringLiteral("Formato inválido")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE descricao = 'Refrigerante'"), 0);
    // The price is typed again so that the form is valid once more. The next refusal can then be
    // put down to the second record alone.
    ScreenTest::type(preco, QStringLiteral("750"));
    EXPECT_DOUBLE_EQ(page->controller().produto()->precoVendaIFood(), 7.5);

    // Builds a second price for the same platform by hand, with the identity of a new record, a
    // price of 9 and the mark of an own price.
    auto base = std::make_shared<BaseStoreFields>();
    base->fromBaseDtoFields(std::nullopt);
    auto segundo = std::make_shared<ProdPrecoPlataformaStore>(base, page->controller().produto()->base().id,
                                                              EnumPlataformaVenda::iFood, 9);
    segundo->setUsarPrecoDiferente(true);
    // Appended straight to the store's list, past the switches of the form, so that the save's own
    // check is what has to find the repetition.
    page->controller().produto()->precosPlataformas() << segundo;
    QString mensagem;
    aoErro(mensagem);
    clicarSalvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Esse produto já possui um preço diferente para essa plataforma.")))
        << mensagem.toStdString();
    // The refusal covers the whole product: no row is left behind with only the first of the two
    // prices.
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE descricao = 'Refrigerante'"), 0);
}

}  // namespace produto_cadastro_page_test
