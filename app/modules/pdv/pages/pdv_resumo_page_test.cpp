/*
 * Tests the summary pane and the last-sale card by driving a whole sale page over a test database.
 * Reactions to menus and dialogs are registered before the action that opens them, and the test
 * then waits until the screen settles or a condition holds. Row 0 of the summary is a heading in
 * these sales, so the first item is row 1. Time-bound behaviour is stepped with relogio, and
 * handlers or environments shared by the process are put back before a test ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/components/resumo_venda_model.h"
#include "app/modules/pdv/components/ultima_venda_widget.h"
#include "app/modules/pdv/pages/pdv_page_landscape.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/utils/export_target.h"
#include "testing/pdf_command_line_tools.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "testing/venda_de_teste.h"

namespace pdv_resumo_page_test {

// Adds to the screen fixture what these tests share: opening the page in landscape, finding a
// product by its description and choosing an entry of a line's menu.
class PdvResumoPageTest : public PdvTelaTest {
protected:
    // The database is prepared before the page opens, so the page starts from that state. Returns
    // null when the page did not open, which is why the tests assert on the result before using
    // it.
    PdvPage* abrirComCaixa() {
        abrirCaixaNoBanco();
        PdvPage* page = abrir(ScreenTest::kLandscape);
        // resumo() goes through the landscape layout, so the page is not handed out before waiting
        // for that layout to exist.
        if (page) ScreenTest::waitFor([page] { return page->layoutLandscape() != nullptr; });
        return page;
    }
    PdvResumoPage* resumo(PdvPage* page) { return page->layoutLandscape()->resumo(); }
    // A finished sale of one line worth `valor`.
    static std::shared_ptr<VendaStore> vendaDeUmItem(double valor) {
        auto venda = std::make_shared<VendaStore>();
        venda->setItens({linhaDeVenda(QStringLiteral("u1"), QString(), QString(), 1, valor)});
        return venda;
    }
    // Matches the description exactly and gives null when none fits. This name hides the base
    // fixture's produto, so a test that inserts a product has to write PdvTelaTest::produto.
    ProdutoPdv produto(PdvPage* page, const QString& descricao) {
        for (const auto& p : page->controller()->produtos())
            if (p->descricao == descricao) return p;
        return nullptr;
    }
    // The entries of the open line menu, by their texts, once it shows.
    static void quandoMenuAbrir(std::function<void(QMap<QString, PopupMenuEntry*>)> acao) {
        ScreenTest::whenShown(QStringLiteral("PopupMenuShortcutListener"), [acao](QWidget* listener) {
            QMap<QString, PopupMenuEntry*> entradas;
            // Searches the listener's window, which holds the whole menu. An entry with several
            // labels is filed under each text that is not empty, and the map keeps its keys
            // sorted, not in menu order.
            for (PopupMenuEntry* e : listener->window()->findChildren<PopupMenuEntry*>())
                for (QLabel* l : e->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) entradas.insert(l->text(), e);
            acao(entradas);
        });
    }
    // Taps the row and picks the entry of the line menu.
    void escolher(PdvResumoPage* resumo, int row, const QString& entrada) {
        // Registered before the menu is opened, so its showing cannot be missed. A failed
        // ASSERT_TRUE leaves only this lambda: the click is skipped and the calling test carries
        // on.
        quandoMenuAbrir([entrada](QMap<QString, PopupMenuEntry*> entradas) {
            ASSERT_TRUE(entradas.contains(entrada));
            ScreenTest::click(entradas.value(entrada));
        });
        resumo->abrirMenuLinha(row);
    }
};

// Builds a sale with a plain line, a cancelled line and a composed pizza, then checks the rows,
// the figures shown for them and which menus they open.
TEST_F(PdvResumoPageTest, TheSummaryListsLinesUnderTheirHeadingAComposedLineOnceAndCancelledOnesStruckThrough) {
    PdvPage* page = abrirComCaixa();
    ASSERT_NE(page, nullptr);
    PdvResumoPage* r = resumo(page);
    EXPECT_TRUE(ScreenTest::find<QLabel>(QStringLiteral("Resumo vazio")) != nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Resumo vazio"))->text(), "Nenhum item adicionado");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_resumo_vazio"));

    PdvController& c = *page->controller();
    ScreenTest::await(c.adicionarProduto(produto(page, "Água Mineral 500ml")));
    // The first line shows the list in place of the empty text at once.
    EXPECT_FALSE(r->findChild<QLabel*>(QStringLiteral("Resumo vazio"))->isVisible());
    // findChild returns hidden children too, so finding the widget proves nothing here; its
    // visibility is what matters.
    EXPECT_TRUE(r->findChild<QListView*>()->isVisible());
    ScreenTest::await(c.adicionarProduto(produto(page, "Suco de Uva 1L")));
    // Works on a copy: pizzaMeiaMeia adds the pizza's members to it and setItens puts the whole
    // list back in the sale.
    VendaItemStores itens = c.venda()->itens();
    pizzaMeiaMeia(itens);
    c.venda()->setItens(itens);
    // Item 1 is the juice, which stands at row 2 because the heading takes row 0.
    c.venda()->itens()[1]->setCancelado(true);

    // The two halves of the pizza are separate items of the sale but share one row: heading,
    // water, juice and pizza make 4.
    ASSERT_EQ(r->modelo()->rowCount(), 4) << "heading, two lines and the pizza once";
    EXPECT_EQ(r->modelo()->data(r->modelo()->index(0), Qt::DisplayRole).toString(), "Itens vendidos");
    EXPECT_EQ(r->modelo()->data(r->modelo()->index(3), Qt::DisplayRole).toString(), "Pizza grande");
    const auto pizza = r->modelo()->linha(3).item;
    const ResumoItemWidget::Dados dados = ResumoItemWidget::dadosDe(*pizza, {});
    ASSERT_EQ(dados.membros.size(), 2);
    // Half a unit at 40,00 gives 20,00. The amounts hold a no-break space after the currency sign,
    // so a plain space would not match.
    EXPECT_EQ(dados.membros[0].texto, QStringLiteral("0.5 UN R$\u00a040,00 R$\u00a020,00")) << "flavour quantities as plain decimals";
    EXPECT_TRUE(ResumoItemWidget::dadosDe(*c.venda()->itens()[1], {}).cancelado);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_resumo_linhas"));

    // A cancelled line opens no menu; a composed line's menu has no "Quantidade".
    r->abrirMenuLinha(2);
    // Proving that nothing opens takes a wait that runs out: the 300 ms must pass with no menu
    // found.
    EXPECT_FALSE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PopupMenuShortcutListener")) != nullptr; }, 300));
    QStringList entradas;
    quandoMenuAbrir([&entradas](QMap<QString, PopupMenuEntry*> abertas) {
        entradas = abertas.keys();
        ScreenTest::saveScreenshot(QStringLiteral("pdv_resumo_menu_linha"));
        // Escape closes the menu without a choice, so the line's coroutine ends there and the
        // entries can be compared with nothing changed in the sale.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &esc);
    });
    r->abrirMenuLinha(3);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(entradas, (QStringList{"Complementos", "Deletar item", "Desconto", "Observação"})) << "sorted by the map";
}

// Takes one line through both dialogs, first the note and then the deletion, so the second part
// also runs on a line that already has a note.
TEST_F(PdvResumoPageTest, TheLineMenuGivesANoteAndDeletesALine) {
    PdvPage* page = abrirComCaixa();
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    ScreenTest::await(c.adicionarProduto(produto(page, "Água Mineral 500ml")));
    PdvResumoPage* r = resumo(page);

    // The reaction to the dialog is registered before the menu is opened, as choosing the entry is
    // what brings the dialog up.
    ScreenTest::whenShown(QStringLiteral("TextForm observação"), [](QWidget* campo) {
        ScreenTest::type(campo, QStringLiteral("  sem gelo  "));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_observacao_item"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    });
    escolher(r, 1, QStringLiteral("Observação"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(c.venda()->itens().first()->observacao(), "sem gelo") << "trimmed";

    // The object names of the confirm buttons differ in case between dialogs: "btn confirmar"
    // here, "Btn confirmar" for notes and add-ons, "Btn Confirmar" for discounts.
    ScreenTest::whenShown(QStringLiteral("btn confirmar"), [](QWidget* botao) {
        ScreenTest::saveScreenshot(QStringLiteral("pdv_deletar_item"));
        ScreenTest::click(botao);
    });
    escolher(r, 1, QStringLiteral("Deletar item"));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(c.venda()->itens().first()->cancelado()) << "nobody logged in may cancel";
    // Deleting marks the line as cancelled and leaves it in the sale, so the count stays at 1.
    EXPECT_EQ(c.venda()->itens().size(), 1);
}

// Uses one product with an add-on and one without, to see both the dialog and the refusal in the
// same sale.
TEST_F(PdvResumoPageTest, TheLineMenusAddOnsOpenTheDialogOnTheLineAndRefuseAProductWithout) {
    // The add-on group hangs on the subgroup bebidas-sub and allows from 0 to 2 choices, so
    // confirming with a single one is accepted.
    VendaBancoFixture::inserir(*db(), "prod_complemento",
                               {{"id_prod_complemento", "extras"}, {"id_prod_subgrupo", "bebidas-sub"}, {"nome", "Extras"},
                                {"limite_minimo", 0}, {"limite_maximo", 2}, {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                               {{"id_prod_complemento_item", "gelo"}, {"id_prod_complemento", "extras"}, {"descricao", "Gelo"},
                                {"preco", 0.5}, {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    // A group of its own without add-ons, so that the sweet cannot pick up those of the drinks.
    grupo("doces", "Doces");
    PdvTelaTest::produto("bala", "Bala de Goma", "doces", 1, {});
    PdvPage* page = abrirComCaixa();
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    ScreenTest::await(c.adicionarProduto(produto(page, "Suco de Uva 1L")));
    ScreenTest::await(c.adicionarProduto(produto(page, "Bala de Goma")));
    PdvResumoPage* r = resumo(page);

    ScreenTest::whenShown(QStringLiteral("Complemento Extras / Gelo"), [](QWidget* gelo) {
        ScreenTest::click(gelo);
        ScreenTest::saveScreenshot(QStringLiteral("pdv_resumo_complementos_linha"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    });
    escolher(r, 1, QStringLiteral("Complementos"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.venda()->itens().first()->complementoItens().size() == 1; }));
    // The juice's own 9,00 plus 0,50 for one Gelo.
    EXPECT_DOUBLE_EQ(c.venda()->itens().first()->valorTotalLiquido(), 9.5);

    QString erro;
    // The exception thrown in complementosItem surfaces as a message dialog. Its text is copied
    // before OK is clicked, since the label may be gone afterwards.
    ScreenTest::whenShown(QStringLiteral("DialogMessage"), [&erro](QWidget* mensagem) {
        erro = static_cast<QLabel*>(mensagem)->text();
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    });
    // Row 2 is the sweet: heading, juice, sweet.
    escolher(r, 2, QStringLiteral("Complementos"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
    EXPECT_EQ(erro, "Este produto não possui complementos.");
}

// Sets a limit of 10 % for the operator and tries a discount just above it and one exactly on it.
TEST_F(PdvResumoPageTest, ALineDiscountAboveTheLimitAsksForAnAuthorisation) {
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_desconto, valor_maximo_desconto) "
                  "VALUES ('p', 1, 10)");
    app->setPermissoesService(std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()));
    OperadorDto caixa;
    caixa.nome = QStringLiteral("Bia");
    caixa.funcao = EnumFuncaoOperador::caixa;
    app->setOperador(caixa);
    QStringList pedidos;
    // Stands in for the authorisation dialog: it records the message and answers without an
    // operator, which counts as a refusal.
    SolicitarPermissaoAdminDialog::setHandler([&pedidos](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
        pedidos << s.mensagem;
        co_return std::nullopt;
    });
    PdvPage* page = abrirComCaixa();
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    ScreenTest::await(c.adicionarProduto(produto(page, "Suco de Uva 1L")));
    PdvResumoPage* r = resumo(page);

    // The digits fill the field from the hundredths, so 1001 is 10,01 % and 1000 is 10,00 %. The
    // refused one comes first and leaves the discount at zero, so a value above zero in the second
    // round can only come from that round.
    for (const auto& [percentual, aplicado] : {std::pair{QStringLiteral("1001"), false}, std::pair{QStringLiteral("1000"), true}}) {
        ScreenTest::whenShown(QStringLiteral("input percentual"), [percentual = percentual](QWidget* campo) {
            auto* edit = qobject_cast<QLineEdit*>(campo);
            // Typing replaces the selected text; without this the digits would join those already
            // in the field.
            edit->selectAll();
            ScreenTest::type(edit, percentual);
            ScreenTest::saveScreenshot(QStringLiteral("pdv_desconto_") + percentual);
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        });
        escolher(r, 1, QStringLiteral("Desconto"));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(c.venda()->itens().first()->descontoPercentual() > 0, aplicado) << percentual.toStdString();
    }
    EXPECT_EQ(pedidos, QStringList{"Desconto máximo excedido."}) << "only the 10,01 % asked, and was refused";
    // The handler is static and refers to the local pedidos, so it must not stay behind when the
    // test ends.
    SolicitarPermissaoAdminDialog::setHandler({});
}

// Steps the clock up to each edge of the card's life, so the 5 seconds and the slide back are
// checked without waiting for them.
TEST_F(PdvResumoPageTest, TheLastSaleCardShowsForFiveSecondsOnTheApplicationsClock) {
    PdvPage* page = abrirComCaixa();
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    c.ultimaVendaStore().setVenda(vendaDeUmItem(30));
    c.ultimaVendaStore().setAnimation(true);
    UltimaVendaWidget* card = resumo(page)->ultimaVenda();
    ASSERT_TRUE(ScreenTest::waitFor([card] { return card->isVisible(); }));
    EXPECT_TRUE(card->animando());
    // The flag is used up by the card when it starts to show, while animando() on the card goes on
    // telling that the showing is still running.
    EXPECT_FALSE(c.ultimaVendaStore().animation()) << "a later showing runs no entrance";
    EXPECT_FALSE(ScreenTest::find<QLabel>(QStringLiteral("Resumo vazio"))) << "in landscape the card hides the empty text";
    ScreenTest::settle(300);
    EXPECT_LE(card->height(), card->sizeHint().height()) << "its rows keep together at the foot of an empty pane";
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Ultima venda total"))->text(), QStringLiteral("R$\u00a030,00"));
    EXPECT_FALSE(ScreenTest::find<QLabel>(QStringLiteral("Ultima venda troco"))->property("vermelho").toBool());
    ScreenTest::saveScreenshot(QStringLiteral("pdv_ultima_venda"));
    // At 4999 ms the card still stands, at 5000 it begins to slide back, and at 5400 it has
    // finished.
    relogio.advance(4999);
    EXPECT_TRUE(card->animando());
    relogio.advance(1);
    EXPECT_TRUE(card->animando()) << "it slides back for 400 ms";
    relogio.advance(400);
    EXPECT_FALSE(card->animando());
}

// In portrait the card belongs to the products page and lies over the products, so its place must
// be worked out again as its height grows.
TEST_F(PdvResumoPageTest, UprightTheLastSaleCardOverTheProductsGrowsWithItsSuccessCard) {
    abrirCaixaNoBanco();
    // Taller than wide, which brings up the portrait layout; abrirComCaixa is not used because it
    // waits for the landscape one.
    PdvPage* page = abrir(QSize(768, 1366));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutPortrait() != nullptr; }));
    PdvController& c = *page->controller();
    auto ultima = std::make_shared<VendaStore>();
    ultima->setBase(BaseStoreFields(QStringLiteral("v1")));
    c.ultimaVendaStore().setVenda(ultima);
    c.ultimaVendaStore().setAnimation(true);
    UltimaVendaWidget* card = page->layoutPortrait()->produtos()->ultimaVenda();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([card] { return card->isVisible() && card->animando(); }));
    // The slide takes 400 ms on the application's clock; the card is placed anew as it grows.
    relogio.advance(200);
    // Halfway through the slide only the open bounds are checked, so the test does not depend on
    // the easing curve.
    EXPECT_GT(card->abertura(), 0.0);
    EXPECT_LT(card->abertura(), 1.0);
    relogio.advance(200);
    EXPECT_EQ(card->abertura(), 1.0);
    ScreenTest::settle(200);
    EXPECT_EQ(card->height(), card->sizeHint().height());
    // QRect::bottom() is the last row inside the rectangle, so a card touching the foot of a page
    // 1000 high has bottom 999.
    EXPECT_EQ(card->geometry().bottom(), page->layoutPortrait()->produtos()->height() - 1)
        << "at the foot, with no bar while the sale is empty";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_ultima_venda_retrato"));
}

// Follows the share button from the click to the saved PDF, with the questions to the operator
// answered by the test, and then reads the file back.
TEST_F(PdvResumoPageTest, SharingTheLastSaleWithoutFiscalDocumentSavesItsReceiptUnderTheOverlay) {
    PdvPage* page = abrirComCaixa();
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    // The receipt is named after the sale's creation, on the 24-hour clock.
    std::shared_ptr<VendaStore> venda = vendaDeUmItem(12);
    // An hour after noon tells the two clocks apart: 15:04:05 would come out as 03-04-05 on a
    // 12-hour one.
    venda->setBase(BaseStoreFields(QStringLiteral("v-ultima"), QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5))));
    c.ultimaVendaStore().setVenda(venda);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resumo(page)->ultimaVenda()->isVisible(); }));
    // Connected once the card is visible, so the list holds only the loader states reported from
    // here on.
    QList<bool> overlay;
    QObject::connect(&c.ultimaVendaStore(), &ObservableStore::changed, page,
                     [&] { overlay << c.ultimaVendaStore().loader(); });

    // The operator saves the receipt on this computer; the save dialog answers a path.
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    // processEnvironment returns a reference shared by the whole process, so its current content
    // is copied to be put back later.
    const ShareEnvironment antes = ambiente;
    QString proposto;
    const QString destino = QDir(QDir::tempPath()).filePath(QStringLiteral("comprovante_ultima_venda.pdf"));
    // A file left by an earlier run would let the checks on the PDF pass without a new one being
    // written.
    QFile::remove(destino);
    ambiente.hasScreen = [] { return true; };
    ambiente.askMode = []() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return EnumSharingMode::SO; };
    ambiente.askSavePath = [&proposto, destino](const QString&, const QString& nome) -> QCoro::Task<QString> {
        proposto = nome;
        co_return destino;
    };
    // Does nothing, so that the test opens no viewer or folder on the machine it runs on.
    ambiente.showOpenFile = [](const QString&) {};
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn compartilhar")));
    // Both conditions are needed: before the click takes effect the loader is off as well, and the
    // name is proposed before the file is finished.
    const bool salvo = ScreenTest::waitFor([&] { return !proposto.isEmpty() && !c.ultimaVendaStore().loader(); });
    // Put back before the assertion below can leave the test, because the replacements refer to
    // the local proposto.
    ambiente = antes;
    // If an error dialog is open, its texts are added to the failure, so the log tells why the
    // receipt was not saved.
    if (QWidget* erro = ScreenTest::find(QStringLiteral("ErrorDialog")))
        for (QLabel* l : erro->findChildren<QLabel*>()) ADD_FAILURE() << l->text().toStdString();
    ASSERT_TRUE(salvo);
    EXPECT_EQ(proposto, QStringLiteral("Comprovante nao fiscal 02-01-2026 15-04-05.pdf"));
    // The overlay goes on once and off once; a second change of the store during the export would
    // add an entry and fail this.
    EXPECT_EQ(overlay, (QList<bool>{true, false}));
    EXPECT_EQ(pdfInfo(destino).paginas, 1);
    // The text is read from the saved file itself, so the notice, the 12,00 of the single line and
    // the closing words are known to be in the PDF.
    const QString texto = pdfTexto(destino, true);
    EXPECT_TRUE(texto.contains(QStringLiteral("NÃO É UM DOCUMENTO FISCAL"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("12,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Obrigado, volte sempre!"))) << texto.toStdString();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
    QFile::remove(destino);
}

}  // namespace pdv_resumo_page_test
