/*
 * Shows tables and tabs as a grid of cards and reports the one clicked through a callback.
 * setCards copies the list and builds one model item per card, carrying its index, colour and
 * selection as data roles; the delegate paints from those roles alone. Every change of cards or
 * size ends in ajustarGrade, which gives the view and the delegate the same cell size. An empty
 * list swaps the view for a label.
 */
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/components/grid_selecao_mesas_comandas.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/modules/administrativo/config_mesas_comandas/components/card_config_mesa_comanda.h"
#include "app/modules/mesas_comandas/enums/enum_status_mesa_comanda.h"

namespace {

// Position in cards_, which links a clicked item back to its card; setCards must renew the list
// and the items together.
constexpr int kIndiceCard = Qt::UserRole + 1;
constexpr int kCorCard = Qt::UserRole + 2;
constexpr int kSelecionado = Qt::UserRole + 3;
constexpr int kEspaco = 8;

class CardDestinoDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Written by ajustarGrade; this starting width only serves until the first layout.
    QSize celula{100, CardConfigMesaComanda::kAltura + kEspaco};
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return celula; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Half the gap is taken off each side, 4 pixels, so neighbouring cards stand 8 apart.
        const QRect area = option.rect.adjusted(kEspaco / 2, kEspaco / 2, -kEspaco / 2, -kEspaco / 2);
        CardConfigMesaComanda::paint(*painter, area, index.data().toString(), index.data(kCorCard).value<QColor>(),
                                     index.data(kSelecionado).toBool(), static_cast<int>(area.width() / 2.1));
    }
};

}  // namespace

// Fits as many columns of at least 100 pixels as the width allows: 350 gives 3 columns of about
// 116.7. Below 100 there is still one column, as wide as the view. The cap of 150 matters only for
// a single column, as with 180.
GridSelecaoMesasComandas::Medidas GridSelecaoMesasComandas::medidas(int largura) {
    const int colunas = std::max(1, largura / 100);
    return {colunas, std::min(150.0, static_cast<double>(largura) / colunas)};
}

GridSelecaoMesasComandas::GridSelecaoMesasComandas(std::function<void(const MesaComandaDto&)> aoTocar, QWidget* parent)
    : QWidget(parent), aoTocar_(std::move(aoTocar)), view_(new QListView), model_(new QStandardItemModel(this)),
      vazio_(new QLabel(QStringLiteral("Nenhum destino disponível."))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("GridSelecaoMesasComandas"));
    view_->setObjectName(QStringLiteral("CardsMesasComandasDestino"));
    view_->setModel(model_);
    delegate_ = new CardDestinoDelegate(view_);
    view_->setItemDelegate(delegate_);
    view_->setViewMode(QListView::IconMode);
    view_->setMovement(QListView::Static);
    view_->setResizeMode(QListView::Adjust);
    view_->setUniformItemSizes(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(view_, 1);
    vazio_->setAlignment(Qt::AlignCenter);
    layout->addWidget(vazio_, 1);
    connect(view_, &QListView::clicked, this, [this](const QModelIndex& index) {
        const int i = index.data(kIndiceCard).toInt();
        if (aoTocar_ && i >= 0 && i < cards_.size()) aoTocar_(cards_.at(i));
    });
    // Starts in the empty state, with the label showing and the view hidden.
    setCards({}, QString());
}

void GridSelecaoMesasComandas::setCards(const QList<MesaComandaDto>& cards, const QString& selecionado) {
    cards_ = cards;
    model_->clear();
    for (int i = 0; i < cards.size(); ++i) {
        const QString rotulo = cards[i].identificador();
        auto* item = new QStandardItem(rotulo);
        item->setData(i, kIndiceCard);
        item->setData(QColor::fromRgba(EnumStatusMesaComandaHelper::cor(EnumStatusMesaComandaHelper::doCard(cards[i]))), kCorCard);
        // An empty selection marks no card, even one whose label is empty.
        item->setData(!selecionado.isEmpty() && rotulo == selecionado, kSelecionado);
        item->setAccessibleText(QStringLiteral("MesaComandaDestino") + rotulo);
        model_->appendRow(item);
    }
    view_->setVisible(!cards.isEmpty());
    vazio_->setVisible(cards.isEmpty());
    ajustarGrade();
}

QStringList GridSelecaoMesasComandas::rotulos() const {
    QStringList rotulos;
    for (const MesaComandaDto& card : cards_) rotulos << card.identificador();
    return rotulos;
}

// Emits the view's own signal, so it takes the same path as a real click. An unknown label does
// nothing, and a repeated one fires for each match.
void GridSelecaoMesasComandas::tocar(const QString& rotulo) {
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->item(row)->text() == rotulo) emit view_->clicked(model_->index(row, 0));
}

void GridSelecaoMesasComandas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajustarGrade();
}

// With a 350 pixel viewport the cell is 116 - 1 = 115 wide, and three of them take 345. The
// viewport's width is used because it leaves out a visible scroll bar.
void GridSelecaoMesasComandas::ajustarGrade() {
    const int largura = view_->viewport()->width();
    const Medidas m = medidas(std::max(largura, 1));
    // A pixel of slack, or the view wraps the last column of a full row.
    const QSize celula(static_cast<int>(std::floor(m.larguraCard)) - 1, CardConfigMesaComanda::kAltura + kEspaco);
    static_cast<CardDestinoDelegate*>(delegate_)->celula = celula;
    view_->setGridSize(celula);
    view_->doItemsLayout();
}
