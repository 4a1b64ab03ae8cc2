/*
 * Drives the pending-documents page and the by-series page through their widgets, over the
 * fixture's database and a scripted SEFAZ. Most cases store documents with guardar, build the page
 * with abrir and load the list with filtrar, then check widgets, model roles and the stores held
 * by the controller. The controller is shared between test and page, so a click made on screen can
 * be verified in the state behind it. Whatever the controller is to work with, such as a replaced
 * service, has to be in place before abrir creates it.
 */
#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_page.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListView>
#include <QScrollBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "app/modules/nota_fiscal_pendente/components/nota_fiscal_pendente_item.h"
#include "app/modules/nota_fiscal_pendente/models/nota_fiscal_pendente_list_model.h"
#include "app/modules/nota_fiscal_pendente/pages/nota_fiscal_pendente_by_serie_page.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/modules/nota_fiscal_pendente/testdata/nota_fiscal_pendente_fixture.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"

namespace nota_fiscal_pendente_page_test {

using Situacao = EnumSituacaoNotaFiscal;

// A transmission the emission's NCM check refuses, as a product without NCM makes it.
class PendenteServiceSemNcm : public NotaFiscalPendenteService {
public:
    using NotaFiscalPendenteService::NotaFiscalPendenteService;
    // Throws before touching the record, so the copy the store publishes after the failure still
    // holds the data it started with. The other operations stay those of the base service.
    NotaFiscalDto transmitirNotaFiscal(NotaFiscalDto&) override {
        throw NcmXmlException(QStringLiteral("NCM não informado para o produto COCA-COLA 2L."));
    }
};

// Holds the controller and the page of the running test, so that the helpers and the wait
// conditions can reach both.
class NotaFiscalPendentePageTest : public NotaFiscalPendenteTest {
protected:
    void SetUp() override {
        // The base fixture comes first, and the theme is on the application before abrir creates
        // any widget, so rows are laid out and captured with it.
        NotaFiscalPendenteTest::SetUp();
        AppTheme().apply(*qApp);
    }
    void TearDown() override {
        // Order matters: dialogs close while the page still exists, and the page is destroyed
        // before the base fixture tears down what it was working on.
        closeOpenDialogs();
        page.reset();
        NotaFiscalPendenteTest::TearDown();
    }

    // By default opens without a series and without pre-filtering, so nothing is listed until
    // filtrar runs. The fixture keeps ownership of the page; the returned pointer is valid until
    // TearDown resets it.
    NotaFiscalPendentePage* abrir(std::optional<qint64> serie = std::nullopt, bool abrirFiltrado = false,
                                  QSize tamanho = ScreenTest::kLandscape) {
        ctrl = std::shared_ptr<NotaFiscalPendenteController>(controller());
        page = std::make_unique<NotaFiscalPendentePage>(ctrl, QStringLiteral("Notas pendentes"), serie, abrirFiltrado);
        ScreenTest::showAt(page.get(), tamanho);
        return page.get();
    }
    QListView* lista() { return ScreenTest::find<QListView>(QStringLiteral("Lista notas pendentes")); }
    // Clicks inside a row: its check box, its menu button or elsewhere.
    void clicarLinha(int row, bool noMenu = false, bool naCaixa = false) {
        // The check box and the menu button are located by rectangles computed from the row's own,
        // so the click goes to a point of the viewport and not to a child widget. visualRect
        // already answers in viewport coordinates.
        QListView* view = lista();
        const QRect linha = view->visualRect(view->model()->index(row, 0));
        // naCaixa wins over noMenu, and with both false the click lands in the middle of the row.
        // For example, clicarLinha(0, false, true) toggles the first row's check box.
        const QPoint ponto = naCaixa  ? NotaFiscalPendenteItem::checkRect(linha).center()
                             : noMenu ? NotaFiscalPendenteItem::menuRect(linha).center()
                                      : linha.center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ponto);
    }
    void filtrar() {
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Filtrar")));
        // Both conditions are needed: before the load starts isLoading may already be false, and
        // only notaFiscalFiltrada tells that a filtering has taken place.
        ScreenTest::waitFor([this] { return !ctrl->isLoading() && ctrl->notaFiscalFiltrada(); });
        ScreenTest::settle();
    }

    // Declared before the page, so that the page is destroyed first if both are still set.
    std::shared_ptr<NotaFiscalPendenteController> ctrl;
    std::unique_ptr<NotaFiscalPendentePage> page;
};

