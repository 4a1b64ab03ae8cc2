/*
 * Keeps the numbers as items of a standard model, text plus colour, and lets a delegate paint them
 * through CardConfigMesaComanda. The view never scrolls itself: its height is worked out again
 * from the row count and the width whenever the numbers or the size change.
 */
#include "app/modules/administrativo/config_mesas_comandas/components/grid_config_mesas_comandas.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "app/modules/administrativo/config_mesas_comandas/components/card_config_mesa_comanda.h"

namespace grid_config_mesas_comandas {

// The item role that carries a card's colour, written by setNumeros and read back by the delegate
// and cores().
constexpr int kCor = Qt::UserRole + 1;

class CardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Takes the position from the view but the size from the constants that sizeHint also
        // reports, so painting and layout agree.
        const QRect area(option.rect.topLeft(), QSize(GridConfigMesasComandas::kLarguraCard, CardConfigMesaComanda::kAltura));
        CardConfigMesaComanda::paint(*painter, area, index.data().toString(), index.data(kCor).value<QColor>(), false);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {GridConfigMesasComandas::kLarguraCard, CardConfigMesaComanda::kAltura};
    }
};

}  // namespace grid_config_mesas_comandas

GridConfigMesasComandas::GridConfigMesasComandas(QWidget* parent) : QListView(parent), model_(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("GridConfigMesasComandas"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Lets the view measure one item for all of them, which holds as long as sizeHint ignores the
    // index.
    setUniformItemSizes(true);
    setSpacing(kEspaco / 2);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setItemDelegate(new grid_config_mesas_comandas::CardDelegate(this));
    setModel(model_);
}

// Replaces the whole content. The order of the two calls below is the order on screen and in
// textos() and cores(); a number in both lists gives two cards.
void GridConfigMesasComandas::setNumeros(const QList<int>& mesas, const QList<int>& comandas) {
    model_->clear();
    const auto adicionar = [this](const QList<int>& numeros, const QColor& cor) {
        for (int n : numeros) {
            auto* item = new QStandardItem(QString::number(n));
            item->setData(cor, grid_config_mesas_comandas::kCor);
            model_->appendRow(item);
        }
    };
    adicionar(mesas, CardConfigMesaComanda::kCorMesa);
    adicionar(comandas, CardConfigMesaComanda::kCorComanda);
    ajustarAltura();
}

QStringList GridConfigMesasComandas::textos() const {
    QStringList t;
    for (int row = 0; row < model_->rowCount(); ++row) t << model_->item(row)->text();
    return t;
}

QList<QColor> GridConfigMesasComandas::cores() const {
    QList<QColor> c;
    for (int row = 0; row < model_->rowCount(); ++row) c << model_->item(row)->data(grid_config_mesas_comandas::kCor).value<QColor>();
    return c;
}

void GridConfigMesasComandas::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    ajustarAltura();
}

void GridConfigMesasComandas::ajustarAltura() {
    // A width of 460 gives (460 - 12) / 112 = 4 cards a row, and 9 cards then need (9 + 3) / 4 = 3
    // rows, so 3 * 92 + 12 = 288 pixels. The minimum of 1 avoids a division by zero while the view
    // is narrower than one card; an empty model leaves a height of 12.
    const int celula = kLarguraCard + kEspaco;
    const int porLinha = std::max(1, (width() - kEspaco) / celula);
    const int linhas = (model_->rowCount() + porLinha - 1) / porLinha;
    const int altura = linhas * (CardConfigMesaComanda::kAltura + kEspaco) + kEspaco;
    // Setting the height brings another resizeEvent and so another call of this method. The result
    // depends on the width and not on the height, so the comparison ends the loop.
    if (height() != altura) setFixedHeight(altura);
}
