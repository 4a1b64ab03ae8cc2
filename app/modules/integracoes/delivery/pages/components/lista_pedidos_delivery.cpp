/*
 * Shows the filtered delivery orders as a list of hand-painted cards. The model takes its rows
 * from the controller, listens to the orders on the board and caches card heights.
 * `CardPedidoDelivery` works out one layout, which sizing, painting and the tooltip areas share,
 * so they agree on where each piece lies. When an order changes, the model drops its cached height
 * and then announces the row. Showing the widget hands the board's orders to the shared tick, and
 * hiding it takes them back.
 */
#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <limits>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_informacoes_auxiliares.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/ordem_pagamento_icon_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"

// The rows the filter lets through; a row's own change, or its delivery data's, redraws it alone.
class PedidosDeliveryModel : public QAbstractListModel {
public:
    // Both signals lead to the same reload, which returns early when the rows are the same. The
    // direct call fills the list at the start, as the signals only report later changes.
    PedidosDeliveryModel(DeliveryController* controller, DeliveryStatusTick* tick, QObject* parent)
        : QAbstractListModel(parent), controller_(controller), tick_(tick) {
        connect(controller_, &DeliveryController::pedidosChanged, this, [this] { recarregar(); });
        connect(controller_, &DeliveryController::changed, this, [this] { recarregar(); });
        recarregar();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    // Only the order's id goes out through the roles, for display and accessibility; the delegate
    // takes the whole order from `row`.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return rows_.at(index.row())->base().id;
        return {};
    }
    // The labels move with the shared tick only while the cards are on screen.
    void setNaTela(bool naTela) {
        // The flag is kept because a reload while hidden only refreshes `deliveries_`; the tick
        // gets that up-to-date list here when the cards are shown again.
        naTela_ = naTela;
        if (naTela_) tick_->acompanhar(this, deliveries_);
        else tick_->largar(this);
    }

    // Null for an index out of range, so callers test the pointer instead of the index.
    std::shared_ptr<VendaDeliveryListaStore> row(int i) const { return i >= 0 && i < rows_.size() ? rows_.at(i) : nullptr; }

    // The name of the device that took an order made on another one; empty for this device's
    // orders and for a device the company's list does not hold.
    QString nomeDispositivo(const VendaDeliveryListaStore& r) const {
        if (r.criadoPeloProprioDispositivo()) return {};
        for (const DispositivoClienteDto& d : controller_->dispositivos())
            if (d.idDispositivo == r.idDispositivo()) return d.nome.value_or(QString());
        return {};
    }

    // A card's height depends on its width only through its first line, which wraps below
    // some width: both heights and that width are measured once until the row changes, so the
    // list lays its cards out again at any width (a scroll bar coming or going) without
    // measuring a text.
    struct Altura {
        qreal larguraUmaLinha = 0;
        int umaLinha = 0;
        int duasLinhas = 0;
        // With `larguraUmaLinha` at 258, a card 258 wide gets `umaLinha` and one 257 wide gets
        // `duasLinhas`.
        int em(int largura) const { return largura >= larguraUmaLinha ? umaLinha : duasLinhas; }
    };
    // `i` must be a valid row. `medir` runs only when the row has no entry yet; the key is the row
    // itself, not its position, so a filter change keeps the heights already measured.
    int altura(int i, int largura, const std::function<Altura()>& medir) const {
        const VendaDeliveryListaStore* r = rows_.at(i).get();
        auto it = alturas_.constFind(r);
        if (it == alturas_.cend()) it = alturas_.insert(r, medir());
        return it->em(largura);
    }

private:

