/*
 * Draws each symbol as a fresh transparent pixmap. The functions in CatalogoOnlineIcons supply
 * only the strokes, as a lambda in 24-unit coordinates; desenhar prepares the pixmap, the scale
 * and the pen, then runs the lambda before it returns, which is why capturing by reference is
 * enough. Nothing is cached or shared between calls.
 */
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace catalogo_online_icons {

// The scale turns grid units into pixels and widens the pen with them: at size 48 it is 2, so the
// 1.8 pen draws 3.6 pixels. The brush starts empty, so a symbol is an outline unless its lambda
// sets one.
QPixmap desenhar(int size, const QColor& color, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    QPen pen(color, 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(p);
    return pixmap;
}

}  // namespace catalogo_online_icons

namespace CatalogoOnlineIcons {

using catalogo_online_icons::desenhar;

QPixmap link(int size, const QColor& color) {
    return desenhar(size, color, [](QPainter& p) {
        // The radius is half the height of 7, so both links have fully round ends; they meet at x
        // = 12 and the line runs across that joint.
        p.drawRoundedRect(QRectF(2.5, 8.5, 9.5, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(12, 8.5, 9.5, 7), 3.5, 3.5);
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
    });
}

QPixmap imagem(int size, const QColor& color) {
    return desenhar(size, color, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
        QPainterPath montes;
        montes.moveTo(4, 18);
        montes.lineTo(9, 12);
        montes.lineTo(13, 16);
        montes.lineTo(16, 13);
        montes.lineTo(20, 18);
        p.drawPath(montes);
        // Set only after the mountains are drawn, or their open path would be filled too.
        p.setBrush(color);
        p.drawEllipse(QPointF(15.5, 8.5), 1.5, 1.5);
    });
}

QPixmap chama(int size, const QColor& color) {
    return desenhar(size, color, [&](QPainter& p) {
        QPainterPath chama;
        chama.moveTo(12, 22);
        chama.cubicTo(7, 22, 5, 18.5, 5, 15.5);
        chama.cubicTo(5, 11, 9, 9, 10, 2.5);
        chama.cubicTo(13, 5, 14, 8, 13.5, 11);
        chama.cubicTo(15, 10, 16, 8.5, 16.2, 7.5);
        chama.cubicTo(18, 10, 19, 12.5, 19, 15.5);
        chama.cubicTo(19, 19, 16.5, 22, 12, 22);
        // A solid shape: without the pen the flame keeps its exact contour, with no stroke around
        // it.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(chama);
    });
}

QPixmap adicionarFoto(int size, const QColor& color) {
    return desenhar(size, color, [](QPainter& p) {
        p.drawRoundedRect(QRectF(2.5, 6.5, 16, 13), 2, 2);
        p.drawLine(QPointF(7, 6.5), QPointF(8.5, 4));
        p.drawLine(QPointF(8.5, 4), QPointF(12.5, 4));
        p.drawLine(QPointF(12.5, 4), QPointF(14, 6.5));
        p.drawEllipse(QPointF(10.5, 13), 3.2, 3.2);
        p.drawLine(QPointF(20.5, 2), QPointF(20.5, 8));
        p.drawLine(QPointF(17.5, 5), QPointF(23.5, 5));
    });
}

QPixmap galeria(int size, const QColor& color) {
    return desenhar(size, color, [](QPainter& p) {
        p.drawRoundedRect(QRectF(7, 3, 14, 14), 2, 2);
        // The picture behind shows only its left and bottom edges, the rest being hidden by the
        // front frame.
        p.drawPolyline(QPolygonF({QPointF(3, 7), QPointF(3, 21), QPointF(17, 21)}));
        p.drawPolyline(QPolygonF({QPointF(9, 15), QPointF(12.5, 10.5), QPointF(15, 13.5), QPointF(16.5, 12), QPointF(19, 15)}));
    });
}

QPixmap lua(int size, const QColor& color) {
    return desenhar(size, color, [](QPainter& p) {
        QPainterPath disco;
        disco.addEllipse(QPointF(12, 12), 8.5, 8.5);
        QPainterPath sombra;
        sombra.addEllipse(QPointF(16.5, 8.5), 7, 7);
        // Cutting the second disc out as a path leaves one closed crescent outline, with no trace
        // of the hidden arc.
        p.drawPath(disco.subtracted(sombra));
    });
}

}  // namespace CatalogoOnlineIcons
