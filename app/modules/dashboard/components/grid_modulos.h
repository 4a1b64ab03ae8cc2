#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

#include "app/modules/dashboard/components/modulo_item.h"

class AppController;
class ModuloItemWidget;

// The home screen's grid of the application's main areas. A button shows only to the
// operator functions that may use it; the cells, 80 wide, fill each row from edge to edge and
// wrap, rows 20 apart. Rebuilt when the operator or the waiting-delivery count changes.
class GridModulos : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowSpacing = 20;

    explicit GridModulos(AppController& app, QWidget* parent = nullptr);

    // The buttons built for the operator now, in their order.
    QList<ModuloItem> itens() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Cells in a row of `width`, and the whole pixels between them.
    static int cellsPerRow(int width);
    static int spacing(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void place();
    // Runs `open` unless another button of the grid started less than 400 ms earlier.
    void tap(const std::function<void()>& open);
    void abrir(const QString& modulo);
    void abrirCaixa();

    AppController& app_;
    QList<ModuloItemWidget*> cells_;
    QDateTime lastTap_;
};
