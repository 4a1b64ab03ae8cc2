/*
 * Drives the customer registration as an operator would, from the list to the form and back, and
 * compares the screen with the rows in the database. Most tests open the page through one helper
 * that waits for an exact number of list rows, so that number must match the customers stored so
 * far. Dialogs are answered by handlers registered before the action that opens them. One test
 * skips the screen and calls the controller's save directly, to give it an address the form is not
 * used to produce.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>

#include "app/modules/cliente/pages/busca/cliente_busca_page.h"
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_controller.h"
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_page.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/testdata/cliente_root_module.h"
#include "app/modules/cliente/testdata/cliente_endereco_builder.h"
#include "app/shared/api/consulta_cep_api.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/small_inputs/lista_emails_widget.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/loopback_http_server.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/cep/cep_server.h"
#include "testing/url_handler_recorder.h"

namespace cliente_cadastro_page_test {

// The registration reached from the customer list, over a real database file with the city of
// São Paulo and the postcode stand-in the address dialog looks up.
class ClienteCadastroPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    // Both objects belong to the fixture, so a test can change the company's data or write
    // customers and the screens work with the same instances.
    std::shared_ptr<Module> rootModule() override { return std::make_shared<ClienteRootModule>(service, app); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // The addresses of these tests refer to this row by its id, so it has to exist before any
        // of them is saved.
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('sp', 3550308, 'São Paulo', 'SP')");
        // Started before its address is asked for, and the address is set before any test opens
        // the address dialog.
        cepHttp.start();
        cepUrl.set(cep.url().toUtf8());
    }
    void TearDown() override {
        // The screens go first, so the server is still there for a postcode lookup under way while
        // they close.
        RoutedScreenTest::TearDown();
        cepHttp.stop();
    }

    // Writes through the service without the screen. The answer carries the id that the tests use
    // to tap the customer's row.
    ClienteDto novo(const QString& nome, const QString& cpf, QList<ClienteEnderecoDto> enderecos = {}) {
        ClienteDto c;
        c.nome = nome;
        c.cpf = cpf;
        c.clienteEnderecos = std::move(enderecos);
        return service->saveOrUpdate(c);
    }

    // Waits for an exact number of rows, which also makes it the way to wait for a save or a
    // deletion to reach the list. The answer is null when that number is never shown.
    ClienteBuscaPage* lista(int linhas) {
        return ScreenTest::shownWhen<ClienteBuscaPage>(
            QStringLiteral("ClienteBuscaPage"), [linhas](ClienteBuscaPage* p) { return p->filtered().size() == linhas; });
    }
    // The list, then the registration of the customer tapped (or of a new one).
    ClienteCadastroPage* abrir(int linhas, const QString& idCliente = QString()) {
        // Starts from the list each time, whatever page the case before it left open.
        Modular::instance().pushReplacementNamed(QStringLiteral("/cliente/"));
        ClienteBuscaPage* page = lista(linhas);
        if (!page) return nullptr;
        // An empty id asks for a new customer through the add button.
        if (idCliente.isEmpty())
            ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
        else
            tocar(page, idCliente);
        return formLoaded<ClienteCadastroPage>(QStringLiteral("ClienteCadastroPage"));
    }

    // Replaces a field's text key by key, accented letters too.
    static void digitarAcentos(const QString& campo, const QString& texto) {
        auto* edit = ScreenTest::find<QLineEdit>(campo);
        ASSERT_NE(edit, nullptr) << campo.toStdString();
        // The old text is removed with a key press as well, so the field sees ordinary editing all
        // the way.
        edit->selectAll();
        ScreenTest::press(edit, Qt::Key_Backspace);
        // An accented letter has no key code to rely on, so each character is sent as the text of
        // an unknown key.
        for (const QChar c : texto) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A widget of the page, also when it lies below the fold or is hidden.
    static QWidget* naPagina(const QString& chave) {
        QWidget* page = ScreenTest::find(QStringLiteral("ClienteCadastroPage"));
        return page ? page->findChild<QWidget*>(chave) : nullptr;
    }
    static bool financeiroVisivel() {
        // The section is built with the page and merely hidden, so finding it proves nothing; its
        // visibility is what counts.
        QWidget* secao = naPagina(QStringLiteral("Financeiro"));
        return secao && secao->isVisible();
    }

    static QString erroDe(const QString& campo) {
        QWidget* w = ScreenTest::find(campo);
        while (w && !qobject_cast<TextFormFieldWidget*>(w)) w = w->parentWidget();
        return w ? qobject_cast<TextFormFieldWidget*>(w)->errorText() : QStringLiteral("<none>");
    }

    // Answers the error dialog the next action shows and keeps its message.
    void esperarErro(QString* mensagem) {
        // Call it before the action. The text is read before the button closes the dialog, and the
        // string passed in must live until then.
        ScreenTest::whenShown(QStringLiteral("dialog error"), [mensagem](QWidget*) {
            *mensagem = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }

    void excluir() {
        // The answer to the confirmation is registered before the click that brings it up.
        ScreenTest::whenShown(QStringLiteral("DeleteConfirmationWidget"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Deletar"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir")));
    }

    std::shared_ptr<ClienteService> service = std::make_shared<ClienteService>();
    std::shared_ptr<AppController> app = std::make_shared<AppController>(localAppControllerServices());
    LoopbackHttpServer cepHttp;
    CepServer cep{cepHttp};
    ScopedEnvironmentVariable cepUrl{ConsultaCepApi::kBaseUrlSetting};
};

// A new customer with a CPF and an address found by its postcode is saved with the address in
// one write, joins the list under its CPF without the list being read again, and opens again
// as it was stored.
TEST_F(ClienteCadastroPageTest, ANewCustomerWithAnAddressFromThePostcodeJoinsTheListAndOpensAgain) {
    // One customer is already there, so the new one has to take its place in the sorted list:
    // Bruno, then José da Silva.
    novo(QStringLiteral("Bruno"), QString());
    // Each size opens an empty form and leaves it untouched, so going back asks nothing and the
    // list keeps its single row.
    for (QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait}) {
        window->resize(tamanho);
        ASSERT_NE(abrir(1), nullptr);
        ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_novo_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Excluir")), nullptr) << "a new customer has nothing to delete";
        Navigator::instance().pop();
        ASSERT_NE(lista(1), nullptr);
    }
    window->resize(ScreenTest::kLandscape);

    ASSERT_NE(abrir(1), nullptr);
    // Typed with the helper for accents because of the "é".
    digitarAcentos(QStringLiteral("Nome"), QStringLiteral("José da Silva"));
    digitar(QStringLiteral("CPF/CNPJ"), QStringLiteral("52998224725"));
    // Only digits were typed; the field adds the punctuation as they arrive.
    EXPECT_EQ(texto(QStringLiteral("CPF/CNPJ")), QStringLiteral("529.982.247-25"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn criarEndereco")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Nome Endereço")), nullptr);
    // The first address already comes with a name, and the card is later found by it.
    EXPECT_EQ(texto(QStringLiteral("Nome Endereço")), QStringLiteral("Principal"));
    digitar(QStringLiteral("Cep"), QStringLiteral("01310100"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Logradouro")) == QStringLiteral("Avenida Paulista"); }, 10000));
    EXPECT_EQ(texto(QStringLiteral("Cidade")), QStringLiteral("São Paulo-SP"));
    digitar(QStringLiteral("Número"), QStringLiteral("1578"));
    ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_endereco"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Card endereco Principal")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_preenchido"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // Two rows mean that the save finished, the form closed and the list was told of the new
    // customer.
    ClienteBuscaPage* page = lista(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->filtered()[0].nome, QStringLiteral("Bruno"));
    EXPECT_EQ(page->filtered()[1].nome, QStringLiteral("José da Silva"));
    EXPECT_EQ(page->filtered()[1].cpf, QStringLiteral("529.982.247-25"));
    // The CPF is stored with its punctuation. The CNPJ and the state registration left blank must
    // be NULL, not empty text.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE nome = 'José da Silva' AND cpf = '529.982.247-25' "
                    "AND cnpj IS NULL AND inscricao_estadual IS NULL"),
              1);
    // The city is checked by id: the postcode led to the row already in the table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco e JOIN cliente c ON c.id_cliente = e.id_cliente "
                    "WHERE c.nome = 'José da Silva' AND e.nome = 'Principal' AND e.principal = 1 "
                    "AND e.logradouro = 'Avenida Paulista' AND e.numero = '1578' AND e.id_cidade = 'sp'"),
              1);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_lista"));

    // The form never showed an id, so the one given on saving is read from the list's row.
    const QString id = page->filtered()[1].base->id;
    ASSERT_NE(abrir(2, id), nullptr);
    EXPECT_EQ(texto(QStringLiteral("Nome")), QStringLiteral("José da Silva"));
    EXPECT_EQ(texto(QStringLiteral("CPF/CNPJ")), QStringLiteral("529.982.247-25"));
    EXPECT_NE(ScreenTest::find(QStringLiteral("Card endereco Principal")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Excluir")), nullptr);
    EXPECT_FALSE(financeiroVisivel()) << "no open instalments";
}

// A new address starts in the shop's own city, so most customers need no city picked; a shop
// without a city leaves it to be picked.
TEST_F(ClienteCadastroPageTest, ANewAddressStartsInTheCompanysCity) {
    // Has the same id as the row inserted by the fixture, so an address using it can be saved.
    CidadeDto saoPaulo;  // the city of the fixture's file
    saoPaulo.base = BaseDtoFields{QStringLiteral("sp"), {}, {}, {}};
    saoPaulo.descricao = QStringLiteral("São Paulo");
    saoPaulo.siglaEstado = QStringLiteral("SP");
    // The case without a city comes first because it stores nothing. Both cases open a list of no
    // customers, and the second one adds the first.
    const struct {
        std::optional<CidadeDto> cidadeEmpresa;
        QString cidadeMostrada;
    } casos[] = {{std::nullopt, QString()}, {saoPaulo, QStringLiteral("São Paulo-SP")}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cidadeMostrada.toStdString());
        DadosEmpresaDto empresa;
        empresa.endereco.cidade = caso.cidadeEmpresa;
        // Set before the form is opened, because the controller receives the city when it is
        // constructed.
        app->setDadosEmpresa(empresa);
        ASSERT_NE(abrir(0), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn criarEndereco")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Nome Endereço")), nullptr);
        EXPECT_EQ(texto(QStringLiteral("Cidade")), caso.cidadeMostrada);
        if (!caso.cidadeEmpresa) {
            // Nothing was typed in the dialog, so it closes without asking and the untouched form
            // behind it can be left too.
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
            ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("Nome Endereço")); }));
            Navigator::instance().pop();
            ASSERT_NE(lista(0), nullptr);
            continue;
        }
        // Accepted with the suggested name and the company's city, with nothing typed.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Card endereco Principal")), nullptr);
        digitar(QStringLiteral("Nome"), QStringLiteral("Ana"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        ASSERT_NE(lista(1), nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cidade = 'sp'"), 1);
    }
}

// "CANCELAR" closes an untouched address dialog at once; once something was typed it asks
// first, and only saving adds the address, as "ADICIONAR" would (main, in the shop's city).
TEST_F(ClienteCadastroPageTest, CancellingTheAddressDialogAsksFirstWhenSomethingWasTyped) {
    CidadeDto saoPaulo;
    saoPaulo.base = BaseDtoFields{QStringLiteral("sp"), {}, {}, {}};
    saoPaulo.descricao = QStringLiteral("São Paulo");
    saoPaulo.siglaEstado = QStringLiteral("SP");
    DadosEmpresaDto empresa;
    empresa.endereco.cidade = saoPaulo;
    app->setDadosEmpresa(empresa);
    // No name at all means the field is not touched, while an empty name clears it; the first must
    // close silently and the second counts as typed. The last column is the number of addresses
    // the customer ends with.
    const struct {
        const char* caso;
        std::optional<QString> nomeDigitado;  // none: nothing typed
        QString escolha;                      // the key of the sheet's answer; empty when no sheet may show
        bool dialogoFica;
        QString erroNome;
        int guardados;
    } casos[] = {
        {"nothing typed", std::nullopt, QString(), false, QString(), 0},
        {"discarded", QStringLiteral("Casa"), QStringLiteral("Btn descartar"), false, QString(), 0},
        {"saved", QStringLiteral("Casa"), QStringLiteral("Btn salvar"), false, QString(), 1},
        {"sheet cancelled", QStringLiteral("Casa"), QStringLiteral("Btn cancelar"), true, QString(), 0},
        {"saved with a blank name", QString(), QStringLiteral("Btn salvar"), true, QStringLiteral("Campo obrigatório"), 0},
    };
    // Each case saves one customer, so this is both the number of rows to wait for and the number
    // in the next name.
    int clientes = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_NE(abrir(clientes), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn criarEndereco")));
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Nome Endereço")), nullptr);
        if (caso.nomeDigitado) digitar(QStringLiteral("Nome Endereço"), *caso.nomeDigitado);
        // Tells whether the sheet really appeared. The handler is registered only where an answer
        // is expected, and the flag is compared with that expectation further down.
        bool perguntou = false;
        if (!caso.escolha.isEmpty()) {
            ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&perguntou, escolha = caso.escolha](QWidget*) {
                perguntou = true;
                ScreenTest::click(ScreenTest::find(escolha));
            });
        }
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        if (caso.dialogoFica) {
            // The answer must be given and the sheet gone before the dialog behind it is looked
            // at.
            ASSERT_TRUE(ScreenTest::waitFor([&] { return perguntou && !ScreenTest::find(QStringLiteral("FormConfirmationWidget")); }));
            // Cancelling the sheet leaves the name without a message, while saving a blank name
            // marks it as required.
            EXPECT_TRUE(ScreenTest::waitFor([&] { return erroDe(QStringLiteral("Nome Endereço")) == caso.erroNome; }));
            // Both cases that keep the dialog open have a typed name, so reading the optional is
            // allowed here.
            EXPECT_EQ(texto(QStringLiteral("Nome Endereço")), *caso.nomeDigitado);
            // Leaves it without the address, as the operator would.
            ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                                  [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        }
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("Nome Endereço")); }));
        EXPECT_EQ(perguntou, !caso.escolha.isEmpty());
        // No sheet may be left behind, nor appear in the case where nothing was typed.
        EXPECT_EQ(ScreenTest::find(QStringLiteral("FormConfirmationWidget")), nullptr);
        if (caso.guardados == 1)
            EXPECT_TRUE(ScreenTest::waitFor([] { return naPagina(QStringLiteral("Card endereco Casa")) != nullptr; }));
        else
            EXPECT_EQ(naPagina(QStringLiteral("Card endereco Casa")), nullptr);

        // A name of its own for each case keeps the counts below apart from the addresses of
        // earlier cases.
        const QString cliente = QStringLiteral("Cliente %1").arg(clientes);
        digitar(QStringLiteral("Nome"), cliente);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        ASSERT_NE(lista(++clientes), nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco e JOIN cliente c ON c.id_cliente = e.id_cliente "
                        "WHERE c.nome = ?",
                        {cliente}),
                  caso.guardados);
        // Counts again with the expected name, main flag and city. Equal results from both queries
        // mean the customer has that address and no other.
        EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco e JOIN cliente c ON c.id_cliente = e.id_cliente "
                        "WHERE c.nome = ? AND e.nome = 'Casa' AND e.principal = 1 AND e.id_cidade = 'sp'",
                        {cliente}),
                  caso.guardados);
    }
}

// The fields refuse what the table could not take, each with its own message, and nothing is
// written while one does.
TEST_F(ClienteCadastroPageTest, FieldsRefuseWhatTheyCannotTakeAndNothingIsSaved) {
    struct Caso {
        const char* campo;
        QString texto;
        QString mensagem;
    };
    // "529982" is too short to be a document, and "52998224700" has the right length but ends in
    // 00 where the valid number ends in 25. The RG has thirteen digits, one more than the highest
    // value of twelve nines.
    const Caso casos[] = {
        {"Nome", QString(), QStringLiteral("Campo obrigatório")},
        {"E-mail", QStringLiteral("ana@"), QStringLiteral("E-mail inválido")},
        {"CPF/CNPJ", QStringLiteral("529982"), QStringLiteral("CPF/CNPJ inválido")},
        {"CPF/CNPJ", QStringLiteral("52998224700"), QStringLiteral("CPF/CNPJ inválido")},
        {"RG", QStringLiteral("1234567890123"), QStringLiteral("O valor máximo é 999.999.999.999")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        ASSERT_NE(abrir(0), nullptr);
        // A valid name is typed first, so that the field under test is the sole reason for the
        // refusal; the first case then replaces it with nothing.
        digitar(QStringLiteral("Nome"), QStringLiteral("Ana"));
        digitar(QString::fromUtf8(caso.campo), caso.texto);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        EXPECT_TRUE(ScreenTest::waitFor([&] { return erroDe(QString::fromUtf8(caso.campo)) == caso.mensagem; }));
        EXPECT_NE(ScreenTest::find(QStringLiteral("ClienteCadastroPage")), nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 0);
        // The form has changes, so leaving it brings up the confirmation, whose answer has to be
        // registered before going back.
        ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
        Navigator::instance().pop();
        ASSERT_NE(lista(0), nullptr);
    }

    // Twelve nines are the most an identity card takes; an empty document is no document.
    ASSERT_NE(abrir(0), nullptr);
    digitar(QStringLiteral("Nome"), QStringLiteral("Ana"));
    digitar(QStringLiteral("RG"), QStringLiteral("999999999999"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_NE(lista(1), nullptr);
    // The highest RG is stored unchanged, and the document left blank is NULL in both columns.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE nome = 'Ana' AND rg = '999999999999' AND cpf IS NULL AND cnpj IS NULL"), 1);
}

// A company has no identity card: the RG field empties and greys as the twelfth letter or digit
// of the document is typed, and comes back, empty, when the document is a CPF again.
TEST_F(ClienteCadastroPageTest, TypingACnpjEmptiesAndDisablesTheRgField) {
    ASSERT_NE(abrir(0), nullptr);
    digitar(QStringLiteral("RG"), QStringLiteral("123456"));
    auto* rg = ScreenTest::find<QLineEdit>(QStringLiteral("RG"));
    auto* documento = ScreenTest::find<QLineEdit>(QStringLiteral("CPF/CNPJ"));
    // Eleven digits still count as a CPF, so the RG typed before must be untouched.
    ScreenTest::type(documento, QStringLiteral("12345678901"));
    EXPECT_TRUE(rg->isEnabled());
    EXPECT_EQ(rg->text(), QStringLiteral("123456"));
    // Adds the twelfth digit to the eleven already there, which turns the document into a
    // company's.
    ScreenTest::type(documento, QStringLiteral("2"));
    EXPECT_FALSE(rg->isEnabled());
    EXPECT_EQ(rg->text(), QString());
    ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_cnpj"));
    // Back to eleven digits: the field can be used again, but the 123456 typed at the start is not
    // restored.
    ScreenTest::press(documento, Qt::Key_Backspace);
    EXPECT_TRUE(rg->isEnabled());
    EXPECT_EQ(rg->text(), QString());
}

// A stored customer owing instalments shows them with their total and is not deleted; one with
// a live sale is refused by the database; one with neither leaves the list.
TEST_F(ClienteCadastroPageTest, DeletingIsRefusedWhileInstalmentsOrSalesAreOpenAndOtherwiseLeavesTheList) {
    // Three customers, one for each outcome: refused for open instalments, refused for a sale, and
    // deleted together with its address.
    const ClienteDto devedor = novo(QStringLiteral("Devedor"), QString(), {enderecoDeCliente("Casa", "Rua A", true)});
    const ClienteDto comVenda = novo(QStringLiteral("Com venda"), QString());
    const ClienteDto livre = novo(QStringLiteral("Livre"), QString(), {enderecoDeCliente("Casa", "Rua B", true)});
    // Writes the instalment straight into the table, so each call chooses the amount and the due
    // date.
    const auto conta = [&](const char* id, double valor, const char* vencimento, const char* documento) {
        db()->execute("INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, id_cliente, tipo_conta, "
                      "positiva_negativa, valor, vencimento, documento) VALUES (?, '2026-11-02T10:00:00.000', ?, 0, 1, ?, ?, ?)",
                      {QString::fromUtf8(id), devedor.base->id, valor, QString::fromUtf8(vencimento), QString::fromUtf8(documento)});
    };
    // The first due date comes before the creation date of the record and the second lies in 2099,
    // so one row is marked overdue and the other is not.
    conta("c1", 50.10, "2026-01-10T00:00:00.000", "001.7-1/2");
    conta("c2", 49.95, "2099-02-10T00:00:00.000", "001.7-2/2");
    // All the amounts are zero: the existence of the sale is what blocks the deletion, not its
    // value.
    db()->execute("INSERT INTO venda (id_venda, id_cliente, codigo_venda, codigo_dispositivo, "
                  "id_dispositivo, valor_total_bruto_itens, valor_total_complementos_itens, "
                  "valor_total_desconto_reais_itens, valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                  "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                  "valor_total, valor_pago, valor_troco) VALUES ('v1', ?, 1, 1, 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                  {comVenda.base->id});

    ASSERT_NE(abrir(3, devedor.base->id), nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([] { return financeiroVisivel(); }));
    // 50.10 + 49.95 = 100.05, with nothing added for the overdue one. A non-breaking space stands
    // between the currency sign and the number.
    EXPECT_EQ(qobject_cast<QLabel*>(naPagina(QStringLiteral("Total financeiro")))->text(), QStringLiteral("R$\u00a0100,05"));
    QWidget* vencida = naPagina(QStringLiteral("Recebimento c1"));
    QWidget* aVencer = naPagina(QStringLiteral("Recebimento c2"));
    ASSERT_NE(vencida, nullptr);
    ASSERT_NE(aVencer, nullptr);
    EXPECT_TRUE(vencida->findChild<QLabel*>(QStringLiteral("Vencido")));
    EXPECT_FALSE(aVencer->findChild<QLabel*>(QStringLiteral("Vencido")));
    // Scrolls the section into view for the screenshot.
    qobject_cast<QScrollArea*>(naPagina(QStringLiteral("ScaffoldFormScroll")))->ensureWidgetVisible(aVencer);
    ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_financeiro"));
    QString mensagem;
    // Two dialogs follow each other, first the confirmation and then the refusal, so both handlers
    // are in place before the click.
    esperarErro(&mensagem);
    excluir();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_EQ(mensagem, QStringLiteral("Existem contas a receber deste cliente."));
    // A deleted customer keeps its row and gets a deletion time, so rows without one are counted:
    // three customers and two addresses are still live.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE data_hora_deletado IS NULL"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 2);
    Navigator::instance().pop();

    ASSERT_NE(abrir(3, comVenda.base->id), nullptr);
    // Without clearing it, the wait below would be satisfied at once by the message of the
    // previous customer.
    mensagem.clear();
    esperarErro(&mensagem);
    excluir();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    // This customer has no instalments, so the controller's own check lets it through and the
    // refusal comes from further down, in its own words.
    EXPECT_EQ(mensagem, QStringLiteral("Não é possível excluir este cliente, pois existem negociações vinculadas a ele."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE data_hora_deletado IS NULL"), 3);
    Navigator::instance().pop();

    ASSERT_NE(abrir(3, livre.base->id), nullptr);
    excluir();
    // Two rows mean that the deletion finished, the page closed and the list dropped the customer.
    ClienteBuscaPage* page = lista(2);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->indexOfKey(livre.base->id).isValid());
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE data_hora_deletado IS NULL"), 2);
    // The customer's address was deleted with it, so of the two live ones the debtor's is left.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 1);
}

// An instalment written after the page opened (a credit sale at another counter) shows no
// financial section, yet the deletion is refused with the same message and the customer stays
// on the list and in the file.
TEST_F(ClienteCadastroPageTest, AnInstalmentWrittenAfterThePageOpenedStillRefusesTheDeletion) {
    const ClienteDto cliente = novo(QStringLiteral("Fiado"), QString(), {enderecoDeCliente("Casa", "Rua A", true)});
    // The form loads its instalments here, before the one below exists, so the controller keeps an
    // empty list.
    ASSERT_NE(abrir(1, cliente.base->id), nullptr);
    EXPECT_FALSE(financeiroVisivel());
    // Nothing reloads the page after this. The controller's check still passes, and the service
    // has to find the instalment when the deletion is asked for.
    db()->execute("INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, id_cliente, tipo_conta, "
                  "positiva_negativa, valor, vencimento, documento) VALUES ('c1', '2026-11-02T10:00:00.000', ?, 0, 1, "
                  "30, '2099-01-10T00:00:00.000', '002.9-1/1')",
                  {cliente.base->id});

    QString mensagem;
    esperarErro(&mensagem);
    excluir();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_EQ(mensagem, QStringLiteral("Existem contas a receber deste cliente."));
    // A refused deletion must not run the step that closes the page and removes the row from the
    // list.
    EXPECT_NE(ScreenTest::find(QStringLiteral("ClienteCadastroPage")), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente WHERE data_hora_deletado IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE data_hora_deletado IS NULL"), 1);
    Navigator::instance().pop();
    ClienteBuscaPage* page = lista(1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->indexOfKey(cliente.base->id).isValid());
}

// An address whose city has no name is sent without it, so the whole save is refused before
// anything is written; the same address with its city's name is saved with the customer.
TEST_F(ClienteCadastroPageTest, AnAddressWhoseCityHasNoNameIsRefusedAndNothingIsWritten) {
    // The constructor takes this service, although saving does not use it.
    const auto contas = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    struct Caso {
        QString nomeDaCidade;
        QString mensagem;
        int linhas;
    };
    // The refused case comes first: it must leave the tables empty, so that the single row
    // expected of the second is its own.
    const Caso casos[] = {
        {QString(), QStringLiteral("Informe a cidade do endereço \"Casa\"."), 0},
        {QStringLiteral("São Paulo"), QString(), 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nomeDaCidade.toStdString());
        ClienteDto cliente;
        cliente.nome = QStringLiteral("Ana");
        ClienteEnderecoDto casa = enderecoDeCliente(QStringLiteral("Casa"), QStringLiteral("Rua A"), true);
        // The city keeps its id and only the name changes, which is what decides whether it is
        // sent.
        casa.endereco.cidade->descricao = caso.nomeDaCidade;
        cliente.clienteEnderecos << casa;
        // Built without a list or a city service. Saving needs neither, and the step that would
        // tell the list is not called here.
        ClienteCadastroController controller(service, nullptr, nullptr, contas);
        controller.setClienteStore(ClienteStore::fromDto(cliente));
        // An empty message stands for a save that threw nothing.
        EXPECT_EQ(appExceptionMessage([&] { controller.save(); }), caso.mensagem);
        EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), caso.linhas);
        EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cidade = 'sp'"), caso.linhas);
    }
}

// A refusal of the database reaches the screen with its own words and leaves what was typed.
TEST_F(ClienteCadastroPageTest, ADuplicateIsRefusedWithTheTriggersTextAndTheFormKeepsItsData) {
    novo(QStringLiteral("Maria"), QStringLiteral("529.982.247-25"));
    ASSERT_NE(abrir(1), nullptr);
    digitar(QStringLiteral("Nome"), QStringLiteral("Maria"));
    // Typed without punctuation, yet it meets the stored CPF because the field formats it the same
    // way.
    digitar(QStringLiteral("CPF/CNPJ"), QStringLiteral("52998224725"));
    QString mensagem;
    esperarErro(&mensagem);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_EQ(mensagem, QStringLiteral("Já existe um cliente cadastrado com este nome e CPF."));
    // The page is still open with the typed data, so the operator can correct it and try again.
    EXPECT_EQ(texto(QStringLiteral("Nome")), QStringLiteral("Maria"));
    EXPECT_EQ(texto(QStringLiteral("CPF/CNPJ")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente"), 1);
}

// "Enviar e-mail" shows once the address typed is valid and opens the system's mail on it; when
// nothing can open it the operator is told so.
TEST_F(ClienteCadastroPageTest, TheSendEmailButtonOpensTheMailApplicationOnAValidAddress) {
    // Takes the mailto links in place of the system's mail application and keeps what was opened.
    UrlHandlerRecorder email({QStringLiteral("mailto")});
    ASSERT_NE(abrir(0), nullptr);
    // Looked up inside the page because the button is hidden at first.
    QWidget* botao = naPagina(QStringLiteral("Btn enviar email"));
    ASSERT_NE(botao, nullptr);
    EXPECT_FALSE(botao->isVisible());
    digitar(QStringLiteral("E-mail"), QStringLiteral("ana@"));
    EXPECT_FALSE(botao->isVisible());
    ScreenTest::type(ScreenTest::find(QStringLiteral("E-mail")), QStringLiteral("exemplo.com.br"));
    EXPECT_TRUE(botao->isVisible());
    ScreenTest::click(botao);
    ASSERT_EQ(email.abertos.size(), 1);
    EXPECT_EQ(email.abertos[0].toString(), QStringLiteral("mailto:ana@exemplo.com.br"));

    // From here on the links are refused, so opening one fails and the error dialog appears.
    email.recusar();
    QString mensagem;
    esperarErro(&mensagem);
    ScreenTest::click(botao);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_EQ(mensagem, QStringLiteral("Não foi possível abrir a aplicação de email."));
    // Still the single link of the first click: the refused one was not recorded.
    EXPECT_EQ(email.abertos.size(), 1);
}

// While the e-mail is typed on an on-screen keyboard the domain strip rides at the page's foot
// and a tap completes the address; elsewhere, or typed on a real keyboard, it stays away.
TEST_F(ClienteCadastroPageTest, TheDomainStripShowsOnlyWhileTheEmailIsTypedOnAnOnScreenKeyboard) {
    ClienteCadastroPage* page = abrir(0);
    ASSERT_NE(page, nullptr);
    ListaEmailsWidget* strip = page->sugestoesEmail();
    bool teclado = false;
    // Replaces the way the strip detects a keyboard. The flag is captured by reference, so the
    // loop below switches the keyboard on and off by changing it.
    strip->mostrarSoComTeclado([&teclado] { return teclado; });
    auto* email = ScreenTest::find<QLineEdit>(QStringLiteral("E-mail"));
    auto* nome = ScreenTest::find<QLineEdit>(QStringLiteral("Nome"));
    // Either condition alone keeps the strip hidden: the e-mail without a keyboard, or a keyboard
    // while the name has the focus. The case that shows it comes last because the typing below
    // needs it visible.
    const struct {
        QLineEdit* foco;
        bool teclado;
        bool visivel;
    } casos[] = {{email, false, false}, {nome, true, false}, {email, true, true}};
    for (const auto& caso : casos) {
        teclado = caso.teclado;
        caso.foco->setFocus(Qt::OtherFocusReason);
        // Changing the flag sends no signal, so the strip is told to look again.
        strip->atualizarVisibilidade();
        EXPECT_TRUE(ScreenTest::waitFor([&] { return strip->isVisible() == caso.visivel; }))
            << caso.foco->objectName().toStdString() << " keyboard " << caso.teclado;
    }
    ScreenTest::type(email, QStringLiteral("ana"));
    ScreenTest::saveScreenshot(QStringLiteral("cliente_cadastro_dominios_email"));
    // Tapping a domain completes "ana" to the whole address.
    ScreenTest::click(ScreenTest::find(QStringLiteral("@gmail.com")));
    EXPECT_EQ(email->text(), QStringLiteral("ana@gmail.com"));
    EXPECT_TRUE(strip->isVisible() && email->hasFocus()) << "the field keeps the focus";
    // The completion has to reach the field's change callback, or the send button would still be
    // judging "ana".
    EXPECT_TRUE(naPagina(QStringLiteral("Btn enviar email"))->isVisible()) << "the completed address counts as typed";
    // The strip's lower edge, in the page's coordinates, may miss the bottom by one pixel at most.
    EXPECT_GE(strip->mapTo(page, QPoint(0, strip->height())).y(), page->height() - 1) << "at the page's foot";
    // The keyboard is still reported as open, so it is the loss of focus that hides the strip.
    nome->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !strip->isVisible(); }));
}

}  // namespace cliente_cadastro_page_test
