/*
 * Runs the supplier return pages, their list and their filter drawer as real widgets on a test
 * screen, over the database and services that the base fixture supplies. Most steps follow one
 * path: a return is saved through the controller, sometimes altered by direct SQL to reach a state
 * the screens would not produce, read back from the repository and handed to a page, whose labels,
 * buttons and pixels are then examined. Pages load asynchronously, so a test waits for the
 * controller's loading flag to drop before it looks at widgets. Handlers for modal dialogs are
 * armed before the action that opens them.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_cadastro_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/adicionar_produto_devolucao_widget.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_chave_acesso_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/listagem_produtos_devolucao_widget.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/nota_fiscal_emitida_card.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/testdata/devolucao_fornecedor_cadastro_fixture.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_page.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/snackbar/snack_bar_notification.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/utils/export_target.h"
#include "testing/app_exception_message.h"
#include "testing/screen_testing.h"

namespace devolucao_fornecedor_pages_test {

// The database, the services and the product search come from the base fixture, which is shared in
// shape with the controller's own tests. What is added here is the theme and three helpers: save a
// return, read one back as a store, and look for a text on a page.
class DevolucaoFornecedorPagesTest : public DevolucaoFornecedorCadastroControllerTest {
protected:
    void SetUp() override {
        DevolucaoFornecedorCadastroControllerTest::SetUp();
        // Icons and button outlines are compared below with colours taken from AppTheme, so the
        // theme is applied to the application before a test builds its first widget.
        AppTheme().apply(*qApp);
    }

    // A saved return of one line to the supplier in MG, read back whole.
    DevolucaoFornecedorDto gravada() {
        // Each call saves a further return with an id of its own, so calling this three times
        // gives three rows. The DTO is taken after the save, because the tests go on to use its
        // base and id.
        auto c = devolucaoPronta();
        c->adicionarItem(produto(), 30, 1);
        ScreenTest::await(c->saveOrUpdate());
        return c->devolucao()->toDto();
    }

    // Reading from the repository makes the page start from what the database holds, not from
    // objects left in memory by an earlier step. A missing id is reported by EXPECT_TRUE, since
    // gtest's ASSERT macros cannot be used in a function that returns a value. The null store
    // returned then is the same argument that opens a page on a new return.
    std::shared_ptr<DevolucaoFornecedorStore> relida(const QString& id) {
        const std::optional<DevolucaoFornecedorDto> d = DevolucaoFornecedorRepositoryLocal().getById(id);
        EXPECT_TRUE(d);
        return d ? DevolucaoFornecedorStoreFactory::fromDto(*d) : nullptr;
    }

    // isVisibleTo asks whether the label would show if the page did, so a label inside a hidden
    // section of the page does not count. The text must be equal as a whole: a label that merely
    // contains it is no match.
    static bool mostrado(const QWidget& page, const QString& texto) {
        for (const QLabel* l : page.findChildren<QLabel*>())
            if (l->isVisibleTo(&page) && l->text() == texto) return true;
        return false;
    }
};

// A return whose lines were all removed in this opening keeps the selection row over an empty
// list; one whose lines were removed before reads back without lines and shows "Nenhum produto
// adicionado.", still editable and deletable; a new one has no supplier line but its hint.
TEST_F(DevolucaoFornecedorPagesTest, AReturnWhoseLinesWereAllRemovedStillOpensAndKeepsItsSelectionRow) {
    // Just the id is kept. Each block below reads its own store and builds its own page, so the
    // second opening cannot see removals that the first one held in memory.
    const QString id = gravada().base->id;
    {
        DevolucaoFornecedorCadastroPage page(controller(), relida(id));
        ScreenTest::showAt(&page);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
        // The lines go through the controller while the page is open, which is the "removed in
        // this opening" case. No save follows in this block.
        for (const auto& item : page.controller().devolucao()->itensNaoDeletados()) page.controller().removerItem(item);
        ScreenTest::settle();
        auto* todos = page.findChild<QCheckBox*>(QStringLiteral("CheckTodos"));
        ASSERT_TRUE(todos);
        EXPECT_TRUE(todos->isVisible());
        EXPECT_FALSE(todos->isChecked());
        EXPECT_FALSE(mostrado(page, QStringLiteral("Nenhum produto adicionado.")));
        ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_itens_removidos"));
    }
    // Marks the lines deleted in the table itself, so the next reading meets a return whose lines
    // were gone before the page opened. That difference decides between the selection row and the
    // "Nenhum produto adicionado." text.
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor_item SET data_hora_deletado = '2026-12-01T10:00:00.000' "
                                 "WHERE id_devolucao_fornecedor = ?"),
                  {id});
    {
        DevolucaoFornecedorCadastroPage page(controller(), relida(id));
        ScreenTest::showAt(&page);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
        ScreenTest::settle();
        EXPECT_TRUE(mostrado(page, QStringLiteral("Nenhum produto adicionado.")));
        EXPECT_TRUE(page.controller().podeEditar());
        EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("BtnExcluirDevolucao"))->isVisible());
    }
    // A null store opens the page on a new return. The delete button and the selection box are
    // still found by name there; they exist but are hidden.
    DevolucaoFornecedorCadastroPage nova(controller(), nullptr);
    ScreenTest::showAt(&nova);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !nova.controller().loading(); }));
    ScreenTest::settle();
    EXPECT_FALSE(nova.findChild<QCheckBox*>(QStringLiteral("CheckTodos"))->isVisible());
    EXPECT_TRUE(mostrado(nova, QStringLiteral("Nenhum produto adicionado.")));
    EXPECT_TRUE(mostrado(nova, QStringLiteral("Nenhum fornecedor informado")));
    EXPECT_EQ(nova.findChild<QAbstractButton*>(QStringLiteral("BtnSelecionarFornecedor"))->text(), QStringLiteral("Selecionar"));
    EXPECT_FALSE(nova.findChild<QWidget*>(QStringLiteral("BtnExcluirDevolucao"))->isVisible());
}

// A return whose NF-e row was deleted opens without it, editable, and is deleted.
TEST_F(DevolucaoFornecedorPagesTest, AReturnWhoseNfeRowWasDeletedOpensAndIsDeleted) {
    const QString id = gravada().base->id;
    // The NF-e row exists but already carries a deletion date, and the return below still points
    // at it and keeps number 7 and series 1 in its own columns. Those leftover columns must not
    // make the page treat the return as issued, which would block editing and deleting.
    inserirLinhaMinima(*db(), QStringLiteral("nota_fiscal"),
                       {{QStringLiteral("id_nota_fiscal"), QStringLiteral("nf-apagada")},
                        {QStringLiteral("data_hora_deletado"), QStringLiteral("2026-12-01T10:00:00.000")}});
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET id_nota_fiscal = 'nf-apagada', numero_nfe = 7, serie_nfe = 1 "
                                 "WHERE id_devolucao_fornecedor = ?"),
                  {id});
    DevolucaoFornecedorCadastroPage page(controller(), relida(id));
    ScreenTest::showAt(&page);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
    EXPECT_FALSE(page.controller().notaFiscalEmitida());
    EXPECT_TRUE(page.controller().podeEditar());
    ASSERT_TRUE(page.controller().podeExcluir());
    // Armed before excluir() is awaited, because the deletion waits for the confirmation and the
    // await would not finish without someone pressing "EXCLUIR".
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("EXCLUIR"))); });
    ScreenTest::await(page.excluir());
    // Deletion is a mark, not a removal: the row is still there to be read and its
    // data_hora_deletado is no longer null.
    EXPECT_FALSE(db()->rawQuery(QStringLiteral("SELECT data_hora_deletado FROM devolucao_fornecedor WHERE id_devolucao_fornecedor = ?"),
                                {id})
                     .first()
                     .first()
                     .isNull());
}

// The card writes the key in groups of four; a key pasted among letters keeps its 44 digits.
TEST_F(DevolucaoFornecedorPagesTest, TheKeyIsShownInGroupsOfFourAndPastedAsItsDigits) {
    // 44 digits make 11 groups of four, with a space between groups and none at the ends.
    EXPECT_EQ(NotaFiscalEmitidaCard::chaveEmGrupos(kChaveCompra),
              QStringLiteral("3126 0311 2223 3300 0181 5500 1000 0045 6110 0004 5614"));
    // The pasted text holds 48 digits, the key's 44 and the four of "4561" after it. Stripping the
    // non-digits alone would therefore give a result four digits too long; the trailing number has
    // to be dropped as well.
    EXPECT_EQ(EditarChaveAcessoDialog::colado(QStringLiteral("Chave: ") + NotaFiscalEmitidaCard::chaveEmGrupos(kChaveCompra) +
                                              QStringLiteral(" (NF-e 4561)")),
              kChaveCompra);
}

// The list opens on the last three months up to today 23:59:59.999, newest first; after the
// registration page closes it reloads with that same filter, and a row whose return is gone
// answers "Devolução não encontrada.".
TEST_F(DevolucaoFornecedorPagesTest, TheListOpensOnThreeMonthsAndReloadsWithItsFilter) {
    const QString id = gravada().base->id;
    QList<std::shared_ptr<DevolucaoFornecedorStore>> abertas;
    // The callback stands in for opening the registration page. It records the store it is given
    // and finishes at once, which the list controller sees as a page that has already closed, so
    // its reload follows without any screen.
    auto lista = std::make_shared<DevolucaoFornecedorBuscaController>(
        std::make_shared<DevolucaoFornecedorService>(service()),
        [&abertas](std::shared_ptr<DevolucaoFornecedorStore> d) -> QCoro::Task<> {
            abertas << d;
            co_return;
        });
    DevolucaoFornecedorPage page(lista);
    ScreenTest::showAt(&page);
    // The test never asks for a load itself: showing the page starts it, and the row's arrival
    // proves that it ran.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !lista->devolucoes().isEmpty(); }));
    EXPECT_EQ(lista->filtro().dataFinal.time(), QTime(23, 59, 59, 999));
    EXPECT_EQ(lista->filtro().dataFinal.date(), QDate::currentDate());
    // The three months are 90 days, not calendar months: 90 × 86400 = 7,776,000 seconds back from
    // today's midnight. The period therefore begins at the start of a day and ends at the last
    // millisecond of today, which keeps a return saved moments ago inside it.
    EXPECT_EQ(lista->filtro().dataInicial, QDateTime(QDate::currentDate(), QTime(0, 0)).addSecs(-90LL * 86400));
    ASSERT_EQ(lista->devolucoes().size(), 1);
    ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_lista"));

    // Opening a row reads the return again by the row's id, hands it to the callback and reloads.
    // The end time is checked once more afterwards, since a reload that rebuilt or shifted the
    // filter would show there.
    ScreenTest::await(lista->atualizar(lista->devolucoes().first()));
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas.first()->base.id, id);
    EXPECT_EQ(lista->filtro().dataFinal.time(), QTime(23, 59, 59, 999));
    // The return is deleted behind the list's back. The controller still holds the old row, so the
    // next call works from a stale one and has to find out from the database that the return is
    // gone.
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET data_hora_deletado = '2026-12-01T10:00:00.000'"));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(lista->atualizar(lista->devolucoes().first())); }),
              QStringLiteral("Devolução não encontrada."));
    // The exception leaves through the same call that raised the loading flag, so the flag must
    // drop on the failing path too, or the list would stay covered by its loading state.
    EXPECT_FALSE(lista->loading());
}

// Under a row's date, its NF-e, its reimbursement's NF-e and its operator each take a line of
// their own after their own icon; a line the return has nothing for is left out, and every row
// keeps room for the longest row's lines.
TEST_F(DevolucaoFornecedorPagesTest, EachOfARowsDocumentsAndItsOperatorTakesItsOwnLineAndIcon) {
    const QString completa = gravada().base->id;
    const QString semNumero = gravada().base->id;
    const QString semNada = gravada().base->id;
    for (const char* nota : {"nf-devolucao", "nf-ressarcimento", "nf-sem-numero"})
        inserirLinhaMinima(*db(), QStringLiteral("nota_fiscal"), {{QStringLiteral("id_nota_fiscal"), QString::fromLatin1(nota)}});
    inserirLinhaMinima(*db(), QStringLiteral("operador"),
                       {{QStringLiteral("id_operador"), QStringLiteral("op-ana")}, {QStringLiteral("nome"), QStringLiteral("Ana Souza")},
                        {QStringLiteral("login"), QStringLiteral("ana")}});
    // This operator exists but has a name of two spaces. Being linked is not enough for a
    // "Usuário" line: a blank name counts as nothing to show.
    inserirLinhaMinima(*db(), QStringLiteral("operador"),
                       {{QStringLiteral("id_operador"), QStringLiteral("op-branco")}, {QStringLiteral("nome"), QStringLiteral("  ")},
                        {QStringLiteral("login"), QStringLiteral("branco")}});
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET id_nota_fiscal = 'nf-devolucao', numero_nfe = 12, serie_nfe = 1, "
                                 "id_nota_fiscal_ressarcimento = 'nf-ressarcimento', numero_nfe_ressarcimento = 13, "
                                 "serie_nfe_ressarcimento = 2, id_operador = 'op-ana' WHERE id_devolucao_fornecedor = ?"),
                  {completa});
    // An NF-e is linked but has no number or series, which gives the line "Sem NF-e". The third
    // return has no NF-e linked at all and gets no line, so the link and the number are told
    // apart.
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET id_nota_fiscal = 'nf-sem-numero', numero_nfe = NULL, "
                                 "serie_nfe = NULL, id_operador = 'op-branco' WHERE id_devolucao_fornecedor = ?"),
                  {semNumero});
    // Clears the operator so that no line can come from it, leaving this return with nothing under
    // its date.
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET id_operador = NULL WHERE id_devolucao_fornecedor = ?"), {semNada});

    auto lista = std::make_shared<DevolucaoFornecedorBuscaController>(std::make_shared<DevolucaoFornecedorService>(service()),
                                                                      [](std::shared_ptr<DevolucaoFornecedorStore>) -> QCoro::Task<> { co_return; });
    DevolucaoFornecedorPage page(lista);
    ScreenTest::showAt(&page);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !lista->loading() && lista->devolucoes().size() == 3; }));
    ScreenTest::settle();
    // The icons are compared as images, pixel by pixel, so the expected ones must be drawn at the
    // same size, 14, and in the same muted colour as the rows use.
    const QImage recibo = AppIcons::receipt(14, AppTheme::muted()).toImage();
    const QImage pessoa = AppIcons::person(14, AppTheme::muted()).toImage();
    struct Caso {
        QString id;
        QList<std::pair<QString, QImage>> linhas;
    };
    const QList<Caso> casos{
        {completa,
         {{QStringLiteral("NF-e Núm/Série 12/1"), recibo},
          {QStringLiteral("NF-e Núm/Série Ressarcimento 13/2"), recibo},
          {QStringLiteral("Usuário: Ana Souza"), pessoa}}},
        {semNumero, {{QStringLiteral("Sem NF-e"), recibo}}},
        {semNada, {}},
    };
    const QAbstractItemView* linhas = page.findChild<QAbstractItemView*>(QStringLiteral("ListaDevolucoesFornecedor"));
    ASSERT_TRUE(linhas);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.id.toStdString());
        std::optional<DefaultListTile> tile;
        for (int i = 0; i < linhas->model()->rowCount(); ++i) {
            const QModelIndex indice = linhas->model()->index(i, 0);
            // Rows are found by their key, not by position, so the test does not depend on how
            // three returns saved one right after the other are sorted.
            if (indice.data(default_list_roles::kKey).toString() == QStringLiteral("Devolucao ") + caso.id) {
                tile = indice.data(default_list_roles::kTile).value<DefaultListTile>();
            }
        }
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->subtitleIcon.toImage(), AppIcons::calendar(14, AppTheme::muted()).toImage());
        EXPECT_TRUE(tile->note.isEmpty()) << "the date's line holds nothing else";
        // An ASSERT, because the loop below indexes the tile's lines by the expected count and
        // would run past the end of a shorter list.
        ASSERT_EQ(tile->lines.size(), caso.linhas.size());
        for (qsizetype i = 0; i < caso.linhas.size(); ++i) {
            EXPECT_EQ(tile->lines[i].text, caso.linhas[i].first);
            EXPECT_EQ(tile->lines[i].icon.toImage(), caso.linhas[i].second) << tile->lines[i].text.toStdString();
        }
        // The three returns have 3, 1 and 0 lines, and the longest decides for all: even the row
        // with no lines reserves room for 3, so the rows keep one height.
        EXPECT_EQ(tile->linesRoom, 3) << "room for the longest row's lines";
    }
    ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_lista_linhas"));
}

// The lines' link actions show as buttons where their names fit whole, and fold into one menu
// where they do not (a portrait screen's list panel); an action picked there runs as its button.
TEST_F(DevolucaoFornecedorPagesTest, TheLinkActionsFoldIntoAMenuWhereTheirNamesDoNotFit) {
    const QString id = gravada().base->id;
    DevolucaoFornecedorCadastroPage page(controller(), relida(id));
    // One page is resized through the three sizes, which makes the folding follow a change of size
    // and not just the first layout. The portrait size comes last on purpose: the clicks after the
    // loop need the actions still folded into the menu.
    for (const auto& [tamanho, dobradas] : {std::pair{ScreenTest::kLandscape, false}, std::pair{QSize(1024, 768), false},
                                            std::pair{ScreenTest::kPortrait, true}}) {
        SCOPED_TRACE(tamanho.width());
        ScreenTest::showAt(&page, tamanho);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
        // A resize leaves layout requests queued. Delivering them now makes the visibility and
        // widths read below belong to the new size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* vincular = page.findChild<QAbstractButton*>(QStringLiteral("BtnVincularChave"));
        auto* mais = page.findChild<QWidget*>(QStringLiteral("BtnMaisAcoesItens"));
        ASSERT_TRUE(vincular && mais);
        EXPECT_EQ(mais->isVisible(), dobradas);
        EXPECT_EQ(vincular->isVisible(), !dobradas);
        // A button at least as wide as its size hint has room for its whole caption. While folded
        // the button is hidden, so its width says nothing and is not checked.
        if (!dobradas) EXPECT_GE(vincular->width(), vincular->sizeHint().width());
    }
    // With nothing selected, linking a key must fail with "Nenhum item selecionado.". That error
    // is the evidence that the menu entry reached the action behind the button.
    page.controller().setSelecionarTodos(false);
    ScreenTest::click(page.findChild<QWidget*>(QStringLiteral("BtnMaisAcoesItens")));
    auto* menu = ScreenTest::shownWhen(QStringLiteral("PopupMenu"));
    ASSERT_TRUE(menu);
    QStringList textos;
    PopupMenuEntry* chave = nullptr;
    for (PopupMenuEntry* e : menu->findChildren<PopupMenuEntry*>()) {
        QString texto;
        // An entry's text may be spread over several labels, so they are joined before the
        // comparison.
        for (const QLabel* l : e->findChildren<QLabel*>()) texto += l->text();
        textos << texto;
        if (texto == QLatin1String("Vincular chave")) chave = e;
    }
    EXPECT_EQ(textos, (QStringList{"Vincular chave", "Vincular NF-e", "Desvincular NF-e"}));
    ASSERT_TRUE(chave);
    chave->pick();
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_TRUE(erro);
    QString mensagem;
    for (QLabel* l : erro->findChildren<QLabel*>()) mensagem += l->text();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Nenhum item selecionado."))) << mensagem.toStdString();
    // Closes the dialog so that it is not left open over whatever runs next.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    (void)ScreenTest::settle();
}

// On a small screen "Adicionar produto" opens the panel with the product search taking what
// the operator types.
TEST_F(DevolucaoFornecedorPagesTest, TheAddDialogOpensOnTheProductSearch) {
    DevolucaoFornecedorCadastroPage page(controller(), nullptr);
    ScreenTest::showAt(&page, QSize(700, 1200));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnAdicionarProduto")));
    QWidget* rota = ScreenTest::shownWhen(QStringLiteral("AdicionarProdutoDevolucaoDialog"));
    ASSERT_TRUE(rota);
    auto* painel = rota->findChild<AdicionarProdutoDevolucaoWidget*>();
    ASSERT_TRUE(painel);
    // The focus arrives through the event loop after the dialog is shown, so it is waited for
    // rather than read at once.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return QApplication::focusWidget() == painel->campoBusca(); }));
    DialogRoute::closeRouteOf(painel);
    (void)ScreenTest::settle();
}

// "Gerar NF-e" that authorises the return closes the page; the notice "NF-e emitida" with the
// document's number stays over the window after it, and the list reloaded shows that number.
TEST_F(DevolucaoFornecedorPagesTest, AnAuthorisedIssueLeavesItsNoticeAndItsNumberOnTheList) {
    MainWindow janela;
    Navigator::instance().setMainWindow(&janela);
    // The navigator is a singleton that outlives this test, while the window is a local. Declared
    // after the window, the guard runs before the window is destroyed, also when an ASSERT returns
    // early, so the navigator is not left pointing at a dead window.
    const auto semJanela = qScopeGuard([] { Navigator::instance().setMainWindow(nullptr); });
    ScreenTest::showAt(&janela);
    // A blank page forms the bottom of the stack, so the window has something to go back to when
    // the registration page closes.
    janela.replaceAll(new QWidget, QStringLiteral("/"));
    // The return as the registration holds it, with its supplier.
    auto c = devolucaoPronta();
    // The page closes itself in the course of the test and may be deleted with that, hence the
    // QPointer and the null check in the wait below. The controller is shared with the test and
    // stays readable after the page has gone.
    QPointer<DevolucaoFornecedorCadastroPage> page = new DevolucaoFornecedorCadastroPage(c, c->devolucao());
    const RouteResult aberta = Navigator::instance().push(page, QStringLiteral("/estoque/devolucao_fornecedor/atualizar"));
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        QWidget* gerar = page ? page->findChild<QWidget*>(QStringLiteral("BtnGerarNFe")) : nullptr;
        return gerar && gerar->isVisible() && c->devolucao() && !c->loading();
    }));
    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("BtnGerarNFe")));
    // The route's result is given when the page closes, so this waits for the issue to finish and
    // for the closing in one step. The fixture's recorded failure is printed if it does not
    // happen.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return aberta.isGiven(); }))
        << "an authorised issue closes the page; " << falhaPasso.toStdString();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return janela.findChild<SnackBarNotification*>() != nullptr; }));
    EXPECT_TRUE(falhaPasso.isEmpty()) << falhaPasso.toStdString();
    ASSERT_TRUE(c->notaFiscalEmitida());
    // The number is read from the issued document instead of being written out, and the notice and
    // the list are both held against it.
    const QString numero = QStringLiteral("%1/%2").arg(c->notaFiscalEmitida()->numero).arg(c->notaFiscalEmitida()->serie);
    auto* aviso = janela.findChild<SnackBarNotification*>();
    EXPECT_EQ(aviso->findChild<QLabel*>(QStringLiteral("SnackBarTitle"))->text(), QStringLiteral("NF-e emitida"));
    EXPECT_EQ(aviso->findChild<QLabel*>(QStringLiteral("SnackBarMessage"))->text(), QStringLiteral("NF-e Núm/Série ") + numero);
    EXPECT_EQ(aviso->findChild<QLabel*>(QStringLiteral("SnackBarIcon"))->pixmap().toImage(),
              AppIcons::receipt(32, Qt::black).toImage())
        << "a document's notice, not a marketplace order's";
    ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_nfe_emitida"));

    auto lista = std::make_shared<DevolucaoFornecedorBuscaController>(std::make_shared<DevolucaoFornecedorService>(service()),
                                                                      [](std::shared_ptr<DevolucaoFornecedorStore>) -> QCoro::Task<> { co_return; });
    // The list is loaded straight through the controller first, so the stored number is checked
    // apart from its drawing. The page built afterwards shares this controller and is waited for
    // in turn.
    ScreenTest::await(lista->load({}));
    ASSERT_EQ(lista->devolucoes().size(), 1);
    EXPECT_EQ(lista->devolucoes().first().notaFiscalDisplay(), QStringLiteral("NF-e Núm/Série ") + numero);
    // Its row names the document after the receipt icon.
    DevolucaoFornecedorPage listagem(lista);
    ScreenTest::showAt(&listagem);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !lista->loading(); }));
    ScreenTest::settle();
    const QAbstractItemView* linhas = listagem.findChild<QAbstractItemView*>();
    ASSERT_TRUE(linhas && linhas->model()->rowCount() == 1);
    const auto tile = linhas->model()->index(0, 0).data(default_list_roles::kTile).value<DefaultListTile>();
    ASSERT_FALSE(tile.lines.isEmpty());
    EXPECT_EQ(tile.lines.first().text, QStringLiteral("NF-e Núm/Série ") + numero);
    EXPECT_EQ(tile.lines.first().icon.toImage(), AppIcons::receipt(14, AppTheme::muted()).toImage());
    listagem.grab().save(ScreenTest::screenshotPath(QStringLiteral("devolucao_fornecedor_lista_emitida")));
}

// The documents' cards and the issue button at the three sizes: "Compartilhar" and "Cancelar"
// keep their whole captions (one above the other where the column is narrow), "Cancelar" and
// "Gerar NF-e" are outlined over the surface in the error and the shop's colours, not filled.
TEST_F(DevolucaoFornecedorPagesTest, TheIssueAndCardButtonsKeepTheirCaptionsAndAreOutlined) {
    // Returns the button's fill and its outline, in that order, from a picture of it. The outline
    // is the first pixel down the middle column that is neither transparent nor the surface
    // colour; if none is found in the upper half, the colour stays invalid. The fill is sampled a
    // little below the edge: for a picture 40 high the scan covers rows 0 to 19 and the sample is
    // at 6 + 40 / 8 = 11.
    const auto contorno = [](QWidget* botao) {
        const QImage imagem = botao->grab().toImage();
        const QPoint meio(imagem.width() / 2, imagem.height() / 2);
        // The pill's straight top edge, half-way along it.
        QColor borda;
        for (int y = 0; y < imagem.height() / 2 && !borda.isValid(); ++y)
            if (imagem.pixelColor(meio.x(), y).alpha() > 0 && imagem.pixelColor(meio.x(), y) != AppTheme::surface())
                borda = imagem.pixelColor(meio.x(), y);
        return std::pair{imagem.pixelColor(meio.x(), 6 + imagem.height() / 8), borda};
    };
    // The three channel differences are added and must stay under 120, which allows for an edge
    // pixel blended with its background. For example (200, 30, 30) against (220, 60, 60) gives 20
    // + 30 + 30 = 80 and passes, while (255, 90, 90) gives 55 + 60 + 60 = 175 and fails.
    const auto perto = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 120;
    };
    const QString id = gravada().base->id;
    {
        DevolucaoFornecedorCadastroPage page(controller(), relida(id));
        // The lines take two thirds of the width and the add panel one, also on a portrait screen.
        for (const QSize& tamanho : {QSize(1024, 768), ScreenTest::kPortrait, ScreenTest::kLandscape}) {
            SCOPED_TRACE(tamanho.width());
            ScreenTest::showAt(&page, tamanho);
            ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const int linhas = page.findChild<ListagemProdutosDevolucaoWidget*>()->width();
            const int painel = page.findChild<AdicionarProdutoDevolucaoWidget*>()->width();
            // The tolerance of 4 pixels covers spacing and rounding: with a panel 300 wide, lines
            // from 596 to 604 wide pass.
            EXPECT_NEAR(linhas, 2 * painel, 4) << linhas << " / " << painel;
        }
        auto* gerar = page.findChild<QWidget*>(QStringLiteral("BtnGerarNFe"));
        ASSERT_TRUE(gerar);
        const auto [fundo, borda] = contorno(gerar);
        EXPECT_EQ(fundo, AppTheme::surface()) << fundo.name().toStdString();
        EXPECT_TRUE(perto(borda, AppTheme::current().colors().primary)) << borda.name().toStdString();
    }
    auto c = devolucaoPronta();
    // The issue runs on the controller without a page. The page below then reads the return from
    // the database, so its card is built from stored data.
    ScreenTest::await(c->gerarNFe(nullptr));
    ASSERT_TRUE(c->notaFiscalEmitida());
    const QString emitida = c->devolucao()->base.id;
    DevolucaoFornecedorCadastroPage page(controller(), relida(emitida));
    for (const QSize& tamanho : {ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait}) {
        SCOPED_TRACE(tamanho.width());
        ScreenTest::showAt(&page, tamanho);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ASSERT_TRUE(ScreenTest::settle());
        QWidget* compartilhar = nullptr;
        QWidget* cancelar = nullptr;
        // More than one widget may carry this name, so the visible one is picked out. If none is
        // visible the pointer stays null and the ASSERT below stops the test before it is used.
        for (QWidget* w : page.findChildren<QWidget*>(QStringLiteral("BtnCompartilharNFe")))
            if (w->isVisible()) compartilhar = w;
        for (QWidget* w : page.findChildren<QWidget*>(QStringLiteral("BtnCancelarNFe")))
            if (w->isVisible()) cancelar = w;
        ASSERT_TRUE(compartilhar && cancelar);
        EXPECT_GE(compartilhar->width(), compartilhar->sizeHint().width());
        EXPECT_GE(cancelar->width(), cancelar->sizeHint().width());
        const auto [fundo, borda] = contorno(cancelar);
        EXPECT_EQ(fundo, AppTheme::surface()) << fundo.name().toStdString();
        EXPECT_TRUE(perto(borda, AppTheme::error())) << borda.name().toStdString();
        ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_nfe_card_%1").arg(tamanho.width()));
    }
}

// Keys typed while neither field of the add panel has the focus go to its product search:
// letters and Backspace edit it, Enter picks the one product it finds (the quantity takes the
// focus), and with none found says so. A click on the panel outside its fields keeps this.
TEST_F(DevolucaoFornecedorPagesTest, TheAddPanelTakesKeysTypedOutsideItsFields) {
    ProdutoDto suco = produto();
    // The second product starts as a copy of the first and needs an id of its own to be a
    // different product. With both on offer, Enter has to narrow them down by the typed text.
    suco.base = BaseDtoFields{QStringLiteral("p2"), {}, {}, {}};
    suco.descricao = QStringLiteral("Suco de uva");
    produtosDaBusca = {produto(), suco};
    DevolucaoFornecedorCadastroPage page(controller(), nullptr);
    ScreenTest::showAt(&page);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !page.controller().loading(); }));
    auto* painel = page.findChild<AdicionarProdutoDevolucaoWidget*>();
    ASSERT_TRUE(painel && painel->isVisible());
    // The search field gets the focus first, so the click that follows has something to take away:
    // it must move the focus to the panel itself, not leave it in the field.
    ScreenTest::click(painel->campoBusca());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return QApplication::focusWidget() == painel->campoBusca(); }));
    // A click on the panel's text, away from its fields.
    QTest::mouseClick(painel, Qt::LeftButton, {}, QPoint(painel->width() / 2, 20));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return QApplication::focusWidget() == painel; }));

    // The keys are sent to the panel, not to the field. All four letters must arrive in order, the
    // first included, and Backspace then removes just the last one.
    QTest::keyClicks(painel, QStringLiteral("Sucx"));
    EXPECT_EQ(painel->campoBusca()->text(), QStringLiteral("Sucx"));
    QTest::keyClick(painel, Qt::Key_Backspace);
    EXPECT_EQ(painel->campoBusca()->text(), QStringLiteral("Suc"));
    // Typing alone picks nothing. Enter does, and the product is read right after the key without
    // waiting, so the pick happens within the key's own handling; just the move of focus is waited
    // for.
    EXPECT_FALSE(painel->produto());
    QTest::keyClick(painel, Qt::Key_Return);
    ASSERT_TRUE(painel->produto());
    EXPECT_EQ(painel->produto()->descricao, QStringLiteral("Suco de uva"));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return QApplication::focusWidget() == painel->campoQuantidade(); }));

    // After the pick the focus is on the quantity, so it is put back on the panel and the old text
    // is cleared. Otherwise "Pera" would be typed after "Suc".
    painel->setFocus();
    painel->campoBusca()->clear();
    QTest::keyClicks(painel, QStringLiteral("Pera"));
    QString mensagem;
    // Set up before Enter is pressed, so that the error dialog is read and closed even if the key
    // press does not return while it is open.
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&mensagem](QWidget* dialogo) {
        for (QLabel* l : dialogo->findChildren<QLabel*>()) mensagem += l->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    QTest::keyClick(painel, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Nenhum produto encontrado."))) << mensagem.toStdString();
}

// "Compartilhar" on an authorised NF-e's card goes through the share step: the operator saves
// the one zip named after the key, which holds the NF-e's XML and its DANFE.
TEST_F(DevolucaoFornecedorPagesTest, SharingAnAuthorisedNfeSavesOneZipOfItsXmlAndDanfe) {
    auto c = devolucaoPronta();
    ScreenTest::await(c->gerarNFe(nullptr));
    ASSERT_TRUE(c->notaFiscalEmitida());
    ASSERT_EQ(c->notaFiscalEmitida()->situacao, EnumSituacaoNotaFiscal::autorizada);
    const QString chave = c->notaFiscalEmitida()->chaveAcesso;
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("escolhido.zip"));
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    // The environment is one object for the whole process, so a copy is taken and put back on
    // leaving, also after a failed ASSERT. Without this the answers below would leak into later
    // tests.
    const ShareEnvironment antes = ambiente;
    const auto restaura = qScopeGuard([&] { ambiente = antes; });
    QStringList propostos;
    ambiente.hasScreen = [] { return true; };
    ambiente.askMode = []() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return EnumSharingMode::SO; };
    // Answers in the operator's place: the proposed name is recorded and the file goes to the
    // temporary folder under another name. The step that would show the saved file is replaced by
    // one that does nothing.
    ambiente.askSavePath = [&propostos, destino](const QString&, const QString& proposto) -> QCoro::Task<QString> {
        propostos << proposto;
        co_return destino;
    };
    ambiente.showOpenFile = [](const QString&) {};

    NotaFiscalEmitidaCard card(c.get(), *c->notaFiscalEmitida());
    ScreenTest::showAt(&card);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnCompartilharNFe")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return QFileInfo::exists(destino); }));
    (void)ScreenTest::settle();
    // Comparing the whole list checks the proposed name and also that the path was asked for once,
    // so the two documents travel in a single file.
    EXPECT_EQ(propostos, QStringList{QStringLiteral("NF-e Devolução ") + chave + QStringLiteral(".zip")});
    QProcess unzip;
    // The -Z1 option prints the entries' names one per line, so the archive is read by a program
    // independent of the code that wrote it. The test needs unzip on the path.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), destino});
    ASSERT_TRUE(unzip.waitForFinished());
    QStringList entradas = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Sorting removes any dependence on the order of entries in the archive. The key starts with a
    // digit, which sorts before "N", so the XML comes first.
    entradas.sort();
    const NotaFiscalDto& nota = *c->notaFiscalEmitida();
    EXPECT_EQ(entradas, (QStringList{chave + QStringLiteral(".xml"),
                                     QStringLiteral("NF-e %1 Serie %2.pdf").arg(nota.numero).arg(nota.serie)}));
}

// On a small screen the filters are a drawer that closes once "Filtrar" has loaded, dropping
// a number whose text was cleared; a load that fails keeps it open under the error. On a
// large screen they stand beside the list and stay.
TEST_F(DevolucaoFornecedorPagesTest, TheFilterDrawerClosesAfterALoadAndStaysAfterAFailure) {
    gravada();
    auto lista = std::make_shared<DevolucaoFornecedorBuscaController>(std::make_shared<DevolucaoFornecedorService>(service()));
    DevolucaoFornecedorPage page(lista);
    ScreenTest::showAt(&page, ScreenTest::kPortrait);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !lista->devolucoes().isEmpty() && !lista->loading(); }));
    // Looked up by name each time instead of kept as a pointer, since the drawer comes and goes
    // during the test.
    const auto gaveta = [] { return ScreenTest::find(QStringLiteral("FiltrosDevolucaoFornecedorDrawer")); };

    struct Caso {
        const char* nome;
        bool falha;
    };
    // The order matters: the successful load closes the drawer, so the second round can open it
    // again, and the failure leaves it open for the click after the loop.
    for (const Caso caso : {Caso{"carregada", false}, Caso{"falhou", true}}) {
        SCOPED_TRACE(caso.nome);
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return gaveta() != nullptr; }));
        auto* numero = ScreenTest::find<QLineEdit>(QStringLiteral("FiltroNumero"));
        ASSERT_TRUE(numero);
        ScreenTest::type(numero, QStringLiteral("7"));
        // The number is typed and then erased, so the field was filled and ends empty. The filter
        // must then hold no number at all, neither the 7 nor a zero.
        numero->selectAll();
        ScreenTest::press(numero, Qt::Key_Backspace);
        // With its table renamed, the query fails in the database itself. The name is put back
        // once the error is shown, before the next load needs it.
        if (caso.falha) db()->execute(QStringLiteral("ALTER TABLE devolucao_fornecedor RENAME TO devolucao_fornecedor_fora"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
        if (caso.falha) {
            ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")));
            EXPECT_TRUE(gaveta());
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            db()->execute(QStringLiteral("ALTER TABLE devolucao_fornecedor_fora RENAME TO devolucao_fornecedor"));
            EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ErrorDialog")); }));
            EXPECT_TRUE(gaveta());
            // The failed load does not empty the list: the row from the load before it is still
            // there.
            EXPECT_EQ(lista->devolucoes().size(), 1);
        } else {
            EXPECT_TRUE(ScreenTest::waitFor([&] { return gaveta() == nullptr && !lista->loading(); }));
            EXPECT_FALSE(lista->filtro().numero);
            EXPECT_EQ(lista->devolucoes().size(), 1);
        }
    }
    // The drawer that survived the failure still works: with the table back, the same button loads
    // and closes it.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return gaveta() == nullptr && !lista->loading(); }));

    // Growing the page swaps the drawer's button for the filters beside the list. "Filtrar" loads
    // from there too, but nothing closes, as these filters belong to the page's layout.
    page.resize(ScreenTest::kLandscape);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("FiltrosDevolucaoFornecedorWidget")) != nullptr; }));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("BtnFiltros")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !lista->loading(); }));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("FiltrosDevolucaoFornecedorWidget")));
}

}  // namespace devolucao_fornecedor_pages_test
