#include "app/shared/components/icons/app_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace app_icons {

// Draws on a 24-unit grid scaled to `size`.
QPixmap paintIcon(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    draw(painter);
    return pixmap;
}

QPen strokePen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPainterPath triangle(double inset) {
    QPainterPath path;
    path.moveTo(12, 2.5 + inset);
    path.lineTo(22.5 - inset, 21 - inset * 0.5);
    path.lineTo(1.5 + inset, 21 - inset * 0.5);
    path.closeSubpath();
    return path;
}

// A cloud outline on the 24-unit grid.
QPainterPath cloud() {
    QPainterPath path;
    path.moveTo(6.5, 19);
    path.cubicTo(3.5, 19, 1.5, 16.8, 1.5, 14.2);
    path.cubicTo(1.5, 11.7, 3.4, 9.7, 5.8, 9.5);
    path.cubicTo(6.8, 6.6, 9.2, 4.8, 12.2, 4.8);
    path.cubicTo(15.8, 4.8, 18.6, 7.4, 19, 10.8);
    path.cubicTo(21.1, 11.2, 22.5, 13, 22.5, 15);
    path.cubicTo(22.5, 17.2, 20.7, 19, 18.5, 19);
    path.closeSubpath();
    return path;
}

}  // namespace app_icons

namespace AppIcons {

QPixmap checkCircle(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(app_icons::strokePen(Qt::white, 2.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(7.2, 12.3);
        tick.lineTo(10.6, 15.6);
        tick.lineTo(16.9, 8.9);
        p.drawPath(tick);
    });
}

QPixmap warningOutline(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(app_icons::triangle(0.8));
        p.drawLine(QPointF(12, 9.5), QPointF(12, 14.2));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17.4), 1.1, 1.1);
    });
}

QPixmap warningRounded(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.4));
        p.setBrush(color);
        p.drawPath(app_icons::triangle(1.4));
        p.setPen(app_icons::strokePen(Qt::white, 2.0));
        p.drawLine(QPointF(12, 9.6), QPointF(12, 13.8));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 17), 1.15, 1.15);
    });
}

QPixmap pending(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (double x : {7.5, 12.0, 16.5}) p.drawEllipse(QPointF(x, 12), 1.3, 1.3);
    });
}

QPixmap helpOutline(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        QPainterPath hook;
        hook.moveTo(9.2, 9.6);
        hook.cubicTo(9.2, 6.4, 14.8, 6.4, 14.8, 9.6);
        hook.cubicTo(14.8, 11.6, 12, 11.9, 12, 14.2);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17.3), 1.1, 1.1);
    });
}

QPixmap printerOff(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.7));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
        p.drawRect(QRectF(7, 3.5, 10, 4.5));
        p.drawRect(QRectF(7, 14, 10, 6.5));
        p.setPen(app_icons::strokePen(color, 2.0));
        p.drawLine(QPointF(3, 3), QPointF(21, 21));
    });
}

QPixmap moreVert(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (double y : {6.0, 12.0, 18.0}) p.drawEllipse(QPointF(12, y), 1.9, 1.9);
    });
}

QPixmap search(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
    });
}

QPixmap close(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.2));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    });
}

QPixmap arrowBack(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.2));
        p.drawLine(QPointF(4.5, 12), QPointF(19.5, 12));
        p.drawLine(QPointF(4.5, 12), QPointF(11, 5.5));
        p.drawLine(QPointF(4.5, 12), QPointF(11, 18.5));
    });
}

QPixmap deleteOutline(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
        p.drawLine(QPointF(9.5, 6.5), QPointF(10, 3.8));
        p.drawLine(QPointF(10, 3.8), QPointF(14, 3.8));
        p.drawLine(QPointF(14, 3.8), QPointF(14.5, 6.5));
        QPainterPath can;
        can.moveTo(6.5, 6.5);
        can.lineTo(7.5, 20);
        can.lineTo(16.5, 20);
        can.lineTo(17.5, 6.5);
        p.drawPath(can);
        p.drawLine(QPointF(10.2, 10), QPointF(10.2, 16.5));
        p.drawLine(QPointF(13.8, 10), QPointF(13.8, 16.5));
    });
}

QPixmap check(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.4));
        QPainterPath tick;
        tick.moveTo(4.5, 12.5);
        tick.lineTo(9.5, 17.5);
        tick.lineTo(19.5, 7);
        p.drawPath(tick);
    });
}

