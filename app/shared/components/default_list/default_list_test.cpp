/*
 * Drives the customers' list page through a real window: opening it, searching, tapping rows,
 * adding, going back and hearing of records saved elsewhere. Each test prepares the fake
 * controller first, since the page fetches from it when opened, then calls open() and acts through
 * clicks, keys or the controller's change notices. The results are read from three places: the
 * rows and labels on the page, the counters and flags of the controller, and the fixture's record
 * of how the page was closed. A test that opens several pages keeps one controller for all of
 * them, so its state carries over from page to page.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>
#include <QSignalSpy>

#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/default_list/default_list.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/default_list/testdata/fake_list_controller.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"

namespace {

// Reads the id without a check, so each record drawn through this builder needs its base fields.
// The key is made from the id and not the name, so a row can still be found by the same key after
// its customer is renamed.
DefaultListItem<ClienteFake> clienteItem(const ClienteFake& cliente) {
    return {{cliente.nome, cliente.cidade}, cliente, QStringLiteral("Cliente ") + cliente.base->id};
}

// Given in neither id nor name order, so a list that skipped sorting would show: by name the ids
// run 1, 2, 5, 3, 4. Three of the names contain "ana" (Ana, Juliana, Mariana), which the search
// tests count on.
QList<ClienteFake> someClientes() {
    return {ClienteFake::make("3", QStringLiteral("Mariana Souza"), QStringLiteral("Curitiba - PR")),
            ClienteFake::make("1", QStringLiteral("Ana Beatriz Lima"), QStringLiteral("São Paulo - SP")),
            ClienteFake::make("4", QStringLiteral("Óscar Nogueira"), QStringLiteral("Recife - PE")),
            ClienteFake::make("2", QStringLiteral("Bruno Almeida"), QStringLiteral("Belo Horizonte - MG")),
            ClienteFake::make("5", QStringLiteral("Juliana Ferreira"), QStringLiteral("Rio de Janeiro - RJ"))};
}

// More customers than a window shows.
QList<ClienteFake> manyClientes(int count) {
    QList<ClienteFake> clientes;
    for (int i = 1; i <= count; ++i) {
        // The number in the name is padded to three digits so that sorting by text keeps the
        // numeric order: "Cliente 009" comes before "Cliente 040", while "Cliente 9" would come
        // after "Cliente 40". The id is not padded, so the last of 40 customers is named "Cliente
        // 040" but has the row key "Cliente 40".
        clientes << ClienteFake::make(QString::number(i), QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0')),
                                      QStringLiteral("Natal - RN"));
    }
    return clientes;
}

}  // namespace

// The customers' list pushed over the counter page.
class DefaultListTest : public DialogScreenTest {
protected:
    // Builds the page, pushes it and, unless the controller holds the fetch, returns only once the
    // loading indicator is gone and the rows are laid out. With holdFetch set it returns at once,
    // so a test can look at the page while it loads. `list` then points to the new page, even when
    // an earlier one was opened in the same test.
    DefaultList<ClienteFake>* open(bool selectionMode = false, DefaultListOptions options = {},
                                   DefaultList<ClienteFake>::ItemBuilder builder = clienteItem) {
        list = new DefaultList<ClienteFake>(controller, std::move(builder), selectionMode,
                                            QStringLiteral("Clientes"), options);
        // The page is the connection's context object, so the handler goes away with it. The
        // handler doesn't look at which page was popped: a pop of another page while this one
        // lives also sets `closed`.
        QObject::connect(&window(), &MainWindow::pagePopped, list,
                         [this](QWidget*, const std::optional<QVariant>& result) {
                             closed = true;
                             closedWith = result;
                         });
        window().pushPage(list, QStringLiteral("/clientes/"));
        if (!controller->holdFetch) {
            // EXPECT and not ASSERT, because a fatal assertion can only stand in a function
            // returning void.
            EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("LoadWidget")) == nullptr; }));
            // The rows being in says nothing of where they stand: the page's layouts wait in the
            // event queue, and the view lays its rows out and sets its scroll range on a timer
            // of its own, which a busy machine lets a check run before (a range of 0 under 40
            // rows). Both are run here, as the event loop's next turns would.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            list->view()->doItemsLayout();
        }
        return list;
    }

    // The names of the rows shown, top to bottom.
    QStringList shownNames() const {
        QStringList names;
        for (const ClienteFake& cliente : list->filtered()) {
            EXPECT_TRUE(list->indexOfKey(QStringLiteral("Cliente ") + cliente.base->id).isValid()) << cliente.nome.toStdString();
            names << cliente.nome;
        }
        return names;
    }

    // Counts only labels that are visible and whose whole text is equal, so a notice that exists
    // but is hidden reads as not shown.
    bool showsLabel(const QString& text) const {
        for (const QLabel* label : list->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) return true;
        }
        return false;
    }
    bool showsEmptyNotice() const { return showsLabel(QStringLiteral("Nenhum registro encontrado.")); }

    // A failed ASSERT here leaves this method only, not the test that called it; the test then
    // goes on without the tap.
    void tapRow(const QString& key) {
        const QModelIndex row = list->indexOfKey(key);
        ASSERT_TRUE(row.isValid()) << key.toStdString();
        ScreenTest::clickRow(list->view(), row);
    }

    // Replaces the text instead of adding to it: after "ana", searching "oscarzz" leaves "oscarzz"
    // in the field and not "anaoscarzz". The bar is opened only when closed. The page must have a
    // search bar, so this doesn't suit one opened with useSearch off.
    void search(const QString& text) {
        if (!list->searchBar()->isOpen()) ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar")));
        QLineEdit* field = list->searchBar()->field();
        field->selectAll();
        ScreenTest::press(field, Qt::Key_Backspace);
        ScreenTest::type(field, text);
    }

    // Made anew for each test, as the fixture is, but shared by every page that one test opens.
    // What must be counted per page has to be cleared by the test in between.
    std::shared_ptr<FakeListController> controller = std::make_shared<FakeListController>();
    DefaultList<ClienteFake>* list = nullptr;
    // Set by the pop and never cleared by open(), so a test that opens a second page sets it back
    // to false itself. `closedWith` keeps the result of the latest pop and says nothing until this
    // is true.
    bool closed = false;
    std::optional<QVariant> closedWith;
};

TEST_F(DefaultListTest, AnEmptyListShowsTheNoticeUntilARecordIsSavedElsewhereAndAgainOnceItIsDeleted) {
    open();
    EXPECT_TRUE(showsEmptyNotice());
    ScreenTest::saveScreenshot(QStringLiteral("default_list_empty"));
    // The notice reaches the page straight from the controller, with no new fetch: the count at
    // the end is still 1. The first call shows the record and the second, with true, takes the
    // same record out again.
    const ClienteFake novo = ClienteFake::make("9", QStringLiteral("Carla Dias"), QStringLiteral("Natal - RN"));
    controller->notifyOnDataChanged(novo, false);
    EXPECT_FALSE(showsEmptyNotice());
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Carla Dias")});
    controller->notifyOnDataChanged(novo, true);
    EXPECT_TRUE(showsEmptyNotice());
    EXPECT_EQ(controller->fetches, 1);
}

// A page that goes after its successor took the shared controller leaves the successor's
// news alone.
TEST_F(DefaultListTest, APageDeletedLateLeavesTheNextPageItsNews) {
    // Never pushed to the window, so the test owns this page and deletes it itself. It has to be
    // built before open() for the second page to be the one that takes the controller over.
    auto* anterior = new DefaultList<ClienteFake>(controller, clienteItem, false, QStringLiteral("Clientes"));
    open();
    delete anterior;
    const ClienteFake novo = ClienteFake::make("9", QStringLiteral("Carla Dias"), QStringLiteral("Natal - RN"));
    controller->notifyOnDataChanged(novo, false);
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Carla Dias")});
}

TEST_F(DefaultListTest, ShowsTheRecordsInOrderAndTheSearchShowsWhatTheControllerMatches) {
    controller->records = someClientes();
    open();
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Ana Beatriz Lima"), QStringLiteral("Bruno Almeida"),
                                         QStringLiteral("Juliana Ferreira"), QStringLiteral("Mariana Souza"),
                                         QStringLiteral("Óscar Nogueira")}));
    ScreenTest::saveScreenshot(QStringLiteral("default_list_1366x768"));
    window().resize(ScreenTest::kPortrait);
    // The resize may reach the page later than the call, so the picture waits until the page has
    // the portrait width.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return list->width() == ScreenTest::kPortrait.width(); }));
    ScreenTest::saveScreenshot(QStringLiteral("default_list_portrait"));
    window().resize(ScreenTest::kLandscape);

    // Matches inside a name and without regard to case: "Ana Beatriz", "Juliana" and "Mariana"
    // stay, while Bruno and Óscar go.
    search(QStringLiteral("ana"));
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Ana Beatriz Lima"), QStringLiteral("Juliana Ferreira"),
                                         QStringLiteral("Mariana Souza")}));
    ScreenTest::saveScreenshot(QStringLiteral("default_list_search"));
    // Nothing matching is an empty list, not the notice of a list without records.
    search(QStringLiteral("oscarzz"));
    EXPECT_TRUE(shownNames().isEmpty());
    EXPECT_FALSE(showsEmptyNotice());
    // Closing the search shows what the empty text matches.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn limpar busca")));
    // All five are back and the fetch count is still 1, so searching works on the records already
    // held.
    EXPECT_EQ(shownNames().size(), 5);
    EXPECT_EQ(controller->fetches, 1);
}

TEST_F(DefaultListTest, ARecordSavedElsewhereTakesItsSortedPlaceAndFollowsTheCurrentSearch) {
    controller->records = someClientes();
    open();
    search(QStringLiteral("ana"));
    controller->notifyOnDataChanged(ClienteFake::make("6", QStringLiteral("Adriana Castro"), QStringLiteral("Natal - RN")), false);
    // Carlos doesn't match "ana", so he is absent from the rows checked next, yet the page keeps
    // him: he appears once the search is cleared.
    controller->notifyOnDataChanged(ClienteFake::make("7", QStringLiteral("Carlos Mendes"), QStringLiteral("Belém - PA")), false);
    // A record saved again replaces its older version.
    controller->notifyOnDataChanged(ClienteFake::make("3", QStringLiteral("Mariana Souza Prado"), QStringLiteral("Curitiba - PR")), false);
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Adriana Castro"), QStringLiteral("Ana Beatriz Lima"),
                                         QStringLiteral("Juliana Ferreira"), QStringLiteral("Mariana Souza Prado")}));
    // Only the id is filled in, since a deletion finds its record by id; the empty name and city
    // play no part.
    controller->notifyOnDataChanged(ClienteFake::make("1", QString(), QString()), true);
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Adriana Castro"), QStringLiteral("Juliana Ferreira"),
                                         QStringLiteral("Mariana Souza Prado")}));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn limpar busca")));
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Adriana Castro"), QStringLiteral("Bruno Almeida"),
                                         QStringLiteral("Carlos Mendes"), QStringLiteral("Juliana Ferreira"),
                                         QStringLiteral("Mariana Souza Prado"), QStringLiteral("Óscar Nogueira")}));
    // A record without base fields matches no row: it is added, never replaces one.
    ClienteFake semId;
    semId.nome = QStringLiteral("Zélia Duarte");
    controller->notifyOnDataChanged(semId, true);
    // Counted from the start: five records, plus 6 and 7, minus 1, gives six. The second version
    // of 3 took the place of the first, and the last notice leaves the number as it was. The test
    // reads items() here because shownNames() needs an id on every record.
    EXPECT_EQ(list->items().size(), 6);
    EXPECT_EQ(controller->fetches, 1);
}

TEST_F(DefaultListTest, ShowsTheLoadingIndicatorWhileFetchingAndTheErrorWhenTheFetchFails) {
    controller->holdFetch = true;
    controller->failFetch = true;
    open();
    // Waits until the fetch has truly begun, so the indicator is looked for during the load. The
    // fetch then stays held until releaseFetch is set, and only after that can its failure show.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return bool(controller->fetchStarted); }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("LoadWidget")), nullptr);
    controller->releaseFetch = true;
    ASSERT_TRUE(ScreenTest::waitFor([this] { return showsLabel(QStringLiteral("Erro: Falha ao consultar os clientes.")); }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("LoadWidget")), nullptr);
    // The bar and the add button stay.
    EXPECT_NE(ScreenTest::find(QStringLiteral("FAB")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("SearchBarWidget")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("default_list_error"));
}

// Leaving is held off only while the records load.
TEST_F(DefaultListTest, TheBackButtonLeavesOnceTheRecordsOrTheErrorAreShown) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "error" : "records");
        closed = false;
        // Both rounds use one controller, so its flags are set back before each page opens. A
        // releaseFetch left true would let the second fetch run through unheld, and a fetchStarted
        // left true would end the wait before that fetch began.
        controller->holdFetch = true;
        controller->releaseFetch = false;
        controller->fetchStarted = false;
        controller->failFetch = falha;
        open();
        ASSERT_TRUE(ScreenTest::waitFor([this] { return bool(controller->fetchStarted); }));
        // A pop asked for while the fetch is held must do nothing; the click on the back button
        // further down is what closes the page.
        Navigator::instance().pop();
        EXPECT_FALSE(closed);
        controller->releaseFetch = true;
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("LoadWidget")) == nullptr; }));
        auto* back = list->findChild<QWidget*>(QStringLiteral("AppBarBack"));
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([back] { return back->isVisible(); }));
        ScreenTest::click(back);
        EXPECT_TRUE(ScreenTest::waitFor([this] { return closed; }));
    }
}

TEST_F(DefaultListTest, InSelectionModeATapClosesThePageWithTheRecordOrWhatOnPopMakesOfIt) {
    controller->records = someClientes();
    open(true);
    tapRow(QStringLiteral("Cliente 2"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return closed; }));
    ASSERT_TRUE(closedWith.has_value());
    EXPECT_EQ(closedWith->value<ClienteFake>().nome, QStringLiteral("Bruno Almeida"));
    // In selection mode the tap goes to the page's closing alone; the controller is not told of
    // it.
    EXPECT_TRUE(controller->tapped.isEmpty());

    // Without this the wait after the second tap would end at once on the first page's closing,
    // and `closedWith` would still hold Bruno's record instead of the id "4".
    closed = false;
    open(true, {}, [](const ClienteFake& cliente) {
        DefaultListItem<ClienteFake> item = clienteItem(cliente);
        item.onPop = [](const ClienteFake& picked) { return QVariant(picked.base->id); };
        return item;
    });
    tapRow(QStringLiteral("Cliente 4"));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return closed; }));
    EXPECT_EQ(closedWith->toString(), QStringLiteral("4"));
    EXPECT_TRUE(controller->tapped.isEmpty());
}

TEST_F(DefaultListTest, OutsideSelectionModeATapAsksTheControllerAndThePageStays) {
    controller->records = someClientes();
    open();
    tapRow(QStringLiteral("Cliente 2"));
    // The controller may be asked after the click has returned, so the test waits for the tap
    // before it checks that the page stayed open.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->tapped.isEmpty(); }));
    EXPECT_EQ(controller->tapped, QStringList{QStringLiteral("Bruno Almeida")});
    EXPECT_FALSE(closed);
}

TEST_F(DefaultListTest, TheAddButtonAsksTheControllerAndShowsItsFailure) {
    open();
    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    EXPECT_EQ(controller->adds, 1);
    controller->failAdd = true;
    bool errorShown = false;
    // Registered before the click so that it is in place when the dialog appears. It reads the
    // message and then presses OK, as the dialog has to be closed for the test to go on. It writes
    // to a local of this test, so it must run before the test returns.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Não foi possível abrir o cadastro.")) errorShown = true;
        }
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ASSERT_TRUE(ScreenTest::settle());
    // The failed call counts too: one from the first click and one from the second.
    EXPECT_EQ(controller->adds, 2);
    EXPECT_TRUE(errorShown);
}

TEST_F(DefaultListTest, TheAddButtonCanBeReplacedOrHiddenAndHiddenLeavesNoBandUnderTheRows) {
    controller->records = manyClientes(40);
    DefaultListOptions given;
    given.floatingActionButton = new QPushButton(QStringLiteral("Importar"));
    given.floatingActionButton->setObjectName(QStringLiteral("Btn importar"));
    open(false, given);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FAB")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Btn importar")), nullptr);
    // Kept in a variable because the second open() below points `list` at another page, whose
    // scroll range is compared with this one.
    const int withBand = list->view()->verticalScrollBar()->maximum();
    // The last row scrolls clear of the button.
    list->view()->verticalScrollBar()->setValue(withBand);
    const QRect last = list->view()->visualRect(list->indexOfKey(QStringLiteral("Cliente 40")));
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the extra 1. In a
    // viewport 600 high with the last row's bottom at 529, 600 - 529 - 1 leaves the 70 pixels of
    // the band.
    EXPECT_EQ(list->view()->viewport()->height() - last.bottom() - 1, 70);
    ScreenTest::saveScreenshot(QStringLiteral("default_list_scrolled_to_end"));

    DefaultListOptions hidden;
    // Hiding wins over a given button: neither the standard one nor the one passed in is found on
    // the page.
    hidden.visibilityFloatActionButton = false;
    hidden.floatingActionButton = new QPushButton(QStringLiteral("Importar"));
    hidden.floatingActionButton->setObjectName(QStringLiteral("Btn importar oculto"));
    open(false, hidden);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FAB")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn importar oculto")), nullptr);
    // Both pages hold the same 40 rows in the same window, so their scroll ranges differ by the
    // band alone: if one ended at 2000, the other would end at 1930.
    EXPECT_EQ(withBand - list->view()->verticalScrollBar()->maximum(), 70);
}

TEST_F(DefaultListTest, TheSearchCanOpenAtOnceOrBeLeftOutAndAnInformationRowStandsAboveTheRows) {
    controller->records = someClientes();
    DefaultListOptions options;
    options.searchBarAutoSelected = true;
    options.info = DefaultListInfo{QStringLiteral("Item da nota fiscal:"), QStringLiteral("REFRIGERANTE COLA LATA 350ML")};
    open(false, options);
    EXPECT_TRUE(list->searchBar()->isOpen());
    EXPECT_TRUE(showsLabel(QStringLiteral("Item da nota fiscal:")));
    EXPECT_TRUE(showsLabel(QStringLiteral("REFRIGERANTE COLA LATA 350ML")));
    // An open search with no text yet filters nothing, so all five customers are there.
    EXPECT_EQ(shownNames().size(), 5);
    ScreenTest::saveScreenshot(QStringLiteral("default_list_info_search_open"));

    DefaultListOptions plain;
    plain.useSearch = false;
    open(false, plain);
    // With the search left out there is no bar object at all, so callers must expect null here;
    // the page gets the plain app bar instead.
    EXPECT_EQ(list->searchBar(), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("SearchBarWidget")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("AppBarWidget")), nullptr);
}

// The view hears of a saved record as the least change that shows it: its own row redrawn
// when it keeps its place, one row taken out and one put in when it moves, never a reset.
TEST_F(DefaultListTest, ARecordSavedElsewhereRedrawsOnlyItsOwnRowWhenItKeepsItsPlace) {
    controller->records = someClientes();
    open();
    const QAbstractItemModel* model = list->view()->model();
    // The cases build on each other, so their order matters. Zeca lands in row 4, after Óscar in
    // row 3, which shows that Ó sorts as O; by plain character codes it would come after Z. Abel
    // then enters at row 0 and pushes Óscar to row 4, where the last case deletes him.
    const struct {
        const char* what;
        ClienteFake record;
        bool removed;
        QString changes;  // the model's signals, in order, with their first and last rows
    } casos[] = {
        {"renamed in place", ClienteFake::make("2", QStringLiteral("Bruno Almeida Neto"), QStringLiteral("Natal - RN")),
         false, QStringLiteral("changed 1-1")},
        {"renamed to the end", ClienteFake::make("2", QStringLiteral("Zeca Almeida"), QStringLiteral("Natal - RN")),
         false, QStringLiteral("removed 1-1 inserted 4-4")},
        {"new at the top", ClienteFake::make("8", QStringLiteral("Abel Ramos"), QStringLiteral("Natal - RN")), false,
         QStringLiteral("inserted 0-0")},
        {"deleted", ClienteFake::make("4", QString(), QString()), true, QStringLiteral("removed 4-4")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.what);
        QStringList changes;
        // Makes a handler for a signal that carries a first and a last row. It keeps `kind` as a
        // pointer, which holds as long as it is given string literals, and refers to this round's
        // `changes`.
        const auto note = [&changes](const char* kind) {
            return [&changes, kind](const QModelIndex& a, int first, int last) {
                Q_UNUSED(a);
                changes << QStringLiteral("%1 %2-%3").arg(QLatin1String(kind)).arg(first).arg(last);
            };
        };
        QList<QMetaObject::Connection> watched{
            QObject::connect(model, &QAbstractItemModel::dataChanged,
                             [&changes](const QModelIndex& a, const QModelIndex& b) {
                                 changes << QStringLiteral("changed %1-%2").arg(a.row()).arg(b.row());
                             }),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, note("inserted")),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, note("removed")),
            QObject::connect(model, &QAbstractItemModel::modelReset, [&changes] { changes << QStringLiteral("reset"); })};
        controller->notifyOnDataChanged(caso.record, caso.removed);
        // The handlers write to a list that ends with this round of the loop, while the model
        // lives on, so they have to be cut before the next round.
        for (const auto& connection : watched) QObject::disconnect(connection);
        EXPECT_EQ(changes.join(QLatin1Char(' ')), caso.changes);
    }
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Abel Ramos"), QStringLiteral("Ana Beatriz Lima"),
                                         QStringLiteral("Juliana Ferreira"), QStringLiteral("Mariana Souza"),
                                         QStringLiteral("Zeca Almeida")}));
}

TEST_F(DefaultListTest, EnterOrSpaceOnTheCurrentRowTapsItAsAClickDoes) {
    controller->records = someClientes();
    open();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Emptied for each key, or the tap of the key before would satisfy the wait and a key that
        // does nothing would pass.
        controller->tapped.clear();
        list->view()->setFocus();
        list->view()->setCurrentIndex(list->indexOfKey(QStringLiteral("Cliente 4")));
        ScreenTest::press(list->view(), key);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->tapped.isEmpty(); })) << key;
        EXPECT_EQ(controller->tapped, QStringList{QStringLiteral("Óscar Nogueira")});
    }
    // The arrow keys move along the rows.
    ScreenTest::press(list->view(), Qt::Key_Up);
    EXPECT_EQ(list->view()->currentIndex().data().toString(), QStringLiteral("Mariana Souza"));
    ScreenTest::saveScreenshot(QStringLiteral("default_list_current_row"));
}
