/*
 * Drives the delivery customer pane and its dialogs through real widgets, from a typed phone to
 * the customer and address that end up on the sale. The fixture stores two customers, opens the
 * pane the way the menu does and leaves that coroutine suspended while the test types, taps and
 * waits. Progress depends on two clocks: `relogio`, which the tests advance by hand, and the event
 * loop, which `ScreenTest` keeps turning. Widgets are found by object name, so renaming one in the
 * pane breaks the lookups here. Results are read back from the sale's store or straight from the
 * database.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/testdata/cliente_endereco_builder.h"
#include "app/modules/pdv/components/cliente_delivery/cliente_buscar_cadastrar_dialog.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/modules/pdv/components/cliente_delivery/telefone_auto_complete_cliente_form_field.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

namespace cliente_delivery_telas_test {

// The customer pane of a delivery as the operator meets it: two customers whose phones share
// "9988" (typed with different masks), one with two addresses.
class ClienteDeliveryTelasTest : public PdvTelaTest {
protected:
    // Both phones hold "9988", so that text finds both customers, while "99988-77" fits Ana's
    // digits alone: hers go on with 7766, Beatriz's with 1234. Ana's first address, "Casa", is the
    // main one.
    void SetUp() override {
        PdvTelaTest::SetUp();
        ClienteService clientes;
        ClienteDto ana;
        ana.nome = "Ana Souza";
        ana.fone = "(11) 99988-7766";
        ana.cpf = "529.982.247-25";
        ana.clienteEnderecos << enderecoDeCliente("Casa", "Rua das Acácias", true)
                             << enderecoDeCliente("Trabalho", "Av. Paulista", false);
        idAna = clientes.saveOrUpdate(ana).base->id;
        ClienteDto bia;
        bia.nome = "Beatriz Lima";
        bia.fone = "1199988 1234";
        clientes.saveOrUpdate(bia);
    }


    // Opens a delivery counter and its customer pane as the side menu's "Cliente" does, for a
    // sale that already has `cliente` when one is given.
    PdvController* abrirPainel(QSize tamanho = ScreenTest::kLandscape, std::shared_ptr<VendaClienteStore> cliente = nullptr) {
        // The sale type travels as a page argument in its integer form. A page that does not open
        // gives a null controller, which each test asserts on before going further.
        PdvPage* page = abrir(tamanho, {{QStringLiteral("tipoVenda"), int(EnumTipoVenda::delivery)}});
        if (!page) return nullptr;
        PdvController* c = page->controller();
        // The customer has to be on the sale before the pane opens, because the pane's controller
        // fills its form from that snapshot once, in `init()`.
        if (cliente) c->venda()->setCliente(std::move(cliente));
        // The selection ends only when the pane closes, so it runs in a coroutine of its own and
        // the helper returns while it is suspended. The controller is a parameter and not a
        // capture: parameters are kept in the coroutine's frame, whereas captures would die with
        // this temporary lambda at the first suspension.
        [](PdvController* controller) -> QCoro::Task<> {
            QCoro::Task<> escolha = controller->selecionarCliente();
            co_await std::move(escolha);
        }(c);
        if (!ScreenTest::shownWhen(QStringLiteral("PdvClienteDeliveryWidget"))) return nullptr;
        ScreenTest::settle(2000);
        return c;
    }

    QLineEdit* campo(const QString& chave) { return ScreenTest::find<QLineEdit>(chave); }
    // Searches every widget of the application, as the phone field is not reachable by a name of
    // its own here. Null means either that no such field exists or that its box is closed; the
    // tests rely on the second meaning to see the suggestions go away.
    QFrame* sugestoes() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = dynamic_cast<TelefoneAutoCompleteClienteFormField*>(w)) return t->suggestionsBox();
        return nullptr;
    }
    // Types into the phone field and carries the suggestions through their whole opening. A box
    // that does not show up in time is not reported here, so a test that needs it checks
    // `sugestoes()` itself.
    void digitarTelefone(const QString& texto) {
        QLineEdit* fone = campo(QStringLiteral("TextForm telefone"));
        fone->setFocus();
        ScreenTest::type(fone, texto);
        // The field searches only after a pause in typing, measured on the hand-driven clock: 10
        // ms beyond the pause makes it elapse. The second advance does the same for the opening of
        // the box, which can start only once the box exists, hence the wait between them.
        relogio.advance(TypeAheadFieldBase::kTypingPauseMs + 10);
        ScreenTest::waitFor([this] { return sugestoes() != nullptr; }, 3000);
        relogio.advance(TypeAheadFieldBase::kOpeningMs + 32);
        ScreenTest::settle(2000);
    }

    // Waits for `condicao` while the counter's clock runs (pauses, sheets and boxes follow it).
    bool esperar(const std::function<bool()>& condicao) {
        // Each poll moves the clock 50 ms before looking, so animations go forward as long as the
        // condition is false. A plain `waitFor` would leave that clock standing still.
        return ScreenTest::waitFor([&] {
            relogio.advance(50);
            return condicao();
        }, 5000);
    }

    // Id given to Ana by the save, used to recognise her on the sale and in the queries.
    QString idAna;
};

// The whole path of a registered customer: suggestion, filled form, selected card, then the check
// mark that puts the customer on the sale.
TEST_F(ClienteDeliveryTelasTest, APhoneSuggestionBringsTheRegisteredCustomerAndItsAddressOntoTheDelivery) {
    PdvController* c = abrirPainel();
    ASSERT_NE(c, nullptr);
    // With no customer on the sale the switch starts as the opposite of the fiscal note mode, so a
    // checked box also shows that a delivery opens outside that mode.
    EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Switch salvar cliente"))->isChecked());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn pular")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_delivery_vazio"));

    digitarTelefone(QStringLiteral("9988"));
    QFrame* caixa = sugestoes();
    ASSERT_NE(caixa, nullptr);
    QStringList linhas;
    // Rows are numbered from 0 and the loop ends at the first number not found: two matches give
    // rows 0 and 1, and the lookup of row 2 returns null. The texts are taken from the accessible
    // name of the child whose object name starts with "Sugestao ".
    for (int i = 0; QWidget* linha = caixa->findChild<QWidget*>(QStringLiteral("TypeAheadSuggestion %1").arg(i)); ++i)
        for (QWidget* sugestao : linha->findChildren<QWidget*>())
            if (sugestao->objectName().startsWith(QStringLiteral("Sugestao "))) linhas << sugestao->accessibleName();
    // Both customers are listed, each with the phone in the mask it was saved with.
    EXPECT_EQ(linhas, (QStringList{"Ana Souza\n(11) 99988-7766", "Beatriz Lima\n1199988 1234"}));
    ScreenTest::saveScreenshot(QStringLiteral("cliente_telefone_sugestoes"));

    ScreenTest::click(caixa->findChild<QWidget*>(QStringLiteral("TypeAheadSuggestion 0")));
    // The form is filled some time after the click, so the name is awaited first; the checks below
    // would otherwise read the old, empty form.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return campo(QStringLiteral("TextForm nome"))->text() == "Ana Souza"; }));
    EXPECT_EQ(campo(QStringLiteral("TextForm CPF/CNPJ"))->text(), "529.982.247-25");
    QWidget* casa = ScreenTest::shownWhen(QStringLiteral("Card endereco Casa"));
    ASSERT_NE(casa, nullptr);
    // A pick selects the first address of the customer, and "Casa" was saved first.
    EXPECT_TRUE(casa->property("selecionado").toBool());
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_delivery_escolhido"));

    // Another address tapped, then the check mark: the delivery goes there.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Card endereco Trabalho")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn selecionar")));
    // Confirming stores the record before answering, so the sale gets its customer later than the
    // click. It had none when the pane opened, which makes a non-null customer proof that the
    // answer arrived.
    ASSERT_TRUE(ScreenTest::waitFor([c] { return c->venda()->cliente() != nullptr; }, 5000));
    EXPECT_EQ(c->venda()->cliente()->idCliente, idAna);
    ASSERT_TRUE(c->venda()->cliente()->endereco());
    EXPECT_EQ(c->venda()->cliente()->endereco()->logradouro(), "Av. Paulista");
    // The address id is kept because the switch is on; with it off the answer would carry the
    // address but a blank id.
    EXPECT_FALSE(c->venda()->cliente()->idEnderecoSelecionado().isEmpty());
}

// "55" occurs in neither stored phone, so the box opens with its "nothing found" content, and as a
// phone number it is too short to confirm.
TEST_F(ClienteDeliveryTelasTest, ABadPhoneIsRefusedAndLeavingWithChangesAsksFirst) {
    PdvController* c = abrirPainel(ScreenTest::kPortrait);
    ASSERT_NE(c, nullptr);
    digitarTelefone(QStringLiteral("55"));
    ASSERT_NE(sugestoes(), nullptr);
    EXPECT_NE(sugestoes()->findChild<QWidget*>(QStringLiteral("SemClienteEncontrado")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_telefone_nenhum"));
    ScreenTest::type(campo(QStringLiteral("TextForm nome")), QStringLiteral("ze"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn selecionar")));
    // The suggestions close at once, though the check mark took no focus from the phone.
    EXPECT_TRUE(ScreenTest::waitFor([this] { return sugestoes() == nullptr; }));
    ScreenTest::settle(2000);
    QStringList erros;
    // Errors are gathered from all the text fields of the form, so the comparison proves both that
    // the phone is refused and that no other field complains.
    for (TextFormFieldWidget* f : ScreenTest::find(QStringLiteral("FormCliente"))->findChildren<TextFormFieldWidget*>())
        if (!f->shownError().isEmpty()) erros << f->shownError();
    EXPECT_EQ(erros, QStringList{"Telefone inválido"});
    // The name was typed as "ze": the field capitalises it while typing.
    EXPECT_EQ(campo(QStringLiteral("TextForm nome"))->text(), "Ze");
    ScreenTest::saveScreenshot(QStringLiteral("cliente_delivery_telefone_invalido"));

    // Leaving asks; "Descartar" closes without an answer.
    Navigator::instance().pop();
    // The question appears on the hand-driven clock, so `esperar` is needed here and not the plain
    // wait.
    ASSERT_TRUE(esperar([] { return ScreenTest::findButton(QStringLiteral("Descartar")) != nullptr; }));
    ScreenTest::settle(2000);
    EXPECT_NE(ScreenTest::findButton(QStringLiteral("Salvar")), nullptr);
    EXPECT_NE(ScreenTest::findButton(QStringLiteral("Cancelar")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_delivery_sair"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
    ASSERT_TRUE(esperar([] { return !ScreenTest::find(QStringLiteral("PdvClienteDeliveryWidget")); }));
    // Neither the refused confirmation nor the discarded form may leave a customer on the sale.
    EXPECT_EQ(c->venda()->cliente(), nullptr);
}

// The cards of the pane: another address made the main one from its menu, whose deletion is
// greyed (the pane never deletes an address).
TEST_F(ClienteDeliveryTelasTest, AnAddressBecomesTheMainOneFromItsCardAndCannotBeDeletedHere) {
    PdvController* c = abrirPainel();
    ASSERT_NE(c, nullptr);
    // Long enough to match Ana only, so suggestion 0 is certainly hers.
    digitarTelefone(QStringLiteral("99988-77"));
    ScreenTest::click(sugestoes()->findChild<QWidget*>(QStringLiteral("TypeAheadSuggestion 0")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Card endereco Trabalho")), nullptr);
    QStringList legendas;
    // Starts as true so that the final check fails if the deletion entry is never found, not only
    // if it is enabled.
    bool excluirHabilitado = true;
    // Has to be registered before the click that opens the menu. The handler writes to the test's
    // locals by reference, so the test must stay in scope until it has run; the wait on `legendas`
    // below sees to that.
    whenMenuOpens([&](QWidget*, QList<PopupMenuEntry*> entradas) {
        for (PopupMenuEntry* e : entradas) {
            // The entry's content is built for this reading and freed at the end of the turn, so
            // its text is copied out first.
            const std::unique_ptr<QWidget> conteudo(e->item().content());
            const QString legenda = qobject_cast<QLabel*>(conteudo.get())->text();
            legendas << legenda;
            if (legenda == QStringLiteral("Excluir endereço")) excluirHabilitado = e->item().enabled;
        }
        // The first entry is "Usar como principal", as the list of legends checked below confirms.
        ScreenTest::click(entradas.first());
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn menu endereco Trabalho")));
    ASSERT_TRUE(esperar([&] { return !legendas.isEmpty() && ScreenTest::find(QStringLiteral("Card endereco Trabalho")); }));
    EXPECT_EQ(legendas, (QStringList{"Usar como principal", "Editar endereço", "Excluir endereço"}));
    EXPECT_FALSE(excluirHabilitado);
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_delivery_endereco_principal"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn selecionar")));
    ASSERT_TRUE(ScreenTest::waitFor([c] { return c->venda()->cliente() != nullptr; }, 5000));
    // Asks the database and not the pane. Exactly one main row matters as much as its name: it
    // shows that "Casa" lost the mark when "Trabalho" got it.
    const QList<SqlRow> principal =
        db()->rawQuery("SELECT nome FROM cliente_endereco WHERE id_cliente = ? AND principal = 1", {idAna});
    ASSERT_EQ(principal.size(), 1);
    EXPECT_EQ(principal.first().value("nome").toString(), "Trabalho");
}

// Tapping the address the delivery already goes to changes nothing, so leaving asks nothing;
// tapping another one is a change and leaving asks first.
TEST_F(ClienteDeliveryTelasTest, TappingTheSelectedAddressAgainLeavesThePaneUnchanged) {
    // The snapshot is made from the stored record with no address id given, and the pane opens on
    // Ana's main address, "Casa".
    const ClienteDto ana = ClienteService().getById(idAna).value();
    PdvController* c = abrirPainel(ScreenTest::kLandscape, VendaClienteStoreFactory::fromClienteDto(ana, QString()));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("Card endereco Casa"))->property("selecionado").toBool());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Card endereco Casa")));
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("Card endereco Casa"))->property("selecionado").toBool());
    Navigator::instance().pop();
    EXPECT_TRUE(esperar([] { return !ScreenTest::find(QStringLiteral("PdvClienteDeliveryWidget")); }));
    // The pane has closed by now, so a missing "Descartar" means it left without asking.
    EXPECT_EQ(ScreenTest::findButton(QStringLiteral("Descartar")), nullptr);
    EXPECT_EQ(c->venda()->cliente()->idCliente, idAna);

    // Opens the pane a second time on the same sale, again with the controller as a parameter so
    // that it outlives the lambda.
    [](PdvController* controller) -> QCoro::Task<> {
        QCoro::Task<> escolha = controller->selecionarCliente();
        co_await std::move(escolha);
    }(c);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Card endereco Trabalho")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Card endereco Trabalho")));
    Navigator::instance().pop();
    ASSERT_TRUE(esperar([] { return ScreenTest::findButton(QStringLiteral("Descartar")) != nullptr; }));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar")));
    EXPECT_TRUE(esperar([] { return !ScreenTest::find(QStringLiteral("PdvClienteDeliveryWidget")); }));
}

// True when a visible label of any window shows exactly this text. Hidden labels are skipped,
// since a widget may still exist after it has left the screen.
bool textoVisivel(const QString& texto) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() && label->text() == texto) return true;
    return false;
}

// The address dialog of the cards: its name is required, the city the one address field that
// is, and leaving it untouched closes it at once.
TEST_F(ClienteDeliveryTelasTest, TheAddressDialogAsksForItsNameAndCityAndCancelsWithoutAQuestion) {
    PdvController* c = abrirPainel();
    ASSERT_NE(c, nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn criarEndereco")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Nome Endereço")), nullptr);
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_endereco_dialogo"));
    EXPECT_TRUE(textoVisivel(QStringLiteral("Dados do endereço")));
    ASSERT_NE(ScreenTest::findButton(QStringLiteral("CANCELAR")), nullptr);
    // The first address is offered as "Principal"; a name of blanks is no name.
    auto* nomeEndereco = ScreenTest::find<QLineEdit>(QStringLiteral("Nome Endereço"));
    ASSERT_NE(nomeEndereco, nullptr);
    // Replaces the offered name with blanks, which are not an empty string: the check passes only
    // if the required rule ignores surrounding spaces.
    nomeEndereco->setText(QStringLiteral("   "));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar")));
    // The object name leads to the inner line edit, while the error belongs to the form field
    // around it, so the search climbs the parents until it meets one. If there is none the
    // condition is just false and is tried again until the time runs out.
    EXPECT_TRUE(esperar([] {
        QWidget* campo = ScreenTest::find(QStringLiteral("Nome Endereço"));
        while (campo && !qobject_cast<TextFormFieldWidget*>(campo)) campo = campo->parentWidget();
        return campo && qobject_cast<TextFormFieldWidget*>(campo)->errorText() == QStringLiteral("Campo obrigatório");
    }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Nome Endereço")), nullptr) << "a blank name keeps the dialog open";
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    EXPECT_TRUE(esperar([] { return ScreenTest::find(QStringLiteral("Nome Endereço")) == nullptr; }));
}

// Calls the dialog directly on a page, without the delivery pane, as it needs only a widget for
// context and a customer.
TEST_F(ClienteDeliveryTelasTest, TheUnregisteredCustomerDialogListsOnlyWhatWasTyped) {
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    // Only the fifth argument, the name, is given; id, phone and documents stay blank and the
    // address is null.
    auto cliente = std::make_shared<VendaClienteStore>("", "", "", "", "Joana Prado", "", nullptr, "", "");
    // Three states: no value while the dialog is open, true for the search, false for any other
    // way out. It is shared so that the coroutine still has somewhere to write if a failed
    // assertion ends the test early.
    auto resposta = std::make_shared<std::optional<bool>>();
    [](QWidget* contexto, std::shared_ptr<VendaClienteStore> c, std::shared_ptr<std::optional<bool>> r) -> QCoro::Task<> {
        QCoro::Task<bool> dialogo = ClienteBuscarCadastrarDialog::show(contexto, std::move(c));
        *r = co_await std::move(dialogo);
    }(page, cliente, resposta);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ClienteBuscarCadastrarDialog")), nullptr);
    ScreenTest::settle(2000);
    auto* nome = ScreenTest::find<QLabel>(QStringLiteral("Linha nome"));
    ASSERT_NE(nome, nullptr);
    EXPECT_TRUE(nome->text().endsWith("Joana Prado"));
    // Rows without data must not exist at all, not merely be empty. The streamed name tells which
    // one turned up.
    for (const char* linha : {"Linha telefone", "Linha CPF", "Linha CNPJ"}) EXPECT_EQ(ScreenTest::find(linha), nullptr) << linha;
    EXPECT_EQ(ScreenTest::findButton(QStringLiteral("CANCELAR")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_nao_cadastrado"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar")));
    // The value has to be there before the double dereference below, which goes through the
    // pointer and then the optional; reading an empty optional is undefined.
    ASSERT_TRUE(ScreenTest::waitFor([resposta] { return resposta->has_value(); }));
    EXPECT_TRUE(**resposta);
}

}  // namespace cliente_delivery_telas_test
