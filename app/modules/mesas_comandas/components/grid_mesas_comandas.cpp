/*
 * Shows the controller's cards as a grid of painted cells and turns mouse events into signals. A
 * list model copies the controller's cards and follows its signals, the delegate paints from the
 * stores, and the view computes the cell size from its width. Painting and tooltips share the same
 * geometry helpers, so an icon answers exactly where it is drawn. The model relies on the
 * controller changing its own list first and announcing that change at once.
 */
#include "app/modules/mesas_comandas/components/grid_mesas_comandas.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"
#include "app/shared/components/theme/app_theme.h"

// The controller's cards as rows; a card's own change redraws its row only.
class CardsMesasComandasModel : public QAbstractListModel {
public:
    // The controller's signals keep the rows in step; the closing reload takes in cards that were
    // there before the model.
    CardsMesasComandasModel(MesasComandasController* controller, QObject* parent)
        : QAbstractListModel(parent), controller_(controller) {
        connect(controller_, &MesasComandasController::cardsRecarregados, this, [this] { recarregar(); });
        // The controller already holds the new card at i when this runs, and the same i is right
        // for this copy because both lists matched before.
        connect(controller_, &MesasComandasController::cardInserido, this, [this](int i) {
            beginInsertRows({}, i, i);
            cards_.insert(i, controller_->mesasComandas().at(i));
            ouvir(cards_.at(i));
            endInsertRows();
        });
        connect(controller_, &MesasComandasController::cardRemovido, this, [this](int i) {
            // The controller has already dropped the card, so the index is checked against this
            // copy and the card is read from it.
            if (i < 0 || i >= cards_.size()) return;
            beginRemoveRows({}, i, i);
            // Someone else may still hold the card; its later changes must no longer reach this
            // model.
            disconnect(cards_.at(i).get(), nullptr, this, nullptr);
            cards_.removeAt(i);
            endRemoveRows();
        });
        recarregar();
    }

    // A flat list: a card has no child rows.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(cards_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= cards_.size()) return {};
        if (role == Qt::DisplayRole) return cards_.at(index.row())->identificador();
        if (role == Qt::AccessibleTextRole)
            return QStringLiteral("MesaComanda") + cards_.at(index.row())->identificador();
        return {};
    }
    std::shared_ptr<MesaComandaStore> card(int row) const {
        return row >= 0 && row < cards_.size() ? cards_.at(row) : nullptr;
    }

private:
    void recarregar() {
        beginResetModel();
        // Old connections go first, otherwise a card present in both lists would be connected
        // twice and redraw its row twice for one change.
        for (const auto& c : std::as_const(cards_)) disconnect(c.get(), nullptr, this, nullptr);
        cards_ = controller_->mesasComandas();
        for (const auto& c : std::as_const(cards_)) ouvir(c);
        endResetModel();
    }
    void ouvir(const std::shared_ptr<MesaComandaStore>& card) {
        // The lambda keeps a raw pointer because a shared one, stored in the card's own
        // connection, would keep the card alive. The row is looked up at each change, since
        // insertions and removals shift it.
        MesaComandaStore* alvo = card.get();
        connect(alvo, &ObservableStore::changed, this, [this, alvo] {
            for (int i = 0; i < cards_.size(); ++i)
                if (cards_.at(i).get() == alvo) emit dataChanged(index(i), index(i));
        });
    }

    MesasComandasController* controller_;
    // Shared ownership keeps a card alive for as long as it has a row here, even after the
    // controller lets it go.
    QList<std::shared_ptr<MesaComandaStore>> cards_;
};

