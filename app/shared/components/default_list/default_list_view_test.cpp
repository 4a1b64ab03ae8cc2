/*
 * Drives a shown list view with real key, wheel, hover and mouse events and checks the results
 * against row number times row height. One model counts the indexes asked of it, which shows that
 * a reset costs a screenful and not the whole list. A delegate of fixed height records paint
 * states, so hover can be checked without looking at pixels. The last test changes the final row's
 * data and expects the other rows and the scroll range to move with it.
 */
#include "app/shared/components/default_list/default_list_view.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QHash>
#include <QHoverEvent>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "testing/screen_testing.h"

namespace {

// Rows of two lines, counting every index the view asks for.
class ContandoIndices : public QAbstractListModel {
public:
    explicit ContandoIndices(int linhas) : linhas_(linhas) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : linhas_; }
    // Counts the test's own calls too, so the counter is set to zero right before the part to be
    // measured. It is mutable because index() is const.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
        ++pedidos;
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Rows have the same two texts in kind, so the last row's height suits them all.
        if (role != default_list_roles::kTile) return {};
        return QVariant::fromValue(DefaultListTile{QStringLiteral("Produto %1").arg(index.row()), QStringLiteral("Geral")});
    }
    void mudarLinhas(int linhas) {
        beginResetModel();
        linhas_ = linhas;
        endResetModel();
    }

    mutable int pedidos = 0;

private:
    int linhas_;
};

}  // namespace

// Hundreds of thousands of rows cost a keystroke only the rows on screen: changing them asks
// the model for no more indexes than a screenful, and every place (a point's row, a row's
// rectangle, the scroll range, the keys) follows from the row number alone.
TEST(DefaultListView, PlacesRowsByTheirNumberAndAsksOnlyForTheRowsOnScreen) {
    constexpr int kLinhas = 300000;
    constexpr int kFaixa = 70;
    ContandoIndices modelo(kLinhas);
    DefaultListView view(kFaixa);
    view.setModel(&modelo);
    view.resize(400, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(ScreenTest::settle());
    const int altura = view.rowHeight();
    ASSERT_GT(altura, 0);
    // Were the rows 50 high and the viewport 600, this would be 15000000 + 70 - 600 = 14999470.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), kLinhas * altura + kFaixa - view.viewport()->height());

    modelo.pedidos = 0;
    modelo.mudarLinhas(kLinhas - 1);
    view.viewport()->repaint();
    ASSERT_TRUE(ScreenTest::settle());
    // The bound grows with the screen and not with the model: a viewport of 600 with rows of 50
    // allows fewer than 4 * (12 + 2) = 56 indexes. The factor leaves room for more than one paint
    // and for measuring the last row.
    EXPECT_LT(modelo.pedidos, 4 * (view.viewport()->height() / altura + 2)) << "no row off screen is laid out";
    EXPECT_EQ(view.verticalScrollBar()->maximum(), (kLinhas - 1) * altura + kFaixa - view.viewport()->height());

    const QModelIndex meio = modelo.index(150000);
    view.scrollTo(meio, QAbstractItemView::PositionAtTop);
    EXPECT_EQ(view.visualRect(meio).top(), 0);
    EXPECT_EQ(view.indexAt(QPoint(10, 1)), meio);
    EXPECT_EQ(view.indexAt(QPoint(10, altura + 1)).row(), 150001);
    // Without a hint the view scrolls just far enough; row 10 lies above the visible part, so its
    // top meets the viewport's top.
    view.scrollTo(modelo.index(10));
    EXPECT_EQ(view.visualRect(modelo.index(10)).top(), 0) << "a row above comes in at the top";

    view.setFocus();
    view.setCurrentIndex(modelo.index(3));
    ScreenTest::press(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentIndex().row(), 4);
    ScreenTest::press(&view, Qt::Key_End);
    // The model now has kLinhas - 1 rows, so the last one's number is kLinhas - 2.
    EXPECT_EQ(view.currentIndex().row(), kLinhas - 2);
    EXPECT_LE(view.visualRect(view.currentIndex()).bottom(), view.viewport()->height()) << "the last row is on screen";
    // Making the last row visible stops at its lower edge; only the far end of the range brings in
    // the band below it.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // QRect::bottom() is the last pixel inside the row, hence the + 1 to reach the row's edge.
    EXPECT_EQ(view.visualRect(view.currentIndex()).bottom() + 1, view.viewport()->height() - kFaixa) << "the band stays free";
    EXPECT_FALSE(view.indexAt(QPoint(10, view.viewport()->height() - 2)).isValid());
    ScreenTest::press(&view, Qt::Key_Home);
    EXPECT_EQ(view.currentIndex().row(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);

    // With no rows the band doesn't count either, so the range falls to 0.
    modelo.mudarLinhas(0);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(view.indexAt(QPoint(10, 10)).isValid());
}

namespace {

// Notes the state each row was last painted with.
class AnotandoEstados : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {100, 40}; }
    void paint(QPainter*, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Draws nothing and keeps the state alone. Clearing the hash before a repaint leaves just
        // the rows of that paint, and value() gives an empty state for a row not in it.
        estados[index.row()] = option.state;
    }
    mutable QHash<int, QStyle::State> estados;
};

}  // namespace