    // The board's rows are followed (their changes, their heights, their labels' tick) for as
    // long as they are on the board, filtered out or not: a filter change only resets the rows.
    void recarregar() {
        const QList<std::shared_ptr<VendaDeliveryListaStore>>& todas = controller_->pedidos();
        // The lists hold pointers, so this notices rows added, removed or moved. A change inside a
        // row comes through the connections made in `ouvir`.
        if (todas != todas_) acompanhar(todas);
        QList<std::shared_ptr<VendaDeliveryListaStore>> novas = controller_->pedidosFiltrados();
        // The same rows in the same order need no reset, which would make the view lay everything
        // out again.
        if (novas == rows_) return;
        beginResetModel();
        rows_ = std::move(novas);
        // Rebuilt inside the reset, so that by the time the view asks again the positions match
        // `rows_`.
        indice_.clear();
        indice_.reserve(rows_.size());
        for (int i = 0; i < rows_.size(); ++i) indice_.insert(rows_.at(i).get(), i);
        endResetModel();
    }
    void acompanhar(const QList<std::shared_ptr<VendaDeliveryListaStore>>& todas) {
        QSet<const VendaDeliveryListaStore*> agora;
        agora.reserve(todas.size());
        deliveries_.clear();
        deliveries_.reserve(todas.size());
        for (const auto& r : todas) {
            agora.insert(r.get());
            // Rows that were already on the board keep their connections; a second set would
            // redraw them twice per change.
            if (!seguidas_.contains(r.get())) ouvir(r);
            // May be null; the tick skips null entries.
            deliveries_.append(r->delivery());
        }
        // `todas_` still owns the previous rows here, so those that left are alive while they are
        // disconnected. It must be replaced only after this loop.
        for (const auto& r : std::as_const(todas_))
            if (!agora.contains(r.get())) {
                desligar(*r);
                // The key is a bare address. Once the row is freed a new one may be given the same
                // address, and it would inherit this height.
                alturas_.remove(r.get());
            }
        todas_ = todas;
        seguidas_ = std::move(agora);
        if (naTela_) tick_->acompanhar(this, deliveries_);
    }
    // Undoes `ouvir` for the same three objects: the row, its delivery data and its marketplace
    // data. They are shared pointers and may outlive their place on the board.
    void desligar(const VendaDeliveryListaStore& r) {
        disconnect(&r, nullptr, this, nullptr);
        if (r.delivery()) {
            disconnect(r.delivery().get(), nullptr, this, nullptr);
            if (r.delivery()->iFood()) disconnect(r.delivery()->iFood().get(), nullptr, this, nullptr);
        }
    }
    void ouvir(const std::shared_ptr<VendaDeliveryListaStore>& r) {
        // Captured as a bare pointer and used only as a hash key. Capturing the shared pointer
        // would let the row's own connection keep the row alive.
        const VendaDeliveryListaStore* alvo = r.get();
        const auto redesenhar = [this, alvo] {
            // Dropped before the signal, since the view may ask for the size in response and would
            // get the old height.
            alturas_.remove(alvo);
            // A row the filter hides has no position: it loses its height but announces nothing.
            const int i = indice_.value(alvo, -1);
            if (i >= 0) emit dataChanged(index(i), index(i));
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
    // Position of each row in `rows_`, so a change finds its row without a search.
    QHash<const VendaDeliveryListaStore*, int> indice_;
    QList<std::shared_ptr<VendaDeliveryListaStore>> todas_;
    // The rows of `todas_` as a set, to tell quickly whether a row is already listened to.
    QSet<const VendaDeliveryListaStore*> seguidas_;
    QList<std::shared_ptr<VendaDeliveryStore>> deliveries_;
    bool naTela_ = false;
    // Mutable because heights are filled in while answering the const `altura`.
    mutable QHash<const VendaDeliveryListaStore*, Altura> alturas_;
};

namespace {

constexpr qreal kMargemCard = 15;
constexpr qreal kEntreLinhas = 5;
constexpr qreal kEntreStatusEHora = 8;
constexpr qreal kRaioCard = 6;

// The theme's font does not change while the program runs; a board measures hundreds of cards.
const QFont& fontePequena() {
    // Static inside the function, so it is built on first use; while globals are initialised there
    // is no GUI application for a font to rely on.
    static const QFont f = AppTheme::current().font(12);
    return f;
}
const QFont& fonteCorpo() {
    static const QFont f = AppTheme::current().font(15);
    return f;
}
const QFontMetricsF& metricasPequena() {
    static const QFontMetricsF m(fontePequena());
    return m;
}
const QFontMetricsF& metricasCorpo() {
    static const QFontMetricsF m(fonteCorpo());
    return m;
}
const QFont& fonteDispositivo() {
    static const QFont f = AppTheme::current().font(13, QFont::Medium);
    return f;
}
const QFontMetricsF& metricasDispositivo() {
    static const QFontMetricsF m(fonteDispositivo());
    return m;
}

// The mark of a payment order waiting at a POS: its symbol with room on each side.
constexpr qreal kAlturaMarca = 18;
constexpr qreal kMargemMarca = 8;
const QPixmap& iconeOrdemPagamento() {
    static const QPixmap icone = OrdemPagamentoIconWidget::simbolo(int(kAlturaMarca));
    return icone;
}
// The pixmap's width is in device pixels, so it is divided by the ratio: 36 pixels at ratio 2
// count as 18, and the margins make it 34.
qreal larguraMarca() { return iconeOrdemPagamento().width() / iconeOrdemPagamento().devicePixelRatio() + 2 * kMargemMarca; }
void pintarMarca(QPainter& p, const QRectF& area) {
    p.drawPixmap(QPointF(area.left() + kMargemMarca, area.top() + (area.height() - kAlturaMarca) / 2), iconeOrdemPagamento());
}

// The device chip: an information symbol, a gap, the device's name.
constexpr qreal kIconeChip = 18;
constexpr qreal kEntreIconeENomeChip = 10;
constexpr qreal kMargemChipX = 8;
constexpr qreal kMargemChipY = 4;

// A text on a rounded box: the issued-document badge, the driver's refusal, the device chip.
struct SeloCardDelivery {
    QString texto;
    QColor cor;
    QColor fundo;
    qreal margemX;
    qreal margemY;
    // Rounded up so the box is never narrower than its text and margins: 100.3 of text with
    // margins of 7 gives 115.
    qreal largura() const { return std::ceil(metricasPequena().horizontalAdvance(texto) + 2 * margemX); }
    qreal altura() const { return std::ceil(metricasPequena().height() + 2 * margemY); }
    void pintar(QPainter& p, const QRectF& area) const {
        QPainterPath caixa;
        caixa.addRoundedRect(area, kRaioCard, kRaioCard);
        p.fillPath(caixa, fundo);
        p.setFont(fontePequena());
        p.setPen(cor);
        const QRectF interior = area.adjusted(margemX, margemY, -margemX, -margemY);
        // The half unit of slack keeps rounding from cutting a text that fits exactly. In an area
        // narrower than `largura` the text ends in an ellipsis.
        p.drawText(interior, Qt::AlignCenter, metricasPequena().elidedText(texto, Qt::ElideRight, interior.width() + 0.5));
    }
};

SeloCardDelivery seloNotaFiscal() {
    return {QStringLiteral("Nota fiscal emitida"), QColor::fromRgba(0xFF43A047), QColor::fromRgba(0x1A43A047), 7, 3};
}

SeloCardDelivery seloEntregaRecusada() {
    return {QStringLiteral("Recusado pelo entregador"), QColor::fromRgba(0xFFC62828), QColor::fromRgba(0x1AE53935), 8, 4};
}

// The address is shown only for delivery to an address; other types show their own description.
// With no type, or no customer address to show, the text is empty.
QString enderecoOuTipo(const VendaDeliveryListaStore& row) {
    const auto tipo = row.delivery() ? row.delivery()->tipoEntrega() : std::nullopt;
    if (!tipo) return {};
    if (*tipo != EnumDeliveryTipoEntrega::entregaNoEndereco) return EnumDeliveryTipoEntregaHelper::descricao(*tipo);
    if (!row.cliente() || !row.cliente()->endereco()) return {};
    // Line breaks and runs of spaces become single spaces, as the card gives this text one line.
    return row.cliente()->endereco()->enderecoCompleto().simplified();
}

// Where each piece of a card sits, for a card `largura` wide; the same for painting and sizing.
struct CardPedidoDelivery {
    QString hora;
    // This and the other areas are relative to the card's top left corner; whoever uses them in
    // the list shifts them first.
    QRectF areaHora;
    // A payment order waits at a POS: marked beside the status, and beside the issued-document
    // badge when there is one.
    bool marca = false;
    QRectF areaMarca;
    // Stays empty unless the order has both the mark and the badge, and painting tests it for
    // that.
    QRectF areaMarcaNotaFiscal;
    bool recusado = false;
    // Filled in for a refused order too, though the refusal badge is then painted in its place.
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
    QString dispositivo;
    QRectF areaChip;
    qreal altura = 0;
    // From this width on, the first line holds the time and the status side by side.
    qreal larguraUmaLinha = 0;

    // Measuring only (`textos` false), the texts that do not change the card's height are not made.
    CardPedidoDelivery(const VendaDeliveryListaStore& row, int largura, bool textos = true, const QString& nomeDispositivo = {}) {
        // A card narrower than its margins, such as the width 0 used for measuring, gets no
        // interior instead of a negative one.
        const qreal interior = std::max<qreal>(0, largura - 2 * kMargemCard);
        const QFontMetricsF& pequena = metricasPequena();
        const QFontMetricsF& corpo = metricasCorpo();
        qreal y = kMargemCard;

        // First line: the time on the left, the label pushed right; on a card too narrow for
        // both, the label goes to a line of its own. Digits share one width, so every time is
        // as wide as any other.
        static const qreal larguraHora = std::ceil(metricasPequena().horizontalAdvance(QStringLiteral("00/00/0000 00:00")));
        if (textos) hora = DateTimeExtension::formatted(row.base().dataHoraCriado);
        // An invalid date takes no room, which leaves more of the line to the status.
        const qreal horaW = row.base().dataHoraCriado.isValid() ? larguraHora : 0;
        recusado = row.isEntregaRecusada();
        status = DeliveryStatusAparencia::de(row);
        const SeloCardDelivery selo = seloEntregaRecusada();
        const qreal statusH = recusado ? selo.altura() : DeliveryStatusAparencia::altura();
        marca = row.ordemPagamentoPendente() != nullptr;
        const qreal marcaW = marca ? larguraMarca() : 0;
        const qreal statusW = recusado ? std::min(selo.largura(), interior - marcaW) : status.largura(interior - marcaW);
        // A status narrower than the card is whole; one cut to the card wraps whatever the time.
        larguraUmaLinha = 2 * kMargemCard + horaW + kEntreStatusEHora + marcaW +
                          (recusado ? selo.largura() : status.largura(std::numeric_limits<qreal>::max()));
        // With a time 100 wide, no mark and a status 120 wide, the line needs 228 with its gap. A
        // card 258 wide has an interior of exactly 228 and keeps one line; at 257 the status
        // wraps.
        const bool quebra = horaW + kEntreStatusEHora + marcaW + statusW > interior;
        const qreal linha1 = quebra ? pequena.height() : std::max(pequena.height(), statusH);
        areaHora = QRectF(kMargemCard, y, horaW, linha1);
        if (quebra) y += linha1 + 4;
        // Set against the right margin: on a card 300 wide, a status of 120 runs from 165 to 285.
        // On a shared line it is centred in height; wrapped, it starts at the top of its own line.
        areaStatus = QRectF(kMargemCard + interior - statusW, y + (quebra ? 0 : (linha1 - statusH) / 2), statusW, statusH);
        if (marca) areaMarca = QRectF(areaStatus.left() - marcaW, areaStatus.top(), marcaW, statusH);
        y += quebra ? statusH : linha1;
        y += kEntreLinhas;

        if (textos) nome = row.cliente() ? row.cliente()->nome() : QString();
        notaFiscal = !row.idNotaFiscal().isEmpty();
        const SeloCardDelivery nf = seloNotaFiscal();
        const qreal linha2 = std::max(corpo.height(), notaFiscal ? nf.altura() : 0);
        // The badge gets at most half the interior, so a narrow card cuts the badge's text before
        // it takes the name's whole line.
        const qreal nfW = notaFiscal ? std::min(nf.largura(), interior / 2) : 0;
        const qreal marcaNfW = notaFiscal && marca ? marcaW : 0;
        // Here the mark goes to the right of the badge, so the badge moves left by its width; on
        // the first line the mark stands left of the status.
        areaNotaFiscal = QRectF(kMargemCard + interior - marcaNfW - nfW, y + (linha2 - nf.altura()) / 2, nfW, nf.altura());
        if (marcaNfW > 0) areaMarcaNotaFiscal = QRectF(areaNotaFiscal.right(), y, marcaNfW, linha2);
        areaNome = QRectF(kMargemCard, y, interior - marcaNfW - nfW - (notaFiscal ? 8 : 0), linha2);
        y += linha2;

        // The line's height is added whether or not its text is made, so a card that is only
        // measured comes out as tall as a painted one. The address line below follows the same
        // rule, even with an empty text.
        if (row.isIFood() || row.isCatalogoOnline()) {
            if (textos) origem = row.delivery() ? DeliveryPedidoInformacoesAuxiliares::texto(*row.delivery()) : QString();
            areaOrigem = QRectF(kMargemCard, y, interior, corpo.height());
            y += corpo.height();
        }
        if (textos) endereco = enderecoOuTipo(row);
        areaEndereco = QRectF(kMargemCard, y, interior, corpo.height());
        y += corpo.height();

        chip = !row.criadoPeloProprioDispositivo();
        if (chip) {
            y += 8;
            dispositivo = nomeDispositivo;
            const QFontMetricsF& md = metricasDispositivo();
            // An unknown device leaves a chip with the symbol alone. A name 60 wide gives 16 of
            // margins, 18 of symbol, 10 of gap and 60, so 104. The name affects only the width,
            // which is why sizing can leave it out.
            const qreal nomeW = dispositivo.isEmpty() ? 0 : kEntreIconeENomeChip + std::ceil(md.horizontalAdvance(dispositivo));
            areaChip = QRectF(kMargemCard, y, std::min(interior, 2 * kMargemChipX + kIconeChip + nomeW),
                              std::max(kIconeChip, std::ceil(md.height())) + 2 * kMargemChipY);
            y += areaChip.height();
        }
        // Rounded up here, so turning it into an int for the height cache loses nothing.
        altura = std::ceil(y + kMargemCard);
    }
};

class CardPedidoDelegate : public QStyledItemDelegate {
public:
    // The list is only read from; the cast serves to make it the delegate's parent, which owns and
    // deletes it.
    CardPedidoDelegate(const PedidosDeliveryModel* model, const ListaPedidosDelivery* lista)
        : QStyledItemDelegate(const_cast<ListaPedidosDelivery*>(lista)), model_(model), lista_(lista) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto row = model_->row(index.row());
        // Uses the viewport's width, the same that the cards get, and falls back on the option's
        // while the viewport has none.
        const int largura = lista_->viewport()->width() > 0 ? lista_->viewport()->width() : option.rect.width();
        if (!row) return {largura, 0};
        return {largura, model_->altura(index.row(), largura, [&] {
                    // Two measurements cover all widths. A card this wide never wraps and yields
                    // the threshold and the one-line height; a card of width 0 always wraps and
                    // yields the other. The texts are left out, as neither height depends on them.
                    const CardPedidoDelivery larga(*row, std::numeric_limits<int>::max() / 2, false);
                    return PedidosDeliveryModel::Altura{larga.larguraUmaLinha, int(larga.altura),
                                                        int(CardPedidoDelivery(*row, 0, false).altura)};
                })};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto row = model_->row(index.row());
        if (!row) return;
        const CardPedidoDelivery card(*row, option.rect.width(), true, model_->nomeDispositivo(*row));
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // From here on the painter works in the card's own coordinates, as the layout does;
        // `restore` puts them back for the next card.
        p->translate(option.rect.topLeft());
        const QRectF tudo(0, 0, option.rect.width(), option.rect.height());
        // The test for an empty id keeps a row without an id from passing for the open order when
        // none is open.
        if (lista_->paisagem() && !lista_->idSelecionado().isEmpty() && row->base().id == lista_->idSelecionado())
            p->fillRect(tudo, Qt::white);

        p->setFont(fontePequena());
        p->setPen(AppTheme::onSurface());
        p->drawText(card.areaHora, Qt::AlignLeft | Qt::AlignVCenter, card.hora);
        if (card.recusado) seloEntregaRecusada().pintar(*p, card.areaStatus);
        else card.status.pintar(*p, card.areaStatus);
        if (card.marca) pintarMarca(*p, card.areaMarca);

        const QFontMetricsF& mc = metricasCorpo();
        p->setFont(fonteCorpo());
        p->setPen(AppTheme::onSurface());
        p->drawText(card.areaNome, Qt::AlignLeft | Qt::AlignVCenter, mc.elidedText(card.nome, Qt::ElideRight, card.areaNome.width()));
        if (card.notaFiscal) seloNotaFiscal().pintar(*p, card.areaNotaFiscal);
        if (!card.areaMarcaNotaFiscal.isEmpty()) pintarMarca(*p, card.areaMarcaNotaFiscal);
        // Set again because painting the badge changes the painter's font and pen.
        p->setFont(fonteCorpo());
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
            static const QPixmap info = AppIcons::infoOutline(int(kIconeChip), cinza);
            p->drawPixmap(QPointF(card.areaChip.left() + kMargemChipX, card.areaChip.top() + kMargemChipY), info);
            if (!card.dispositivo.isEmpty()) {
                const QRectF nome = card.areaChip.adjusted(kMargemChipX + kIconeChip + kEntreIconeENomeChip, kMargemChipY,
                                                           -kMargemChipX, -kMargemChipY);
                p->setFont(fonteDispositivo());
                p->setPen(cinza);
                p->drawText(nome, Qt::AlignLeft | Qt::AlignVCenter,
                            metricasDispositivo().elidedText(card.dispositivo, Qt::ElideRight, nome.width() + 0.5));
            }
        }
        p->setPen(AppTheme::lightGrey());
        // Half a unit up, the one-pixel line covers just the card's last row of pixels: in a card
        // 100 high it runs at 99.5. On the edge itself, antialiasing would spread it over two.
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
    // The view's own selection is not used: the highlighted card is the order open in `pedido_`,
    // and taps come from `mouseReleaseEvent`.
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
    // Opening another order only moves the white background, so a repaint of the viewport is
    // enough and no height is measured again.
    connect(pedido_, &DeliveryPedidoController::pedidoChanged, viewport(), qOverload<>(&QWidget::update));
}

void ListaPedidosDelivery::setPaisagem(bool paisagem) {
    if (paisagem_ == paisagem) return;
    paisagem_ = paisagem;
    // Orientation decides only whether the open card is painted white, so no new layout is needed.
    viewport()->update();
}

QString ListaPedidosDelivery::idSelecionado() const {
    return pedido_->pedido() ? pedido_->pedido()->base().id : QString();
}

// `posicao` is in viewport coordinates; a point outside every card gives null.
std::shared_ptr<VendaDeliveryListaStore> ListaPedidosDelivery::pedidoEm(const QPoint& posicao) const {
    const QModelIndex index = indexAt(posicao);
    return index.isValid() ? model_->row(index.row()) : nullptr;
}

QRect ListaPedidosDelivery::areaDoPedido(const QString& idVenda) const {
    // The rectangle is in viewport coordinates and may lie outside the visible part when the list
    // is scrolled. An order that the filter hides gives an empty one.
    for (int i = 0; i < model_->rowCount({}); ++i)
        if (model_->row(i)->base().id == idVenda) return visualRect(model_->index(i));
    return {};
}

// Builds the same layout as `paint`, so the area matches what is drawn; it is relative to the
// card, not to the list.
QRectF ListaPedidosDelivery::areaStatus(const VendaDeliveryListaStore& row, int largura) {
    return CardPedidoDelivery(row, largura).areaStatus;
}

void ListaPedidosDelivery::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The order is the one under the pointer at release, wherever the press began; a release on
    // empty space emits nothing.
    if (const auto row = pedidoEm(event->position().toPoint())) emit pedidoTocado(row);
}

void ListaPedidosDelivery::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    // The tick writes the texts at once, so labels that stood still while the list was hidden are
    // right again without waiting for the next second.
    model_->setNaTela(true);
}

