#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_informacoes_auxiliares.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"

// The rows the filter lets through; a row's own change, or its delivery data's, redraws it alone.
class PedidosDeliveryModel : public QAbstractListModel {
public:
    PedidosDeliveryModel(DeliveryController* controller, DeliveryStatusTick* tick, QObject* parent)
        : QAbstractListModel(parent), controller_(controller), tick_(tick) {
        connect(controller_, &DeliveryController::pedidosChanged, this, [this] { recarregar(); });
        connect(controller_, &DeliveryController::changed, this, [this] { recarregar(); });
        recarregar();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return rows_.at(index.row())->base().id;
        return {};
    }
    std::shared_ptr<VendaDeliveryListaStore> row(int i) const { return i >= 0 && i < rows_.size() ? rows_.at(i) : nullptr; }

private:
    void recarregar() {
        QList<std::shared_ptr<VendaDeliveryListaStore>> novas = controller_->pedidosFiltrados();
        if (novas == rows_) return;
        beginResetModel();
        for (const auto& r : std::as_const(rows_)) desligar(*r);
        rows_ = std::move(novas);
        QList<std::shared_ptr<VendaDeliveryStore>> deliveries;
        deliveries.reserve(rows_.size());
        for (int i = 0; i < rows_.size(); ++i) {
            ouvir(rows_.at(i));
            deliveries.append(rows_.at(i)->delivery());
        }
        endResetModel();
        tick_->acompanhar(this, std::move(deliveries));
    }
    void desligar(const VendaDeliveryListaStore& r) {
        disconnect(&r, nullptr, this, nullptr);
        if (r.delivery()) {
            disconnect(r.delivery().get(), nullptr, this, nullptr);
            if (r.delivery()->iFood()) disconnect(r.delivery()->iFood().get(), nullptr, this, nullptr);
        }
    }
    void ouvir(const std::shared_ptr<VendaDeliveryListaStore>& r) {
        const VendaDeliveryListaStore* alvo = r.get();
        const auto redesenhar = [this, alvo] {
            for (int i = 0; i < rows_.size(); ++i)
                if (rows_.at(i).get() == alvo) emit dataChanged(index(i), index(i));
        };
        connect(alvo, &ObservableStore::changed, this, redesenhar);
        if (r->delivery()) {
            connect(r->delivery().get(), &ObservableStore::changed, this, redesenhar);
            if (r->delivery()->iFood()) connect(r->delivery()->iFood().get(), &ObservableStore::changed, this, redesenhar);
        }
    }

    DeliveryController* controller_;
    DeliveryStatusTick* tick_;
    QList<std::shared_ptr<VendaDeliveryListaStore>> rows_;
};

namespace {

constexpr qreal kMargemCard = 15;
constexpr qreal kEntreLinhas = 5;
constexpr qreal kEntreStatusEHora = 8;
constexpr qreal kRaioCard = 6;

QFont fontePequena() { return AppTheme::current().font(12); }
QFont fonteCorpo() { return AppTheme::current().font(15); }

// A text on a rounded box: the issued-document badge, the driver's refusal, the device chip.
struct SeloCardDelivery {
    QString texto;
    QColor cor;
    QColor fundo;
    QFont fonte;
    qreal margemX;
    qreal margemY;
    qreal largura() const { return std::ceil(QFontMetricsF(fonte).horizontalAdvance(texto) + 2 * margemX); }
    qreal altura() const { return std::ceil(QFontMetricsF(fonte).height() + 2 * margemY); }
    void pintar(QPainter& p, const QRectF& area) const {
        QPainterPath caixa;
        caixa.addRoundedRect(area, kRaioCard, kRaioCard);
        p.fillPath(caixa, fundo);
        p.setFont(fonte);
        p.setPen(cor);
        const QRectF interior = area.adjusted(margemX, margemY, -margemX, -margemY);
        p.drawText(interior, Qt::AlignCenter, QFontMetricsF(fonte).elidedText(texto, Qt::ElideRight, interior.width() + 0.5));
    }
};

SeloCardDelivery seloNotaFiscal() {
    return {QStringLiteral("Nota fiscal emitida"), QColor::fromRgba(0xFF43A047), QColor::fromRgba(0x1A43A047), fontePequena(), 7, 3};
}

SeloCardDelivery seloEntregaRecusada() {
    return {QStringLiteral("Recusado pelo entregador"), QColor::fromRgba(0xFFC62828), QColor::fromRgba(0x1AE53935),
            fontePequena(), 8, 4};
}

QString enderecoOuTipo(const VendaDeliveryListaStore& row) {
    const auto tipo = row.delivery() ? row.delivery()->tipoEntrega() : std::nullopt;
    if (!tipo) return {};
    if (*tipo != EnumDeliveryTipoEntrega::entregaNoEndereco) return EnumDeliveryTipoEntregaHelper::descricao(*tipo);
    if (!row.cliente() || !row.cliente()->endereco()) return {};
    return row.cliente()->endereco()->enderecoCompleto().simplified();
}

// Where each piece of a card sits, for a card `largura` wide; the same for painting and sizing.
struct CardPedidoDelivery {
    QString hora;
    QRectF areaHora;
    bool recusado = false;
    DeliveryStatusAparencia status;
    QRectF areaStatus;
    QString nome;
    QRectF areaNome;
    bool notaFiscal = false;
    QRectF areaNotaFiscal;
    QString origem;
    QRectF areaOrigem;
    QString endereco;
    QRectF areaEndereco;
    bool chip = false;
    QRectF areaChip;
    qreal altura = 0;

