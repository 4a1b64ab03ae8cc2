/*
 * Draws the settings icons as line art with QPainter, without image files, and gives them out as a
 * transparent pixmap or as a tinted 40 by 40 tile. pixmap() scales the painter so that 24 units
 * fill the asked size, and draw() then strokes the chosen symbol; tile() wraps such a pixmap in a
 * label. The coordinates in draw() are therefore grid units, with y growing downwards. Every
 * pixmap has its own painter, so no pen or scale carries over from one icon to the next.
 */
#include "app/modules/configuracoes/components/configuracoes_icone.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace configuracoes_icone {

// In grid units, so it scales with the icon: at 22 pixels it is 1.8 * 22 / 24 = 1.65 pixels wide.
constexpr double kStroke = 1.8;

// The round cap also shapes drawPoint: a point comes out as a round dot as wide as the stroke,
// which the keypad, calendar and QR symbols rely on.
QPen pen(const QColor& color, double width = kStroke) {
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void person(QPainter& p, double cx, double top, double scale) {
    p.drawEllipse(QPointF(cx, top + 3.2 * scale), 3.2 * scale, 3.2 * scale);
    QPainterPath body;
    body.moveTo(cx - 6 * scale, top + 15 * scale);
    body.cubicTo(cx - 6 * scale, top + 9 * scale, cx + 6 * scale, top + 9 * scale, cx + 6 * scale, top + 15 * scale);
    p.drawPath(body);
}

// The second stroke is the first turned by a right angle, with the same length: (0.2, 3.2) gives
// one going up by 3.2 and one going left by 3.2.
void arrowHead(QPainter& p, QPointF tip, double dx, double dy) {
    p.drawLine(tip, tip + QPointF(dx, -dy));
    p.drawLine(tip, tip + QPointF(-dy, -dx));
}

// Each symbol on a 24-unit grid with strokes of `color`.
void draw(QPainter& p, ConfiguracoesIcone icone, const QColor& color) {
    // Set once for all symbols. Without a brush closed shapes stay outlines, so lines drawn
    // earlier show through later ones.
    p.setPen(pen(color));
    p.setBrush(Qt::NoBrush);
    switch (icone) {
        case ConfiguracoesIcone::empresa:
            p.drawRect(QRectF(4, 4, 10, 16));
            p.drawRect(QRectF(14, 10, 6, 10));
            // Three rows of two dashes as windows, within the taller block.
            for (double y : {8.0, 12.0, 16.0}) {
                p.drawLine(QPointF(7, y), QPointF(8, y));
                p.drawLine(QPointF(10, y), QPointF(11, y));
            }
            p.drawLine(QPointF(2.5, 20), QPointF(21.5, 20));
            break;
        case ConfiguracoesIcone::sincronizacao:
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
            // These two run from 30 to 180 and from 210 to 360 degrees, which leaves a gap of 30
            // degrees on each side.
            p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 150 * 16);
            p.drawArc(QRectF(4, 4, 16, 16), 210 * 16, 150 * 16);
            // The arrow tips sit where the arcs start: on a circle of radius 8 around (12, 12), 30
            // degrees is (18.9, 8) and 210 degrees is (5.1, 16). Moving an arc means moving its
            // tip.
            arrowHead(p, QPointF(18.9, 8), 0.2, 3.2);
            p.drawLine(QPointF(18.9, 8), QPointF(15.6, 8.2));
            p.drawLine(QPointF(5.1, 16), QPointF(8.4, 15.8));
            p.drawLine(QPointF(5.1, 16), QPointF(4.9, 19.2));
            break;
        case ConfiguracoesIcone::usuarios:
            person(p, 9, 4, 1.0);
            // Only the right half of the second head, from -90 to 90 degrees, so that it seems to
            // stand behind the first person.
            p.drawArc(QRectF(14, 4, 6, 6), -90 * 16, 180 * 16);
            {
                // The block is needed because C++ does not let a later case label jump past a
                // variable that is initialised in the same scope.
                QPainterPath side;
                side.moveTo(17, 12.5);
                side.cubicTo(19.5, 13, 21, 15, 21, 19);
                p.drawPath(side);
            }
            break;
        case ConfiguracoesIcone::cadeado:
            p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
            // The half circle ends at the middle of its box, y = 3.5 + 6 = 9.5; the two short
            // lines below carry it down to the body at 10.5.
            p.drawArc(QRectF(8, 3.5, 8, 12), 0, 180 * 16);
            p.drawLine(QPointF(8, 9.5), QPointF(8, 10.5));
            p.drawLine(QPointF(16, 9.5), QPointF(16, 10.5));
            p.drawLine(QPointF(12, 14.5), QPointF(12, 16.5));
            break;
        case ConfiguracoesIcone::historico:
            // A negative span runs clockwise: from 200 degrees over the top to the bottom, leaving
            // 70 degrees open at the lower left. The start lies at (4.5, 14.7), the point both
            // arrow strokes below share.
            p.drawArc(QRectF(4, 4, 16, 16), 200 * 16, -290 * 16);
            p.drawLine(QPointF(12, 8), QPointF(12, 12));
            p.drawLine(QPointF(12, 12), QPointF(15, 14));
            p.drawLine(QPointF(4.5, 14.7), QPointF(2.8, 12.2));
            p.drawLine(QPointF(4.5, 14.7), QPointF(6.9, 13));
            break;
        // Both documents share the page with its folded corner; only the inside differs, text
        // lines for one and a cross for the other.
        case ConfiguracoesIcone::documento:
        case ConfiguracoesIcone::documentoCancelado: {
            QPainterPath page;
            page.moveTo(6, 3);
            page.lineTo(14, 3);
            page.lineTo(19, 8);
            page.lineTo(19, 21);
            page.lineTo(6, 21);
            page.closeSubpath();
            p.drawPath(page);
            p.drawLine(QPointF(14, 3), QPointF(14, 8));
            p.drawLine(QPointF(14, 8), QPointF(19, 8));
            if (icone == ConfiguracoesIcone::documento) {
                p.drawLine(QPointF(9, 12), QPointF(16, 12));
                p.drawLine(QPointF(9, 15), QPointF(16, 15));
                p.drawLine(QPointF(9, 18), QPointF(13, 18));
            } else {
                p.drawLine(QPointF(9.5, 12), QPointF(15.5, 18));
                p.drawLine(QPointF(15.5, 12), QPointF(9.5, 18));
            }
            break;
        }
        case ConfiguracoesIcone::nuvemPendente: {
            QPainterPath cloud;
            cloud.moveTo(7, 18);
            cloud.cubicTo(2, 18, 2, 11, 7, 11);
            cloud.cubicTo(8, 5, 16, 5, 17, 10);
            cloud.cubicTo(22, 10, 22, 18, 17, 18);
            // Closing the path draws the flat base, from (17, 18) back to (7, 18).
            cloud.closeSubpath();
            p.drawPath(cloud);
            p.drawLine(QPointF(12, 11), QPointF(12, 14));
            p.drawLine(QPointF(12, 14), QPointF(14, 15.2));
            break;
        }
        case ConfiguracoesIcone::etiqueta: {
            QPainterPath tag;
            tag.moveTo(3, 4);
            tag.lineTo(11.5, 4);
            tag.lineTo(21, 13.5);
            tag.lineTo(13.5, 21);
            tag.lineTo(4, 11.5);
            tag.closeSubpath();
            p.drawPath(tag);
            p.drawEllipse(QPointF(8, 8.5), 1.4, 1.4);
            break;
        }
        case ConfiguracoesIcone::lupa:
            p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
            // The handle starts just outside the lens, whose edge on the diagonal is at 10.5 + 6 *
            // 0.707 = 14.74.
            p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
            break;
        case ConfiguracoesIcone::maquininha:
            p.drawRoundedRect(QRectF(6, 2.5, 12, 19), 2.5, 2.5);
            p.drawRect(QRectF(8.5, 5.5, 7, 5));
            for (double y : {13.5, 16.5}) {
                for (double x : {9.0, 12.0, 15.0}) p.drawPoint(QPointF(x, y));
            }
            break;
        case ConfiguracoesIcone::enviar: {
            QPainterPath plane;
            plane.moveTo(3, 11);
            plane.lineTo(21, 3);
            plane.lineTo(14, 21);
            plane.lineTo(11, 13);
            plane.closeSubpath();
            p.drawPath(plane);
            // The fold, from the notch to the nose of the plane.
            p.drawLine(QPointF(11, 13), QPointF(21, 3));
            break;
        }
        case ConfiguracoesIcone::banco: {
            QPainterPath roof;
            roof.moveTo(3, 9);
            roof.lineTo(12, 3.5);
            roof.lineTo(21, 9);
            roof.closeSubpath();
            p.drawPath(roof);
            for (double x : {6.0, 10.0, 14.0, 18.0}) p.drawLine(QPointF(x, 11.5), QPointF(x, 17.5));
            p.drawLine(QPointF(3, 20.5), QPointF(21, 20.5));
            break;
        }
        case ConfiguracoesIcone::pix: {
            QPainterPath diamond;
            diamond.moveTo(12, 3);
            diamond.lineTo(21, 12);
            diamond.lineTo(12, 21);
            diamond.lineTo(3, 12);
            diamond.closeSubpath();
            p.drawPath(diamond);
            // Shares the centre (12, 12) with the outer diamond, reaching 4 units where that one
            // reaches 9.
            QPainterPath inner;
            inner.moveTo(12, 8);
            inner.lineTo(16, 12);
            inner.lineTo(12, 16);
            inner.lineTo(8, 12);
            inner.closeSubpath();
            p.drawPath(inner);
            break;
        }
        case ConfiguracoesIcone::calendario:
            p.drawRoundedRect(QRectF(4, 5, 16, 15), 2, 2);
            p.drawLine(QPointF(4, 9.5), QPointF(20, 9.5));
            p.drawLine(QPointF(8.5, 3), QPointF(8.5, 6.5));
            p.drawLine(QPointF(15.5, 3), QPointF(15.5, 6.5));
            for (double x : {8.5, 12.0, 15.5}) p.drawPoint(QPointF(x, 13.5));
            p.drawPoint(QPointF(8.5, 16.5));
            break;
        case ConfiguracoesIcone::loja:
            p.drawLine(QPointF(5, 11), QPointF(5, 20));
            p.drawLine(QPointF(19, 11), QPointF(19, 20));
            p.drawLine(QPointF(3.5, 20), QPointF(20.5, 20));
            p.drawRect(QRectF(9.5, 14, 5, 6));
            {
                QPainterPath awning;
                awning.moveTo(3, 8);
                awning.lineTo(5, 4);
                awning.lineTo(19, 4);
                awning.lineTo(21, 8);
                awning.closeSubpath();
                p.drawPath(awning);
                // Starting at 180 degrees and spanning 180 gives the lower half of each box. Three
                // boxes of 6 fill the awning's width from 3 to 21.
                p.drawArc(QRectF(3, 6, 6, 5), 180 * 16, 180 * 16);
                p.drawArc(QRectF(9, 6, 6, 5), 180 * 16, 180 * 16);
                p.drawArc(QRectF(15, 6, 6, 5), 180 * 16, 180 * 16);
            }
            break;
        case ConfiguracoesIcone::entregador:
            person(p, 12, 3.5, 1.15);
            p.drawLine(QPointF(8, 21), QPointF(16, 21));
            break;
        case ConfiguracoesIcone::sacola:
            p.drawRoundedRect(QRectF(4.5, 8, 15, 13), 1.5, 1.5);
            // The handle's arc ends at y = 7.5, and the lines below take it past the bag's upper
            // edge at 8.
            p.drawArc(QRectF(8.5, 3, 7, 9), 0, 180 * 16);
            p.drawLine(QPointF(8.5, 7.5), QPointF(8.5, 10));
            p.drawLine(QPointF(15.5, 7.5), QPointF(15.5, 10));
            break;
        case ConfiguracoesIcone::rota: {
            p.drawEllipse(QPointF(6, 18), 2, 2);
            p.drawEllipse(QPointF(18, 6), 2, 2);
            QPainterPath path;
            // Runs from the right edge of the first stop, 6 + 2 = 8, to the left edge of the
            // second, 18 - 2 = 16, so that it touches the circles without crossing them.
            path.moveTo(8, 18);
            path.lineTo(15, 18);
            path.cubicTo(19, 18, 19, 12, 15, 12);
            path.lineTo(9, 12);
            path.cubicTo(5, 12, 5, 6, 9, 6);
            path.lineTo(16, 6);
            p.drawPath(path);
            break;
        }
        case ConfiguracoesIcone::balanca:
            p.drawLine(QPointF(12, 4), QPointF(12, 20));
            p.drawLine(QPointF(7, 20), QPointF(17, 20));
            p.drawLine(QPointF(4, 7), QPointF(20, 7));
            {
                // Each moveTo starts a new stroke from the beam's end, so the four strings are not
                // joined to each other. They end at y = 13, where the two half arcs below begin.
                QPainterPath pans;
                pans.moveTo(4, 7);
                pans.lineTo(1.8, 13);
                pans.moveTo(4, 7);
                pans.lineTo(6.2, 13);
                pans.moveTo(20, 7);
                pans.lineTo(17.8, 13);
                pans.moveTo(20, 7);
                pans.lineTo(22.2, 13);
                p.drawPath(pans);
                p.drawArc(QRectF(1.8, 10.5, 4.4, 5), 180 * 16, 180 * 16);
                p.drawArc(QRectF(17.8, 10.5, 4.4, 5), 180 * 16, 180 * 16);
            }
            break;
        case ConfiguracoesIcone::qrCode:
            // Squares in three corners and dots in the fourth, as on a real QR code.
            for (const QPointF& corner : {QPointF(4, 4), QPointF(14, 4), QPointF(4, 14)}) {
                p.drawRect(QRectF(corner, QSizeF(6, 6)));
            }
            p.drawPoint(QPointF(15, 15));
            p.drawPoint(QPointF(19, 15));
            p.drawPoint(QPointF(15, 19));
            p.drawPoint(QPointF(19, 19));
            p.drawPoint(QPointF(17, 17));
            break;
        case ConfiguracoesIcone::mesa:
            p.drawLine(QPointF(3, 9), QPointF(21, 9));
            p.drawLine(QPointF(6, 9), QPointF(5, 20));
            p.drawLine(QPointF(18, 9), QPointF(19, 20));
            p.drawLine(QPointF(7.5, 14), QPointF(16.5, 14));
            p.drawLine(QPointF(9, 6), QPointF(9, 9));
            p.drawLine(QPointF(15, 5), QPointF(15, 9));
            break;
        case ConfiguracoesIcone::toque:
            p.drawRoundedRect(QRectF(3, 3, 18, 12), 2, 2);
            p.drawEllipse(QPointF(12, 9), 2.2, 2.2);
            p.drawLine(QPointF(12, 15), QPointF(12, 18));
            p.drawLine(QPointF(8, 21), QPointF(16, 21));
            break;
        case ConfiguracoesIcone::pastas: {
            QPainterPath folder;
            folder.moveTo(3, 6);
            folder.lineTo(9, 6);
            folder.lineTo(11, 8);
            folder.lineTo(21, 8);
            folder.lineTo(21, 19);
            folder.lineTo(3, 19);
            folder.closeSubpath();
            p.drawPath(folder);
            p.drawLine(QPointF(3, 11), QPointF(21, 11));
            break;
        }
        case ConfiguracoesIcone::regua:
            p.drawRoundedRect(QRectF(2.5, 8, 19, 8), 1.5, 1.5);
            for (double x : {6.0, 9.5, 13.0, 16.5}) {
                // The marks at 9.5 and 16.5 are longer. The exact comparison works because the
                // values come from the same literals in the list above.
                p.drawLine(QPointF(x, 8), QPointF(x, x == 9.5 || x == 16.5 ? 12.5 : 11));
            }
            break;
        case ConfiguracoesIcone::caminhao:
            p.drawRect(QRectF(2.5, 6, 11, 10));
            {
                // Left open on the side at 13.5, where the right edge of the load box already
                // closes it.
                QPainterPath cab;
                cab.moveTo(13.5, 9);
                cab.lineTo(18, 9);
                cab.lineTo(21.5, 12.5);
                cab.lineTo(21.5, 16);
                cab.lineTo(13.5, 16);
                p.drawPath(cab);
            }
            p.drawEllipse(QPointF(7, 18), 2, 2);
            p.drawEllipse(QPointF(17.5, 18), 2, 2);
            break;
        case ConfiguracoesIcone::mapa: {
            QPainterPath pin;
            pin.moveTo(12, 21);
            pin.cubicTo(6, 14.5, 5, 12, 5, 9.5);
            pin.cubicTo(5, 5.5, 8.2, 3, 12, 3);
            pin.cubicTo(15.8, 3, 19, 5.5, 19, 9.5);
            pin.cubicTo(19, 12, 18, 14.5, 12, 21);
            p.drawPath(pin);
            p.drawEllipse(QPointF(12, 9.5), 2.5, 2.5);
            break;
        }
        case ConfiguracoesIcone::impressora:
            p.drawRect(QRectF(7, 3, 10, 5));
            p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
            // The sheet coming out overlaps the body, which ends at 17; with no fill both outlines
            // remain visible.
            p.drawRect(QRectF(7, 13.5, 10, 7.5));
            p.drawPoint(QPointF(17.5, 11));
            break;
        case ConfiguracoesIcone::recibo: {
            QPainterPath slip;
            slip.moveTo(5, 3);
            slip.lineTo(19, 3);
            slip.lineTo(19, 21);
            // The lower edge moves between 21 and 19.5 to look like torn paper.
            slip.lineTo(16.7, 19.5);
            slip.lineTo(14.3, 21);
            slip.lineTo(12, 19.5);
            slip.lineTo(9.7, 21);
            slip.lineTo(7.3, 19.5);
            slip.lineTo(5, 21);
            slip.closeSubpath();
            p.drawPath(slip);
            p.drawLine(QPointF(8.5, 8), QPointF(15.5, 8));
            p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
            p.drawLine(QPointF(8.5, 15), QPointF(12.5, 15));
            break;
        }
        case ConfiguracoesIcone::dispositivo:
            p.drawRoundedRect(QRectF(2.5, 4, 19, 12.5), 1.5, 1.5);
            p.drawLine(QPointF(12, 16.5), QPointF(12, 20));
            p.drawLine(QPointF(8, 20), QPointF(16, 20));
            break;
        case ConfiguracoesIcone::backup:
            p.drawEllipse(QRectF(5, 3, 14, 5));
            p.drawLine(QPointF(5, 5.5), QPointF(5, 18.5));
            p.drawLine(QPointF(19, 5.5), QPointF(19, 18.5));
            // Lower halves only, so the middle and the base read as rings of a cylinder. The last
            // one has its ends at y = 18.5, where the side lines stop.
            p.drawArc(QRectF(5, 9.5, 14, 5), 180 * 16, 180 * 16);
            p.drawArc(QRectF(5, 16, 14, 5), 180 * 16, 180 * 16);
            break;
        case ConfiguracoesIcone::download:
            p.drawLine(QPointF(12, 3.5), QPointF(12, 15));
            p.drawLine(QPointF(12, 15), QPointF(7.5, 10.5));
            p.drawLine(QPointF(12, 15), QPointF(16.5, 10.5));
            // An open tray: two sides and a floor, with no upper edge to cross the arrow.
            p.drawLine(QPointF(4, 16), QPointF(4, 20));
            p.drawLine(QPointF(4, 20), QPointF(20, 20));
            p.drawLine(QPointF(20, 20), QPointF(20, 16));
            break;
    }
}

}  // namespace configuracoes_icone

namespace ConfiguracoesIcones {

QPixmap pixmap(ConfiguracoesIcone icone, int size, const QColor& color) {
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents, so it must be cleared before drawing on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by 24.0 keeps the fraction; with whole numbers a size of 22 would give a scale of
    // 0.
    painter.scale(size / 24.0, size / 24.0);
    configuracoes_icone::draw(painter, icone, color);
    return pixmap;
}

// The label is created without a parent, so the caller owns it until it is placed in a parent or a
// layout. The 22-pixel symbol is centred in the 40-pixel tile, 9 pixels from each side.
QWidget* tile(ConfiguracoesIcone icone, const QColor& color) {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("ConfiguracoesIcone"));
    label->setFixedSize(40, 40);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(pixmap(icone, 22, color));
    // The object name keeps the style to this label. The background is the symbol's own colour at
    // an opacity of 31 out of 255, about 12 percent, and any alpha in the given colour is left out
    // of it.
    label->setStyleSheet(QStringLiteral("QLabel#ConfiguracoesIcone { background: rgba(%1,%2,%3,31); border-radius: 12px; }")
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue()));
    return label;
}

}  // namespace ConfiguracoesIcones
