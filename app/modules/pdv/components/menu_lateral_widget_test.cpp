/*
 * Drives the counter's side menu through the real counter screen: a test opens the counter, a
 * click on its menu button brings up the panel, and the checks read widgets by object name,
 * database rows, `app` or the current route. What a test puts into the database, `app` or the sale
 * decides which entries the menu offers. A click starts work that ends later, so steps wait for a
 * widget to appear or to go before the next one relies on it. Timed behaviour follows the test
 * clock `relogio`, which stands still until a test advances it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/components/menu_lateral_widget.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"

namespace menu_lateral_widget_test {

class MenuLateralTest : public PdvTelaTest {
protected:
    // The role test ends with its last operator still set on `app`; it is cleared ahead of the
    // base teardown, while `app` can still be used.
    void TearDown() override {
        app->setOperador(std::nullopt);
        PdvTelaTest::TearDown();
    }

    // Gives a panel built from the current state: a menu still open is closed first and awaited,
    // because the old and the new one share an object name and the search at the end could
    // otherwise return the old one. A panel returned earlier must not be used after this call.
    // Callers check the result for null.
    QWidget* abrirMenu(const QString& botao = QStringLiteral("BtnMenuPdvLandScape")) {
        if (QWidget* aberto = ScreenTest::find(QStringLiteral("MenuLateralWidget"))) {
            ScreenTest::click(aberto->findChild<QWidget*>(QStringLiteral("Btn fechar")));
            ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("MenuLateralWidget")); });
        }
        ScreenTest::click(ScreenTest::find(botao));
        return ScreenTest::shownWhen(QStringLiteral("MenuLateralWidget"));
    }

    // Each group shown with its entries, a disabled one marked.
    static QStringList grupos(QWidget* menu) {
        QStringList linhas;
        // The menu schedules its rebuild instead of doing it at once, so a read straight after a
        // state change could still see the old entries.
        ScreenTest::settle(500);
        // The lines come in this fixed order and a group that is not shown is skipped, so a line's
        // index depends on what is shown: index 1 is "Nota Fiscal" only while that group is there,
        // else the group after it.
        for (const char* nome : {"Negociação", "Nota Fiscal", "Outras operações", "Opções"}) {
            QWidget* grupo = menu->findChild<QWidget*>(QStringLiteral("Grupo ") + QString::fromUtf8(nome));
            if (!grupo) continue;
            QStringList entradas;
            // The search goes through all descendants, so the parts inside an entry come up too;
            // only a widget carrying a `label` property counts as an entry.
            for (QWidget* linha : grupo->findChildren<QWidget*>())
                if (linha->property("label").isValid())
                    entradas << linha->property("label").toString() + (linha->isEnabled() ? "" : " (x)");
            // A group shown without entries still gives a line, "Outras operações: " with nothing
            // after it, which keeps it apart from a group that is absent.
            linhas << QString::fromUtf8(nome) + ": " + entradas.join(", ");
        }
        return linhas;
    }
};

TEST_F(MenuLateralTest, EntriesFollowTheRoleOfWhoIsLoggedIn) {
    abrirCaixaNoBanco();
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    struct Caso {
        const char* nome;
        std::optional<EnumFuncaoOperador> funcao;
        QStringList grupos;
    };
    const QStringList todasOpcoes{"Customização PDV", "Número de atendimento", "Abrir gaveta", "Sair"};
    // Nobody logged in sees the same as the cashier, as role lists do not apply without an
    // operator. The supervisor loses the entries with a role list but keeps the empty "Outras
    // operações" group, while the attendant does not get that group at all. The marks (x) are the
    // same for each role: they come from the sale, not from the operator.
    const QList<Caso> casos{
        {"nobody logged in", std::nullopt,
         {"Negociação: Buscar negociações, Últimas negociações, Cancelar operação (x), Cliente, Desconto na venda (x), "
          "Observação, Recebimentos, Devolução",
          "Outras operações: Sangria, Suprimento, Buscar sangrias/suprimentos, Totais em caixa",
          "Opções: " + todasOpcoes.join(", ")}},
        {"cashier", EnumFuncaoOperador::caixa,
         {"Negociação: Buscar negociações, Últimas negociações, Cancelar operação (x), Cliente, Desconto na venda (x), "
          "Observação, Recebimentos, Devolução",
          "Outras operações: Sangria, Suprimento, Buscar sangrias/suprimentos, Totais em caixa",
          "Opções: " + todasOpcoes.join(", ")}},
        {"supervisor: no entry with a role list", EnumFuncaoOperador::supervisor,
         {"Negociação: Cancelar operação (x), Cliente, Desconto na venda (x), Observação, Recebimentos, Devolução",
          "Outras operações: ", "Opções: Customização PDV, Sair"}},
        {"attendant: neither role entries nor cash operations", EnumFuncaoOperador::atendente,
         {"Negociação: Cancelar operação (x), Cliente, Desconto na venda (x), Observação, Recebimentos, Devolução",
          "Opções: Customização PDV, Sair"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The counter stays open through all cases and only the operator changes; `abrirMenu` then
        // replaces the panel of the case before.
        app->setOperador(caso.funcao ? std::optional(operadorLogado("Ana", *caso.funcao, "op1")) : std::nullopt);
        QWidget* menu = abrirMenu();
        ASSERT_NE(menu, nullptr);
        // The comparison is exact, so a new, renamed, moved or newly disabled entry has to be
        // carried into the table above.
        EXPECT_EQ(grupos(menu), caso.grupos);
        EXPECT_EQ(menu->width(), 350);
        // Only the part of the name before the colon goes into the file name: "supervisor: no
        // entry with a role list" gives menu_lateral_supervisor.
        ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_") + QString::fromUtf8(caso.nome).section(':', 0, 0).replace(' ', '_'));
    }
}

TEST_F(MenuLateralTest, ValuesShowBesideTheirEntriesAndLeavingAnUnchangedSaleGoesHome) {
    abrirCaixaNoBanco();
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    // The clock has to move before the observation is written. A fingerprint taken afterwards
    // would already contain the text, the sale would count as unchanged and "Sair" would have
    // nothing to ask.
    relogio.advance(600);  // the sale takes its fingerprint
    page->controller()->venda()->setObservacao("Entregar no balcão");
    QWidget* menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    ScreenTest::settle(500);
    // A missing entry or subtitle gives "(nenhum)", so the comparison fails with a readable text
    // instead of dereferencing null.
    const auto valor = [menu](const QString& entrada) {
        QWidget* linha = menu->findChild<QWidget*>(QStringLiteral("MenuLateral ") + entrada);
        QLabel* subtitulo = linha ? linha->findChild<QLabel*>(QStringLiteral("Subtitle")) : nullptr;
        return subtitulo ? subtitulo->text() : QStringLiteral("(nenhum)");
    };
    EXPECT_EQ(valor("Cliente"), "Não selecionado");
    EXPECT_EQ(valor("Desconto na venda"), "0,00%");
    EXPECT_EQ(valor("Observação"), "Entregar no balcão");
    ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_valores"));

    // "Sair" on a counter sale that changed asks first; keeping it keeps the counter.
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Sair")));
    QWidget* folha = ScreenTest::shownWhen(QStringLiteral("ModalBottomSheetConfiguration"));
    ASSERT_NE(folha, nullptr);
    // The sheet's object name is a general one; the question label inside tells that this is the
    // exit question.
    EXPECT_NE(folha->findChild<QLabel*>(QStringLiteral("PerguntaFolhaPdv")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_sair_pergunta"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFolhaCancelar")));
    // The sheet must be gone before "Sair" is pressed again, or the next search would find this
    // one and not the second question.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ModalBottomSheetConfiguration")); }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("PdvPage")), nullptr);

    // Discarded: home.
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Sair")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ModalBottomSheetConfiguration")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFolhaConfirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("PdvPage")); }));
    QWidget* inicio = ScreenTest::shownWhen(QStringLiteral("Pagina provisoria"));
    ASSERT_NE(inicio, nullptr);
    EXPECT_EQ(inicio->property("titulo").toString(), "Início");
}

// A table's bill deleted through the menu leaves the operator on the grid of tables with the
// home still under it, as the tables were opened: never on a grid with no way back. A counter
// not opened from the tables still ends on them, not on the deleted bill.
TEST_F(MenuLateralTest, DeletingATablesBillGoesBackToTheTablesWithWhatWasUnderThem) {
    for (const bool dasMesas : {true, false}) {
        SCOPED_TRACE(dasMesas ? "aberto das mesas" : "aberto direto");
        abrirCaixaNoBanco();
        // Set before the counter opens, as it decides which route lies under it; the empty text
        // stands for a counter opened directly.
        rotaAbaixoDoPdv = dasMesas ? QStringLiteral("/mesas_comandas/") : QString();
        PdvPage* page = abrir(ScreenTest::kLandscape, {{QStringLiteral("tipoVenda"), int(EnumTipoVenda::atendimento)}});
        ASSERT_NE(page, nullptr);
        PdvController* c = page->controller();
        ScreenTest::await(c->adicionarProduto(c->produtos().first()));
        VendaDto nova = c->venda()->toDto();
        // The sale is stored and the counter is then given a store made from the saved record, so
        // the menu deletes the very row whose id is looked up at the end.
        const VendaDto salva = Modular::get<IVendaService>()->saveOrUpdate(nova);
        c->setVenda(VendaStoreFactory::fromDto(salva));

        QWidget* menu = abrirMenu();
        ASSERT_NE(menu, nullptr);
        QWidget* excluir = menu->findChild<QWidget*>(QStringLiteral("BtnExcluirNegociacaoMenuLateral"));
        ASSERT_TRUE(excluir && excluir->isEnabled());
        ScreenTest::click(excluir);
        ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("BtnConfirmarExclusaoNegociacao")));
        // The deletion's steps close by themselves a moment after the last one.
        ASSERT_TRUE(ScreenTest::waitFor([this] {
            // The closing delay runs on the test clock, so waiting alone would never end it; each
            // poll moves the clock on by 100.
            relogio.advance(100);
            return !ScreenTest::find(QStringLiteral("PdvPage"));
        }, 10000));
        EXPECT_EQ(Navigator::instance().currentRouteName(), "/mesas_comandas/");
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("MenuLateralWidget")));
        // The deletion keeps the row and fills in its deletion time, so exactly one row is
        // expected, not none.
        EXPECT_EQ(db()->rawQuery("SELECT 1 FROM venda WHERE id_venda = ? AND data_hora_deletado IS NOT NULL", {salva.base->id}).size(), 1);
        if (dasMesas) {
            ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_mesa_excluida"));
            // An assertion and not an expectation, because the pop below needs a route to go back
            // to.
            ASSERT_TRUE(Navigator::instance().canPop()) << "the home is gone from under the tables";
            Navigator::instance().popRoute();
            EXPECT_TRUE(ScreenTest::waitFor([] { return Navigator::instance().currentRouteName() == QStringLiteral("/dashboard/"); }))
                << Navigator::instance().currentRouteName().toStdString();
        }
        // The second pass opens a counter of its own with another route under it, so this one is
        // closed first.
        fecharBalcao();
    }
}

TEST_F(MenuLateralTest, TheWithdrawalOpensOverTheCashInTheOpenRegisterAndTheMenuServesAgain) {
    abrirCaixaNoBanco();
    // With this single deposit of 80 in the register, the withdrawal dialog has to offer 80,00.
    db()->execute("INSERT INTO suprimento (id_suprimento, data_hora_criado, valor, id_dispositivo) "
                  "VALUES ('s1', '2026-01-02T08:00:00.000', 80, 'd1')");
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    QWidget* menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Sangria")));
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("SangriaSuprimentoDialog"));
    ASSERT_NE(dialogo, nullptr);
    // The space between the currency sign and the amount is a no-break one; a plain space would
    // not compare equal.
    EXPECT_EQ(dialogo->findChild<QLabel*>(QStringLiteral("Valor Disponivel"))->text(), QStringLiteral("R$\u00a080,00"));
    ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_sangria"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    // Withdrawal and deposit use the same dialog name, so the first has to be gone before the
    // second is looked for.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog")); }));

    // The menu again, as the counter uses it all day: the deposit still reaches the receipts.
    menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Suprimento")));
    QWidget* deposito = ScreenTest::shownWhen(QStringLiteral("SangriaSuprimentoDialog"));
    ASSERT_NE(deposito, nullptr);
    for (const char* tecla : {"1", "0", "0", "0"}) ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(tecla)));
    // Both handlers are registered before "Btn Confirmar" is clicked, since the dialogs they
    // answer come up as a result of that click.
    ScreenTest::whenShown(QStringLiteral("ObservationDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [](QWidget*) {
        // A failed assertion here leaves only this handler, not the test; the check on the stored
        // deposit at the end still has to catch it.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
            return fechar && fechar->isEnabled();
        }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    // The side menu is still open behind: the stored deposit is awaited instead of a quiet screen.
    EXPECT_TRUE(ScreenTest::waitFor(
        [this] { return db()->rawQuery("SELECT valor FROM suprimento WHERE id_suprimento <> 's1'").size() == 1; }));
}

// The register is not opened in the database here, unlike in the test before. The entry can still
// be pressed: the refusal comes from its action.
TEST_F(MenuLateralTest, AClosedRegisterIsRefusedBeforeTheDepositDialog) {
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    QWidget* menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("MenuLateral Suprimento")));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr) << "the register is closed";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
}

TEST_F(MenuLateralTest, TheFiscalGroupOffersTheNoteDocumentAndSwitchesTheOfflineContingencyOn) {
    abrirCaixaNoBanco();
    // The row must be there before the settings are loaded below. It enables the consumer note,
    // carries the justification the dialog starts from, and has emission type 1, which the last
    // check expects to have become 9.
    db()->execute(
        "INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, motivo_cancelamento_nfce, "
        "tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, "
        "nfc_habilitada) VALUES ('n', '', x'00', 1, '', '', 1, 'Sem internet no bairro', 1, 0, 1, 0, 1)");
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController* c = page->controller();
    c->carregarNfeConfig();
    c->venda()->setCpfCnpjNotaFiscal("12345678909");
    QWidget* menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    // `value(1)` gives an empty text when there is no second group, so a missing group fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(grupos(menu).value(1), "Nota Fiscal: Configurações de nota fiscal, Contingência offline, CPF/CNPJ na nota");
    QLabel* documento =
        menu->findChild<QWidget*>("MenuLateral CPF/CNPJ na nota")->findChild<QLabel*>(QStringLiteral("Subtitle"));
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->text(), "12345678909");
    // A customer on the sale: the document comes from the customer.
    c->venda()->setCliente(std::make_shared<VendaClienteStore>("c1", "", "", "", "Ana", "", nullptr, "", ""));
    EXPECT_TRUE(grupos(menu).value(1).endsWith("CPF/CNPJ na nota (x)"));

    // Off: the justification is asked, starting from the stored one, and turns it on.
    ScreenTest::click(menu->findChild<QWidget*>("MenuLateral Contingência offline"));
    QWidget* justificativa = ScreenTest::shownWhen(QStringLiteral("InformarJustificativaNfceOfflineDialog"));
    ASSERT_NE(justificativa, nullptr);
    auto* texto = justificativa->findChild<QPlainTextEdit*>();
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->toPlainText(), "Sem internet no bairro");
    ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_contingencia"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Habilitar")));
    // The controller's settings are awaited first; the database is read only once they show the
    // contingency's entry time.
    ASSERT_TRUE(ScreenTest::waitFor([c] { return c->nfeConfig() && c->nfeConfig()->dataHoraEntradaEmContingencia.isValid(); }));
    EXPECT_EQ(db()->rawQuery("SELECT tipo_emissao_nfce FROM config_nfe").first().value("tipo_emissao_nfce").toInt(), 9);
}

TEST_F(MenuLateralTest, TheFiscalMenuNeedsTheAccreditationBesideTheStatesRules) {
    ASSERT_NE(abrir(ScreenTest::kLandscape), nullptr);
    // Comes before the company data is read and handed to `app`, which needs the new state for its
    // rules.
    db()->execute("UPDATE cidade SET sigla_estado = 'SC'");
    NfeConfigDto nfe;
    nfe.nfcHabilitada = true;
    app->setNfeConfigDto(nfe);
    app->setDadosEmpresa(DadosEmpresaService(std::make_shared<DadosEmpresaRepositoryLocal>()).get());
    // Makes sure the state's rules already hold, so that the missing "Menu fiscal" below can only
    // come from the accreditation.
    ASSERT_TRUE(app->isPAFNFCe());
    QWidget* menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(grupos(menu).last().contains("Menu fiscal")) << "not accredited";
    AppController::ContaPortal credenciada;
    credenciada.pafNfceCredenciado = true;
    app->setContaPortal(credenciada);
    menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    // The text also fixes the place of the entry, between the drawer and the exit.
    EXPECT_TRUE(grupos(menu).last().contains("Abrir gaveta, Menu fiscal, Sair"));
}

TEST_F(MenuLateralTest, ThePortraitCounterOpensTheSameMenu) {
    ASSERT_NE(abrir(ScreenTest::kPortrait), nullptr);
    QWidget* menu = abrirMenu(QStringLiteral("BtnMenuPdvPortrait"));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->findChild<QWidget*>(QStringLiteral("MenuLateralScroll")), nullptr);
    EXPECT_NE(menu->findChild<QWidget*>(QStringLiteral("BtnTotaisCaixa")), nullptr);
    ScreenTest::settle(500);
    // A value that fits beside its entry stays on one line in the narrow drawer.
    QWidget* cliente = menu->findChild<QWidget*>(QStringLiteral("MenuLateral Cliente"));
    ASSERT_NE(cliente, nullptr);
    auto* valor = cliente->findChild<QLabel*>(QStringLiteral("Subtitle"));
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->text(), "Não selecionado");
    // A label narrower than its text on a single line would have had to wrap or cut it.
    EXPECT_GE(valor->width(), valor->fontMetrics().horizontalAdvance(valor->text())) << "wrapped";
    ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_retrato"));
    ScreenTest::click(menu->findChild<QWidget*>(QStringLiteral("Btn fechar")));
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("MenuLateralWidget")); }));
}

// A counter's touch screen has no wheel: the menu's lower entries come up by dragging the list,
// on a window too low to hold them all; the entry the drag started on does not run.
TEST_F(MenuLateralTest, DraggingTheListBringsUpItsLowerEntries) {
    abrirCaixaNoBanco();
    ASSERT_NE(abrir(QSize(1366, 480)), nullptr);
    QWidget* menu = abrirMenu();
    ASSERT_NE(menu, nullptr);
    ScreenTest::settle(500);
    auto* rolagem = menu->findChild<QScrollArea*>(QStringLiteral("MenuLateralScroll"));
    ASSERT_NE(rolagem, nullptr);
    QScrollBar* barra = rolagem->verticalScrollBar();
    // A positive maximum means the content is taller than the visible area; without that the drag
    // would prove nothing.
    ASSERT_GT(barra->maximum(), 0) << "the entries fit: nothing to drag";
    ASSERT_EQ(barra->value(), 0);
    const auto janelasVisiveis = [] {
        return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible);
    };
    // Counted with the menu already open, so any window the drag opens raises the number.
    const auto janelasComOMenu = janelasVisiveis();

    QWidget* area = rolagem->viewport();
    const int x = area->width() / 2;
    // Starts 20 above the lower edge and goes up in 12 steps of 25, 300 in all, in small moves as
    // a finger would make them and not in one jump.
    QPoint ponto(x, area->height() - 20);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, ponto);
    for (int passo = 0; passo < 12; ++passo) {
        ponto.ry() -= 25;
        QTest::mouseMove(area, ponto, 16);
    }
    // Still held: the list follows the finger frame by frame (the test's clock drives them).
    relogio.advance(200);
    EXPECT_GT(barra->value(), 0) << "the list did not follow the drag";
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, ponto, 16);
    // Gives whatever the release set off time to run, so that an entry started by mistake would
    // show in the checks below.
    relogio.advance(1000);
    ScreenTest::settle(200);
    // Compares with the same panel, so a menu that closed and opened again would fail too.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("MenuLateralWidget")), menu) << "the drag ran an entry";
    EXPECT_EQ(janelasVisiveis(), janelasComOMenu) << "the drag opened something";
    ScreenTest::saveScreenshot(QStringLiteral("menu_lateral_arrastado"));
}

}  // namespace menu_lateral_widget_test