TEST_F(NotaFiscalPendentePageTest, NothingIsListedBeforeFilteringAndAnEmptyResultSaysSo) {
    abrir();
    ScreenTest::settle();
    QWidget* placeholder = ScreenTest::find(QStringLiteral("Sem filtragem"));
    ASSERT_TRUE(placeholder && placeholder->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_sem_filtro"));
    filtrar();
    QWidget* vazio = ScreenTest::find(QStringLiteral("Nenhum registro encontrado."));
    ASSERT_TRUE(vazio && vazio->isVisible());
    // Asks the same widget found before filtering, so the page must hide this placeholder and not
    // delete it.
    EXPECT_FALSE(placeholder->isVisible());
}

TEST_F(NotaFiscalPendentePageTest, RowsShowTheirDocumentAndTheSelectionPanelFollowsTheSelection) {
    // Only two devices have a name. Document 103 below comes from disp-9, which has no row here,
    // and so must show as "Outro dispositivo".
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, id_dispositivo, nome) VALUES "
                  "('a', 'disp-atual', 'Caixa 1'), ('b', 'disp-2', 'Caixa 2')");
    guardar({.numero = 101, .idDispositivo = "disp-atual"});
    guardar({.numero = 102, .arquivada = true, .idDispositivo = "disp-2"});
    guardar({.numero = 103, .situacao = Situacao::indefinida, .idDispositivo = "disp-9"});
    abrir();
    // Chosen before filtering so that archived 102 is listed beside 101 and 103, which gives the
    // three rows expected below.
    ScreenTest::click(ScreenTest::find<QRadioButton>(QStringLiteral("Mostrar todas")));
    filtrar();
    ASSERT_EQ(lista()->model()->rowCount(), 3);
    auto* todas = ScreenTest::find<QCheckBox>(QStringLiteral("Selecionar todas"));
    EXPECT_EQ(todas->checkState(), Qt::Unchecked);
    // findChild also returns hidden widgets, which is what the panel must be while nothing is
    // selected.
    QWidget* painel = page->findChild<QWidget*>(QStringLiteral("Itens selecionados"));
    ASSERT_TRUE(painel);
    EXPECT_FALSE(painel->isVisible());

    // One row of three selected: the general check box goes to its partial state and the panel
    // appears.
    clicarLinha(0, false, true);
    EXPECT_EQ(todas->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(painel->isVisible());
    // From the partial state a click selects the remaining rows; from the full state, further
    // down, it clears them all.
    ScreenTest::click(todas);
    EXPECT_EQ(todas->checkState(), Qt::Checked);
    // Archived and not archived together: the panel does not archive or restore them as one.
    auto* arquivar = page->findChild<QToolButton*>(QStringLiteral("Arquivar selecionadas"));
    EXPECT_FALSE(arquivar->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_selecionadas"));
    ScreenTest::click(todas);
    EXPECT_EQ(todas->checkState(), Qt::Unchecked);
    EXPECT_FALSE(painel->isVisible());

    const QAbstractItemModel* model = lista()->model();
    QStringList dispositivos;
    for (int i = 0; i < model->rowCount(); ++i) dispositivos << model->index(i, 0).data(NotaFiscalPendenteListModel::DispositivoRole).toString();
    // Sorted because this test checks which names appear, not the order of the rows.
    dispositivos.sort();
    EXPECT_EQ(dispositivos, (QStringList{QStringLiteral("Caixa 1"), QStringLiteral("Caixa 2"), QStringLiteral("Outro dispositivo")}));
}

// Rows laid out on a wide window used to keep that width when the window narrowed, leaving
// each row's menu button behind a horizontal scroll bar.
TEST_F(NotaFiscalPendentePageTest, RowsFollowTheListsWidthWhenTheWindowNarrows) {
    guardar({.numero = 101, .idDispositivo = "disp-atual"});
    abrir();
    filtrar();
    ASSERT_EQ(lista()->model()->rowCount(), 1);
    // The page opens in landscape, so the sizes take the same row through another width, portrait
    // and back. Each pass must hold without filtering again.
    for (const QSize tamanho : {QSize(1024, 768), ScreenTest::kPortrait, ScreenTest::kLandscape}) {
        SCOPED_TRACE(tamanho.width());
        page->resize(tamanho);
        // Lets the view lay its rows out for the new size before their rectangles are read.
        ScreenTest::settle();
        const QRect linha = lista()->visualRect(lista()->model()->index(0, 0));
        // The viewport is the measure, not the view, because it is the area in which rows are
        // drawn and clicked.
        EXPECT_EQ(linha.width(), lista()->viewport()->width());
        EXPECT_TRUE(lista()->viewport()->rect().contains(NotaFiscalPendenteItem::menuRect(linha)));
        EXPECT_FALSE(lista()->horizontalScrollBar()->isVisible());
    }
}

TEST_F(NotaFiscalPendentePageTest, ASeriesOpensThisDevicesDocumentsAllSelectedWithoutDevices) {
    // Only 201 and 202 qualify: 203 is of another series, 204 of another device and 205 is
    // archived.
    guardar({.numero = 201, .serie = 2, .idDispositivo = "disp-atual"});
    guardar({.numero = 202, .serie = 2, .idDispositivo = "disp-atual"});
    guardar({.numero = 203, .serie = 3, .idDispositivo = "disp-atual"});
    guardar({.numero = 204, .serie = 2, .idDispositivo = "disp-2"});
    guardar({.numero = 205, .arquivada = true, .serie = 2, .idDispositivo = "disp-atual"});
    abrir(2, true);
    // The page filters by itself here, with no click on the button. The selection is part of the
    // condition because a finished load alone does not show that the rows were selected.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return ctrl->notaFiscalFiltrada() && !ctrl->isLoading() && ctrl->temItensSelecionados(); }));
    ScreenTest::settle();
    ASSERT_EQ(lista()->model()->rowCount(), 2);
    EXPECT_TRUE(ctrl->todosItensSelecionados());
    // Opened on a series, the list holds only this device's documents, so rows carry no device
    // name and the device field below stays hidden.
    EXPECT_TRUE(lista()->model()->index(0, 0).data(NotaFiscalPendenteListModel::DispositivoRole).isNull());
    QWidget* dispositivo = page->findChild<QWidget*>(QStringLiteral("Dispositivo"));
    ASSERT_TRUE(dispositivo);
    EXPECT_FALSE(dispositivo->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_serie"));
}

TEST_F(NotaFiscalPendentePageTest, EachRowShowsItsSpinnerWhileItsConsultationRuns) {
    guardar({.numero = 301});
    guardar({.numero = 302});
    abrir(std::nullopt, false, ScreenTest::kPortrait);
    ScreenTest::settle();
    filtrar();
    ScreenTest::click(ScreenTest::find<QCheckBox>(QStringLiteral("Selecionar todas")));
    // Scripted twice, once for each selected document. The delay keeps both consultations running
    // long enough for the spinners to be seen and captured.
    sefaz.roteirizar(SefazServico::Consulta, SefazRoteiro{.delayMs = 800});
    sefaz.roteirizar(SefazServico::Consulta, SefazRoteiro{.delayMs = 800});
    ScreenTest::click(ScreenTest::find<QToolButton>(QStringLiteral("Consultar selecionadas")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return ctrl->notasFiscaisOfflines().first()->executandoAcao(); }));
    // Checked with no further wait: both rows must show as running together, not the second only
    // after the first ends.
    EXPECT_TRUE(ctrl->notasFiscaisOfflines().last()->executandoAcao());
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_consultando_retrato"));
    // Waits until no store is running, so that TearDown does not destroy the page in the middle of
    // a consultation.
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        for (NotaFiscalStore* s : ctrl->notasFiscaisOfflines())
            if (s->executandoAcao()) return false;
        return true;
    }, 15000));
}

