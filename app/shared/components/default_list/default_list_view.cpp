#include "app/shared/components/default_list/default_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/shared/components/default_list/default_list_delegate.h"

DefaultListView::DefaultListView(int bottomBand, QWidget* parent) : QListView(parent), bottomBand_(bottomBand) {
    setObjectName(QStringLiteral("DefaultListView"));
    setItemDelegate(new DefaultListDelegate(this));
    setUniformItemSizes(true);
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

void DefaultListView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : QModelIndex();
    QListView::mousePressEvent(event);
}

void DefaultListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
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
    QListView::keyPressEvent(event);
}

void DefaultListView::updateGeometries() {
    QListView::updateGeometries();
    if (bottomBand_ <= 0 || model() == nullptr || model()->rowCount() == 0) return;
    // Room to scroll the last row above the floating button.
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, contentsSize().height() + bottomBand_ - viewport()->height()));
}

void DefaultListView::tap(const QModelIndex& index) {
    QMetaObject::invokeMethod(
        this,
        [this, target = QPersistentModelIndex(index)] {
            if (target.isValid()) emit rowTapped(target.row());
        },
        Qt::QueuedConnection);
}
