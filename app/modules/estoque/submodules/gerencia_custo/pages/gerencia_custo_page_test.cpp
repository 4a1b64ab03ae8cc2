#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_informar_preco_venda_dialog.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_large_page.h"
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_small_page.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace gerencia_custo_page_test {

// Cost management of a manual entry on the real schema, opened as a page of the main window
// over the entry's page: a registered supplier, the products the test stores, the tax-data
// service switched off in its settings (so the button finishes), and the supervisor's answer
// the test chooses.
class GerenciaCustoPageTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        fornecedor.base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Cerealista Sul Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Cerealista Sul");
        fornecedor.cpfCnpj = QStringLiteral("44555666000199");
        FornecedorRepositoryLocal().save(fornecedor, false);
        db()->execute("INSERT INTO config_dorvak (id_config_dorvak, habilitado) VALUES ('c', 0)");
        app.setPermissoesService(permissoes);
        SolicitarPermissaoAdminDialog::setHandler([this](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
            pedidos << s;
            co_return std::nullopt;
        });
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(janela.get());
        janela->replaceAll(new QWidget, QStringLiteral("/estoque/entrada/entrada_manual/"));
        ScreenTest::showAt(janela.get());
    }
    void TearDown() override {
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        Navigator::instance().setMainWindow(nullptr);
        SolicitarPermissaoAdminDialog::setHandler({});
        app.setPermissoesService(nullptr);
        app.setOperador(std::nullopt);
        app.loadPermissoes();
        ProdutoDatabaseTest::TearDown();
    }

    ProdutoDto produto(const QString& descricao, double custo, double margem, double venda) {
        ProdutoDto p = novoProduto(descricao);
        p.precoCusto = custo;
        p.margem = margem;
        p.precoVenda = venda;
        return salvar(p);
    }
    std::shared_ptr<EntradaStore> entrada(const QList<std::pair<ProdutoDto, double>>& linhas) const {
        EntradaDto e;
        e.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        e.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        e.fornecedor = fornecedor;
        for (const auto& [p, custo] : linhas) {
            EntradaItemDto i;
            i.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
            i.idEntrada = e.base->id;
            i.produto = p;
            i.precoCusto = custo;
            i.quantidade = 2;
            e.itens << i;
        }
        return EntradaFactory::fromDto(e);
    }

    GerenciaCustoPage* abrir(const QList<std::pair<ProdutoDto, double>>& linhas, QSize tamanho = ScreenTest::kLandscape) {
        ScreenTest::showAt(janela.get(), tamanho);
        DorvakService::Dependencias d =
            dorvakDependenciasLocais(std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>()));
        GerenciaCustoController::Dependencias g;
        g.finalizacao = std::make_shared<EstoqueFinalizacaoEntradaService>(EstoqueFinalizacaoEntradaService::Repositorios{},
                                                                         [] { return std::optional<OperadorSimple>(); });
        g.dorvak = std::make_shared<DorvakService>(std::move(d));
        controller = std::make_shared<GerenciaCustoController>(std::move(g));
        auto* page = new GerenciaCustoPage(controller, entrada(linhas));
        resposta = Navigator::instance().push(page, QStringLiteral("/estoque/entrada/entrada_manual/gerencia_custo/"));
        EXPECT_TRUE(ScreenTest::waitFor([this] { return !controller->loading(); }));
        EXPECT_TRUE(ScreenTest::settle());
        return page;
    }
    void restringir() {
        PermissoesDto p = permissoes->get().value_or(PermissoesDto());
        if (!p.base) p.base = BaseDtoFields{QStringLiteral("perm"), {}, {}, {}};
        p.validarAlteracaoEstoquePrecoVendaProduto = true;
        permissoes->saveOrUpdate(p);
        app.setOperador(operadorLogado(QStringLiteral("Bia"), EnumFuncaoOperador::caixa, QStringLiteral("op-1")));
    }
    // The visible labels of the newest widget with `chave`, joined by "|".
    static QString textos(const QString& chave) {
        QStringList t;
        if (QWidget* w = ScreenTest::find(chave))
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) t << l->text();
        return t.join(u'|');
    }
    // Opens the table's sale-price input of `row` and types `texto` into it.
    static QLineEdit* digitarPrecoVenda(GerenciaCustoPage* page, int row, const QString& texto) {
        page->largePage()->editar(row, GerenciaCustoModel::precoVenda);
        auto* campo = ScreenTest::shownWhen<QLineEdit>(QStringLiteral("Preço de venda"));
        if (!campo) return nullptr;
        campo->selectAll();
        ScreenTest::type(campo, texto);
        return campo;
    }
    qint64 entradas() { return db()->rawQuery("SELECT COUNT(*) AS n FROM entrada").first()["n"].toLongLong(); }
    double precoVendaGuardado(const ProdutoDto& p) {
        return db()->rawQuery("SELECT preco_venda FROM produto WHERE id_produto = ?", {p.base->id}).first()["preco_venda"].toDouble();
    }

    AppController& app = AppController::instance();
    std::shared_ptr<PermissoesService> permissoes = std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
    FornecedorDto fornecedor;
    QList<SolicitacaoPermissaoAdmin> pedidos;
    std::unique_ptr<MainWindow> janela;
    std::shared_ptr<GerenciaCustoController> controller;
    RouteResult resposta;
};