TEST_F(NotaFiscalPendentePageTest, AnNcmFailureOffersTheNcmCheck) {
    guardar({.numero = 401});
    // Replaced before abrir, where the controller is created, and built on the fixture's same
    // repository and fiscal service.
    pendentes = std::make_shared<PendenteServiceSemNcm>(notas, notaFiscalService);
    abrir();
    filtrar();
    NotaFiscalStore* store = ctrl->notasFiscaisOfflines().first();
    // Called on the store and not through the page. The failure does not come out of the await; it
    // is read from the status on the next line.
    ScreenTest::await(store->transmitir());
    ASSERT_EQ(store->status(), NotaFiscalStore::Status::Erro);
    ScreenTest::settle();
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_erro"));
    // A row in error answers a click by showing its failure, and for this exception type that
    // leads to the NCM check.
    clicarLinha(0);
    QWidget* ncm = ScreenTest::shownWhen<QWidget>(QStringLiteral("VERIFICAÇÃO DE NCM"));
    ASSERT_TRUE(ncm);
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_erro_ncm"));
}

TEST_F(NotaFiscalPendentePageTest, SeriesCountThisDevicesWaitingDocumentsAndOneOpensItsListReadAgainOnReturn) {
    // Series 2 has two documents that count, 301 and 302; series 3 has only 303, as the three
    // stored after it are each excluded for one reason.
    guardar({.numero = 301, .serie = 2, .idDispositivo = "disp-atual"});
    guardar({.numero = 302, .serie = 2, .idDispositivo = "disp-atual"});
    guardar({.numero = 303, .serie = 3, .idDispositivo = "disp-atual"});
    // Neither another device's, an archived nor a non-offline document counts.
    guardar({.numero = 304, .serie = 3, .idDispositivo = "disp-2"});
    guardar({.numero = 305, .arquivada = true, .serie = 3, .idDispositivo = "disp-atual"});
    guardar({.numero = 306, .offline = false, .serie = 3, .idDispositivo = "disp-atual"});
    QList<QVariantMap> aberturas;
    // Stands for the opened list's route: it stays pending until give is called below, which plays
    // the closing. Inside this test the name hides the lista() helper.
    RouteResult lista;
    // The navigation callback captures aberturas and lista by reference, so both are declared
    // before the controller and outlive it.
    auto porSerie = std::make_shared<NotaFiscalPendenteBySerieController>(
        notas, [] { return QStringLiteral("disp-atual"); },
        [&](const QVariantMap& argumentos) {
            aberturas << argumentos;
            return lista;
        });
    auto pagina = std::make_unique<NotaFiscalPendenteBySeriePage>(porSerie, QStringLiteral("Séries"));
    ScreenTest::showAt(pagina.get(), ScreenTest::kLandscape);
    auto* view = ScreenTest::find<QAbstractItemView>(QStringLiteral("Lista séries pendentes"));
    ASSERT_TRUE(view);
    ASSERT_TRUE(ScreenTest::waitFor([view] { return view->model()->rowCount() == 2; }));
    // Reads the model afresh on each call as "title | subtitle", so the same check serves before
    // and after the recount.
    const auto linhas = [view] {
        QStringList textos;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const auto tile = view->model()->index(row, 0).data(default_list_roles::kTile).value<DefaultListTile>();
            textos << tile.title + QStringLiteral(" | ") + tile.subtitle;
        }
        return textos;
    };
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("Série 2 | 2 notas fiscais pendentes"),
                                     QStringLiteral("Série 3 | 1 nota fiscal pendente")}));
    ScreenTest::settle();
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_series"));

    // A series opens the list on it, pre-filtered; its closing reads the counts again.
    ScreenTest::clickRow(view, view->model()->index(1, 0));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return aberturas.size() == 1; }));
    EXPECT_EQ(aberturas.first().value(QStringLiteral("serie")).toLongLong(), 3);
    EXPECT_TRUE(aberturas.first().value(QStringLiteral("abrirFiltrado")).toBool());
    // Stored while the list counts as open, so series 3 can go from 1 to 2 only if the closing
    // makes the page read the counts again.
    guardar({.numero = 307, .serie = 3, .idDispositivo = "disp-atual"});
    lista.give(std::nullopt);
    // value(1) gives an empty text when the model has fewer than two rows, so polling in the
    // middle of a reload is harmless.
    const auto recontada = [&] { return linhas().value(1) == QStringLiteral("Série 3 | 2 notas fiscais pendentes"); };
    EXPECT_TRUE(ScreenTest::waitFor(recontada))
        << linhas().join(u'\n').toStdString();

    // Nothing waiting: the empty placeholder.
    db()->execute("UPDATE nota_fiscal SET is_arquivada = 1");
    auto vazia = std::make_unique<NotaFiscalPendenteBySeriePage>(porSerie, QStringLiteral("Séries"));
    ScreenTest::showAt(vazia.get(), ScreenTest::kPortrait);
    EXPECT_TRUE(ScreenTest::waitFor([&] {
        // Searched inside the new page because the first one is still alive and may have a widget
        // of the same name.
        QWidget* nenhum = vazia->findChild<QWidget*>(QStringLiteral("Nenhum registro encontrado."));
        return nenhum && nenhum->isVisible();
    }));
    ScreenTest::saveScreenshot(QStringLiteral("notas_pendentes_series_vazia"));
}

}  // namespace nota_fiscal_pendente_page_test