    CardPedidoDelivery(const VendaDeliveryListaStore& row, int largura) {
        const qreal interior = std::max<qreal>(0, largura - 2 * kMargemCard);
        const QFontMetricsF pequena(fontePequena());
        const QFontMetricsF corpo(fonteCorpo());
        qreal y = kMargemCard;

        // First line: the time on the left, the label pushed right; on a card too narrow for
        // both, the label goes to a line of its own.
        hora = DateTimeExtension::formatted(row.base().dataHoraCriado);
        const qreal horaW = std::ceil(pequena.horizontalAdvance(hora));
        recusado = row.isEntregaRecusada();
        status = DeliveryStatusAparencia::de(row);
        const SeloCardDelivery selo = seloEntregaRecusada();
        const qreal statusH = recusado ? selo.altura() : DeliveryStatusAparencia::altura();
        const qreal statusW = recusado ? std::min(selo.largura(), interior) : status.largura(interior);
        const bool quebra = horaW + kEntreStatusEHora + statusW > interior;
        const qreal linha1 = quebra ? pequena.height() : std::max(pequena.height(), statusH);
        areaHora = QRectF(kMargemCard, y, horaW, linha1);
        if (quebra) y += linha1 + 4;
        areaStatus = QRectF(kMargemCard + interior - statusW, y + (quebra ? 0 : (linha1 - statusH) / 2), statusW, statusH);
        y += quebra ? statusH : linha1;
        y += kEntreLinhas;

        nome = row.cliente() ? row.cliente()->nome() : QString();
        notaFiscal = !row.idNotaFiscal().isEmpty();
        const SeloCardDelivery nf = seloNotaFiscal();
        const qreal linha2 = std::max(corpo.height(), notaFiscal ? nf.altura() : 0);
        const qreal nfW = notaFiscal ? std::min(nf.largura(), interior / 2) : 0;
        areaNotaFiscal = QRectF(kMargemCard + interior - nfW, y + (linha2 - nf.altura()) / 2, nfW, nf.altura());
        areaNome = QRectF(kMargemCard, y, interior - nfW - (notaFiscal ? 8 : 0), linha2);
        y += linha2;

        if (row.isIFood() || row.isCatalogoOnline()) {
            origem = row.delivery() ? DeliveryPedidoInformacoesAuxiliares::texto(*row.delivery()) : QString();
            areaOrigem = QRectF(kMargemCard, y, interior, corpo.height());
            y += corpo.height();
        }
        endereco = enderecoOuTipo(row);
        areaEndereco = QRectF(kMargemCard, y, interior, corpo.height());
        y += corpo.height();

        chip = !row.criadoPeloProprioDispositivo();
        if (chip) {
            y += 8;
            areaChip = QRectF(kMargemCard, y, std::min(interior, 8 + 18 + 10 + 8.0), 18 + 8);
            y += areaChip.height();
        }
        altura = std::ceil(y + kMargemCard);
    }
};

class CardPedidoDelegate : public QStyledItemDelegate {
public:
    CardPedidoDelegate(const PedidosDeliveryModel* model, const ListaPedidosDelivery* lista)
        : QStyledItemDelegate(const_cast<ListaPedidosDelivery*>(lista)), model_(model), lista_(lista) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto row = model_->row(index.row());
        const int largura = lista_->viewport()->width() > 0 ? lista_->viewport()->width() : option.rect.width();
        if (!row) return {largura, 0};
        return {largura, int(CardPedidoDelivery(*row, largura).altura)};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto row = model_->row(index.row());
        if (!row) return;
        const CardPedidoDelivery card(*row, option.rect.width());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->translate(option.rect.topLeft());
        const QRectF tudo(0, 0, option.rect.width(), option.rect.height());
        if (lista_->paisagem() && !lista_->idSelecionado().isEmpty() && row->base().id == lista_->idSelecionado())
            p->fillRect(tudo, Qt::white);

