#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class FotoProdutoController;

// A product's photo thumbnail of a fixed size, from its controller (set to a product with
// setIdProduto or setFoto), fitted inside it; a neutral picture stands in while there is none
// and a shimmering block while it decodes. `pintar` draws the same
// thumbnail where a list's painter needs it.
class FotoProdutoWidget : public QWidget {
    Q_OBJECT
public:
    FotoProdutoWidget(FotoProdutoController* controller, int width, int height, QWidget* parent = nullptr);

    static void pintar(class QPainter& painter, const QRect& area, const QPixmap& foto);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<FotoProdutoController> controller_;
    QTimer shimmer_;
    int brilho_ = 0;
};
