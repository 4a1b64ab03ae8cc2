/*
 * Runs the real application modules, window and local database together to check how a supplier
 * return reaches other screens. The fixture seeds linked rows (supplier, product, invoice, stock
 * entry and its line) before showing the window, so the tests only navigate and click. One test
 * follows an invoice from the list back into the return form that asked for it; the other replaces
 * the permission dialog with a handler and runs a table of operator roles through the return's
 * settings opener. Both work through the Modular and Navigator singletons and the shared database,
 * which is why teardown has to undo them in a fixed order.
 */
#include <gtest/gtest.h>

#include <QListView>
#include <QScopeGuard>
#include <memory>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/devolucao_fornecedor_module.h"
#include "app/app_schema.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/adicionar_produto_devolucao_widget.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_cadastro_page.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_widget.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/pages/nota_fiscal_compra_page.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace {

// The whole application on a fresh folder holding one purchase invoice whose stock entry was
// made: a return's "Buscar nota de entrada" reaches the invoice list through the routes, and
// the invoice tapped there comes back to the return with its lines and its supplier.
class AppDevolucaoFornecedorTest : public WorkingFolderTest {
protected:
    // Order matters here: the schema is registered before the database is first asked for, the
    // rows go in parent first, and the window is shown last, so no screen can load before its data
    // exists.
    void SetUp() override {
        WorkingFolderTest::SetUp();
        AppSchema::registrar();
        Modular::instance().start(std::make_shared<AppModule>());
        DatabaseExecutor& db = *SQFLiteHelper().getDb();
        db.execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
        db.execute("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) VALUES "
                   "('f1', 'Distribuidora Aurora Ltda', 'Distribuidora Aurora', '44555666000177')");
        // The unit, subgroup and group ids are taken from whatever rows those tables already hold,
        // so the test does not depend on particular ids. An empty table would give NULL for its
        // column.
        db.execute("INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, preco_custo, "
                   "preco_venda, origem_mercadoria, codigo_produto) SELECT 'p1', 'Refrigerante lata 350 ml', "
                   "(SELECT id_prod_unidade FROM prod_unidade LIMIT 1), (SELECT id_prod_subgrupo FROM prod_subgrupo LIMIT 1), "
                   "(SELECT id_prod_grupo FROM prod_grupo LIMIT 1), 4.79, 7.5, 0, 1");
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        // The date is set relative to the clock, so the invoice is one day old whenever the test
        // runs, whatever date the XML carries.
        nota.dataHoraEmissao = QDateTime::currentDateTime().addDays(-1);
        nota.situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
        NotaFiscalCompraService::compactarXML(nota);
        NotaFiscalCompraRepositoryLocal().save(nota, false);
        // The id is read back after the save because the entry below must point at this very
        // invoice. It is known only at run time, hence the bound parameter instead of a literal.
        idNota = nota.base->id;
        db.execute("INSERT INTO entrada (id_entrada, id_fornecedor, id_nota_fiscal_compra, tipo_entrada, data_hora) VALUES "
                   "('e1', 'f1', ?, 2, '2026-03-01T10:00:00.000')",
                   {idNota});
        // The total agrees with the line: 45 x 4.79 = 215.55. The id 'ei1' and the quantity 45 are
        // what the first test expects to find in the return.
        db.execute("INSERT INTO entrada_item (id_entrada_item, quantidade, preco_custo, preco_custo_total, numero_item_nota_fiscal, "
                   "id_produto, id_entrada) VALUES ('ei1', 45, 4.79, 215.55, '1', 'p1', 'e1')");
        // The navigator receives a plain pointer while the fixture keeps ownership, so TearDown
        // clears it before destroying the window.
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get());
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        // The form's route ends with its window, and the return list then reads its rows again
        // on a worker: that read ends before the database is closed, or it would open the
        // database anew on whatever working folder the next test sets.
        window.reset();
        ScreenTest::settle();
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }

    // Built with the fixture object, so it exists before SetUp runs, but it stays unshown until
    // the data is ready.
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    QString idNota;
};

TEST_F(AppDevolucaoFornecedorTest, AnInvoiceChosenFromTheInvoiceListComesBackToTheReturnWithItsLinesAndSupplier) {
    Modular::instance().navigate(QStringLiteral("/estoque/devolucao_fornecedor/"));
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("BtnAdicionarDevolucao")));
    // The form is accepted only once its controller has stopped loading, so the checks below do
    // not read a half-filled return.
    auto* cadastro = ScreenTest::shownWhen<DevolucaoFornecedorCadastroPage>(
        QStringLiteral("DevolucaoFornecedorCadastroPage"),
        [](DevolucaoFornecedorCadastroPage* page) { return !page->controller().loading(); });
    ASSERT_NE(cadastro, nullptr);
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/estoque/devolucao_fornecedor/adicionar"));
    // This reference is used again after the invoice page has come and gone, so the test relies on
    // the form staying alive beneath it.
    DevolucaoFornecedorCadastroController& c = cadastro->controller();
    // Starting without a supplier proves that the one found at the end came with the invoice.
    EXPECT_FALSE(c.devolucao()->fornecedor());

    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("BtnBuscarNotaEntrada")));
    auto* notas = ScreenTest::shownWhen<NotaFiscalCompraPage>(
        QStringLiteral("NotaFiscalCompraPage"),
        [](NotaFiscalCompraPage* page) { return page->lista()->lista()->model()->rowCount() == 1; });
    ASSERT_NE(notas, nullptr);
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/estoque/nota_fiscal_compra/"));
    QListView* linhas = notas->lista()->lista();
    ScreenTest::clickRow(linhas, linhas->model()->index(0, 0));

    // The import may finish after the click returns, so the test waits for the line. The assertion
    // also stops the test before first() could be called on an empty list.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.devolucao()->itensNaoDeletados().size() == 1; }))
        << "the tapped invoice's line comes into the return";
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/estoque/devolucao_fornecedor/adicionar"));
    const auto item = c.devolucao()->itensNaoDeletados().first();
    // The return line is tied to the stock entry line, not merely to the product or the invoice.
    EXPECT_EQ(item->idEntradaItem(), QStringLiteral("ei1"));
    EXPECT_EQ(item->quantidade(), 45);
    ASSERT_TRUE(c.devolucao()->fornecedor());
    EXPECT_EQ(c.devolucao()->fornecedor()->nomeFantasia, QStringLiteral("Distribuidora Aurora"));
    EXPECT_TRUE(c.formChanged());
    ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_nota_importada"));
}