// A sale price typed in the table counts as a change: going back asks, "Continuar editando"
// stays, "Descartar" leaves answering nothing and writes nothing.
TEST_F(GerenciaCustoPageTest, ATableEditAsksBeforeLeaving) {
    const ProdutoDto arroz = produto(QStringLiteral("Arroz 5 kg"), 20, 50, 30);
    GerenciaCustoPage* page = abrir({{arroz, 20}});
    ASSERT_TRUE(page->larga()) << "the table over 700 wide";
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta.isGiven(); })) << "nothing changed: it leaves at once";

    page = abrir({{arroz, 20}});
    QLineEdit* campo = digitarPrecoVenda(page, 0, QStringLiteral("3600"));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text(), QStringLiteral("36,00"));
    EXPECT_DOUBLE_EQ(controller->gerenciaCustosDisplay()[0]->precoVenda(), 36);
    EXPECT_EQ(page->model()->index(0, GerenciaCustoModel::margem).data().toString(), QStringLiteral("80,00"));
    EXPECT_TRUE(controller->houveAlteracao());

    ScreenTest::whenShown(QStringLiteral("DiscardConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Continuar editando"))); });
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(resposta.isGiven()) << "kept editing";
    ScreenTest::whenShown(QStringLiteral("DiscardConfirmationWidget"),
                          [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("Descartar"))); });
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta.isGiven(); }));
    EXPECT_FALSE(resposta.value().has_value()) << "left without finishing";
    EXPECT_EQ(entradas(), 0);
    EXPECT_DOUBLE_EQ(precoVendaGuardado(arroz), 30);
}

// Enter in a sale-price input goes to the next row's; an emptied input reads "0,00" and turns
// the margin to -100, in red.
TEST_F(GerenciaCustoPageTest, EnterGoesDownAndAnEmptiedInputReadsZero) {
    GerenciaCustoPage* page = abrir({{produto(QStringLiteral("Arroz"), 20, 50, 30), 20}, {produto(QStringLiteral("Feijão"), 8, 25, 10), 8}});
    QLineEdit* campo = digitarPrecoVenda(page, 0, QString());
    ASSERT_NE(campo, nullptr);
    ScreenTest::press(campo, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), QStringLiteral("0,00"));
    const QModelIndex margem = page->model()->index(0, GerenciaCustoModel::margem);
    EXPECT_EQ(margem.data().toString(), DoubleExtension::moneyWithoutSymbol(-100));
    EXPECT_EQ(margem.data(Qt::ForegroundRole).value<QColor>(), AppTheme::error());
    ScreenTest::press(campo, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return page->largePage()->tabela()->currentIndex() == page->model()->index(1, GerenciaCustoModel::precoVenda); }));
    ScreenTest::saveScreenshotsAtEachSize(janela.get(), QStringLiteral("gerencia_custo_tabela"));
}