namespace {

// Where a card is drawn inside its cell of the grid.
QRectF cartaoNaCelula(const QRect& celula, const GridMesasComandas::Layout& l) {
    // Half the gap goes on each side, so neighbouring frames end up a whole gap apart: 22 gives 11
    // per side, the compact 8 gives 4.
    const int margem = l.espaco / 2;
    return QRectF(celula).adjusted(margem, margem, -margem, -margem);
}

QRectF interiorDoCard(const QRectF& area) { return area.adjusted(10, 8, -10, -8); }

// One of the icons at a card's bottom right: where it sits, the mark drawn in it and the
// tooltip that explains it.
struct IconeCard {
    QRectF area;
    QString marca;
    QString dica;
};

// The card's icons from right to left: a payment order waiting at a POS, a payment made, tabs
// placed at the table.
QList<IconeCard> iconesDoCard(const MesaComandaStore& card, const QRectF& area, const GridMesasComandas::Layout& l) {
    // Called for painting and for finding a tooltip; both must pass the same area and layout or
    // the tooltip would drift from its icon.
    const QRectF interior = interiorDoCard(area);
    const qreal icone = l.compacto ? 14 : 18;
    const qreal base = interior.bottom() - icone;
    QList<IconeCard> icones;
    const auto adicionar = [&](const QString& marca, const QString& dica) {
        // Counts the icons already added, so one that does not apply leaves no hole. With 18-pixel
        // icons the second starts 22 pixels left of the first.
        const qreal x = interior.right() - icone - qreal(icones.size()) * (icone + 4);
        icones.append({QRectF(x, base, icone, icone), marca, dica});
    };
    if (const auto& ordem = card.ordemPagamento(); ordem && ordem->pendente())
        adicionar(QStringLiteral("P"), QStringLiteral("Ordem de pagamento criada em %1 no POS \"%2\"")
                                           .arg(ordem->base.dataHoraCriado.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                                ordem->nomePOS));
    if (card.temPagamentoParcial()) adicionar(QStringLiteral("$"), QStringLiteral("Possui pagamento"));
    // The mark has room for little text, so the full count is left to the tooltip: 12 tabs show
    // "9+" and the tooltip says 12.
    if (const int quantidade = card.quantidadeAtendimentos(); quantidade > 0)
        adicionar(quantidade > 9 ? QStringLiteral("9+") : QString::number(quantidade),
                  QStringLiteral("Mesa possui %1 comanda(s)").arg(quantidade));
    return icones;
}

// One card, painted.
class CardMesaComandaDelegate : public QStyledItemDelegate {
public:
    // The grid becomes the delegate's parent and so deletes it; the cast is there because a
    // QObject parent cannot be const.
    CardMesaComandaDelegate(const CardsMesasComandasModel* model, const GridMesasComandas* grid, bool modoComandas)
        : QStyledItemDelegate(const_cast<GridMesasComandas*>(grid)), model_(model), grid_(grid), modoComandas_(modoComandas) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The hint equals the cell size set on the view, so an item fills its cell and the gap is
        // taken off while painting.
        const GridMesasComandas::Layout& l = grid_->layout();
        return {l.larguraCard, l.alturaCard};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const std::shared_ptr<MesaComandaStore> card = model_->card(index.row());
        if (!card) return;
        const GridMesasComandas::Layout& l = grid_->layout();
        const QRectF area = cartaoNaCelula(option.rect, l);
        const EnumStatusMesaComanda status = card->status();
        const QColor cor = QColor::fromRgba(EnumStatusMesaComandaHelper::cor(status));
        const bool bloqueada = status == EnumStatusMesaComanda::bloqueada;
        const qreal raio = l.compacto ? 14 : 18;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath moldura;
        moldura.addRoundedRect(area, raio, raio);
        // A blocked table is left unfilled, so the view's background shows through, and its texts
        // take the status colour.
        if (!bloqueada) p->fillPath(moldura, Qt::white);
        p->setPen(QPen(cor, 2.2));
        p->drawPath(moldura);