void ListaPedidosDelivery::hideEvent(QHideEvent* event) {
    QListView::hideEvent(event);
    model_->setNaTela(false);
}

// A card's height follows its width (the first line may wrap).
void ListaPedidosDelivery::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Makes the list ask for each card's size at the new width; the cached heights answer without
    // measuring again.
    doItemsLayout();
}

QString ListaPedidosDelivery::textoOrdemPagamento(const VendaDeliveryListaStore& row) {
    const std::shared_ptr<VendaOrdemPagamentoStore> ordem = row.ordemPagamentoPendente();
    // No pending order gives an empty text, and the card then has no mark to hover either.
    if (!ordem) return {};
    return QStringLiteral("Ordem de pagamento criada em ") + DateTimeExtension::formatted(ordem->base.dataHoraCriado) +
           QStringLiteral(" no POS \"") + ordem->nomePOS + QStringLiteral("\"");
}

// Gives no area, one, or two when the issued-document badge repeats the mark, each relative to the
// card's corner.
QList<QRectF> ListaPedidosDelivery::areasOrdemPagamento(const VendaDeliveryListaStore& row, int largura) {
    const CardPedidoDelivery card(row, largura);
    QList<QRectF> areas;
    if (card.marca) areas << card.areaMarca;
    if (!card.areaMarcaNotaFiscal.isEmpty()) areas << card.areaMarcaNotaFiscal;
    return areas;
}

QString ListaPedidosDelivery::nomeDispositivo(const VendaDeliveryListaStore& row) const { return model_->nomeDispositivo(row); }

// The payment-order mark tells when and to which POS the order went.
bool ListaPedidosDelivery::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
    const QPoint onde = static_cast<QHelpEvent*>(event)->pos();
    const QModelIndex index = indexAt(onde);
    const auto row = index.isValid() ? model_->row(index.row()) : nullptr;
    if (row) {
        // The mark areas are relative to the card while the pointer's position is relative to the
        // viewport, so each is shifted by the card's corner before the two are compared.
        const QRect card = visualRect(index);
        for (const QRectF& area : areasOrdemPagamento(*row, card.width()))
            if (area.translated(card.topLeft()).contains(onde)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), textoOrdemPagamento(*row), viewport());
                return true;
            }
    }
    // Away from a mark, a tip still showing is taken down. Returning true ends the handling here,
    // so the base class does not look for a tooltip of its own.
    QToolTip::hideText();
    event->ignore();
    return true;
}