// The table's inputs hold the keypad's maximum: a key that takes the sale price past
// 9.999.999.999,99, typed or given by the margin, is refused with its message and changes
// neither the input nor the record (the finishing would write it as the product's price).
TEST_F(GerenciaCustoPageTest, TheTablesInputsRefuseAPricePastTheMaximum) {
    GerenciaCustoPage* page = abrir({{produto(QStringLiteral("Arroz 5 kg"), 20, 50, 30), 20}});
    const GerenciaCustoStore& registro = *controller->gerenciaCustosDisplay()[0];
    struct Case {
        GerenciaCustoModel::Coluna coluna;
        const char* chave;
    };
    for (const Case& k : {Case{GerenciaCustoModel::precoVenda, "Preço de venda"}, Case{GerenciaCustoModel::margem, "Margem"}}) {
        SCOPED_TRACE(k.chave);
        page->largePage()->editar(0, k.coluna);
        auto* campo = ScreenTest::shownWhen<QLineEdit>(QString::fromUtf8(k.chave));
        ASSERT_NE(campo, nullptr);
        campo->selectAll();
        // Twelve nines are the maximum itself as a price, and a price of 2.000.000.000 as a margin
        // on a cost of 20; a 13th passes the maximum either way.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("dialog error")); })) << "the last case's dialog is gone";
        ScreenTest::type(campo, QString(12, u'9'));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("dialog error")), nullptr);
        const QString texto = campo->text();
        const double precoVenda = registro.precoVenda();
        ASSERT_LE(precoVenda, 9999999999.99);
        QStringList erros;
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
            erros << textos(QStringLiteral("dialog error"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        // The dialog takes the focus, which ends the cell's editing: the input may be gone after it.
        const QPointer<QLineEdit> entrada(campo);
        ScreenTest::type(campo, QStringLiteral("9"));
        ASSERT_TRUE(ScreenTest::settle());
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].contains(QStringLiteral("O valor máximo é 9.999.999.999,99"))) << erros[0].toStdString();
        if (entrada) EXPECT_EQ(entrada->text(), texto);
        EXPECT_EQ(page->model()->index(0, k.coluna).data(Qt::EditRole).toString(), texto);
        EXPECT_DOUBLE_EQ(registro.precoVenda(), precoVenda);
    }
}

// A portrait window of 768 is wider than 700, so it shows the table: the description keeps room
// to be read beside the other columns, which shrink together; a wide window gives them their
// full widths.
TEST_F(GerenciaCustoPageTest, ThePortraitTableKeepsRoomForTheDescription) {
    GerenciaCustoPage* page = abrir({{produto(QStringLiteral("Refrigerante lata 350 ml cx 12"), 2, 50, 3), 2.69}}, ScreenTest::kPortrait);
    ASSERT_TRUE(page->larga());
    const QTableView* tabela = page->largePage()->tabela();
    EXPECT_GE(tabela->columnWidth(GerenciaCustoModel::produto), tabela->width() / 4) << tabela->width();
    ScreenTest::showAt(janela.get(), ScreenTest::kLandscape);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return tabela->width() > 1000; }));
    EXPECT_EQ(tabela->columnWidth(GerenciaCustoModel::precoVenda), 150);
}

