#pragma once

#include <QListView>

// The rows of a list page: one view over the page's model, scrolled by pixel, with rows of
// one height so that a reset over hundreds of thousands of rows lays out nothing but the
// rows on screen. A click on a row, or Enter or Space on the current one, taps it; the tap
// reaches `rowTapped` on the next turn of the event loop, once the tap itself is over, so it
// may rebuild or close the list. `bottomBand` keeps that much free space after the last row.
class DefaultListView : public QListView {
    Q_OBJECT
public:
    explicit DefaultListView(int bottomBand, QWidget* parent = nullptr);

signals:
    void rowTapped(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    void tap(const QModelIndex& index);

    int bottomBand_;
    QPersistentModelIndex pressed_;
};
