/*
 * Decides how an order's status label looks and draws it. de() reads the row and its delivery into
 * a plain value, which largura() measures and pintar() draws. Measuring and drawing share the same
 * margins, icon sizes and font, so a label given its full width fits without an ellipsis; a change
 * to the drawn content must be made in both. The font, its metrics and the warning marks are kept
 * in static storage and reused by all labels.
 */
#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

constexpr int kAlphaFundo = 0x19;
constexpr qreal kMargemX = 7;
constexpr qreal kMargemY = 3;
constexpr qreal kRaio = 6;
constexpr int kFonte = 12;
constexpr int kIconeAviso = 14;
constexpr int kIconeRelogio = 12;
constexpr qreal kAntesRelogio = 8;
constexpr qreal kDepoisRelogio = 3;
constexpr qreal kDepoisAviso = 4;

// Keeps the hue and replaces whatever alpha the colour had.
QColor comAlpha(QRgb rgb) {
    QColor cor = QColor::fromRgba(rgb);
    cor.setAlpha(kAlphaFundo);
    return cor;
}

// The theme's font does not change while the program runs; a board measures hundreds of labels.
const QFont& fonte() {
    // Created on first use rather than at program start, because the theme and font metrics need a
    // running application.
    static const QFont f = AppTheme::current().font(kFonte);
    return f;
}
const QFontMetricsF& metricas() {
    static const QFontMetricsF m(fonte());
    return m;
}

// A clock face: a ring and its two hands, in the label's colour.
void pintarRelogio(QPainter& p, const QRectF& area, const QColor& cor) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cor, 1.4));
    p.setBrush(Qt::NoBrush);
    // Insets the ring by half the 1.4 pen width, so the stroke stays inside the area.
    const QRectF aro = area.adjusted(0.7, 0.7, -0.7, -0.7);
    p.drawEllipse(aro);
    const QPointF centro = aro.center();
    // The hands point to twelve and three o'clock. For a 12 px area the ring is 10.6 high with its
    // centre 5.3 below its top; this hand ends about 2.3 below the top, so it is about 3 long.
    p.drawLine(centro, QPointF(centro.x(), aro.top() + aro.height() * 0.22));
    p.drawLine(centro, QPointF(aro.right() - aro.width() * 0.25, centro.y()));
    p.restore();
}

}  // namespace

QColor getStatusPrimaryColor(std::optional<EnumDeliveryPedidoStatus> status, bool cancelada) {
    // Cancellation is tested first, so the status does not matter then and may be absent.
    if (cancelada) return QColor::fromRgba(0xFFE53935);
    if (!status) return QColor::fromRgba(0xFF546E7A);
    switch (*status) {
        case EnumDeliveryPedidoStatus::aguardandoConfirmacao: return QColor::fromRgba(0xFF3949AB);
        case EnumDeliveryPedidoStatus::aberto: return QColor::fromRgba(0xFF00ACC1);
        case EnumDeliveryPedidoStatus::emPreparo: return QColor::fromRgba(0xFFFB8C00);
        case EnumDeliveryPedidoStatus::prontoParaRetirar:
        case EnumDeliveryPedidoStatus::prontoParaEntregar: return QColor::fromRgba(0xFF1E88E5);
        case EnumDeliveryPedidoStatus::saiuParaEntrega: return QColor::fromRgba(0xFF8E24AA);
        case EnumDeliveryPedidoStatus::entregue: return QColor::fromRgba(0xFFFFB300);
        case EnumDeliveryPedidoStatus::finalizado: return QColor::fromRgba(0xFF43A047);
    }
    return QColor::fromRgba(0xFF546E7A);
}

// The order of the tests sets the priority: a cancellation request hides an actual cancellation,
// which in turn hides the status. Only the last branch can show the clock, so a cancelled order
// shows no time.
DeliveryStatusAparencia DeliveryStatusAparencia::de(const VendaDeliveryListaStore& row) {
    DeliveryStatusAparencia a;
    bool semStatus = false;
    const auto& delivery = row.delivery();
    // The marketplace's data follows the marketplace's events; the row's copy is what the
    // board read.
    const auto& iFood = delivery ? delivery->iFood() : nullptr;
    const bool solicitouCancelamento = iFood ? iFood->consumidorSolicitouCancelamento() : row.consumidorSolicitouCancelamento();
    const bool canceladoPeloIFood = iFood ? iFood->canceladoPeloIFood() : row.canceladoPeloIFood();
    const std::optional<EnumDeliveryPedidoStatus> status = delivery ? delivery->status() : std::nullopt;
    if (solicitouCancelamento) {
        a.texto = QStringLiteral("Cancelamento solicitado");
        a.cor = QColor::fromRgba(0xFFD81B60);
        a.aviso = true;
    } else if (row.dataHoraDeletado().isValid() || canceladoPeloIFood) {
        a.texto = canceladoPeloIFood ? QStringLiteral("Cancelado pelo iFood") : QStringLiteral("Excluído");
        a.cor = getStatusPrimaryColor(status, true);
    } else {
        a.cor = getStatusPrimaryColor(status, false);
        semStatus = !status;
        if (status) a.texto = EnumDeliveryPedidoStatusHelper::descricao(*status);
        // An absent status also differs from finalizado, so such a label has no text but still
        // gets the clock.
        if (status != EnumDeliveryPedidoStatus::finalizado) {
            a.relogio = true;
            // A time text supplied by the delivery replaces the computed elapsed time. Without a
            // delivery, tempo stays empty beside the clock.
            if (delivery && delivery->timeDisplay()) a.tempo = *delivery->timeDisplay();
            else if (delivery) a.tempo = delivery->formatElapsed();
        }
    }
    a.fundo = comAlpha(semStatus ? 0xFF607D8B : a.cor.rgba());
    return a;
}