// The main button asks about a margin not above zero before anything else: declined, nobody is
// asked for an authorisation and nothing is written.
TEST_F(GerenciaCustoPageTest, AZeroMarginAsksFirst) {
    restringir();
    const ProdutoDto feijao = produto(QStringLiteral("Feijão"), 10, 0, 10);
    abrir({{feijao, 10}});
    QString pergunta;
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&](QWidget*) {
        pergunta = textos(QStringLiteral("ConfirmDialog"));
        DialogRoute::closeRouteOf(ScreenTest::find(QStringLiteral("ConfirmDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnContinuarGerenciaCusto")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(pergunta.contains(QStringLiteral("Existe produto com margem menor ou igual a zero. Deseja continuar mesmo assim?")))
        << pergunta.toStdString();
    EXPECT_TRUE(pedidos.isEmpty()) << "the margin comes first";
    EXPECT_FALSE(resposta.isGiven());
    EXPECT_EQ(entradas(), 0);
}

// An operator held by the stock-and-price restriction who changes a sale price is refused when
// no supervisor authorises it: the page stays, with its message, and nothing is written.
TEST_F(GerenciaCustoPageTest, TheGateRefusesAnOperatorWithoutTheRight) {
    restringir();
    const ProdutoDto arroz = produto(QStringLiteral("Arroz 5 kg"), 20, 50, 30);
    GerenciaCustoPage* page = abrir({{arroz, 20}});
    ASSERT_NE(digitarPrecoVenda(page, 0, QStringLiteral("3600")), nullptr);
    QString erro;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        erro = textos(QStringLiteral("dialog error"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnContinuarGerenciaCusto")));
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(erro.contains(QStringLiteral("Usuário sem permissão para alterar o preço de venda."))) << erro.toStdString();
    EXPECT_FALSE(resposta.isGiven()) << "the page stays";
    EXPECT_EQ(entradas(), 0);
    EXPECT_DOUBLE_EQ(precoVendaGuardado(arroz), 30);
}

// With the right, "Finalizar" finishes the entry with the typed price and the page answers it.
TEST_F(GerenciaCustoPageTest, FinishingAnswersTheFinishedEntry) {
    const ProdutoDto arroz = produto(QStringLiteral("Arroz 5 kg"), 20, 50, 30);
    GerenciaCustoPage* page = abrir({{arroz, 22}});
    EXPECT_EQ(ScreenTest::find<QPushButton>(QStringLiteral("BtnContinuarGerenciaCusto"))->text(), QStringLiteral("Finalizar"));
    ASSERT_NE(digitarPrecoVenda(page, 0, QStringLiteral("4000")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnContinuarGerenciaCusto")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta.isGiven(); }));
    ASSERT_TRUE(resposta.value().has_value());
    ASSERT_TRUE(resposta.value()->canConvert<EstoqueFinalizacaoEntradaDto>());
    EXPECT_EQ(resposta.value()->value<EstoqueFinalizacaoEntradaDto>().ajustesEstoque.size(), 1);
    EXPECT_EQ(entradas(), 1);
    EXPECT_DOUBLE_EQ(precoVendaGuardado(arroz), 40);
}

// Below 700 wide the list shows; a tile's keypad takes the sale price as cents, refuses one
// past its maximum with the counter keypad's message (typed, or given by the margin), and what
// it answers counts as an edit.
TEST_F(GerenciaCustoPageTest, TheListsKeypadSetsThePriceAndRefusesOnePastItsMaximum) {
    const ProdutoDto arroz = produto(QStringLiteral("Arroz 5 kg"), 20, 50, 30);
    GerenciaCustoPage* page = abrir({{arroz, 20}}, QSize(700, 1024));
    ASSERT_FALSE(page->larga()) << "the list from 700 wide down";

    // Twelve nines make 9.999.999.999,99 of the selected value; a 13th is refused and changes
    // nothing, whether the sale price is typed or follows a margin that would take it past.
    for (const int campo : {1, 2}) {
        GerenciaCustoInformarPrecoVendaDialog::Estado estado = GerenciaCustoInformarPrecoVendaDialog::iniciar(*controller->gerenciaCustosDisplay()[0]);
        estado.campoSelecionado = campo;
        for (int n = 0; n < 12; ++n) GerenciaCustoInformarPrecoVendaDialog::tecla(estado, QStringLiteral("9"));
        const double precoVenda = estado.item->precoVenda();
        const double margem = estado.item->margem();
        EXPECT_DOUBLE_EQ(campo == 1 ? precoVenda : margem, 9999999999.99) << campo;
        try {
            GerenciaCustoInformarPrecoVendaDialog::tecla(estado, QStringLiteral("9"));
            ADD_FAILURE() << campo << ": a 13th digit passes, sale price " << estado.item->precoVenda();
        } catch (const ValorMaximoException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("O valor máximo é 9.999.999.999,99")) << campo;
        }
        EXPECT_DOUBLE_EQ(estado.item->precoVenda(), precoVenda) << campo;
        EXPECT_DOUBLE_EQ(estado.item->margem(), margem) << campo;
    }

    ScreenTest::whenShown(QStringLiteral("GerenciaCustoInformarPrecoVendaDialog"), [](QWidget* dialogo) {
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado preco"));
        for (Qt::Key k : {Qt::Key_3, Qt::Key_6, Qt::Key_0, Qt::Key_0}) ScreenTest::press(teclado, k);
        EXPECT_TRUE(textos(QStringLiteral("GerenciaCustoInformarPrecoVendaDialog")).contains(DoubleExtension::money(36)));
        ScreenTest::saveScreenshot(QStringLiteral("gerencia_custo_teclado"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        Q_UNUSED(dialogo);
    });
    QListView* lista = page->smallPage()->lista();
    ScreenTest::clickRow(lista, lista->model()->index(0, 0));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_DOUBLE_EQ(controller->gerenciaCustosDisplay()[0]->precoVenda(), 36);
    EXPECT_DOUBLE_EQ(controller->gerenciaCustosDisplay()[0]->margem(), 80);
    EXPECT_TRUE(controller->houveAlteracao());
}

// A product on two lines at different costs shows its information button; its dialog lists the
// other cost and the used one, last, marked "(Utilizado)". The filter drawer opens on the filter
// in force.
TEST_F(GerenciaCustoPageTest, TheCostsDialogAndTheFilter) {
    const ProdutoDto arroz = produto(QStringLiteral("Arroz 5 kg"), 20, 50, 30);
    const ProdutoDto feijao = produto(QStringLiteral("Feijão"), 8, 25, 10);
    GerenciaCustoPage* page = abrir({{arroz, 22}, {feijao, 8}, {arroz, 21}});
    EXPECT_TRUE(page->model()->temItensIguais(0));
    EXPECT_FALSE(page->model()->temItensIguais(1));
    QString custos;
    ScreenTest::whenShown(QStringLiteral("ProdutosIguaisGerenciaCustoDialog"), [&](QWidget*) {
        custos = textos(QStringLiteral("ProdutosIguaisGerenciaCustoDialog"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("VOLTAR")));
    });
    page->mostrarProdutosIguais(0);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(custos.contains(QStringLiteral("Diferença nos Preços de Custo"))) << custos.toStdString();
    const QString esperado = DoubleExtension::money(21) + QStringLiteral(" \n") + DoubleExtension::money(22) + QStringLiteral(" (Utilizado)");
    EXPECT_TRUE(custos.contains(esperado)) << custos.toStdString();

    controller->setApenasComPrecoCustoAlterado(true);
    EXPECT_EQ(page->model()->rowCount(), 1) << "only the product whose cost changed";
    bool marcado = false;
    ScreenTest::whenShown(QStringLiteral("FiltrosGerenciaCustoWidget"), [&](QWidget*) {
        marcado = ScreenTest::find<QRadioButton>(QStringLiteral("Somente com preço de custo alterado"))->isChecked();
        ScreenTest::find<QRadioButton>(QStringLiteral("Todos"))->click();
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Filtrar")));
    });
    page->abrirFiltros();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(marcado);
    EXPECT_EQ(page->model()->rowCount(), 2);
    EXPECT_FALSE(controller->houveAlteracao()) << "filtering is no edit";
}

}  // namespace gerencia_custo_page_test
