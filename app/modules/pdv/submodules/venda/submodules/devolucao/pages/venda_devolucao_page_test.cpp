/*
 * Drives the counter's returns page on a seeded database through key presses, clicks and window
 * resizes, and checks both the controller's list of returned items and what the screen shows.
 * Cases on the main fixture open the counter, start the returns flow as a coroutine and learn of
 * its end through a shared flag. The page works on a list of its own, which reaches the sale when
 * the return is concluded and is dropped when the changes are discarded. The edit dialog is also
 * tested apart from the counter, through its static digit and validation rules and through its
 * labels under the kiosk lock.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/adicionar_itens_devolucao_widget.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/editar_venda_item_devolucao_dialog.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/pages/venda_devolucao_page.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/utils/autoatendimento_utils.h"
#include "app/shared/utils/testdata/kiosk_de_teste.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "testing/screen_testing.h"

namespace venda_devolucao_page_test {

// The returns page opened from the counter's "Devolução" on its real database, the register
// open. An earlier sale "v0" sold 2 units of juice for R$ 30,00 after its discount; vouchers
// were printed for that line.
class VendaDevolucaoPageTest : public PdvTelaTest {
protected:
    // The base fixture goes first because every insertion needs its database. Rows are then added
    // in the order they refer to each other: sale, line, vouchers, and last the returns that use
    // up vouchers.
    void SetUp() override {
        PdvTelaTest::SetUp();
        abrirCaixaNoBanco();
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v0"}, {"tipo_venda", 1},
                                                    {"data_hora_finalizada", "2026-01-01T10:00:00.000"}});
        // 30,00 over 2 units makes 15 a unit, the price the voucher test expects and the one
        // devolvido() stores.
        VendaBancoFixture::inserir(*db(), "venda_item", {{"id_venda_item", "i0"}, {"id_venda", "v0"}, {"id_produto", "suco"},
                                                         {"descricao", "Suco de Uva 1L"}, {"qtd", 2}, {"unidade", "UN"},
                                                         {"casas_decimais_unidade", 0}, {"valor_total_operacao", 30}});
        // These four vouchers point at the same line and differ only in state: usable,
        // soft-deleted, and two that get a stored return below.
        cupom("c-bom", "007000001", "i0");
        cupom("c-deletado", "007000002", "i0", "2026-01-01T11:00:00.000");
        cupom("c-usado", "007000003", "i0");
        cupom("c-reusado", "007000004", "i0");
        // This line carries a deletion time, so a voucher can exist and be looked up while the
        // line behind it counts as gone.
        VendaBancoFixture::inserir(*db(), "venda_item", {{"id_venda_item", "i-removido"}, {"id_venda", "v0"},
                                                         {"id_produto", "suco"}, {"descricao", "Suco de Uva 1L"}, {"qtd", 1},
                                                         {"data_hora_deletado", "2026-01-01T10:30:00.000"}});
        cupom("c-sem-linha", "007000005", "i-removido");
        // The null deletion time keeps this return live, which uses up c-usado. The return after
        // it is soft-deleted, so c-reusado is free again.
        devolvido("d1", "c-usado", QVariant());
        devolvido("d2", "c-reusado", "2026-01-01T12:00:00.000");
    }

    // Inserts a voucher for one unit. codigo_cupom comes from the last six characters of the
    // barcode, so "007000004" gives "000004" and then 4; an ending that is not a number would give
    // 0.
    void cupom(const QString& id, const QString& codigo, const QString& item, const QVariant& deletado = QVariant()) {
        VendaBancoFixture::inserir(*db(), "cupom_troca", {{"id_cupom_troca", id}, {"codigo_barras", codigo},
                                                          {"codigo_cupom", codigo.right(6).toInt()}, {"quantidade", 1},
                                                          {"id_dispositivo", "d1"}, {"id_venda_item", item},
                                                          {"data_hora_deletado", deletado}});
    }
    void devolvido(const QString& id, const QString& cupom, const QVariant& deletado) {
        VendaBancoFixture::inserir(*db(), "venda_item_devolvido", {{"id_venda_item_devolvido", id}, {"id_venda", "v0"},
                                                                   {"id_produto", "suco"}, {"id_cupom_troca", cupom},
                                                                   {"descricao", "Suco de Uva 1L"}, {"quantidade", 1},
                                                                   {"preco_venda", 15}, {"data_hora_deletado", deletado}});
    }

    // The counter in a window of `size` and its "Devolução" page over it.
    VendaDevolucaoPage* abrirDevolucao(QSize size) {
        pdv = abrir(size);
        // A counter that did not open comes back as a null page, which the tests assert on,
        // instead of a crash at pdv->controller() below.
        if (!pdv) return nullptr;
        // The fixture and the coroutine own the flag together, so the coroutine can still write to
        // it if it ends after the fixture is gone. Each opening starts a new flag at false.
        fluxo = std::make_shared<bool>(false);
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps its parameters in its frame while captures would die with this temporary lambda. A
        // QCoro task starts at once and runs on after its handle is dropped, so the page can be
        // waited for right below.
        [](PdvController* c, std::shared_ptr<bool> fim) -> QCoro::Task<> {
            co_await c->devolucaoOptionMenu();
            *fim = true;
        }(pdv->controller(), fluxo);
        return ScreenTest::shownWhen<VendaDevolucaoPage>(QStringLiteral("VendaDevolucaoPage"));
    }

    // Sends a press and release for each character, as a barcode reader does. toLatin1 gives 0 for
    // a character outside Latin-1, so the text has to stay within that set.
    static void teclas(QWidget* alvo, const QString& texto) {
        for (const QChar c : texto) QTest::keyClick(alvo, c.toLatin1());
    }

    // Set by abrirDevolucao; the tests read the sale through it after the returns page has closed.
    PdvPage* pdv = nullptr;
    // Turns true once devolucaoOptionMenu has finished, whether the return was concluded or
    // discarded.
    std::shared_ptr<bool> fluxo;
};

// Uses the page only to reach its controller: lookups and changes are called directly, with no
// input through the screen.
TEST_F(VendaDevolucaoPageTest, VoucherChecksRunInOrderAndAVoucherLineIsCreditedAtWhatAUnitCost) {
    VendaDevolucaoPage* page = abrirDevolucao(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvDevolucaoController& c = *page->controller();
    // Turns a lookup into text that can be compared: the error dialog's wording for whatever was
    // thrown, or "válido" when nothing was.
    const auto mensagem = [&c](const QString& codigo) -> QString {
        try {
            c.buscarCupomTroca(codigo);
            return QStringLiteral("válido");
        } catch (const std::exception& e) {
            return ErrorDialog::textOf(e);
        }
    };
    EXPECT_EQ(mensagem("999999999"), "Cupom não encontrado.");
    EXPECT_EQ(mensagem("007000002"), "Cupom inválido.");
    EXPECT_EQ(mensagem("007000003"), "Cupom já utilizado.");
    // Its stored return was removed: the voucher is good again.
    EXPECT_EQ(mensagem("007000004"), "válido");
    // Looking a voucher up, refused or accepted, does not count as a change; only adding or
    // removing does.
    EXPECT_FALSE(c.alterado());

    c.adicionarItemDevolvidoCupomTroca(c.buscarCupomTroca("007000001"));
    ASSERT_EQ(c.itensDevolvidos().size(), 1);
    const VendaItemDevolvidoStore& item = *c.itensDevolvidos().first();
    EXPECT_EQ(item.idCupomTroca, "c-bom");
    // The returned item belongs to the sale now open at the counter, not to v0, where the goods
    // were bought.
    EXPECT_EQ(item.idVenda, pdv->controller()->venda()->base().id);
    EXPECT_DOUBLE_EQ(item.precoVenda(), 15);
    EXPECT_DOUBLE_EQ(item.quantidade(), 1);
    EXPECT_TRUE(c.alterado());
    // The list is asked before the database.
    EXPECT_EQ(mensagem("007000001"), "Cupom já utilizado.");

    // A voucher whose line is gone adds nothing, and says nothing.
    c.adicionarItemDevolvidoCupomTroca(c.buscarCupomTroca("007000005"));
    // The lookup accepts this voucher, since the voucher itself is live and unused; it is the
    // adding that finds no line. The one item left is the one from c-bom.
    EXPECT_EQ(c.itensDevolvidos().size(), 1);

    // Removing goes by id; an item not in the list changes nothing but the mark.
    VendaItemDevolvidoStore::Campos outro;
    outro.base = BaseStoreFields(QStringLiteral("fora"));
    c.removerItemDevolvido(VendaItemDevolvidoStore(outro));
    EXPECT_EQ(c.itensDevolvidos().size(), 1);
    // The clone is a separate object, so the match cannot be by address, and it stays valid while
    // the entry it was copied from leaves the list.
    c.removerItemDevolvido(*c.itensDevolvidos().first()->clone());
    EXPECT_TRUE(c.itensDevolvidos().isEmpty());
}

// Follows one return through the wide layout from scan to credit, including what the panel does
// with keys that arrive while none of its fields has the focus.
TEST_F(VendaDevolucaoPageTest, AReaderWithNoFieldFocusedPicksTheProductAndConcluirCreditsTheSale) {
    VendaDevolucaoPage* page = abrirDevolucao(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    auto* painel = ScreenTest::find<AdicionarItensDevolucaoWidget>(QStringLiteral("AdicionarItensDevolucaoWidget"));
    ASSERT_NE(painel, nullptr);
    // A freshly opened panel shows zeros, unlike the panel after an item was added, which reads
    // 1,00 and 1 further down.
    EXPECT_EQ(painel->textoPreco(), "0,00");
    EXPECT_EQ(painel->textoQuantidade(), "0");
    // Opened, the product field holds the focus: the counter below gets none of the keys.
    EXPECT_TRUE(ScreenTest::waitFor([] {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Campo produto devolucao"));
        return campo && campo->hasFocus();
    }));
    // Takes the focus off the product field, so the panel itself has to gather the digits that
    // follow.
    painel->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([painel] { return painel->hasFocus(); }));
    teclas(painel, QStringLiteral("7890002"));
    QTest::keyClick(painel, Qt::Key_Return);
    ASSERT_TRUE(painel->produto().has_value());
    EXPECT_EQ((*painel->produto())->descricao, "Suco de Uva 1L");
    // Without a voucher the price is the product's own 9,00, not the 15 a unit paid in v0.
    EXPECT_EQ(painel->textoPreco(), "9,00");
    EXPECT_EQ(painel->textoQuantidade(), "1");
    auto* preco = ScreenTest::find<QLineEdit>(QStringLiteral("Campo preco devolucao"));
    // After the product is picked the focus moves on to the price, so the operator can correct it
    // without touching the screen.
    EXPECT_TRUE(ScreenTest::waitFor([preco] { return preco && preco->hasFocus(); }));

    // Enter in the quantity adds; embedded, the panel is ready for the next product.
    auto* quantidade = ScreenTest::find<QLineEdit>(QStringLiteral("Campo quantidade devolucao"));
    ASSERT_NE(quantidade, nullptr);
    quantidade->setFocus();
    QTest::keyClick(quantidade, Qt::Key_Return);
    ASSERT_EQ(page->controller()->itensDevolvidos().size(), 1);
    // 1 unit at 9,00 makes 9, the amount that comes off the sale at the end.
    EXPECT_DOUBLE_EQ(page->controller()->itensDevolvidos().first()->valorTotal(), 9);
    EXPECT_FALSE(painel->produto().has_value());
    EXPECT_EQ(painel->textoPreco(), "1,00");
    EXPECT_EQ(painel->textoQuantidade(), "1");

    // A text several products match sends the reader's input to the product field.
    painel->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([painel] { return painel->hasFocus(); }));
    teclas(painel, QStringLiteral("uv"));
    // Backspace works on the gathered text too: "uv" becomes "u", which matches more than one
    // product, so Enter picks none.
    QTest::keyClick(painel, Qt::Key_Backspace);
    EXPECT_EQ(painel->textoProduto(), "u");
    QTest::keyClick(painel, Qt::Key_Return);
    EXPECT_FALSE(painel->produto().has_value());
    EXPECT_TRUE(ScreenTest::waitFor([] {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Campo produto devolucao"));
        return campo && campo->hasFocus();
    }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Item devolvido 0")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("venda_devolucao_page_larga"));

    // Read before concluding, because that is the step that lowers the total.
    const double antes = pdv->controller()->venda()->valorTotal();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn concluir")));
    // The sale is read only after the flow has ended; before that it may still lack the returned
    // items.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return *fluxo; }));
    ASSERT_EQ(pdv->controller()->venda()->itensDevolvidos().size(), 1);
    EXPECT_DOUBLE_EQ(pdv->controller()->venda()->valorTotal(), antes - 9);
}

// Checks both sides of the layout limit, 720 as the last narrow width and 721 as the first wide
// one, on the same open page.
TEST_F(VendaDevolucaoPageTest, TheAddingPanelSitsBesideTheListOnlyWiderThan720AndLeavingAfterAChangeAsks) {
    VendaDevolucaoPage* page = abrirDevolucao(QSize(720, 768));
    ASSERT_NE(page, nullptr);
    // The page can appear before it has its final width, and the layout checks below depend on
    // that width.
    ScreenTest::waitFor([page] { return page->width() == 720; });
    EXPECT_NE(ScreenTest::find(QStringLiteral("VendaDevolucaoSmallPage")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("AdicionarItensDevolucaoWidget")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Btn adicionar produto")), nullptr);
    EXPECT_TRUE(ScreenTest::waitFor([] {
        // The text is searched among all widgets of the application, and a label that is not
        // visible does not count.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == "Nenhum produto adicionado.") return true;
        return false;
    }));
    ScreenTest::saveScreenshot(QStringLiteral("venda_devolucao_page_720"));
    window->resize(721, 768);
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("VendaDevolucaoLargePage")) != nullptr; }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("AdicionarItensDevolucaoWidget")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("venda_devolucao_page_721"));

    // After a change, back asks first; discarded, the sale keeps its former returns.
    page->controller()->setAlterado();
    // The answer is set up before pop is called, so it is ready whenever the question appears.
    ScreenTest::whenShown(QStringLiteral("Btn descartar"), [](QWidget* b) { ScreenTest::click(b); });
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return *fluxo; }));
    // The sale had no returns when the page opened, so keeping the former ones means an empty
    // list, although the flow has finished.
    EXPECT_TRUE(pdv->controller()->venda()->itensDevolvidos().isEmpty());
}

// The narrow layout reaches the adding panel as a dialog: a refused voucher stays selected in
// its field for the next scan, a good one closes both dialogs with its row (not editable), and
// a product typed in by hand opens its price and quantity on a tap.
TEST_F(VendaDevolucaoPageTest, InTheNarrowLayoutVouchersAndEditsReachTheListThroughTheirDialogs) {
    VendaDevolucaoPage* page = abrirDevolucao(QSize(720, 1024));
    ASSERT_NE(page, nullptr);
    PdvDevolucaoController& c = *page->controller();
    // Opens the adding dialog and then the voucher field over it. An ASSERT inside a lambda leaves
    // only the lambda, so after a failure here the test itself goes on.
    const auto buscarCupom = [] {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar produto")));
        ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("AdicionarItensDevolucaoDialog")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar cupom")));
        ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("Codigo barras cupom")), nullptr);
    };
    // Expects the field to be open and focused already. On the second scan this also shows that a
    // refusal left the focus where it was.
    const auto ler = [](const QString& codigo) {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Codigo barras cupom"));
        ASSERT_NE(campo, nullptr);
        ASSERT_TRUE(campo->hasFocus());
        teclas(campo, codigo);
        QTest::keyClick(campo, Qt::Key_Return);
    };
    buscarCupom();
    ler(QStringLiteral("007000002"));
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Codigo barras cupom"));
    ASSERT_NE(campo, nullptr);
    QString erro;
    // The message is held by a form field somewhere above the line edit, so the parents are
    // climbed until one shows an error or there are none left.
    for (QWidget* w = campo; w && erro.isEmpty(); w = w->parentWidget())
        if (auto* f = qobject_cast<TextFormFieldWidget*>(w)) erro = f->shownError();
    EXPECT_EQ(erro, "Cupom inválido.");
    // The whole refused code is selected, so the first key of the next scan overwrites it instead
    // of being appended.
    EXPECT_EQ(campo->selectedText(), "007000002");
    ScreenTest::saveScreenshot(QStringLiteral("venda_devolucao_cupom_recusado"));
    // The next scan replaces the selected text.
    ler(QStringLiteral("007000001"));
    // The voucher is handled before the dialog goes away, so the list is read only once the dialog
    // is gone.
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("AdicionarItensDevolucaoDialog")) == nullptr; }));
    ASSERT_EQ(c.itensDevolvidos().size(), 1);
    EXPECT_TRUE(c.itensDevolvidos().first()->temCupom());
    // A voucher's row opens nothing.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Item devolvido 0")));
    // That nothing opens cannot be waited for, so the screen gets time to show a dialog before its
    // absence is checked.
    ScreenTest::settle(1000);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("EditarVendaItemDevolucaoDialog")), nullptr);

    // A voucher whose sale line is gone closes the dialog and adds no row.
    buscarCupom();
    ler(QStringLiteral("007000005"));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("AdicionarItensDevolucaoDialog")) == nullptr; }));
    // Still the single row from c-bom, although the dialog closed just as it does after a good
    // voucher.
    EXPECT_EQ(c.itensDevolvidos().size(), 1);

    // By hand: the panel's reader, then its button; as a dialog the panel closes.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar produto")));
    auto* painel = ScreenTest::shownWhen<AdicionarItensDevolucaoWidget>(QStringLiteral("AdicionarItensDevolucaoWidget"));
    ASSERT_NE(painel, nullptr);
    painel->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([painel] { return painel->hasFocus(); }));
    // A different product from the voucher's, so the two rows can be told apart; its price of 3,50
    // is checked at the end.
    teclas(painel, QStringLiteral("7890001"));
    QTest::keyClick(painel, Qt::Key_Return);
    ASSERT_TRUE(painel->produto().has_value());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar produto devolucao")));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("AdicionarItensDevolucaoDialog")) == nullptr; }));
    ASSERT_EQ(c.itensDevolvidos().size(), 2);

    // Its row opens the edit: a quantity of zero is refused and the dialog stays.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Item devolvido 1")));
    QWidget* edicao = ScreenTest::shownWhen<QWidget>(QStringLiteral("CardEditarDevolucao"));
    ASSERT_NE(edicao, nullptr);
    // Q selects the quantity as the entry the digits go to, and the 0 then makes it zero.
    QTest::keyClick(edicao, Qt::Key_Q);
    QTest::keyClick(edicao, Qt::Key_0);
    ScreenTest::saveScreenshot(QStringLiteral("venda_devolucao_editar_retrato"));
    QTest::keyClick(edicao, Qt::Key_Return);
    EXPECT_TRUE(ScreenTest::waitFor([] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == "Quantidade deve ser maior que zero.") return true;
        return false;
    }));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("CardEditarDevolucao")) != nullptr; }));
    // The card is looked up again after the error has been closed, so the next keys go to the one
    // now on screen.
    edicao = ScreenTest::find(QStringLiteral("CardEditarDevolucao"));
    // Q is not sent again: the quantity is still the selected entry, and the digit makes it 3.
    QTest::keyClick(edicao, Qt::Key_3);
    QTest::keyClick(edicao, Qt::Key_Return);
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("CardEditarDevolucao")) == nullptr; }));
    ScreenTest::settle(2000);
    EXPECT_DOUBLE_EQ(c.itensDevolvidos().at(1)->quantidade(), 3);
    // The unchanged price shows that no digit typed in the dialog reached the other entry.
    EXPECT_DOUBLE_EQ(c.itensDevolvidos().at(1)->precoVenda(), 3.5);
    EXPECT_EQ(c.itensDevolvidos().at(0)->idCupomTroca, "c-bom");
}

// Calls the dialog's static rules without showing it. Digits are typed with no separator and are
// read as a whole number shifted by the field's decimals, two for the price and the unit's own
// count for the quantity.
TEST(EditarVendaItemDevolucaoDialogTest, EachFieldKeepsItsOwnDigitsAndConfirmingNeedsBothAboveZero) {
    VendaItemDevolvidoStore::Campos campos;
    campos.casasDecimaisUnidade = 3;
    campos.precoVenda = 9;
    campos.quantidade = 2;
    VendaItemDevolvidoStore item(campos);
    using Campo = EditarVendaItemDevolucaoDialog::Campo;
    QString preco, quantidade;
    // The digits read 1, 12 and 125, so the price goes 0,01, 0,12 and 1,25. The text starts empty,
    // so the item's earlier 9 plays no part.
    for (const char* d : {"1", "2", "5"}) EditarVendaItemDevolucaoDialog::aplicarTecla(item, Campo::preco, preco, QString(d));
    EXPECT_DOUBLE_EQ(item.precoVenda(), 1.25);
    // With three decimals, 1500 reads as 1,500.
    for (const char* d : {"1", "5", "0", "0"})
        EditarVendaItemDevolucaoDialog::aplicarTecla(item, Campo::quantidade, quantidade, QString(d));
    EXPECT_DOUBLE_EQ(item.quantidade(), 1.5);
    // No digit means erase: "125" becomes "12", which is 0,12. The price digits were kept while
    // the quantity was typed, because each field has its own text.
    EditarVendaItemDevolucaoDialog::aplicarTecla(item, Campo::preco, preco, std::nullopt);
    EXPECT_DOUBLE_EQ(item.precoVenda(), 0.12);
    // Twelve digits already, so one more goes over the limit. The item must keep its last good
    // price when the key is refused.
    QString longo = QStringLiteral("999999999999");
    EXPECT_THROW(EditarVendaItemDevolucaoDialog::aplicarTecla(item, Campo::preco, longo, QStringLiteral("9")), ValorMaximoException);
    EXPECT_DOUBLE_EQ(item.precoVenda(), 0.12);
    QString um = QStringLiteral("1");
    // Erasing the only digit leaves an empty text, which counts as 0 and does not bring back the
    // earlier 1,5.
    EditarVendaItemDevolucaoDialog::aplicarTecla(item, Campo::quantidade, um, std::nullopt);
    EXPECT_DOUBLE_EQ(item.quantidade(), 0);

    // Returns the refusal's text, or an empty string when the item is accepted.
    const auto recusa = [](double preco, double quantidade) -> QString {
        VendaItemDevolvidoStore::Campos c;
        c.precoVenda = preco;
        c.quantidade = quantidade;
        try {
            EditarVendaItemDevolucaoDialog::validar(VendaItemDevolvidoStore(c));
            return {};
        } catch (const std::exception& e) {
            return ErrorDialog::textOf(e);
        }
    };
    // With both values at zero the price is reported, as it is checked before the quantity.
    EXPECT_EQ(recusa(0, 0), "Preço de venda deve ser maior que zero.");
    EXPECT_EQ(recusa(5, 0), "Quantidade deve ser maior que zero.");
    EXPECT_EQ(recusa(5, 1), "");
}

// A long list keeps where it was scrolled to when its rows are rebuilt after a removal, and
// when the page lays itself out anew, narrow or wide.
TEST_F(VendaDevolucaoPageTest, TheListKeepsItsScrollPositionAcrossRefreshesAndLayouts) {
    VendaDevolucaoPage* page = abrirDevolucao(QSize(1024, 768));
    ASSERT_NE(page, nullptr);
    PdvDevolucaoController& c = *page->controller();
    VendaItemDevolvidoStores itens;
    // Thirty rows make the list much taller than the window. Each needs its own id, because
    // removal goes by id.
    for (int i = 0; i < 30; ++i) {
        VendaItemDevolvidoStore::Campos campos;
        campos.base = BaseStoreFields(QStringLiteral("dv%1").arg(i));
        campos.descricao = QStringLiteral("Produto devolvido %1").arg(i);
        campos.unidade = QStringLiteral("UN");
        campos.precoVenda = 2;
        campos.quantidade = 1;
        itens << std::make_shared<VendaItemDevolvidoStore>(campos);
    }
    c.load(itens);
    // Finds the bar anew on every call, since a refresh or a change of layout can replace the
    // widgets. It gives null while the named layout is not there, which the waits below test for
    // first.
    const auto barra = [](const char* disposicao) -> QScrollBar* {
        QWidget* d = ScreenTest::find(QString::fromLatin1(disposicao));
        auto* rolagem = d ? d->findChild<QScrollArea*>(QStringLiteral("RolagemItensDevolvidos")) : nullptr;
        return rolagem ? rolagem->verticalScrollBar() : nullptr;
    };
    // setValue clamps to the maximum, so the range must go past 600 for 500 to be reachable, and
    // to stay reachable with one row fewer.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return barra("VendaDevolucaoLargePage") && barra("VendaDevolucaoLargePage")->maximum() > 600; }));
    barra("VendaDevolucaoLargePage")->setValue(500);

    // The last row lies below the visible part, so removing it shifts nothing above. With 29 rows
    // left, the name "Item devolvido 29" has to disappear, which tells that the rows were rebuilt.
    c.removerItemDevolvido(*itens.last());
    ScreenTest::settle();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::find(QStringLiteral("Item devolvido 29")) == nullptr; }));
    EXPECT_EQ(barra("VendaDevolucaoLargePage")->value(), 500) << "rebuilt rows";

    window->resize(720, 768);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return barra("VendaDevolucaoSmallPage") && barra("VendaDevolucaoSmallPage")->value() == 500; }))
        << "narrow layout";
    ScreenTest::saveScreenshot(QStringLiteral("venda_devolucao_lista_rolada"));
    // A value other than 500 shows that the wide layout takes over the narrow one's position and
    // does not return to its own earlier one.
    barra("VendaDevolucaoSmallPage")->setValue(320);
    window->resize(1024, 768);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return barra("VendaDevolucaoLargePage") && barra("VendaDevolucaoLargePage")->value() == 320; }))
        << "wide again";
}

// Holds the item by shared pointer in the coroutine's frame, because the dialog works on a
// reference to it and stays open after the caller has moved on.
QCoro::Task<> editarDevolvido(std::shared_ptr<VendaItemDevolvidoStore> item, QWidget* contexto) {
    co_await EditarVendaItemDevolucaoDialog::show(contexto, *item);
}

// The entries lead with their keys, which the kiosk lock leaves out: customers use none.
TEST_F(DialogScreenTest, TheEditEntriesShowTheirKeysUnlessTheKioskLockIsOn) {
    auto kiosk = std::make_shared<KioskDeTeste>();
    AutoatendimentoUtils::setKiosk(kiosk);
    // The kiosk is global state. The destructor resets it even when an ASSERT leaves the test
    // early, so later tests do not run under the lock.
    const struct SemQuiosque {
        ~SemQuiosque() { AutoatendimentoUtils::setKiosk({}); }
    } semQuiosque;
    for (const bool trancado : {false, true}) {
        // Set before the dialog is opened, so that its entries are built under this state.
        kiosk->ativo = trancado;
        VendaItemDevolvidoStore::Campos campos;
        campos.descricao = QStringLiteral("Arroz 5 kg");
        campos.precoVenda = 25;
        campos.quantidade = 1;
        editarDevolvido(std::make_shared<VendaItemDevolvidoStore>(campos), page());
        ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("CardEditarDevolucao")), nullptr);
        EXPECT_EQ(ScreenTest::find<QPushButton>(QStringLiteral("Entrada preco"))->text(),
                  trancado ? QStringLiteral("Preço de venda") : QStringLiteral("P - Preço de venda"));
        EXPECT_EQ(ScreenTest::find<QPushButton>(QStringLiteral("Entrada quantidade"))->text(),
                  trancado ? QStringLiteral("Quantidade") : QStringLiteral("Q - Quantidade"));
        ScreenTest::saveScreenshot(trancado ? QStringLiteral("venda_devolucao_editar_quiosque")
                                            : QStringLiteral("venda_devolucao_editar_teclas"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        // The card has to be gone before the next round, or the search could find the old one with
        // the labels of the other state.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("CardEditarDevolucao")) == nullptr; }));
    }
}

}  // namespace venda_devolucao_page_test
