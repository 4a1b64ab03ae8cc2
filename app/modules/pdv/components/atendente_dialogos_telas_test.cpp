/*
 * Drives the operator choice and the table's check as real dialogs over an open sale page. Waiting
 * on a dialog blocks the test, so the steps to take inside it are registered first with whenShown,
 * and what they see is copied into locals that are asserted after the dialog has closed. The
 * operator cases write their own operators through the service, while the check builds its sale on
 * the page's controller.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "testing/test_deployment_settings.h"
#include "app/modules/pdv/components/atendente_conferencia/atendente_conferencia_dialog.h"
#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog.h"
#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog_controller.h"
#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"

namespace atendente_dialogos_telas_test {

// The attendant choice and the table's check over the counter, on the real operator table.
class AtendenteDialogosTelasTest : public PdvTelaTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        PdvTelaTest::SetUp();
        abrirCaixaNoBanco();
    }

    // Returns the record as the service answers it, because the tests need its base id to delete
    // it or to compare it with the choice.
    OperadorDto cadastrar(const QString& nome, const QString& login, EnumFuncaoOperador funcao) {
        OperadorDto o = OperadorDto::novo();
        o.nome = nome;
        o.login = login;
        o.funcao = funcao;
        o.senha = OperadorSenha::armazenada(QStringLiteral("1234"));
        return operadores->saveOrUpdate(o);
    }

    // Blocks until the choice is answered. A test that expects the dialog must register its
    // whenShown step before calling this, or nothing would close it.
    std::optional<OperadorDto> escolher(QWidget* contexto) {
        return ScreenTest::await(AdicionarOperadorVendaItemDialog::show(contexto, lista, app.get()));
    }

    std::shared_ptr<OperadorService> operadores = std::make_shared<OperadorService>(std::make_shared<OperadorRepositoryLocal>());
    std::shared_ptr<AdicionarOperadorVendaItemDialogController> lista =
        std::make_shared<AdicionarOperadorVendaItemDialogController>(operadores);
};

// Five operators are written out of name order. Sueli is a supervisor and Carla is deleted, which
// leaves Ana, Bruno and Zélia; as Zélia was written before Bruno, the expected list also proves
// the sorting. Row 1 is then Bruno, whose id the answer must carry.
TEST_F(AtendenteDialogosTelasTest, TheChoiceListsLiveNonSupervisorsByNameAndATapAnswersTheOperator) {
    cadastrar("Ana", "ana", EnumFuncaoOperador::admin);
    cadastrar("Zélia", "zelia", EnumFuncaoOperador::atendente);
    const OperadorDto bruno = cadastrar("Bruno", "bruno.g", EnumFuncaoOperador::caixa);
    cadastrar("Sueli", "sueli", EnumFuncaoOperador::supervisor);
    operadores->deleteRecord(cadastrar("Carla", "carla", EnumFuncaoOperador::atendente));
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);

    QStringList linhas;
    // Waits for row 1 because that is the row tapped at the end.
    ScreenTest::whenShown(QStringLiteral("atendente 1"), [&linhas](QWidget* linha) {
        ScreenTest::settle(2000);
        // Runs until the first missing index instead of up to a fixed count, so a supervisor or
        // deleted operator listed by mistake would appear in the comparison.
        for (int i = 0; ScreenTest::find(QStringLiteral("atendente %1").arg(i)); ++i)
            linhas << ScreenTest::find<QLabel>(QStringLiteral("Avatar atendente %1").arg(i))->text() + " " +
                          ScreenTest::find<QLabel>(QStringLiteral("Nome atendente %1").arg(i))->text() + " / " +
                          ScreenTest::find<QLabel>(QStringLiteral("Login atendente %1").arg(i))->text();
        ScreenTest::saveScreenshot(QStringLiteral("atendente_escolha"));
        // The tap comes last: it answers the dialog, so the rows have to be read and captured
        // before it.
        ScreenTest::click(linha);
    });
    const std::optional<OperadorDto> escolhido = escolher(page);
    EXPECT_EQ(linhas, (QStringList{"A Ana / ana", "B Bruno / bruno.g", "Z Zélia / zelia"}));
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->base->id, bruno.base->id);

    // CANCELAR answers nothing.
    ScreenTest::whenShown(QStringLiteral("atendente 0"), [](QWidget*) {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    EXPECT_FALSE(escolher(page));
}

TEST_F(AtendenteDialogosTelasTest, WithOneOperatorOrNoneToChooseNothingIsAskedAndTheLoggedInOperatorAnswers) {
    OperadorDto logado = OperadorDto::novo();
    // This operator is never saved, so its name in the answer can only come from the app's
    // logged-in operator and not from the list.
    logado.nome = QStringLiteral("Gerente da casa");
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    // The empty case has to run first, as the operator written in the second pass stays in the
    // table.
    for (const bool comUmAtendente : {false, true}) {
        SCOPED_TRACE(comUmAtendente ? "one operator listed" : "none listed");
        if (comUmAtendente) cadastrar("Bruno", "bruno", EnumFuncaoOperador::admin);
        app->setOperador(logado);
        std::optional<OperadorDto> escolhido = escolher(page);
        EXPECT_EQ(ScreenTest::find(QStringLiteral("AdicionarOperadorVendaItemDialog")), nullptr);
        ASSERT_TRUE(escolhido);
        EXPECT_EQ(escolhido->nome, "Gerente da casa") << "even when another operator is the one listed";
        // With nobody logged in there is no one to fall back on, so the answer is empty and still
        // no dialog has to be closed.
        app->setOperador(std::nullopt);
        EXPECT_FALSE(escolher(page));
    }
}

// The water takes position 0 and the pizza position 1. The pizza's two flavours are two members of
// one composition, so the check must show two rows in all and both flavours inside the second.
TEST_F(AtendenteDialogosTelasTest, TheCheckListsATwoFlavourLineOnceAndCloses) {
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    for (const auto& p : c.produtos())
        if (p->descricao == "Água Mineral 500ml") ScreenTest::await(c.adicionarProduto(p));
    // This is a local copy of the list: the pizza added to it reaches the sale only when setItens
    // puts it back.
    VendaItemStores itens = c.venda()->itens();
    pizzaMeiaMeia(itens);
    c.venda()->setItens(itens);

    int linhas = 0;
    ResumoItemWidget::Dados pizza;
    ScreenTest::whenShown(QStringLiteral("AtendenteConferenciaDialog"), [&linhas, &pizza](QWidget*) {
        ScreenTest::settle(2000);
        linhas = ScreenTest::visibleWidgets(QStringLiteral("ResumoItemWidget")).size();
        // The row's data is taken while the dialog is up, since the grouped lines it refers to are
        // held only that long.
        if (auto* linha = ScreenTest::find<ResumoItemWidget>(QStringLiteral("Conferencia item 1")))
            pizza = ResumoItemWidget::dadosDe(*linha->item(), {});
        ScreenTest::saveScreenshot(QStringLiteral("atendente_conferencia"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn fechar")));
    });
    ScreenTest::await(AtendenteConferenciaDialog::show(page, c.venda()));
    EXPECT_EQ(linhas, 2) << "the water and the pizza once";
    EXPECT_EQ(pizza.descricao, "Pizza grande");
    EXPECT_EQ(pizza.membros.size(), 2) << "both flavours, while the check shows";
    // The expected text has a no-break space after the currency sign; an ordinary space would not
    // compare equal.
    EXPECT_EQ(pizza.valor, QStringLiteral("R$\u00a045,00"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("AtendenteConferenciaDialog")), nullptr);
}

}  // namespace atendente_dialogos_telas_test