// What a return's failed NF-e step offers to open (the NF-e settings, the company data) opens
// for anyone but an administrator only once a supervisor authorises it; refused, the operator
// stays where they were and nothing opens.
TEST_F(AppDevolucaoFornecedorTest, TheFiscalSettingsOpenFromAReturnForANonAdministratorOnlyWithAnAuthorisation) {
    // The handler captures these two locals by reference: each request is appended to the list,
    // and the flag, changed per case, decides the answer.
    QStringList pedidos;
    bool supervisorAutoriza = false;
    SolicitarPermissaoAdminDialog::setHandler(
        [&](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
            // Message, permission text and type are joined into one string, so a single comparison
            // per case covers all three.
            pedidos << s.mensagem + QStringLiteral(" | ") + s.textoPermissao + QStringLiteral(" | ") +
                           EnumTipoAutenticacaoExtension::toString(s.tipo);
            // An operator, even a default one, stands for an authorisation; nullopt stands for a
            // refusal.
            co_return supervisorAutoriza ? std::optional<OperadorDto>(OperadorDto()) : std::nullopt;
        });
    const std::shared_ptr<AppController> app = Modular::get<AppController>();
    // Runs even when an assertion leaves the test early. Without it the handler would outlive the
    // locals it refers to, and the operator would stay set for later tests.
    const auto restaurar = qScopeGuard([&app] {
        SolicitarPermissaoAdminDialog::setHandler({});
        app->setOperador(std::nullopt);
    });
    const QString lista = QStringLiteral("/estoque/devolucao_fornecedor/");
    Modular::instance().navigate(lista);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return window->currentPageName() == lista; }));
    const DevolucaoFornecedorCadastroController::Telas telas = DevolucaoFornecedorModule::telas(app);
    const QString nfe = QStringLiteral(
        "É necessária permissão para alterar as configurações de nota fiscal. | Permissão concedida para alterar as "
        "configurações de nota fiscal. | EnumTipoAutenticacao.configurarCustomizacaoPdv");
    const QString empresa = QStringLiteral(
        "É necessária permissão para alterar os dados da empresa. | Permissão concedida para alterar os dados da "
        "empresa. | EnumTipoAutenticacao.configurarCustomizacaoPdv");
    // The operator's role and the supervisor's answer go in; the exact requests made and whether
    // the route opens are expected out.
    struct Caso {
        const char* nome;
        EnumFuncaoOperador funcao;
        bool supervisorAutoriza;
        QString rota;
        QStringList pedidos;
        bool abre;
    };
    const QList<Caso> casos{
        {"cashier, NF-e settings, refused", EnumFuncaoOperador::caixa, false, StepNFe::kRotaNfeConfig, {nfe}, false},
        {"cashier, NF-e settings, authorised", EnumFuncaoOperador::caixa, true, StepNFe::kRotaNfeConfig, {nfe}, true},
        {"manager, company data, refused", EnumFuncaoOperador::gerente, false, StepNFe::kRotaDadosEmpresa, {empresa}, false},
        {"manager, company data, authorised", EnumFuncaoOperador::gerente, true, StepNFe::kRotaDadosEmpresa, {empresa}, true},
        {"administrator, never asked", EnumFuncaoOperador::admin, false, StepNFe::kRotaNfeConfig, {}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        app->setOperador(operadorLogado(QStringLiteral("Op"), caso.funcao));
        supervisorAutoriza = caso.supervisorAutoriza;
        pedidos.clear();
        // The task is kept instead of awaited at once, because when a page opens the flow ends
        // only after that page closes; waiting here would block the step that closes it.
        QCoro::Task<> aberta = telas.abrirConfiguracao(window->currentPage(), caso.rota);
        // An expected page can be waited for by name. A refusal has no such event, so pending work
        // is left to settle before looking at what is shown.
        if (caso.abre)
            ScreenTest::waitFor([&] { return window->currentPageName().startsWith(caso.rota); });
        else
            ScreenTest::settle();
        // Copied before the pop, since afterwards the current page is the list again in either
        // outcome.
        const QString mostrada = window->currentPageName();
        if (caso.abre) ScreenTest::saveScreenshot(QStringLiteral("devolucao_fornecedor_configuracao_autorizada"));
        // What opened closes, so the flow ends.
        if (mostrada != lista) window->popPage();
        ScreenTest::await(std::move(aberta));
        EXPECT_EQ(pedidos, caso.pedidos);
        // For a refused case the name is still the list's, so startsWith gives false and matches
        // abre; for an authorised one both are true.
        EXPECT_EQ(mostrada.startsWith(caso.rota), caso.abre) << mostrada.toStdString();
        EXPECT_EQ(window->currentPageName(), lista) << "back on, or never left, the list";
    }
}

}  // namespace
