/*
 * Drives the page in a real window over a local database, with one stored supplier invoice as its
 * input. SetUp() stores the products, the supplier link and the invoice; abrir() then wires real
 * services to stub callbacks and waits for the load. Tests act through widget keys and check the
 * controller's entry, the database links and what the stubs recorded. The stubs stand for the
 * product picker and for cost management, so a test sets the picker's answer before clicking and
 * reads the entry handed over afterwards.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/pages/produtos_nota_fiscal_page.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/listagem_produtos_nota_fiscal_widget.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace produtos_nota_fiscal_page_test {

// The supplier's number also sits inside the access key, from its seventh digit on. Links are
// looked up by it, so it has to match the supplier in the invoice's XML.
const QString kFornecedor = QStringLiteral("11222333000181");
const QString kChave = QStringLiteral("35260511222333000181550010000045611000045614");

// The supplier's invoice of three lines on a real database: line 1 carries the GTIN of a
// registered product, line 2 (no GTIN) is a product of two stock decimals with a link of the
// supplier under another code, line 3 matches nothing. The page opens in a window of `largura`.
class ProdutosNotaFiscalPageTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        // The service is built below with a null synchronization service, so these tests have to
        // run with the centralized database off, where links and products are written only
        // locally.
        setBaseCentralizada(false);
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        // The navigator needs its window before abrir() pushes a route on it.
        Navigator::instance().setMainWindow(janela.get());
        salvar(novoProduto(QStringLiteral("Refrigerante lata"), {QStringLiteral("7891000100103")}));
        ProdutoDto b = novoProduto(QStringLiteral("Biscoito a granel"));
        b.prodUnidade = unidade(QStringLiteral("MT"));
        biscoito = salvar(b);
        ProdutoFornecedorDto link;
        link.base = BaseDtoFields{QStringLiteral("pf-bis"), {}, {}, {}};
        link.cpfCnpjFornecedor = kFornecedor;
        link.idProduto = biscoito.base->id;
        link.unidadeNota = QStringLiteral("un");
        link.quantidadeProduto = 0.5;
        link.codigoProdutoFornecedor = QStringLiteral("OUTRO");
        links->save(link, false);

        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        nota.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        // The XML is packed into the record before it is saved, because opening the entry unpacks
        // it from there to read the lines.
        NotaFiscalCompraService::compactarXML(nota);
        notas->save(nota, false);
        idNota = nota.base->id;
    }
    void TearDown() override {
        // Dialogs are closed and pending events processed while the window still exists. The
        // window goes next, and only then does the navigator drop its pointer and the database
        // fixture shut down.
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        Navigator::instance().setMainWindow(nullptr);
        ProdutoDatabaseTest::TearDown();
    }

    // Opens the page afresh with a new controller; a second call in one test replaces the earlier
    // routes and the controller member, so anything read from the first page must be read before
    // it.
    ProdutosNotaFiscalPage* abrir(int largura = 1366) {
        ScreenTest::showAt(janela.get(), QSize(largura, 768));
        controller = std::make_shared<ProdutosNotaFiscalController>(
            service, notaService, [this](std::shared_ptr<EntradaStore> entrada) -> QCoro::Task<std::optional<EstoqueFinalizacaoEntradaDto>> {
                // Records the entry it is given and answers with no result, which the page takes
                // as cost management left unfinished.
                entregue = std::move(entrada);
                co_return std::nullopt;
            });
        ProdutosNotaFiscalPage::Dependencias d;
        d.controller = controller;
        d.produtoController = [this] {
            return std::make_shared<ProdutoNotaFiscalController>(service, std::make_shared<ProdUnidadeService>(std::make_shared<ProdUnidadeRepositoryLocal>(), nullptr),
                                                                 std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
                                                                 std::make_shared<ProdutoFornecedorService>(links));
        };
        // Stands for the product picker: it keeps the description searched for and returns
        // escolhido, which is empty, like a cancelled search, until a test sets it.
        d.seletores.produto = [this](QString descricao) -> QCoro::Task<std::optional<ProdutoDto>> {
            procurado = descricao;
            co_return escolhido;
        };
        auto* page = new ProdutosNotaFiscalPage(std::move(d), idNota);
        // Puts a plain root route under the page, so the page is not the only one on the stack.
        janela->replaceAll(new QWidget, QStringLiteral("/"));
        fechada = Navigator::instance().push(page, QStringLiteral("/estoque/entrada/entrada_nota_fiscal_compra/"));
        // The load starts from a timer after the page is shown, so the entry can be read only
        // after this wait.
        EXPECT_TRUE(ScreenTest::waitFor([this] { return !controller->loading(); }));
        EXPECT_TRUE(ScreenTest::settle());
        return page;
    }

    std::shared_ptr<EntradaItemStore> linha(int i) const { return controller->entrada()->itens().at(i); }
    // A tap on the line; in the wide layout nothing stays open after it.
    void tocar(ProdutosNotaFiscalPage* page, int i) {
        QListView* lista = page->lista()->lista();
        ScreenTest::clickRow(lista, lista->model()->index(i, 0));
        if (page->layoutLargo()) ASSERT_TRUE(ScreenTest::settle());
    }
    static bool mostra(const QString& texto) {
        // Compares the whole text of each visible label, so a label that merely contains the text
        // does not count. The wait covers dialogs that appear a little later.
        return ScreenTest::waitFor([&texto] {
            for (auto* label : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
                // Bar titles carry zero-width breaks between their letters.
                if (static_cast<QLabel*>(label)->text().remove(QChar(0x200B)) == texto) return true;
            return false;
        });
    }
    static void clicar(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        // A fatal assertion ends only the function it is in. When the widget is missing this
        // helper returns, but the calling test goes on to its next step.
        ASSERT_NE(w, nullptr) << chave.toStdString();
        ScreenTest::click(w);
    }
    std::optional<ProdutoFornecedorDto> linkDe(const QString& idProduto, const QString& unidade) const {
        return links->getProdutoFornecedor(kFornecedor, idProduto, unidade);
    }

    std::unique_ptr<MainWindow> janela;
    std::shared_ptr<ProdutoFornecedorRepositoryLocal> links = std::make_shared<ProdutoFornecedorRepositoryLocal>();
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
    std::shared_ptr<EntradaNotaFiscalCompraService> service =
        std::make_shared<EntradaNotaFiscalCompraService>(entradas, std::make_shared<ProdutoRepositoryLocal>(), links, nullptr);
    std::shared_ptr<NotaFiscalCompraService> notaService = std::make_shared<NotaFiscalCompraService>(
        notas, entradas, std::make_shared<ProdAjusteEstoqueRepositoryLocal>());
    std::shared_ptr<ProdutosNotaFiscalController> controller;
    ProdutoDto biscoito;
    QString idNota;
    // The pending result of the pushed route. It is given when the page is popped, so isGiven()
    // tells whether the page has closed.
    RouteResult fechada;
    std::optional<ProdutoDto> escolhido;
    QString procurado;
    std::shared_ptr<EntradaStore> entregue;
};

// One line tied by selecting a registered product (its link converting 0.58 at 1/2 into 0.29,
// where a binary cut makes 0.28), its quantity then changed (0.70 over 0.05 costs 14.00 a
// unit, not 13.99), one registered from the line; an untied line holds the entry back with
// its message, and once every line is tied the entry goes on to cost management.
TEST_F(ProdutosNotaFiscalPageTest, LinesAreTiedBySelectingOrRegisteringThenTheEntryGoesOn) {
    ProdutosNotaFiscalPage* page = abrir();
    ASSERT_TRUE(page->layoutLargo());
    ASSERT_EQ(controller->entrada()->itens().size(), 3);
    EXPECT_TRUE(linha(0)->produtoVinculado());
    EXPECT_FALSE(linha(1)->produtoVinculado());
    EXPECT_FALSE(linha(2)->produtoVinculado());
    EXPECT_EQ(controller->entradaItemSelected(), linha(0)) << "the wide layout opens on the first line";
    auto* gerencia = ScreenTest::find<ButtonWidget>(QStringLiteral("BtnGerenciaCustos"));
    ASSERT_NE(gerencia, nullptr);
    EXPECT_FALSE(gerencia->isEnabled());
    ScreenTest::saveScreenshotsAtEachSize(janela.get(), QStringLiteral("produtos_nota_fiscal"));

    page->gerenciaCustos();
    EXPECT_TRUE(mostra(QStringLiteral("Cadastre ou vincule todos os produtos para continuar.")));
    closeOpenDialogs();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(entregue, nullptr);

    // Selecting a registered product.
    tocar(page, 1);
    ASSERT_EQ(controller->entradaItemSelected(), linha(1));
    EXPECT_TRUE(mostra(QStringLiteral("Biscoito recheado 140 g")));
    // The picker stub answers with this value, so it has to be set before the click.
    escolhido = biscoito;
    clicar(QStringLiteral("BtnSelecionarProdutoCadastrado"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return linha(1)->produtoVinculado(); }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(procurado, QStringLiteral("Biscoito recheado 140 g"));
    EXPECT_EQ(linha(1)->produto()->base().id, biscoito.base->id);
    // The invoice line carries 0.58 and the link 0.5, which gives 0.29. Its cost of 0.70 over 0.29
    // is 2.4137..., expected here as 2.41.
    EXPECT_EQ(linha(1)->quantidade(), 0.29);
    EXPECT_EQ(linha(1)->precoCusto(), 2.41);
    EXPECT_TRUE(linha(1)->analytics.vinculadoManualmente);
    ASSERT_TRUE(linha(1)->produtoFornecedor);
    // The existing link is reused under its own id and not doubled. Its supplier code is rewritten
    // from OUTRO to the invoice's BIS-01.
    EXPECT_EQ(linha(1)->produtoFornecedor->base->id, QStringLiteral("pf-bis"));
    EXPECT_EQ(linkDe(biscoito.base->id, QStringLiteral("un"))->codigoProdutoFornecedor, QStringLiteral("BIS-01"));

    // The quantity received changes.
    auto* qtd = ScreenTest::find<QLineEdit>(QStringLiteral("FieldQtdRecebida"));
    ASSERT_NE(qtd, nullptr);
    EXPECT_EQ(qtd->text(), QStringLiteral("0,29"));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnSalvarProduto")), nullptr) << "nothing to save before an edit";
    qtd->setFocus();
    qtd->selectAll();
    // Digits enter the field from the right with two decimals, so typing 5 over the selected text
    // reads 0,05 and not 5.
    ScreenTest::type(qtd, QStringLiteral("5"));
    EXPECT_EQ(qtd->text(), QStringLiteral("0,05"));
    EXPECT_TRUE(controller->editandoProduto());
    EXPECT_FALSE(gerencia->isEnabled());
    clicar(QStringLiteral("BtnSalvarProduto"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return linha(1)->quantidade() == 0.05; }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(linha(1)->precoCusto(), 14.0);
    EXPECT_FALSE(controller->editandoProduto());
    // Saving the quantity stores a new factor in the link: the stock quantity over the invoice
    // quantity, 0.05 / 0.58, about 0.0862.
    EXPECT_DOUBLE_EQ(linkDe(biscoito.base->id, QStringLiteral("un"))->quantidadeProduto, 0.05 / 0.58);

    // Registering a product from the line.
    tocar(page, 2);
    clicar(QStringLiteral("BtnCadastrarProduto"));
    // The form opens with its fields not yet ready; an enabled description field is the sign that
    // it can be read.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        auto* descricao = ScreenTest::find<QLineEdit>(QStringLiteral("FieldDescricaoProduto"));
        return descricao && descricao->isEnabled();
    }));
    EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("FieldDescricaoProduto"))->text(), QStringLiteral("Água mineral 5 L"));
    EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("FieldUnidadeVenda"))->text(), QStringLiteral("UN"));
    EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("FieldGrupoProduto"))->text().isEmpty());
    ScreenTest::saveScreenshot(QStringLiteral("produtos_nota_fiscal_cadastrar"));
    clicar(QStringLiteral("BtnSalvarProduto"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return linha(2)->produtoVinculado(); }));
    ASSERT_TRUE(ScreenTest::settle());
    const QString idAgua = linha(2)->produto()->base().id;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE id_produto = ? AND descricao = 'Água mineral 5 L'"), {idAgua}),
              1);
    ASSERT_TRUE(linkDe(idAgua, QStringLiteral("UN")));
    // The factor is 12 stock units over the 2 of the invoice line, so 6 for each invoiced unit.
    EXPECT_EQ(linkDe(idAgua, QStringLiteral("UN"))->quantidadeProduto, 6.0);
    EXPECT_EQ(linkDe(idAgua, QStringLiteral("UN"))->codigoProdutoFornecedor, QStringLiteral("AGUA-5L"));
    EXPECT_EQ(linha(2)->quantidade(), 12.0);
    EXPECT_EQ(linha(2)->precoCusto(), 2.08);
    EXPECT_FALSE(linha(2)->analytics.vinculadoManualmente);

    EXPECT_TRUE(gerencia->isEnabled());
    ScreenTest::click(gerencia);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return entregue != nullptr; }));
    // Compares pointers: cost management gets the very entry the page works on, not a copy.
    EXPECT_EQ(entregue, controller->entrada());
    EXPECT_FALSE(entregue->temProdutoNaoVinculado());
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(fechada.isGiven()) << "cost management left without finishing keeps the page";
}

// Lines of no quantity are named, each on a line of its own after a blank one.
TEST_F(ProdutosNotaFiscalPageTest, LinesOfNoQuantityAreNamedBeforeCostManagement) {
    abrir();
    for (const auto& item : controller->entrada()->itens()) item->setProduto(linha(0)->produto());
    linha(0)->setQuantidade(0);
    linha(2)->setQuantidade(-1);
    QString mensagem;
    try {
        // Awaiting the controller's task rethrows its exception here. If nothing were thrown,
        // mensagem would stay empty and the comparison below would fail.
        ScreenTest::await(controller->gerenciaCustos());
    } catch (const AppException& e) {
        mensagem = e.message();
    }
    // Zero and negative quantities are both listed. The name shown is the tied product's and not
    // the invoice's description, hence the same name twice.
    EXPECT_EQ(mensagem, QStringLiteral("Os seguintes produtos estão com quantidade zerada, corrija para continuar:\n\n"
                                       "• Refrigerante lata\n• Refrigerante lata"));
    EXPECT_EQ(entregue, nullptr);
}

// 700 wide is the narrow layout, whose tap opens the line's card as the "Produto" dialog; 701
// is the wide one.
TEST_F(ProdutosNotaFiscalPageTest, ANarrowWindowOpensTheCardAsADialog) {
    ProdutosNotaFiscalPage* page = abrir(701);
    EXPECT_TRUE(page->layoutLargo());
    // The second opening replaces the page and controller of the first, so the checks from here on
    // concern the narrow page only.
    page = abrir(700);
    EXPECT_FALSE(page->layoutLargo());
    // The narrow layout clears the selection, so no card is built beside the list.
    EXPECT_EQ(controller->entradaItemSelected(), nullptr);
    tocar(page, 1);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ProdutoNotaFiscalDialog")) != nullptr; }));
    EXPECT_TRUE(mostra(QStringLiteral("Produto")));
    EXPECT_NE(ScreenTest::find(QStringLiteral("BtnSelecionarProdutoCadastrado")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("produtos_nota_fiscal_dialogo"));
    clicar(QStringLiteral("BtnFecharProduto"));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ProdutoNotaFiscalDialog")) == nullptr; }));
}

// The shared file is the stored XML, byte for byte, named after the access key, in a folder of
// its own inside the application's temporary folder.
TEST_F(ProdutosNotaFiscalPageTest, TheSharedXmlIsTheStoredBytesNamedAfterTheKey) {
    abrir();
    const QString primeiro = controller->compartilharXML();
    // Sharing twice must give two folders; otherwise the second file would overwrite one that
    // another application may still be reading.
    const QString segundo = controller->compartilharXML();
    EXPECT_EQ(QFileInfo(primeiro).fileName(), kChave + QStringLiteral(".xml"));
    EXPECT_NE(QFileInfo(primeiro).absolutePath(), QFileInfo(segundo).absolutePath());
    EXPECT_TRUE(QFileInfo(primeiro).absoluteDir().absolutePath().startsWith(QDir(getCustomTemporaryDirectory()).absolutePath()));
    QFile arquivo(primeiro);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), kNfeProcFornecedor);
    EXPECT_EQ(controller->tituloCompartilhamento(), QStringLiteral("XML da nota fiscal ") + kChave);
}

}  // namespace produtos_nota_fiscal_page_test