        // The corner ribbon in the status colour, with a dot (a spinner mark while loading).
        const qreal unidade = area.width() / 2.1;
        // The ribbon scales with the card: a cell of 150 with a gap of 22 leaves a card of 128, a
        // unit of about 61 and a ribbon of about 33.5.
        const qreal canto = unidade * 0.55;
        p->save();
        // Clipping to the frame keeps the ribbon's square corner from sticking out of the rounded
        // one. The inner save and restore end the clip before the texts are drawn.
        p->setClipPath(moldura);
        QPainterPath fita;
        fita.moveTo(area.right() - canto, area.top());
        fita.lineTo(area.right(), area.top());
        fita.lineTo(area.right(), area.top() + canto);
        fita.closeSubpath();
        p->fillPath(fita, cor);
        const QPointF centroFita(area.right() - canto * 0.3, area.top() + canto * 0.3);
        if (card->loading().value_or(false)) {
            p->setPen(QPen(Qt::white, 2));
            p->setBrush(Qt::NoBrush);
            // Qt measures arc angles in sixteenths of a degree, so this is three quarters of a
            // circle.
            p->drawArc(QRectF(centroFita.x() - 5, centroFita.y() - 5, 10, 10), 0, 270 * 16);
        } else {
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::white);
            p->drawEllipse(centroFita, 3, 3);
        }
        p->restore();

        const QColor texto = bloqueada ? cor : QColor(40, 40, 40);
        const AppTheme& tema = AppTheme::current();
        const QRectF interior = interiorDoCard(area);
        QFont titulo = tema.font(l.compacto ? 16 : 20, QFont::Bold);
        p->setFont(titulo);
        p->setPen(texto);
        const QFontMetricsF mt(titulo);
        // The title gives up part of its width to stay clear of the ribbon, about 18 pixels when
        // the unit is 61, and is elided to the same width.
        p->drawText(QRectF(interior.left(), interior.top(), interior.width() - unidade * 0.3, mt.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, mt.elidedText(card->identificador(), Qt::ElideRight, interior.width() - unidade * 0.3));

        QFont meio = tema.font(l.compacto ? 12 : 15, QFont::DemiBold);
        p->setFont(meio);
        p->setPen(bloqueada ? cor : cor.darker(110));
        const QFontMetricsF mm(meio);
        // The middle text ends at the card's centre, unless the title needs the room; then it
        // moves down to 4 pixels below the title.
        const qreal topoMeio = std::max(interior.top() + mt.height() + 4, area.center().y() - mm.height());
        p->drawText(QRectF(interior.left(), topoMeio, interior.width(), mm.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                    mm.elidedText(card->display(), Qt::ElideRight, interior.width()));
        qreal y = topoMeio + mm.height() + 2;
        QFont pequeno = tema.font(l.compacto ? 10 : 12);
        const QFontMetricsF mp(pequeno);
        p->setFont(pequeno);
        p->setPen(texto);
        if (!card->observacao().trimmed().isEmpty()) {
            const QRectF obs(interior.left(), y, interior.width(), mp.height() * 2);
            p->drawText(obs, Qt::AlignHCenter | Qt::TextWordWrap, card->observacao());
            // The note takes two lines of height even when it is short, so the table below it
            // keeps a fixed place.
            y += obs.height();
        }
        if (modoComandas_ && !card->localizacao().isEmpty())
            p->drawText(QRectF(interior.left(), y, interior.width(), mp.height()), Qt::AlignHCenter,
                        QStringLiteral("Mesa ") + card->localizacao());

        for (const IconeCard& icone : iconesDoCard(*card, area, l)) {
            p->setPen(Qt::NoPen);
            p->setBrush(cor);
            p->drawEllipse(icone.area);
            p->setPen(Qt::white);
            p->setFont(tema.font(int(icone.area.height() * 0.55), QFont::Bold));
            p->drawText(icone.area, Qt::AlignCenter, icone.marca);
        }
        p->restore();
    }

private:
    const CardsMesasComandasModel* model_;
    const GridMesasComandas* grid_;
    bool modoComandas_;
};

}  // namespace