QPixmap infoOutline(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 7.8), 1.2, 1.2);
    });
}

QPixmap visibility(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath eye;
        eye.moveTo(2, 12);
        eye.quadTo(12, 2.5, 22, 12);
        eye.quadTo(12, 21.5, 2, 12);
        p.drawPath(eye);
        p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
    });
}

QPixmap visibilityOff(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.drawPixmap(QRectF(0, 0, 24, 24), visibility(size, color), QRectF(0, 0, size, size));
        p.setPen(app_icons::strokePen(color, 1.8));
        p.drawLine(QPointF(4, 4), QPointF(20, 20));
    });
}

QPixmap share(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.drawLine(QPointF(8, 10.8), QPointF(15.8, 6.6));
        p.drawLine(QPointF(8, 13.2), QPointF(15.8, 17.4));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(6, 12), 3, 3);
        p.drawEllipse(QPointF(18, 5.5), 3, 3);
        p.drawEllipse(QPointF(18, 18.5), 3, 3);
    });
}

QPixmap qrCode(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.6));
        p.setBrush(Qt::NoBrush);
        for (const QPointF corner : {QPointF(3, 3), QPointF(14, 3), QPointF(3, 14)}) {
            p.drawRoundedRect(QRectF(corner, QSizeF(7, 7)), 1, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(color);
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
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.2));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

QPixmap remove(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 2.2));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

QPixmap backspace(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.7));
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
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(5.5, 17), 2.6, 2.6);
        p.drawEllipse(QPointF(18.5, 17), 2.6, 2.6);
        QPainterPath body;
        body.moveTo(8.5, 16.5);
        body.lineTo(14.5, 16.5);
        body.lineTo(16.5, 8.5);
        body.lineTo(19, 8.5);
        body.moveTo(16.5, 8.5);
        body.lineTo(18.5, 14.5);
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(3, 9, 8, 5), 1.2, 1.2);
    });
}

QPixmap backup(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(app_icons::cloud());
        p.drawLine(QPointF(12, 16.5), QPointF(12, 10));
        p.drawLine(QPointF(9.2, 12.6), QPointF(12, 9.8));
        p.drawLine(QPointF(14.8, 12.6), QPointF(12, 9.8));
    });
}

QPixmap folderOpen(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath back;
        back.moveTo(3, 18.5);
        back.lineTo(3, 6.5);
        back.quadTo(3, 5, 4.5, 5);
        back.lineTo(9.2, 5);
        back.lineTo(11.2, 7.2);
        back.lineTo(18.5, 7.2);
        back.quadTo(20, 7.2, 20, 8.7);
        back.lineTo(20, 10);
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(3, 18.5);
        front.lineTo(5.8, 11);
        front.lineTo(22, 11);
        front.lineTo(19.2, 18.5);
        front.closeSubpath();
        p.drawPath(front);
    });
}

QPixmap cloudDownload(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(app_icons::cloud());
        p.drawLine(QPointF(12, 9.5), QPointF(12, 16));
        p.drawLine(QPointF(9.2, 13.4), QPointF(12, 16.2));
        p.drawLine(QPointF(14.8, 13.4), QPointF(12, 16.2));
    });
}

QPixmap contentPaste(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4.5, 4.5, 15, 17), 2, 2);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(8.5, 2.5, 7, 4), 1.2, 1.2);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(8.5, 16), QPointF(13.5, 16));
    });
}

QPixmap errorOutline(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        p.drawLine(QPointF(12, 7.5), QPointF(12, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 16.4), 1.2, 1.2);
    });
}

QPixmap history(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        p.setPen(app_icons::strokePen(color, 1.9));
        p.setBrush(Qt::NoBrush);
        // A clock face open on the left, its arrow turning back.
        p.drawArc(QRectF(4, 3, 18, 18), 200 * 16, -310 * 16);
        p.drawLine(QPointF(3, 9.5), QPointF(4.6, 12.6));
        p.drawLine(QPointF(4.6, 12.6), QPointF(7.6, 10.8));
        p.drawLine(QPointF(13, 7.5), QPointF(13, 12.2));
        p.drawLine(QPointF(13, 12.2), QPointF(16, 14.2));
    });
}

}  // namespace AppIcons
