/*
 * Paints small one-colour symbols into transparent square pixmaps. Each public function hands a
 * drawing lambda to paint(), which scales the painter so that the lambda works on the same grid at
 * any pixel size, while pen() supplies the strokes. The lambdas capture by reference, which holds
 * because paint() runs them before it returns. Nothing is cached, so each call draws anew.
 */
#include "app/shared/components/icons/action_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace action_icons {

// Draws on a 24-unit grid scaled to `size`.
QPixmap paint(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale covers stroke widths too: at size 36 one unit is 1.5 pixels and a 1.8 stroke is
    // 2.7 pixels wide. Dividing by an integer 24 would give 1.
    painter.scale(size / 24.0, size / 24.0);
    draw(painter);
    return pixmap;
}

QPen pen(const QColor& color, double width) {
    QPen stroke(color, width);
    // Round caps reach half the width past each end: the bars of add(), from 5 to 19 with a 2.2
    // pen, cover 3.9 to 20.1.
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    return stroke;
}

}  // namespace action_icons

namespace ActionIcons {

QPixmap share(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 1.8));
        p.drawLine(QPointF(8, 10.8), QPointF(15.8, 6.6));
        p.drawLine(QPointF(8, 13.2), QPointF(15.8, 17.4));
        // The discs come after the links, whose ends lie inside them, and go without a pen so that
        // they keep their radius of 3.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(6, 12), 3, 3);
        p.drawEllipse(QPointF(18, 5.5), 3, 3);
        p.drawEllipse(QPointF(18, 18.5), 3, 3);
    });
}

QPixmap qrCode(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 1.6));
        p.setBrush(Qt::NoBrush);
        for (const QPointF corner : {QPointF(3, 3), QPointF(14, 3), QPointF(3, 14)}) {
            p.drawRoundedRect(QRectF(corner, QSizeF(7, 7)), 1, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // Each core sits centred in its frame: (7 - 2.4) / 2 = 2.3, so a frame at 3 has its core
        // at 5.3 and one at 14 at 16.3.
        for (const QPointF corner : {QPointF(5.3, 5.3), QPointF(16.3, 5.3), QPointF(5.3, 16.3)}) {
            p.drawRect(QRectF(corner, QSizeF(2.4, 2.4)));
        }
        for (const QPointF cell : {QPointF(14, 14), QPointF(18, 14), QPointF(16, 16), QPointF(14, 18),
                                   QPointF(18, 18), QPointF(20, 20), QPointF(14, 20.5)}) {
            p.drawRect(QRectF(cell, QSizeF(2.2, 2.2)));
        }
    });
}

QPixmap add(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 2.2));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

QPixmap remove(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 2.2));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

QPixmap backspace(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 1.7));
        p.setBrush(Qt::NoBrush);
        QPainterPath outline;
        outline.moveTo(8, 5);
        outline.lineTo(21, 5);
        outline.lineTo(21, 19);
        outline.lineTo(8, 19);
        outline.lineTo(2.5, 12);
        outline.closeSubpath();
        p.drawPath(outline);
        p.drawLine(QPointF(11.5, 9), QPointF(17.5, 15));
        p.drawLine(QPointF(17.5, 9), QPointF(11.5, 15));
    });
}

QPixmap scooter(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 1.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(5.5, 17), 2.6, 2.6);
        p.drawEllipse(QPointF(18.5, 17), 2.6, 2.6);
        QPainterPath body;
        body.moveTo(8.5, 16.5);
        body.lineTo(14.5, 16.5);
        body.lineTo(16.5, 8.5);
        body.lineTo(19, 8.5);
        // Starts a second branch at the joint of the column; a lineTo here would run back from
        // (19, 8.5).
        body.moveTo(16.5, 8.5);
        body.lineTo(18.5, 14.5);
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(3, 9, 8, 5), 1.2, 1.2);
    });
}

QPixmap trash(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
        p.drawLine(QPointF(9.5, 6.5), QPointF(10.2, 3.8));
        p.drawLine(QPointF(10.2, 3.8), QPointF(13.8, 3.8));
        p.drawLine(QPointF(13.8, 3.8), QPointF(14.5, 6.5));
        QPainterPath can;
        can.moveTo(6.5, 6.5);
        can.lineTo(7.5, 20);
        can.lineTo(16.5, 20);
        can.lineTo(17.5, 6.5);
        // The can stays open at the top, where the lid line at y = 6.5 closes it.
        p.drawPath(can);
        p.drawLine(QPointF(10.2, 10), QPointF(10.2, 16.5));
        p.drawLine(QPointF(13.8, 10), QPointF(13.8, 16.5));
    });
}

QPixmap cross(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 2.0));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    });
}

QPixmap tick(int size, const QColor& color) {
    return action_icons::paint(size, [&](QPainter& p) {
        p.setPen(action_icons::pen(color, 2.3));
        // One path for both strokes makes the corner a join, painted once even in a translucent
        // colour.
        QPainterPath mark;
        mark.moveTo(4.5, 12.5);
        mark.lineTo(9.5, 17.5);
        mark.lineTo(19.5, 6.5);
        p.drawPath(mark);
    });
}

}  // namespace ActionIcons
