/*
 * Drives the invoice page through a real window, navigator and local database, checking what the
 * user sees against what the controller and the tables hold. Each test stores its invoices first,
 * opens the page, waits for the load to end and then clicks, picks files or goes back. Importing
 * is done through the file picker, whose answer must be armed before the button is clicked. The
 * countdown test adds a manual clock, so time moves there only when the test advances it.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/pages/nota_fiscal_compra_page.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_widget.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_controller.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace nota_fiscal_compra_page_test {

// The invoice list on a real database, in a window of the landscape size, for a company of
// `cpfCnpj`; the DF-e state, when the test stores one, says when SEFAZ may next be asked.
class NotaFiscalCompraPageTest : public ProdutoDatabaseTest {
protected:
    // The base fixture runs first, since the rest builds on its database. The company is set
    // before any page exists, with a fourteen-digit CNPJ; a test that needs another kind replaces
    // it before opening the page.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        empresa(QStringLiteral("11222333000181"));
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(janela.get());
        ScreenTest::showAt(janela.get());
    }
    // Undoes SetUp from the top layer down: dialogs go while their window still lives, pending
    // events are drained, then the window is destroyed. The navigator and the company are global,
    // so both are cleared, or the next test would start with a stale window pointer and this
    // company.
    void TearDown() override {
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        Navigator::instance().setMainWindow(nullptr);
        AppController::instance().setDadosEmpresa(std::nullopt);
        ProdutoDatabaseTest::TearDown();
    }

    static void empresa(const QString& cpfCnpj) {
        DadosEmpresaDto dados;
        dados.nome = QStringLiteral("Mercado Bom Preço");
        dados.cpfCnpj = cpfCnpj;
        AppController::instance().setDadosEmpresa(dados);
    }
    void proximaConsulta(const QDateTime& quando) {
        DfeConfigDto config;
        config.base = BaseDtoFields();
        config.dataHoraProximaConsulta = quando;
        DfeConfigRepositoryLocal().save(config, false);
    }
    // Stores an invoice made from the sample XML, straight through the repository, and returns its
    // id. Only the key, issue time and state differ between calls. The fixed prefix has 33 digits,
    // and each test must use its own ending because the table refuses two live rows with one key.
    // Ending "11000045614" gives the 44 digits of the key under which the sample file itself is
    // imported; "11" or "21" give keys that merely differ.
    QString gravar(const char* chaveFinal, const QDateTime& emissao, EnumSituacaoNotaFiscalCompra situacao) {
        NFeProc proc;
        proc.parse(XmlElement::fromXml(kNfeProcFornecedor));
        NotaFiscalCompraDto n = NotaFiscalCompraDto::fromNfeProc(proc, kNfeProcFornecedor);
        n.chaveAcesso = QStringLiteral("352605112223330001815500100000456") + QLatin1String(chaveFinal);
        n.dataHoraEmissao = emissao;
        n.situacao = situacao;
        NotaFiscalCompraService::compactarXML(n);
        notas->save(n, false);
        return n.base->id;
    }

    // A new controller for every page, because the page disposes of its controller when destroyed.
    // The invoice service is the fixture's own, so tests can read back through it what the page
    // wrote.
    std::shared_ptr<NotaFiscalCompraController> novoController() {
        return std::make_shared<NotaFiscalCompraController>(service, std::make_shared<DfeConfigService>(),
                                                            std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>()),
                                                            &AppController::instance());
    }
    // Opens the page and returns once its load has ended and the window is at rest. As a picker it
    // is pushed over an empty root page, since only a pushed route gives back an answer, which is
    // kept in escolha; otherwise it replaces the whole stack.
    NotaFiscalCompraPage* abrir(bool returnSelectedItem = false) {
        controller = novoController();
        auto* page = new NotaFiscalCompraPage(controller, returnSelectedItem);
        if (returnSelectedItem) {
            janela->replaceAll(new QWidget, QStringLiteral("/"));
            escolha = Navigator::instance().push(page, QStringLiteral("/estoque/nota_fiscal_compra/"));
        } else {
            janela->replaceAll(page, QStringLiteral("/estoque/nota_fiscal_compra/"));
        }
        EXPECT_TRUE(ScreenTest::waitFor([this] { return !controller->loading(); }));
        EXPECT_TRUE(ScreenTest::settle());
        return page;
    }
    // Counts the model's rows, so rows scrolled out of sight are included.
    int linhas(NotaFiscalCompraPage* page) const { return page->lista()->lista()->model()->rowCount(); }
    static QString textoSefaz() {
        auto* botao = ScreenTest::find<QPushButton>(QStringLiteral("BtnImportarSefaz"));
        return botao ? botao->text() : QStringLiteral("<none>");
    }
    // Answers the file picker with `caminho` once it shows.
    static void escolherArquivo(const QString& caminho) {
        // Must be called before the click that opens the picker: it only registers what to do when
        // the dialog shows.
        ScreenTest::whenShown(QStringLiteral("FilePickerDialog"), [caminho](QWidget* w) {
            auto* picker = qobject_cast<QFileDialog*>(w);
            picker->selectFile(caminho);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(picker, "accept");
        });
    }
    // Joins the visible labels under the named widget with '|'. It gives an empty text when the
    // widget is not found, so a contains() check then fails without a crash.
    static QString textoDe(const QString& chave) {
        QStringList textos;
        if (QWidget* w = ScreenTest::find(chave))
            for (auto* label : w->findChildren<QLabel*>())
                if (label->isVisible()) textos << label->text();
        return textos.join(u'|');
    }

    std::unique_ptr<MainWindow> janela;
    // Declared before service, whose initializer uses it: members are initialized in the order of
    // declaration. Both work on the same repository object.
    std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
    std::shared_ptr<NotaFiscalCompraService> service = std::make_shared<NotaFiscalCompraService>(
        notas, std::make_shared<EntradaRepositoryLocal>(), std::make_shared<ProdAjusteEstoqueRepositoryLocal>());
    std::shared_ptr<NotaFiscalCompraController> controller;
    RouteResult escolha;
    TempFolder pasta;
};

// Holds the clock as a fixture member, so it is already in place when SetUp builds the window and
// before any page or countdown timer is made.
class NotaFiscalCompraPageCountdownTest : public NotaFiscalCompraPageTest {
protected:
    ManualClock clock{QDateTime(QDate(2026, 5, 20), QTime(10, 0))};
};

// The page opens on the last three months, every state; the SEFAZ button counts the time
// down to the next allowed query, then offers the query and stops counting.
TEST_F(NotaFiscalCompraPageCountdownTest, TheListOpensOnTheLastThreeMonthsAndTheSefazButtonCountsDown) {
    // With the clock at 20 May 2026, the three invoices fall on 10 May, 20 April and 1 November
    // 2025. The last lies outside three months, so two rows are expected although all three states
    // are marked.
    gravar("11", clock.now().addDays(-10), EnumSituacaoNotaFiscalCompra::aguardandoXml);
    gravar("21", clock.now().addDays(-30), EnumSituacaoNotaFiscalCompra::entradaRealizada);
    gravar("31", clock.now().addDays(-200), EnumSituacaoNotaFiscalCompra::entradaPendente);
    // 90 seconds ahead, which the button shows as "01:30"; after 30 seconds one minute is left,
    // and the later step of 61 passes the end by one second.
    proximaConsulta(clock.now().addSecs(90));
    NotaFiscalCompraPage* page = abrir();
    EXPECT_EQ(linhas(page), 2);
    EXPECT_EQ(page->status()->itensSelecionados(), (QList<int>{1, 2, 3}));
    ASSERT_TRUE(page->periodo()->periodoSelecionado());
    EXPECT_EQ(*page->periodo()->periodoSelecionado(), 3);

    auto* sefaz = ScreenTest::find<QPushButton>(QStringLiteral("BtnImportarSefaz"));
    ASSERT_NE(sefaz, nullptr);
    EXPECT_EQ(textoSefaz(), QStringLiteral("01:30 restantes"));
    EXPECT_FALSE(sefaz->isEnabled());
    // The manual clock stands still during the screenshots, so the button still reads "01:30" when
    // the countdown goes on below.
    ScreenTest::saveScreenshotsAtEachSize(janela.get(), QStringLiteral("notas_fiscais_compra_contagem"));
    clock.advance(30 * 1000);
    EXPECT_EQ(textoSefaz(), QStringLiteral("01:00 restantes"));
    // Taken while the countdown is running, to be compared after it ends: exactly one pending
    // timer fewer shows that the countdown's own timer is gone and that the others were left
    // alone.
    const qsizetype contando = clock.pending();
    clock.advance(61 * 1000);
    EXPECT_EQ(textoSefaz(), QStringLiteral("Importar da Sefaz"));
    EXPECT_TRUE(sefaz->isEnabled());
    EXPECT_EQ(clock.pending(), contando - 1) << "the countdown stops once SEFAZ may be asked";
    EXPECT_EQ(controller->timeRemaining(), QStringLiteral("00:00"));
}

TEST_F(NotaFiscalCompraPageTest, AnIndividualCompanySeesOnlyTheXmlImport) {
    // Eleven digits, a CPF, in place of the fourteen-digit CNPJ that SetUp gave. It is set before
    // abrir(), so the page is built for this company.
    empresa(QStringLiteral("12345678909"));
    abrir();
    EXPECT_NE(ScreenTest::find(QStringLiteral("BtnImportarXml")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnImportarSefaz")), nullptr);
    // An empty list must say so; the message is waited for because it need not be there as soon as
    // the load ends.
    EXPECT_TRUE(ScreenTest::waitFor([] {
        for (auto* w : ScreenTest::visibleWidgets(QStringLiteral("NenhumRegistroWidget")))
            if (static_cast<NenhumRegistroWidget*>(w)->message() == QStringLiteral("Nenhuma nota encontrada.")) return true;
        return false;
    }));
}

// A file ending ".XML" is imported: the success dialog, then its row at the end of the list.
// Imported again, or a file of another kind, the failure is told with its text behind
// "DETALHES", and the list stays as it was.
TEST_F(NotaFiscalCompraPageTest, AnXmlFileIsImportedThroughThePickerAndAFailureShowsItsDetails) {
    NotaFiscalCompraPage* page = abrir();
    ASSERT_EQ(linhas(page), 0);
    const QString arquivo = pasta.write(QStringLiteral("NOTA.XML"), kNfeProcFornecedor);
    escolherArquivo(arquivo);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnImportarXml")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("FAZER ENTRADA")) != nullptr; }));
    EXPECT_TRUE(textoDe(QStringLiteral("XmlImportadoDialog")).contains(QStringLiteral("XML importado com sucesso!")));
    ScreenTest::saveScreenshotsAtEachSize(janela.get(), QStringLiteral("notas_fiscais_compra_xml_importado"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(linhas(page), 1);
    const std::optional<NotaFiscalCompraDto> salva = service->getByChaveAcesso(QStringLiteral("35260511222333000181550010000045611000045614"));
    ASSERT_TRUE(salva);
    // The stored XML must come back exactly as it was in the file after being compressed and
    // expanded.
    EXPECT_EQ(salva->descompactarZipXml(), kNfeProcFornecedor);

    struct Caso {
        const char* nome;
        QString arquivo;
        QString detalhe;
    };
    // Both files hold the XML that was just imported. The first has a new name, which shows that
    // the invoice is recognised by its content. The second would also be a repeated invoice, yet
    // it must be refused as an invalid file, so the kind of file has to be judged before the
    // invoice is looked up.
    for (const Caso& c : {Caso{"the same invoice again", pasta.write(QStringLiteral("de_novo.xml"), kNfeProcFornecedor),
                               QStringLiteral("Nota fiscal já importada.")},
                          Caso{"a text file", pasta.write(QStringLiteral("nota.txt"), kNfeProcFornecedor),
                               QStringLiteral("O arquivo selecionado é inválido.")}}) {
        SCOPED_TRACE(c.nome);
        escolherArquivo(c.arquivo);
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnImportarXml")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("DETALHES")) != nullptr; }));
        EXPECT_TRUE(ScreenTest::waitFor([] {
            for (auto* label : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
                if (static_cast<QLabel*>(label)->text() == QStringLiteral("Não foi possível importar o XML.")) return true;
            return false;
        }));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("DETALHES")));
        EXPECT_TRUE(ScreenTest::waitFor([&c] {
            for (auto* label : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
                if (static_cast<QLabel*>(label)->text() == c.detalhe) return true;
            return false;
        }));
        // The error dialogs must be gone before the next round, or its search for "DETALHES" would
        // find the button left from this one.
        closeOpenDialogs();
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(linhas(page), 1);
    }
}

// The XML of an invoice listed as awaiting it completes that row: the same row, now pending
// its entry and open to a tap, and no second row.
TEST_F(NotaFiscalCompraPageTest, TheXmlOfAListedInvoiceAwaitingItCompletesItsOwnRow) {
    // This ending completes the prefix to the very key in the sample file, so the import meets a
    // row that is already listed. Yesterday's date keeps the row within the three months.
    const QString resumo = gravar("11000045614", QDateTime::currentDateTime().addDays(-1),
                                  EnumSituacaoNotaFiscalCompra::aguardandoXml);
    NotaFiscalCompraPage* page = abrir();
    ASSERT_EQ(linhas(page), 1);
    // Keeps the store object itself and not a copy, so that the checks after the import can tell
    // an updated row from one that was replaced.
    const std::shared_ptr<NotaFiscalCompraSimpleStore> linha = controller->notasFiscais().first();
    const QAbstractItemModel* model = page->lista()->lista()->model();
    // A row awaiting its XML is disabled in the model; the same index must be enabled once the XML
    // has arrived.
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEnabled);

    escolherArquivo(pasta.write(QStringLiteral("nota.xml"), kNfeProcFornecedor));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnImportarXml")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("OK")) != nullptr; }));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    ASSERT_TRUE(ScreenTest::settle());

    ASSERT_EQ(linhas(page), 1);
    // Compares pointers: the controller must have changed the existing store in place. The id
    // check that follows shows that the database row was kept as well.
    EXPECT_EQ(controller->notasFiscais().first(), linha);
    EXPECT_EQ(linha->id(), resumo);
    EXPECT_EQ(linha->situacao(), EnumSituacaoNotaFiscalCompra::entradaPendente);
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEnabled);
}

// Opened to pick an invoice: no import bar; a row awaiting its XML does nothing, another closes
// the page answering its row.
TEST_F(NotaFiscalCompraPageTest, OpenedAsAPickerItAnswersTheTappedInvoice) {
    const QDateTime agora = QDateTime::currentDateTime();
    // The list runs from the newest issue time to the oldest, so this invoice of yesterday is row
    // 0 and the pending one, a day older, is row 1. The clicks below rely on that order.
    gravar("11", agora.addDays(-1), EnumSituacaoNotaFiscalCompra::aguardandoXml);
    const QString pendente = gravar("21", agora.addDays(-2), EnumSituacaoNotaFiscalCompra::entradaPendente);
    NotaFiscalCompraPage* page = abrir(true);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnImportarXml")), nullptr);
    QListView* lista = page->lista()->lista();
    ASSERT_EQ(lista->model()->rowCount(), 2);
    ScreenTest::clickRow(lista, lista->model()->index(0, 0));
    ASSERT_TRUE(ScreenTest::settle());
    // Checked after the window has settled, so an answer that arrived late would be caught too.
    EXPECT_FALSE(escolha.isGiven()) << "a row awaiting its XML cannot be tapped";
    ScreenTest::clickRow(lista, lista->model()->index(1, 0));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return escolha.isGiven(); }));
    // The answer holds a NotaFiscalCompraSimpleDto, and its id must be that of the pending
    // invoice.
    const RouteAnswer resposta = ScreenTest::await(escolha);
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->value<NotaFiscalCompraSimpleDto>().base->id, pendente);
}

// After an invoice's entry screen closed, its row shows the invoice as it now stands, and a
// deleted invoice's row goes; an invoice "Aguardando XML" is never opened.
TEST_F(NotaFiscalCompraPageTest, ARowIsReadAgainAfterItsEntryAndAnInvoiceAwaitingItsXmlIsNotOpened) {
    const QDateTime agora = QDateTime::currentDateTime();
    const QString aguardando = gravar("11", agora.addDays(-1), EnumSituacaoNotaFiscalCompra::aguardandoXml);
    const QString pendente = gravar("21", agora.addDays(-2), EnumSituacaoNotaFiscalCompra::entradaPendente);
    const QString apagada = gravar("31", agora.addDays(-3), EnumSituacaoNotaFiscalCompra::entradaPendente);
    NotaFiscalCompraPage* page = abrir();
    ASSERT_EQ(linhas(page), 3);
    // Looks the store up anew by id at each call, since a row may leave the list in between. A
    // null pointer means that it is no longer listed.
    const auto linha = [this](const QString& id) {
        for (const auto& store : controller->notasFiscais())
            if (store->id() == id) return store;
        return std::shared_ptr<NotaFiscalCompraSimpleStore>();
    };
    // Written straight to the table, behind the controller's back, as a change made on another
    // screen would be. The listed rows keep their old state until atualizarNotaFiscal() reads them
    // again; 3 is the value of entradaRealizada.
    db()->execute("UPDATE nota_fiscal_compra SET situacao = 3 WHERE id_nota_fiscal_compra = ?", {pendente});
    db()->execute("UPDATE nota_fiscal_compra SET data_hora_deletado = '2026-05-10T00:00:00.000' WHERE id_nota_fiscal_compra = ?",
                  {apagada});
    ScreenTest::await(controller->atualizarNotaFiscal(linha(pendente)->toDto()));
    ScreenTest::await(controller->atualizarNotaFiscal(linha(apagada)->toDto()));
    EXPECT_EQ(linha(pendente)->situacao(), EnumSituacaoNotaFiscalCompra::entradaRealizada);
    EXPECT_EQ(linha(apagada), nullptr);
    EXPECT_EQ(linhas(page), 2);

    // Called directly because the row is disabled and a tap would not get this far. The method
    // must refuse by itself and say why.
    ScreenTest::await(page->lista()->abrirNotaFiscalCompra(linha(aguardando)->toDto()));
    EXPECT_TRUE(ScreenTest::waitFor([] {
        for (auto* label : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (static_cast<QLabel*>(label)->text() == QStringLiteral("Não é possível visualizar uma nota fiscal que está aguardando XML."))
                return true;
        return false;
    }));
}

// Once listed, the page is left by the back action (the waiting indicator no longer holds it),
// after an import too.
TEST_F(NotaFiscalCompraPageTest, ThePageIsLeftByGoingBackOnceItHasLoaded) {
    // The pass without an import comes first, so the second still finds the sample invoice absent
    // from the database and its import succeeds.
    for (const bool importa : {false, true}) {
        SCOPED_TRACE(importa ? "after an import" : "as listed");
        controller = novoController();
        // An empty root page gives the back action somewhere to return to, and it also clears what
        // the previous pass left on the stack.
        janela->replaceAll(new QWidget, QStringLiteral("/"));
        const RouteResult fechada =
            Navigator::instance().push(new NotaFiscalCompraPage(controller, false), QStringLiteral("/estoque/nota_fiscal_compra/"));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->loading(); }));
        ASSERT_TRUE(ScreenTest::settle());
        if (importa) {
            escolherArquivo(pasta.write(QStringLiteral("nota.xml"), kNfeProcFornecedor));
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnImportarXml")));
            ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("OK")) != nullptr; }));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
            ASSERT_TRUE(ScreenTest::settle());
        }
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
        // The route result is given only when the page has really been popped; if the page were
        // still held, this wait would run out.
        EXPECT_TRUE(ScreenTest::waitFor([&fechada] { return fechada.isGiven(); }));
        ASSERT_TRUE(ScreenTest::settle());
    }
}

}  // namespace nota_fiscal_compra_page_test