// What the operator does on a list, beside the keys the first test covers: the wheel scrolls by
// pixel, the pointer lights the row under it, Page Down and Page Up move a screenful, and a
// click taps its row once the click is over.
TEST(DefaultListView, TheWheelThePointerThePageKeysAndAClickWorkOnTheRowsTheyReach) {
    ContandoIndices modelo(1000);
    DefaultListView view(0);
    auto* delegate = new AnotandoEstados(&view);
    // The view doesn't take ownership of a delegate set this way; the parent given above deletes
    // it.
    view.setItemDelegate(delegate);
    view.setModel(&modelo);
    view.resize(300, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_EQ(view.rowHeight(), 40);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 1000 * 40 - view.viewport()->height());

    const QPoint meio(50, 20);
    // An angle of -120 is one notch down. How far that scrolls depends on the platform's settings,
    // so the test reads the offset back instead of expecting a number.
    QWheelEvent roda(meio, view.viewport()->mapToGlobal(meio), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &roda);
    const int rolado = view.verticalScrollBar()->value();
    EXPECT_GT(rolado, 0) << "a wheel turn down scrolls";
    // Were the offset 72, the top pixel would belong to row 72 / 40 = 1, partly cut off.
    EXPECT_EQ(view.indexAt(QPoint(10, 0)).row(), rolado / 40);

    const QPoint sobre(50, 40 * 3 + 10);
    QHoverEvent entra(QEvent::HoverMove, sobre, view.viewport()->mapToGlobal(sobre), QPoint(50, 5));
    QCoreApplication::sendEvent(view.viewport(), &entra);
    // The row under the pointer depends on the wheel's offset: with 72, y 130 falls on row 202 /
    // 40 = 5.
    const int acesa = view.indexAt(sobre).row();
    delegate->estados.clear();
    view.viewport()->repaint();
    EXPECT_TRUE(delegate->estados.value(acesa).testFlag(QStyle::State_MouseOver));
    EXPECT_FALSE(delegate->estados.value(acesa + 1).testFlag(QStyle::State_MouseOver));
    QHoverEvent sai(QEvent::HoverLeave, QPoint(-1, -1), QPoint(-1, -1), sobre);
    QCoreApplication::sendEvent(view.viewport(), &sai);
    delegate->estados.clear();
    view.viewport()->repaint();
    EXPECT_FALSE(delegate->estados.value(acesa).testFlag(QStyle::State_MouseOver)) << "the light goes with the pointer";

    view.setFocus();
    view.setCurrentIndex(modelo.index(0));
    // In a viewport of 400 a page is 10 rows, so the current row goes 0, 10, 20, back to 10, then
    // up twice to 8.
    const int pagina = view.viewport()->height() / 40;
    ScreenTest::press(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.currentIndex().row(), pagina);
    ScreenTest::press(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.currentIndex().row(), 2 * pagina);
    EXPECT_LE(view.visualRect(view.currentIndex()).bottom(), view.viewport()->height());
    ScreenTest::press(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.currentIndex().row(), pagina);
    ScreenTest::press(&view, Qt::Key_Up);
    ScreenTest::press(&view, Qt::Key_Up);
    EXPECT_EQ(view.currentIndex().row(), pagina - 2);

    QList<int> tocadas;
    QObject::connect(&view, &DefaultListView::rowTapped, [&tocadas](int row) { tocadas << row; });
    const QModelIndex alvo = modelo.index(500);
    view.scrollTo(alvo, QAbstractItemView::PositionAtCenter);
    // Centred in a viewport of 400, row 500 has its top at 180, well inside the area that can be
    // clicked.
    const QPoint ponto = view.visualRect(alvo).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, ponto);
    // mouseClick() delivers press and release directly, while the tap waits in the event queue
    // until the loop runs.
    EXPECT_TRUE(tocadas.isEmpty()) << "the tap comes once the click is over";
    ASSERT_TRUE(ScreenTest::waitFor([&tocadas] { return !tocadas.isEmpty(); }));
    EXPECT_EQ(tocadas, QList<int>{500});
    EXPECT_EQ(view.currentIndex().row(), 500);
}

// The rows take the height of the last one: when a change of that row makes it taller, every
// row and the scroll range follow at once, not only at the next reset.
TEST(DefaultListView, ALastRowGrowingTallerMovesEveryRowAndTheScrollRange) {
    QStandardItemModel modelo;
    for (int i = 0; i < 50; ++i) {
        auto* item = new QStandardItem;
        item->setData(QVariant::fromValue(DefaultListTile{QStringLiteral("Cliente %1").arg(i)}), default_list_roles::kTile);
        modelo.appendRow(item);
    }
    DefaultListView view(0);
    view.setModel(&modelo);
    view.resize(400, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(ScreenTest::settle());
    const int baixa = view.rowHeight();

    // The second text goes to the last row alone. Were the height to grow from 40 to 56, row 10,
    // itself unchanged, would move from 400 to 560, and 50 rows would take 2800 instead of 2000.
    modelo.item(49)->setData(QVariant::fromValue(DefaultListTile{QStringLiteral("Cliente 49"), QStringLiteral("123.456.789-09")}),
                             default_list_roles::kTile);
    ASSERT_TRUE(ScreenTest::settle());
    const int alta = view.rowHeight();
    ASSERT_GT(alta, baixa);
    EXPECT_EQ(view.visualRect(modelo.index(10, 0)).top(), 10 * alta);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 50 * alta - view.viewport()->height());
}
