/*
 * Places rows by arithmetic alone: a row's top is its number times one shared height, minus the
 * scroll offset, and a point's row is the reverse division. Painting, hit testing and the cursor
 * keys all go through rowHeight(), which keeps its measure until a change of rows sets it back to
 * -1. Inserts and removals schedule a delayed layout, which ends in updateGeometries(), where the
 * scroll range follows from the row count. Clicks and keys both end in tap().
 */
#include "app/shared/components/default_list/default_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "app/shared/components/default_list/default_list_delegate.h"

DefaultListView::DefaultListView(int bottomBand, QWidget* parent) : QAbstractItemView(parent), bottomBand_(bottomBand) {
    setObjectName(QStringLiteral("DefaultListView"));
    setItemDelegate(new DefaultListDelegate(this));
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    verticalScrollBar()->setSingleStep(24);
}

int DefaultListView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

// Caches the measure, so painting and pointer moves don't ask the delegate again. The floor of 1
// keeps 0 for the empty list, which callers take as nothing to place. That 0 isn't cached, so rows
// that come later are still measured.
int DefaultListView::rowHeight() const {
    if (rowHeight_ >= 0) return rowHeight_;
    const int rows = rowCount();
    if (rows == 0) return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, viewport()->width(), 0);
    const QModelIndex sample = model()->index(rows - 1, 0, rootIndex());
    rowHeight_ = std::max(1, itemDelegateForIndex(sample)->sizeHint(option, sample).height());
    return rowHeight_;
}

int DefaultListView::verticalOffset() const { return verticalScrollBar()->value(); }

QRect DefaultListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0) return {};
    const int height = rowHeight();
    return {0, index.row() * height - verticalOffset(), viewport()->width(), height};
}

// With rows 40 high scrolled down by 100, y 30 is 130 in the content, and 130 / 40 gives row 3. A
// negative y is turned away first, because integer division would round -1 / 40 to row 0. A point
// in the bottom band fails the row count check.
QModelIndex DefaultListView::indexAt(const QPoint& point) const {
    const int height = rowHeight();
    const int y = point.y() + verticalOffset();
    if (height <= 0 || y < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
    const int row = y / height;
    return row < rowCount() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

void DefaultListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    // The range must know the rows of a change not laid out yet.
    executeDelayedItemsLayout();
    const int height = rowHeight();
    const int top = index.row() * height;
    const int view = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    // The bar holds each value within its range, so no place is checked here. Centring row 500 of
    // height 40 in a view of 400 gives 20000 - 180 = 19820.
    switch (hint) {
    case PositionAtTop: bar->setValue(top); break;
    case PositionAtBottom: bar->setValue(top + height - view); break;
    case PositionAtCenter: bar->setValue(top - (view - height) / 2); break;
    case EnsureVisible:
        if (top < bar->value())
            bar->setValue(top);
        else if (top + height > bar->value() + view)
            bar->setValue(top + height - view);
        break;
    }
}

QModelIndex DefaultListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = rowCount();
    if (rows == 0) return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight()));
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious: row = current < 0 ? 0 : current - 1; break;
    case MoveDown:
    case MoveNext: row = current + 1; break;
    case MovePageUp: row = current - page; break;
    case MovePageDown: row = current + page; break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    default: break;
    }
    // One clamp serves both ends: Page Down from row 995 of 1000 by a page of 10 gives 1005 and
    // lands on 999. An action without a case keeps the current row, or gives row 0 when there is
    // none.
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void DefaultListView::reset() {
    rowHeight_ = -1;
    hovered_ = QModelIndex();
    QAbstractItemView::reset();
}

void DefaultListView::updateGeometries() {
    rowHeight_ = -1;
    const int rows = rowCount();
    // The product is taken in 64 bits, as rows times height can pass what an int holds. An empty
    // list gets no band either, so it has nothing to scroll.
    const qint64 content = rows == 0 ? 0 : qint64(rows) * rowHeight() + bottomBand_;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(24);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, int(std::clamp<qint64>(content - viewport()->height(), 0, INT_MAX)));
    QAbstractItemView::updateGeometries();
}

void DefaultListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    rowHeight_ = -1;
    scheduleDelayedItemsLayout();
}

// The rows are still in the model here, so a height measured now may come from a row about to go;
// updateGeometries() measures again in the delayed layout.
void DefaultListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    rowHeight_ = -1;
    scheduleDelayedItemsLayout();
}

void DefaultListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    const int before = rowHeight_;
    rowHeight_ = -1;
    // Every row takes the last row's height: a change that alters it moves every row and the
    // scroll range, not only the changed rows.
    if (before >= 0 && rowHeight() != before) scheduleDelayedItemsLayout();
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void DefaultListView::paintEvent(QPaintEvent* event) {
    const int rows = rowCount();
    const int height = rowHeight();
    if (rows == 0 || height <= 0) return;
    QPainter painter(viewport());
    const int offset = verticalOffset();
    const QRect area = event->rect();
    // QRect::bottom() is the last pixel inside, so both ends count: with rows of 40 and an offset
    // of 100, an area from 0 to 399 covers rows 100 / 40 = 2 to 499 / 40 = 12.
    const int first = std::max(0, (area.top() + offset) / height);
    const int last = std::min(rows - 1, (area.bottom() + offset) / height);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStyle::State state = QStyle::State_None;
    if (isEnabled()) state |= QStyle::State_Enabled;
    if (isActiveWindow()) state |= QStyle::State_Active;
    const QModelIndex current = currentIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = QRect(0, row * height - offset, viewport()->width(), height);
        option.state = state;
        if (index == hovered_) option.state |= QStyle::State_MouseOver;
        if (hasFocus() && index == current) option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool DefaultListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::Leave: {
        const bool inside = event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove;
        const QModelIndex now = inside ? indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()) : QModelIndex();
        // Both rows are repainted, the old one to lose its highlight and the new one to gain it.
        // An invalid index gives an empty rectangle, for which update() does nothing.
        if (now != hovered_) {
            viewport()->update(visualRect(hovered_));
            viewport()->update(visualRect(now));
            hovered_ = now;
        }
        break;
    }
    default: break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void DefaultListView::mousePressEvent(QMouseEvent* event) {
    // Persistent, so it follows its row if the model changes while the button is down; a release
    // on another row is no tap.
    pressed_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : QModelIndex();
    QAbstractItemView::mousePressEvent(event);
}

void DefaultListView::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractItemView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex released = indexAt(event->position().toPoint());
    if (released.isValid() && released == pressed_) tap(released);
    pressed_ = QModelIndex();
}

void DefaultListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentIndex().isValid()) {
        event->accept();
        tap(currentIndex());
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void DefaultListView::tap(const QModelIndex& index) {
    // The persistent index follows the row, not its number: if a row is inserted above row 5
    // before delivery, 6 is emitted, and if the row is removed, nothing is. With the view as
    // context, Qt drops the call when the view is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, target = QPersistentModelIndex(index)] {
            if (target.isValid()) emit rowTapped(target.row());
        },
        Qt::QueuedConnection);
}