// The model and the delegate are children of the grid and go with it. Selection, editing and
// dragging are off, because taps and menus are handled by the mouse events below.
GridMesasComandas::GridMesasComandas(MesasComandasController* controller, bool modoComandas, QWidget* parent)
    : QListView(parent), model_(new CardsMesasComandasModel(controller, this)) {
    setObjectName(QStringLiteral("GridMesasComandas"));
    setModel(model_);
    setItemDelegate(new CardMesaComandaDelegate(model_, this, modoComandas));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Holds because the size hint depends on the layout alone, and lets the view measure a single
    // item for all of them.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setViewportMargins(0, 0, 0, 0);
}

GridMesasComandas::Layout GridMesasComandas::layoutPara(int largura) {
    Layout l;
    int coluna = 150;
    if (largura <= 390) {
        l.compacto = true;
        coluna = 100;
        l.alturaCard = 130;
        l.espaco = 8;
    } else {
        coluna = largura < 600 ? 130 : 150;
        l.alturaCard = 180;
        l.espaco = 22;
    }
    // As many columns as fit, at least one so that the next division is never by zero. A width of
    // 390 gives 3 columns of 130; 800 gives 5 columns, whose 160 is capped at 150.
    l.colunas = std::max(1, largura / coluna);
    l.larguraCard = std::min(150, largura / l.colunas);
    return l;
}

void GridMesasComandas::aplicarLayout() {
    // The viewport is measured rather than the widget, because a scroll bar takes part of the
    // widget's width.
    layout_ = layoutPara(viewport()->width());
    setGridSize(QSize(layout_.larguraCard, layout_.alturaCard));
    doItemsLayout();
}

void GridMesasComandas::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    aplicarLayout();
}

std::shared_ptr<MesaComandaStore> GridMesasComandas::cardEm(const QPoint& posicao) const {
    // The item covers its whole cell, so a point in the gap around a frame still finds that card.
    const QModelIndex index = indexAt(posicao);
    return index.isValid() ? model_->card(index.row()) : nullptr;
}

QRect GridMesasComandas::areaDoCard(const QString& identificador) const {
    // The first card with that label wins, and the rectangle is its whole cell, gap included.
    for (int row = 0; row < model_->rowCount({}); ++row)
        if (model_->card(row)->identificador() == identificador) return visualRect(model_->index(row));
    return {};
}

QString GridMesasComandas::dicaEm(const QPoint& posicao) const {
    const QModelIndex index = indexAt(posicao);
    const std::shared_ptr<MesaComandaStore> card = index.isValid() ? model_->card(index.row()) : nullptr;
    if (!card) return {};
    // The icons are worked out again from the card's present state with the geometry used to paint
    // them, so no positions need to be stored.
    for (const IconeCard& icone : iconesDoCard(*card, cartaoNaCelula(visualRect(index), layout_), layout_))
        if (icone.area.contains(posicao)) return icone.dica;
    return {};
}

bool GridMesasComandas::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
    const auto* ajuda = static_cast<QHelpEvent*>(event);
    const QString dica = dicaEm(ajuda->pos());
    if (dica.isEmpty()) {
        // Takes down the tooltip of an icon the pointer has just left.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(ajuda->globalPos(), dica, viewport());
    }
    return true;
}

void GridMesasComandas::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // Other buttons stop here; the menu arrives through its own event.
    if (event->button() != Qt::LeftButton) return;
    const std::shared_ptr<MesaComandaStore> card = cardEm(event->position().toPoint());
    if (!card) return;
    // A blocked table or a busy card does not open.
    if ((card->mesa() && card->mesa()->bloqueada()) || card->loading().value_or(false) || !card->loading().has_value()) return;
    emit cardTocado(card);
}

void GridMesasComandas::contextMenuEvent(QContextMenuEvent* event) {
    const std::shared_ptr<MesaComandaStore> card = cardEm(event->pos());
    // A card whose loading has no value counts as busy, as it does for a tap. A blocked table,
    // which does not open on a tap, still gets its menu.
    if (!card || card->loading().value_or(false) || !card->loading().has_value()) return;
    emit menuPedido(card, event->globalPos());
}
