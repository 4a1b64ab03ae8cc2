#pragma once

#include <QAbstractItemView>

// The rows of a list page: one column of rows of one height (the delegate's for the last row),
// scrolled by pixel. A row's place is its number times that height, so showing other rows, even
// hundreds of thousands, lays out nothing: only the rows on screen are asked for and painted. A
// click on a row, or Enter or Space on the current one, taps it; the tap reaches `rowTapped` on
// the next turn of the event loop, once the tap itself is over, so it may rebuild or close the
// list. `bottomBand` keeps that much free space after the last row.
class DefaultListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit DefaultListView(int bottomBand, QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // The height of every row, 0 while there is none.
    int rowHeight() const;
    void reset() override;

signals:
    void rowTapped(int row);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = {}) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tap(const QModelIndex& index);
    int rowCount() const;

    int bottomBand_;
    // Asked of the delegate once after every change of the rows; -1 until then.
    mutable int rowHeight_ = -1;
    QPersistentModelIndex pressed_;
    QPersistentModelIndex hovered_;
};