        p->setFont(fontePequena());
        p->setPen(AppTheme::onSurface());
        p->drawText(card.areaHora, Qt::AlignLeft | Qt::AlignVCenter, card.hora);
        if (card.recusado) seloEntregaRecusada().pintar(*p, card.areaStatus);
        else card.status.pintar(*p, card.areaStatus);

        const QFont corpo = fonteCorpo();
        const QFontMetricsF mc(corpo);
        p->setFont(corpo);
        p->setPen(AppTheme::onSurface());
        p->drawText(card.areaNome, Qt::AlignLeft | Qt::AlignVCenter, mc.elidedText(card.nome, Qt::ElideRight, card.areaNome.width()));
        if (card.notaFiscal) seloNotaFiscal().pintar(*p, card.areaNotaFiscal);
        p->setFont(corpo);
        p->setPen(AppTheme::onSurface());
        if (!card.areaOrigem.isEmpty())
            p->drawText(card.areaOrigem, Qt::AlignLeft | Qt::AlignVCenter,
                        mc.elidedText(card.origem, Qt::ElideRight, card.areaOrigem.width()));
        p->setPen(AppTheme::muted());
        p->drawText(card.areaEndereco, Qt::AlignLeft | Qt::AlignVCenter,
                    mc.elidedText(card.endereco, Qt::ElideRight, card.areaEndereco.width()));
        if (card.chip) {
            QPainterPath caixa;
            caixa.addRoundedRect(card.areaChip, kRaioCard, kRaioCard);
            p->fillPath(caixa, QColor::fromRgba(0xFFE0E0E0));
            const QColor cinza = QColor::fromRgba(0xFF757575);
            p->drawPixmap(QPointF(card.areaChip.left() + 8, card.areaChip.top() + 4), AppIcons::infoOutline(18, cinza));
        }
        p->setPen(AppTheme::lightGrey());
        p->drawLine(QPointF(0, tudo.bottom() - 0.5), QPointF(tudo.right(), tudo.bottom() - 0.5));
        p->restore();
    }

private:
    const PedidosDeliveryModel* model_;
    const ListaPedidosDelivery* lista_;
};

}  // namespace

ListaPedidosDelivery::ListaPedidosDelivery(DeliveryController* controller, DeliveryPedidoController* pedido,
                                           DeliveryStatusTick* tick, QWidget* parent)
    : QListView(parent), model_(new PedidosDeliveryModel(controller, tick, this)), pedido_(pedido) {
    setObjectName(QStringLiteral("scroll pedidos"));
    setModel(model_);
    setItemDelegate(new CardPedidoDelegate(model_, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setResizeMode(QListView::Adjust);
    // Cards lie on the page's grey, so the open order's white card stands out.
    QPalette cores = palette();
    cores.setColor(QPalette::Base, AppTheme::background());
    setPalette(cores);
    connect(pedido_, &DeliveryPedidoController::pedidoChanged, viewport(), qOverload<>(&QWidget::update));
}

void ListaPedidosDelivery::setPaisagem(bool paisagem) {
    if (paisagem_ == paisagem) return;
    paisagem_ = paisagem;
    viewport()->update();
}

QString ListaPedidosDelivery::idSelecionado() const {
    return pedido_->pedido() ? pedido_->pedido()->base().id : QString();
}

std::shared_ptr<VendaDeliveryListaStore> ListaPedidosDelivery::pedidoEm(const QPoint& posicao) const {
    const QModelIndex index = indexAt(posicao);
    return index.isValid() ? model_->row(index.row()) : nullptr;
}

QRect ListaPedidosDelivery::areaDoPedido(const QString& idVenda) const {
    for (int i = 0; i < model_->rowCount({}); ++i)
        if (model_->row(i)->base().id == idVenda) return visualRect(model_->index(i));
    return {};
}

QRectF ListaPedidosDelivery::areaStatus(const VendaDeliveryListaStore& row, int largura) {
    return CardPedidoDelivery(row, largura).areaStatus;
}

void ListaPedidosDelivery::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (const auto row = pedidoEm(event->position().toPoint())) emit pedidoTocado(row);
}

// A card's height follows its width (the first line may wrap).
void ListaPedidosDelivery::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    doItemsLayout();
}