qreal DeliveryStatusAparencia::altura() { return metricas().height() + 2 * kMargemY; }

// Adds up the same pieces that pintar() places. With a text 70 wide and a time 30 wide, a label
// with a clock needs 14 + 70 + 8 + 12 + 3 + 30 = 137. Rounding up keeps a fractional width from
// cutting the text.
qreal DeliveryStatusAparencia::largura(qreal larguraMaxima) const {
    const QFontMetricsF& m = metricas();
    qreal w = 2 * kMargemX + m.horizontalAdvance(texto);
    if (aviso) w += kIconeAviso + kDepoisAviso;
    if (relogio) w += kAntesRelogio + kIconeRelogio + kDepoisRelogio + m.horizontalAdvance(tempo);
    return std::min(std::ceil(w), larguraMaxima);
}

// Lays the pieces out from left to right, with x moving past each one as it is drawn.
void DeliveryStatusAparencia::pintar(QPainter& p, const QRectF& area) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath caixa;
    caixa.addRoundedRect(area, kRaio, kRaio);
    p.fillPath(caixa, fundo);
    const QFontMetricsF& m = metricas();
    p.setFont(fonte());
    p.setPen(cor);
    const QRectF interior = area.adjusted(kMargemX, kMargemY, -kMargemX, -kMargemY);
    // The content is centred; what does not fit gives way from the time first, then the text.
    const qreal marcas = (aviso ? kIconeAviso + kDepoisAviso : 0) +
                         (relogio ? kAntesRelogio + kIconeRelogio + kDepoisRelogio : 0);
    const qreal tempoW = relogio ? m.horizontalAdvance(tempo) : 0;
    const qreal livre = std::max<qreal>(0, interior.width() - marcas);
    const qreal textoW = std::min(m.horizontalAdvance(texto), livre);
    // The text takes its share first and the time gets the rest. In an area 110 wide the interior
    // is 96 and the clock with its gaps takes 23, leaving 73: a text of 70 fits whole and a time
    // of 30 is cut to 3. In an area 100 wide only 63 is left, so the text is shortened too and the
    // time gets 0.
    const qreal tempoCabe = std::min(tempoW, std::max<qreal>(0, livre - textoW));
    // Half of the unused width goes on the left, and the clamp to 0 keeps the content from
    // starting before the margin. In an area 200 wide, the same pieces leave 186 - 23 - 70 - 30 =
    // 63, so they start 31.5 in.
    qreal x = interior.left() + std::max<qreal>(0, (interior.width() - marcas - textoW - tempoCabe) / 2);
    const qreal meio = interior.center().y();
    if (aviso) {
        // A board repaints its labels every second: the mark is drawn once per colour.
        static QHash<QRgb, QPixmap> avisos;
        // The colour alone is enough as the key, because the mark's size is constant.
        auto icone = avisos.constFind(cor.rgba());
        if (icone == avisos.cend()) icone = avisos.insert(cor.rgba(), AppIcons::warningRounded(kIconeAviso, cor));
        p.drawPixmap(QPointF(x, meio - kIconeAviso / 2.0), *icone);
        x += kIconeAviso + kDepoisAviso;
    }
    // The extra half pixel keeps rounding from adding an ellipsis to a text that fits exactly.
    p.drawText(QRectF(x, interior.top(), textoW, interior.height()), Qt::AlignLeft | Qt::AlignVCenter,
               m.elidedText(texto, Qt::ElideRight, textoW + 0.5));
    x += textoW;
    if (relogio) {
        x += kAntesRelogio;
        pintarRelogio(p, QRectF(x, meio - kIconeRelogio / 2.0, kIconeRelogio, kIconeRelogio), cor);
        x += kIconeRelogio + kDepoisRelogio;
        p.drawText(QRectF(x, interior.top(), tempoCabe, interior.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m.elidedText(tempo, Qt::ElideRight, tempoCabe + 0.5));
    }
    // Gives the painter back with the font, pen and render hint the caller had set.
    p.restore();
}
