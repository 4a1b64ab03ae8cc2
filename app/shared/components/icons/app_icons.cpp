/*
 * Draws the symbols of the interface as vectors, each icon call producing a new transparent square
 * pixmap. The icon functions pass a lambda to paintIcon(), directly or through outlineIcon(),
 * which first sets a stroke pen and an empty brush. Pen and brush are state of the painter:
 * stroke(), fill() and dot() affect what is drawn after them, so the order of calls in a lambda
 * decides both style and overlap. The lambdas borrow their captures and run before the icon
 * function returns. tile() wraps the result of such a function in a label.
 */
#include "app/shared/components/icons/app_icons.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <functional>
#include <initializer_list>

namespace app_icons {

// The stroke of the line symbols, in units of the 24-unit grid.
constexpr double kLine = 1.8;
// The circle of the round symbols (information, error, help).
const QRectF kFace(2.5, 2.5, 19, 19);

// Draws on a 24-unit grid scaled to `size`.
QPixmap paintIcon(int size, const std::function<void(QPainter&)>& draw) {
    // `size` must be above 0: a zero size makes a null pixmap, on which a QPainter cannot draw.
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined pixels, so without this fill the area around the symbol could
    // show stray colour.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroke widths scale along with positions: at size 48 one unit is 2 pixels and a kLine stroke
    // is 3.6 pixels wide. The 24.0 matters, since 22 / 24 in integers would be 0.
    painter.scale(size / 24.0, size / 24.0);
    draw(painter);
    return pixmap;
}

QPen strokePen(const QColor& color, double width) {
    QPen pen(color, width);
    // Round caps extend a segment by half the width at both ends and turn a drawPoint() into a
    // disc as wide as the pen; the keys, days and lamps of several icons rely on this.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// What follows is stroked in `color`, `width` units wide, with nothing filled.
void stroke(QPainter& p, const QColor& color, double width = kLine) {
    // Sets pen and brush together, so no fill from an earlier step carries over into the outlines
    // that follow.
    p.setPen(strokePen(color, width));
    p.setBrush(Qt::NoBrush);
}

// What follows is filled with `color`, without an outline.
void fill(QPainter& p, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
}

// A line symbol: every stroke in `color`, `width` units wide, nothing filled unless `draw` says so.
QPixmap outlineIcon(int size, const QColor& color, double width, const std::function<void(QPainter&)>& draw) {
    return paintIcon(size, [&](QPainter& p) {
        // Must come before draw(), which may then change pen or brush partway, as pending() does
        // for its dots.
        stroke(p, color, width);
        draw(p);
    });
}

// A filled dot of `color`, as on the "i", the "!" and the "?".
void dot(QPainter& p, const QColor& color, QPointF centre, double radius) {
    // The painter is left in fill mode, without a pen. Lines drawn after a dot would be invisible
    // until stroke() is called again, so the icons here draw their dot last.
    fill(p, color);
    p.drawEllipse(centre, radius, radius);
}

// Each segment a line of its own.
void lines(QPainter& p, std::initializer_list<QLineF> segments) {
    // Segments that share an end point are not joined but meet through their overlapping round
    // caps. In a translucent colour such overlaps come out denser; a path from polyline() is
    // painted in one go and avoids that.
    for (const QLineF& segment : segments) p.drawLine(segment);
}

// The points joined by straight lines, left open.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF& point : points) {
        // The first point has to be a move: a lineTo on an empty path would draw a line from (0,
        // 0). An empty list gives an empty path.
        if (path.elementCount() == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    return path;
}

// The points joined by straight lines, the last back to the first.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path = polyline(points);
    // Adds the last edge and makes the first corner a true join, so callers do not repeat the
    // first point.
    path.closeSubpath();
    return path;
}

// A cubic Bézier segment: its two control points and where it ends.
struct Cubic {
    // The brace lists passed to curves() fill these fields by position: {{3.5, 19}, {1.5, 16.8},
    // {1.5, 14.2}} bends towards the first two points and ends at (1.5, 14.2).
    QPointF control1;
    QPointF control2;
    QPointF end;
};

// From `start` along the segments one after the other, left open.
QPainterPath curves(QPointF start, std::initializer_list<Cubic> segments) {
    QPainterPath path(start);
    // Each segment begins where the one before it ended, so moving an `end` also changes the start
    // of the next curve.
    for (const Cubic& segment : segments) path.cubicTo(segment.control1, segment.control2, segment.end);
    return path;
}

// The upper half of the ellipse in `rect`, as a shackle or a handle.
void upperArc(QPainter& p, const QRectF& rect) { p.drawArc(rect, 0, 180 * 16); }

// The lower half of the ellipse in `rect`, as a scallop or a pan.
void lowerArc(QPainter& p, const QRectF& rect) { p.drawArc(rect, 180 * 16, 180 * 16); }

// An upright triangle, symmetric about x = 12. A larger `inset` lowers the tip and draws in the
// base corners, leaving room for a thicker stroke. An inset of 0.8 gives (12, 3.3), (21.7, 20.6)
// and (2.3, 20.6).
QPainterPath triangle(double inset) {
    return polygon({{12, 2.5 + inset}, {22.5 - inset, 21 - inset * 0.5}, {1.5 + inset, 21 - inset * 0.5}});
}

// A cloud outline on the 24-unit grid.
QPainterPath cloud() {
    QPainterPath path = curves({6.5, 19}, {{{3.5, 19}, {1.5, 16.8}, {1.5, 14.2}},
                                           {{1.5, 11.7}, {3.4, 9.7}, {5.8, 9.5}},
                                           {{6.8, 6.6}, {9.2, 4.8}, {12.2, 4.8}},
                                           {{15.8, 4.8}, {18.6, 7.4}, {19, 10.8}},
                                           {{21.1, 11.2}, {22.5, 13}, {22.5, 15}},
                                           {{22.5, 17.2}, {20.7, 19}, {18.5, 19}}});
    // The curves run clockwise from the lower left and end at (18.5, 19); closing draws the flat
    // base back to (6.5, 19).
    path.closeSubpath();
    return path;
}

// A head and shoulders `scale` times 12 units wide, centred on `cx`, the head's top at `top`.
void personShape(QPainter& p, double cx, double top, double scale) {
    // The head is a circle of radius 3.2 * scale, so it ends 6.4 * scale below `top`.
    p.drawEllipse(QPointF(cx, top + 3.2 * scale), 3.2 * scale, 3.2 * scale);
    QPainterPath body;
    body.moveTo(cx - 6 * scale, top + 15 * scale);
    // Both control points lie at top + 9 * scale, but the curve rises only three quarters of the
    // way there. The shoulders peak at top + 10.5 * scale, which keeps them clear of the head. The
    // body is open below, at top + 15 * scale.
    body.cubicTo(cx - 6 * scale, top + 9 * scale, cx + 6 * scale, top + 9 * scale, cx + 6 * scale, top + 15 * scale);
    p.drawPath(body);
}

// A sheet with its top right corner folded over.
void page(QPainter& p) {
    // The outline already cuts the corner along the slant from (14, 3) to (19, 8); the two lines
    // below add the flap inside it. Contents drawn by the callers start at y = 12, beneath the
    // fold.
    p.drawPath(polygon({{6, 3}, {14, 3}, {19, 8}, {19, 21}, {6, 21}}));
    p.drawLine(QPointF(14, 3), QPointF(14, 8));
    p.drawLine(QPointF(14, 8), QPointF(19, 8));
}

}  // namespace app_icons

namespace AppIcons {

QPixmap checkCircle(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        app_icons::fill(p, color);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        // The tick is white whatever `color` is, so it has to follow the disc and shows only on a
        // colour that differs from white.
        app_icons::stroke(p, Qt::white, 2.2);
        p.drawPath(app_icons::polyline({{7.2, 12.3}, {10.6, 15.6}, {16.9, 8.9}}));
    });
}

QPixmap warningOutline(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::triangle(0.8));
        p.drawLine(QPointF(12, 9.5), QPointF(12, 14.2));
        app_icons::dot(p, color, QPointF(12, 17.4), 1.1);
    });
}

QPixmap warningRounded(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        // Fill and stroke share one colour, so the round joins soften the corners of the solid
        // triangle and the stroke widens it by 1.2 units. With the inset of 1.4 the base reaches
        // 20.3 + 1.2 = 21.5, the same as 20.6 + 0.9 in warningOutline().
        p.setPen(app_icons::strokePen(color, 2.4));
        p.setBrush(color);
        p.drawPath(app_icons::triangle(1.4));
        p.setPen(app_icons::strokePen(Qt::white, 2.0));
        p.drawLine(QPointF(12, 9.6), QPointF(12, 13.8));
        app_icons::dot(p, Qt::white, QPointF(12, 17), 1.15);
    });
}

QPixmap pending(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawEllipse(QRectF(3, 3, 18, 18));
        // Switching to fill only after the ring is drawn keeps the ring hollow.
        app_icons::fill(p, color);
        for (double x : {7.5, 12.0, 16.5}) p.drawEllipse(QPointF(x, 12), 1.3, 1.3);
    });
}

QPixmap notificationsOutline(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The bell's dome over its flared rim, the clapper under it.
        QPainterPath bell(QPointF(5, 17.5));
        // The bell mirrors itself about x = 12: 5 pairs with 19, 6.5 with 17.5 and 9 with 15. A
        // point moved on one side needs the same move on the other.
        bell.lineTo(QPointF(6.5, 15.5));
        bell.lineTo(QPointF(6.5, 10.5));
        bell.cubicTo(QPointF(6.5, 7), QPointF(9, 4.8), QPointF(12, 4.8));
        bell.cubicTo(QPointF(15, 4.8), QPointF(17.5, 7), QPointF(17.5, 10.5));
        bell.lineTo(QPointF(17.5, 15.5));
        bell.lineTo(QPointF(19, 17.5));
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawLine(QPointF(12, 2.8), QPointF(12, 4.8));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 180 degrees and sweeping 180 more gives the lower half of the ellipse, as
        // lowerArc() does.
        p.drawArc(QRectF(10, 18.2, 4, 3.2), 180 * 16, 180 * 16);
    });
}

QPixmap helpOutline(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawEllipse(app_icons::kFace);
        // The first curve is the bowl of the question mark, the second leads back to the centre
        // line and stops at y = 14.2. The dot's top is at 17.3 - 1.1 = 16.2, which leaves a gap
        // between them.
        p.drawPath(app_icons::curves({9.2, 9.6}, {{{9.2, 6.4}, {14.8, 6.4}, {14.8, 9.6}},
                                                  {{14.8, 11.6}, {12, 11.9}, {12, 14.2}}}));
        app_icons::dot(p, color, QPointF(12, 17.3), 1.1);
    });
}

QPixmap printerOff(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 1.7, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
        p.drawRect(QRectF(7, 3.5, 10, 4.5));
        p.drawRect(QRectF(7, 14, 10, 6.5));
        // The slash is a little heavier than the 1.7 lines of the printer and goes last, so it
        // lies over them.
        app_icons::stroke(p, color, 2.0);
        p.drawLine(QPointF(3, 3), QPointF(21, 21));
    });
}

QPixmap moreVert(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        app_icons::fill(p, color);
        // Centres 6 units apart with a radius of 1.9 leave 2.2 units clear between the dots.
        for (double y : {6.0, 12.0, 18.0}) p.drawEllipse(QPointF(12, y), 1.9, 1.9);
    });
}

QPixmap menu(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.2, [&](QPainter& p) {
        for (double y : {6.0, 12.0, 18.0}) p.drawLine(QPointF(3.5, y), QPointF(20.5, y));
    });
}

QPixmap search(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.2, [&](QPainter& p) {
        p.drawEllipse(QPointF(10, 10), 6, 6);
        // The handle starts just outside the lens: (14.5, 14.5) is about 6.4 units from the
        // centre, against a radius of 6, and the width of the strokes closes the difference.
        p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
    });
}

QPixmap edit(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The first point is the pencil's tip. Its two long sides run at 45 degrees, from (5,
        // 15.5) to (15.5, 5) and from (19, 8.5) to (8.5, 19), and the line below crosses the shaft
        // exactly from one side to the other.
        p.drawPath(app_icons::polygon({{4, 20}, {5, 15.5}, {15.5, 5}, {19, 8.5}, {8.5, 19}}));
        p.drawLine(QPointF(13, 7.5), QPointF(16.5, 11));
    });
}

QPixmap close(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.2, [&](QPainter& p) {
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    });
}

QPixmap arrowBack(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.2, [&](QPainter& p) {
        // Each inner list is one QLineF, given as x1, y1, x2, y2. All three start at the arrow's
        // tip, (4.5, 12).
        app_icons::lines(p, {{4.5, 12, 19.5, 12}, {4.5, 12, 11, 5.5}, {4.5, 12, 11, 18.5}});
    });
}

QPixmap deleteOutline(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 1.9, [&](QPainter& p) {
        app_icons::lines(p, {{4.5, 6.5, 19.5, 6.5}, {9.5, 6.5, 10, 3.8}, {10, 3.8, 14, 3.8}, {14, 3.8, 14.5, 6.5}});
        // Left open at the top: the first line of the lid runs at the same height, y = 6.5, and
        // closes the can.
        p.drawPath(app_icons::polyline({{6.5, 6.5}, {7.5, 20}, {16.5, 20}, {17.5, 6.5}}));
        p.drawLine(QPointF(10.2, 10), QPointF(10.2, 16.5));
        p.drawLine(QPointF(13.8, 10), QPointF(13.8, 16.5));
    });
}

QPixmap check(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.4, [&](QPainter& p) {
        p.drawPath(app_icons::polyline({{4.5, 12.5}, {9.5, 17.5}, {19.5, 7}}));
    });
}

QPixmap infoOutline(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawEllipse(app_icons::kFace);
        // Stem below and dot above; errorOutline() uses the same circle with the two the other way
        // up.
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        app_icons::dot(p, color, QPointF(12, 7.8), 1.2);
    });
}

QPixmap visibility(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        QPainterPath eye;
        eye.moveTo(2, 12);
        // A quadratic curve goes only halfway to its control point, so the lids peak at y = 7.25
        // and 16.75, not at 2.5 and 21.5. The iris, from 8.8 to 15.2, fits between them.
        eye.quadTo(12, 2.5, 22, 12);
        eye.quadTo(12, 21.5, 2, 12);
        p.drawPath(eye);
        p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
    });
}

QPixmap visibilityOff(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        // The painter is already scaled, so the target is given in units and the source in pixels.
        // At size 48 the 48-pixel eye fills 24 units, which are 48 pixels again, and is copied
        // without resizing. A target of `size` units would scale it a second time.
        p.drawPixmap(QRectF(0, 0, 24, 24), visibility(size, color), QRectF(0, 0, size, size));
        app_icons::stroke(p, color);
        p.drawLine(QPointF(4, 4), QPointF(20, 20));
    });
}

QPixmap share(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawLine(QPointF(8, 10.8), QPointF(15.8, 6.6));
        p.drawLine(QPointF(8, 13.2), QPointF(15.8, 17.4));
        // From here on the pen is off. The discs cover the ends of the two links, so they must
        // come after them.
        app_icons::fill(p, color);
        p.drawEllipse(QPointF(6, 12), 3, 3);
        p.drawEllipse(QPointF(18, 5.5), 3, 3);
        p.drawEllipse(QPointF(18, 18.5), 3, 3);
    });
}

QPixmap qrCode(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 1.6, [&](QPainter& p) {
        for (const QPointF corner : {QPointF(3, 3), QPointF(14, 3), QPointF(3, 14)}) {
            p.drawRoundedRect(QRectF(corner, QSizeF(7, 7)), 1, 1);
        }
        // The frames above stay hollow because they are drawn before this switch; the cores and
        // cells below are solid and have no outline to widen them.
        app_icons::fill(p, color);
        for (const QPointF corner : {QPointF(5.3, 5.3), QPointF(16.3, 5.3), QPointF(5.3, 16.3)}) {
            p.drawRect(QRectF(corner, QSizeF(2.4, 2.4)));
        }
        // The free lower right quarter holds the loose cells. Those at 18 and 20 overlap slightly,
        // since 18 + 2.2 = 20.2, and so read as one diagonal step.
        for (const QPointF cell : {QPointF(14, 14), QPointF(18, 14), QPointF(16, 16), QPointF(14, 18),
                                   QPointF(18, 18), QPointF(20, 20), QPointF(14, 20.5)}) {
            p.drawRect(QRectF(cell, QSizeF(2.2, 2.2)));
        }
    });
}

QPixmap barcodeSearch(int size, const QColor& color) {
    return app_icons::paintIcon(size, [&](QPainter& p) {
        app_icons::fill(p, color);
        // Each pair is a bar's left edge and its width. The gaps are all 1 unit: the first bar
        // ends at 2.0 + 1.6 = 3.6 and the next starts at 4.6. Changing a width means shifting the
        // bars after it.
        for (const auto& [x, width] : {std::pair(2.0, 1.6), std::pair(4.6, 0.8), std::pair(6.4, 1.6), std::pair(9.0, 0.8),
                                       std::pair(10.8, 1.2)})
            p.drawRect(QRectF(x, 3, width, 12));
        // The lens is stroked over the bars and overlaps the last one, whose right edge is at 12
        // while the ring begins at 11.5.
        app_icons::stroke(p, color, 2);
        p.drawEllipse(QPointF(16, 13), 4.5, 4.5);
        p.drawLine(QPointF(19.4, 16.4), QPointF(22, 19));
    });
}

QPixmap densitySmall(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2, [&](QPainter& p) {
        // The spacing is uneven on purpose of balance about y = 12: gaps of 6.5, 5 and 6.5 units.
        for (const double y : {3.0, 9.5, 14.5, 21.0}) p.drawLine(QPointF(3, y), QPointF(21, y));
    });
}

QPixmap add(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.2, [&](QPainter& p) {
        // The bars are 14 units long and cross at the grid's centre. remove() draws the same
        // horizontal bar with the same width, so the two icons line up side by side.
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    });
}

QPixmap remove(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 2.2,
                                  [&](QPainter& p) { p.drawLine(QPointF(5, 12), QPointF(19, 12)); });
}

QPixmap backspace(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 1.7, [&](QPainter& p) {
        p.drawPath(app_icons::polygon({{8, 5}, {21, 5}, {21, 19}, {8, 19}, {2.5, 12}}));
        // The cross is centred on (14.5, 12), the middle of the rectangular part from x = 8 to 21,
        // not of the whole outline with its point.
        p.drawLine(QPointF(11.5, 9), QPointF(17.5, 15));
        p.drawLine(QPointF(17.5, 9), QPointF(11.5, 15));
    });
}

QPixmap scooter(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 1.7, [&](QPainter& p) {
        p.drawEllipse(QPointF(5.5, 17), 2.6, 2.6);
        p.drawEllipse(QPointF(18.5, 17), 2.6, 2.6);
        QPainterPath body = app_icons::polyline({{8.5, 16.5}, {14.5, 16.5}, {16.5, 8.5}, {19, 8.5}});
        // A second branch in the same path: it starts again at the top of the column, so no line
        // is drawn back from the handlebar's end at (19, 8.5).
        body.moveTo(16.5, 8.5);
        body.lineTo(18.5, 14.5);
        p.drawPath(body);
        app_icons::fill(p, color);
        p.drawRoundedRect(QRectF(3, 9, 8, 5), 1.2, 1.2);
    });
}

QPixmap backup(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::cloud());
        // The shaft stops at y = 10 and the head meets at 9.8; the stroke width covers the
        // difference. cloudDownload() builds its arrow the same way, pointing down, with 16 and
        // 16.2.
        p.drawLine(QPointF(12, 16.5), QPointF(12, 10));
        p.drawLine(QPointF(9.2, 12.6), QPointF(12, 9.8));
        p.drawLine(QPointF(14.8, 12.6), QPointF(12, 9.8));
    });
}

QPixmap folderOpen(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        QPainterPath back;
        back.moveTo(3, 18.5);
        back.lineTo(3, 6.5);
        // With the control point on the square corner (3, 5), the curve rounds that corner over
        // 1.5 units on each side.
        back.quadTo(3, 5, 4.5, 5);
        back.lineTo(9.2, 5);
        back.lineTo(11.2, 7.2);
        back.lineTo(18.5, 7.2);
        back.quadTo(20, 7.2, 20, 8.7);
        back.lineTo(20, 10);
        p.drawPath(back);
        // The front flap is a parallelogram: its top edge is the bottom edge moved 2.8 units to
        // the right. It shares (3, 18.5) with the back, whose outline ends at y = 10, just above
        // the flap.
        p.drawPath(app_icons::polygon({{3, 18.5}, {5.8, 11}, {22, 11}, {19.2, 18.5}}));
    });
}

QPixmap cloudDownload(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::cloud());
        p.drawLine(QPointF(12, 9.5), QPointF(12, 16));
        p.drawLine(QPointF(9.2, 13.4), QPointF(12, 16.2));
        p.drawLine(QPointF(14.8, 13.4), QPointF(12, 16.2));
    });
}

QPixmap contentPaste(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(4.5, 4.5, 15, 17), 2, 2);
        // Only the brush changes, so the clip is filled and still outlined by the same pen.
        // Emptying the brush afterwards returns the painter to plain outlines.
        p.setBrush(color);
        p.drawRoundedRect(QRectF(8.5, 2.5, 7, 4), 1.2, 1.2);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(8.5, 16), QPointF(13.5, 16));
    });
}

QPixmap contentCopy(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(8.5, 7.5, 12, 14), 2, 2);
        QPainterPath behind;
        // Just the visible edges of the rear sheet are drawn, because the front sheet is hollow
        // and would hide nothing. The path stops short of it at both ends: x = 5.5 against a left
        // edge at 8.5, and y = 4.5 against a top edge at 7.5.
        behind.moveTo(5.5, 17.5);
        behind.lineTo(4.5, 17.5);
        behind.quadTo(3.5, 17.5, 3.5, 16.5);
        behind.lineTo(3.5, 4.5);
        behind.quadTo(3.5, 2.5, 5.5, 2.5);
        behind.lineTo(14.5, 2.5);
        behind.quadTo(15.5, 2.5, 15.5, 3.5);
        behind.lineTo(15.5, 4.5);
        p.drawPath(behind);
    });
}

QPixmap errorOutline(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawEllipse(app_icons::kFace);
        p.drawLine(QPointF(12, 7.5), QPointF(12, 13));
        app_icons::dot(p, color, QPointF(12, 16.4), 1.2);
    });
}

QPixmap history(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, 1.9, [&](QPainter& p) {
        // A clock face open on the left, its arrow turning back.
        p.drawArc(QRectF(4, 3, 18, 18), 200 * 16, -310 * 16);
        // The arc above is centred on (13, 12). Its negative span runs clockwise from 200 to -110
        // degrees, which leaves 50 degrees open at the lower left. The two strokes of the
        // arrowhead meet at (4.6, 12.6), beside the arc's left edge.
        p.drawLine(QPointF(3, 9.5), QPointF(4.6, 12.6));
        p.drawLine(QPointF(4.6, 12.6), QPointF(7.6, 10.8));
        p.drawLine(QPointF(13, 7.5), QPointF(13, 12.2));
        p.drawLine(QPointF(13, 12.2), QPointF(16, 14.2));
    });
}

QPixmap filter(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // filterFilled() repeats these six points. Change both together, or the symbol will shift
        // when one replaces the other. The count passed to drawPolygon() must match the array.
        const QPointF funil[] = {{4, 5}, {20, 5}, {14, 12.5}, {14, 19}, {10, 21}, {10, 12.5}};
        p.drawPolygon(funil, 6);
    });
}

QPixmap filterFilled(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        const QPointF funil[] = {{4, 5}, {20, 5}, {14, 12.5}, {14, 19}, {10, 21}, {10, 12.5}};
        // The pen set by outlineIcon() stays on, so the filled funnel has the same outer edge as
        // the hollow one.
        p.setBrush(color);
        p.drawPolygon(funil, 6);
    });
}

QPixmap building(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRect(QRectF(4, 4, 10, 16));
        p.drawRect(QRectF(14, 10, 6, 10));
        for (double y : {8.0, 12.0, 16.0}) {
            p.drawLine(QPointF(7, y), QPointF(8, y));
            p.drawLine(QPointF(10, y), QPointF(11, y));
        }
        p.drawLine(QPointF(2.5, 20), QPointF(21.5, 20));
    });
}

QPixmap sync(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The two arcs cover 30 to 180 and 210 to 360 degrees, leaving gaps of 30 degrees on the
        // right and left. With centre (12, 12) and radius 8, the ends at 30 and 210 degrees fall
        // near (18.9, 8) and (5.1, 16), where the arrowheads sit.
        p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 150 * 16);
        p.drawArc(QRectF(4, 4, 16, 16), 210 * 16, 150 * 16);
        // The arrowheads at the upper right and lower left ends.
        const QPointF top(18.9, 8);
        app_icons::lines(p, {{top, top + QPointF(0.2, -3.2)}, {top, top + QPointF(-3.2, -0.2)}, {top, {15.6, 8.2}}});
        // The lower head is the upper one turned half a circle about (12, 12), each coordinate
        // subtracted from 24: (18.9, 8) becomes (5.1, 16) and (15.6, 8.2) becomes (8.4, 15.8).
        app_icons::lines(p, {{5.1, 16, 8.4, 15.8}, {5.1, 16, 4.9, 19.2}});
    });
}

QPixmap people(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // At scale 1 the figure spans x = 3 to 15 and y = 4 to 19; the side curve of the second
        // person ends at the same y = 19.
        app_icons::personShape(p, 9, 4, 1.0);
        // The second person, half hidden behind the first.
        p.drawArc(QRectF(14, 4, 6, 6), -90 * 16, 180 * 16);
        QPainterPath side;
        side.moveTo(17, 12.5);
        side.cubicTo(19.5, 13, 21, 15, 21, 19);
        p.drawPath(side);
    });
}

QPixmap callSplit(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The stem rises, then forks towards the two upper corners, each end an arrow head.
        app_icons::lines(p, {{12, 21, 12, 13}, {12, 13, 5.5, 5}, {12, 13, 18.5, 5}});
        // The corners of the heads, (5, 4.5) and (19, 4.5), lie half a unit beyond the ends of the
        // fork, close enough for the strokes to merge.
        app_icons::lines(p, {{5, 4.5, 10, 4.5}, {5, 4.5, 5, 9.5}, {19, 4.5, 14, 4.5}, {19, 4.5, 19, 9.5}});
    });
}

QPixmap person(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The body ends at 3.5 + 15 * 1.15 = 20.75, so the line at y = 21 meets its foot. Another
        // scale or top would part the two.
        app_icons::personShape(p, 12, 3.5, 1.15);
        p.drawLine(QPointF(8, 21), QPointF(16, 21));
    });
}

QPixmap pushPin(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // Head, body and the needle below it.
        app_icons::lines(p, {{8, 3.5, 16, 3.5}, {12, 15.5, 12, 21.5}});
        // The plate's lower edge is at y = 15.5, where the needle above begins. The outline
        // mirrors itself about x = 12.
        p.drawPath(app_icons::polygon({{9.5, 3.5}, {14.5, 3.5}, {14.5, 9}, {17.5, 13}, {17.5, 15.5}, {6.5, 15.5},
                                       {6.5, 13}, {9.5, 9}}));
    });
}

QPixmap lock(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
        // Only the upper half of this rectangle is drawn, so the shackle ends at 3.5 + 12 / 2 =
        // 9.5. The first two lines below carry it down to the body's top edge at 10.5; the third
        // is the keyhole.
        app_icons::upperArc(p, QRectF(8, 3.5, 8, 12));
        app_icons::lines(p, {{8, 9.5, 8, 10.5}, {16, 9.5, 16, 10.5}, {12, 14.5, 12, 16.5}});
    });
}

QPixmap logout(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The door frame is open on the right, and the arrow leaves through that opening at mid
        // height.
        p.drawPath(app_icons::polyline({{10, 4.5}, {5, 4.5}, {5, 19.5}, {10, 19.5}}));
        app_icons::lines(p, {{9.5, 12, 20, 12}, {20, 12, 16, 8}, {20, 12, 16, 16}});
    });
}

QPixmap document(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        app_icons::page(p);
        app_icons::lines(p, {{9, 12, 16, 12}, {9, 15, 16, 15}, {9, 18, 13, 18}});
    });
}

QPixmap documentCancelled(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        app_icons::page(p);
        app_icons::lines(p, {{9.5, 12, 15.5, 18}, {15.5, 12, 9.5, 18}});
    });
}

QPixmap cloudPending(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The same curves as in the public cloud(), so the two icons match when one takes the
        // other's place; a change belongs in both. The local name hides app_icons::cloud() only by
        // resemblance, as that is another shape.
        QPainterPath cloud = app_icons::curves(
            {7, 18}, {{{2, 18}, {2, 11}, {7, 11}}, {{8, 5}, {16, 5}, {17, 10}}, {{22, 10}, {22, 18}, {17, 18}}});
        cloud.closeSubpath();
        p.drawPath(cloud);
        // The hands of a clock.
        app_icons::lines(p, {{12, 11, 12, 14}, {12, 14, 14, 15.2}});
    });
}

QPixmap cloud(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // Not the path of app_icons::cloud(), which backup() and cloudDownload() use: this one has
        // three curves instead of six and its base lies at y = 18 rather than 19.
        QPainterPath shape = app_icons::curves(
            {7, 18}, {{{2, 18}, {2, 11}, {7, 11}}, {{8, 5}, {16, 5}, {17, 10}}, {{22, 10}, {22, 18}, {17, 18}}});
        shape.closeSubpath();
        p.drawPath(shape);
    });
}

QPixmap desktop(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(3, 4, 18, 12), 1.5, 1.5);
        app_icons::lines(p, {{12, 16, 12, 20}, {8, 20, 16, 20}});
    });
}

QPixmap devices(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The screen is left open at its lower right: the bottom edge stops at x = 14 and the
        // right edge at y = 8. That keeps its lines clear of the small device from (16, 10) to
        // (21, 20).
        app_icons::lines(p, {{14, 15, 3, 15}, {3, 15, 3, 5}, {3, 5, 19, 5}, {19, 5, 19, 8}, {2, 19, 14, 19}});
        p.drawRoundedRect(QRectF(16, 10, 5, 10), 1, 1);
    });
}

QPixmap server(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(3, 4, 18, 7), 1.5, 1.5);
        p.drawRoundedRect(QRectF(3, 13, 18, 7), 1.5, 1.5);
        // With the round pen a point becomes a disc 1.8 units wide. Each lies at half the height
        // of its box, 4 + 3.5 = 7.5 and 13 + 3.5 = 16.5.
        p.drawPoint(QPointF(7, 7.5));
        p.drawPoint(QPointF(7, 16.5));
    });
}

QPixmap tag(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::polygon({{3, 4}, {11.5, 4}, {21, 13.5}, {13.5, 21}, {4, 11.5}}));
        p.drawEllipse(QPointF(8, 8.5), 1.4, 1.4);
    });
}

QPixmap cardMachine(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(6, 2.5, 12, 19), 2.5, 2.5);
        p.drawRect(QRectF(8.5, 5.5, 7, 5));
        // The keys.
        for (double y : {13.5, 16.5}) {
            // The dots take their size from the pen, so a thinner stroke would also shrink the
            // keys. At 3 units apart they have 1.2 units between them.
            for (double x : {9.0, 12.0, 15.0}) p.drawPoint(QPointF(x, y));
        }
    });
}

QPixmap send(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::polygon({{3, 11}, {21, 3}, {14, 21}, {11, 13}}));
        // The crease joins the notch at (11, 13) to the nose at (21, 3); both are corners of the
        // outline.
        p.drawLine(QPointF(11, 13), QPointF(21, 3));
    });
}

QPixmap bank(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::polygon({{3, 9}, {12, 3.5}, {21, 9}}));
        for (double x : {6.0, 10.0, 14.0, 18.0}) p.drawLine(QPointF(x, 11.5), QPointF(x, 17.5));
        p.drawLine(QPointF(3, 20.5), QPointF(21, 20.5));
    });
}

QPixmap pix(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // Two diamonds about (12, 12), reaching 9 and 4 units from the centre.
        p.drawPath(app_icons::polygon({{12, 3}, {21, 12}, {12, 21}, {3, 12}}));
        p.drawPath(app_icons::polygon({{12, 8}, {16, 12}, {12, 16}, {8, 12}}));
    });
}

QPixmap calendar(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(4, 5, 16, 15), 2, 2);
        // The first line sets off the header; the other two are the binding rings, which cross the
        // sheet's top edge at y = 5.
        app_icons::lines(p, {{4, 9.5, 20, 9.5}, {8.5, 3, 8.5, 6.5}, {15.5, 3, 15.5, 6.5}});
        // The days.
        for (double x : {8.5, 12.0, 15.5}) p.drawPoint(QPointF(x, 13.5));
        p.drawPoint(QPointF(8.5, 16.5));
    });
}

QPixmap store(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        app_icons::lines(p, {{5, 11, 5, 20}, {19, 11, 19, 20}, {3.5, 20, 20.5, 20}});
        p.drawRect(QRectF(9.5, 14, 5, 6));
        // The awning and its scallops.
        p.drawPath(app_icons::polygon({{3, 8}, {5, 4}, {19, 4}, {21, 8}}));
        // The lower half of each rectangle runs from y = 8.5 down to 11, where the walls begin.
        // Three scallops of 6 units span x = 3 to 21, the width of the awning's lower edge.
        for (double x : {3.0, 9.0, 15.0}) app_icons::lowerArc(p, QRectF(x, 6, 6, 5));
    });
}

QPixmap shoppingBag(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(4.5, 8, 15, 13), 1.5, 1.5);
        // The half ellipse ends at 3 + 4.5 = 7.5; the two lines continue the handle from there to
        // y = 10, past the bag's top edge at 8.
        app_icons::upperArc(p, QRectF(8.5, 3, 7, 9));
        p.drawLine(QPointF(8.5, 7.5), QPointF(8.5, 10));
        p.drawLine(QPointF(15.5, 7.5), QPointF(15.5, 10));
    });
}

QPixmap route(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawEllipse(QPointF(6, 18), 2, 2);
        p.drawEllipse(QPointF(18, 6), 2, 2);
        QPainterPath path;
        path.moveTo(8, 18);
        path.lineTo(15, 18);
        // With both control points at x = 19 the bend turns the line right round and bulges out to
        // x = 18. The path starts and ends on the rims of the circles, at 6 + 2 = 8 and 18 - 2 =
        // 16.
        path.cubicTo(19, 18, 19, 12, 15, 12);
        path.lineTo(9, 12);
        path.cubicTo(5, 12, 5, 6, 9, 6);
        path.lineTo(16, 6);
        p.drawPath(path);
    });
}

QPixmap scale(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        app_icons::lines(p, {{12, 4, 12, 20}, {7, 20, 17, 20}, {4, 7, 20, 7}});
        // The pans hanging from both ends of the beam.
        QPainterPath pans;
        for (double x : {4.0, 20.0}) {
            for (double reach : {-2.2, 2.2}) {
                // Every cord needs its own move back to the end of the beam, or the cords would be
                // linked to each other.
                pans.moveTo(x, 7);
                pans.lineTo(x + reach, 13);
            }
        }
        p.drawPath(pans);
        // The pan is the lower half of the rectangle, so its rim lies at 10.5 + 2.5 = 13, where
        // the cords end. Its width of 4.4 is twice the reach of 2.2, which ties these numbers
        // together.
        app_icons::lowerArc(p, QRectF(1.8, 10.5, 4.4, 5));
        app_icons::lowerArc(p, QRectF(17.8, 10.5, 4.4, 5));
    });
}

QPixmap table(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        app_icons::lines(p, {{3, 9, 21, 9}, {6, 9, 5, 20}, {18, 9, 19, 20}, {7.5, 14, 16.5, 14}});
        app_icons::lines(p, {{9, 6, 9, 9}, {15, 5, 15, 9}});
    });
}

QPixmap kiosk(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(3, 3, 18, 12), 2, 2);
        p.drawEllipse(QPointF(12, 9), 2.2, 2.2);
        p.drawLine(QPointF(12, 15), QPointF(12, 18));
        p.drawLine(QPointF(8, 21), QPointF(16, 21));
    });
}

QPixmap folder(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawPath(app_icons::polygon({{3, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 19}, {3, 19}}));
        p.drawLine(QPointF(3, 11), QPointF(21, 11));
    });
}

QPixmap settings(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // Eight teeth around a ring, with the hub in the middle.
        QPainterPath gear;
        for (int tooth = 0; tooth < 8; ++tooth) {
            const double angle = tooth * 45.0;
            QTransform turn;
            // Qt applies the last call first: a tooth is turned about the origin, then moved to
            // the centre of the grid. For tooth 2, at 90 degrees, the middle of the tip goes from
            // (0, -9) to (9, 0) and lands on (21, 12). In the other order the teeth would swing
            // around the grid's corner.
            turn.translate(12, 12);
            turn.rotate(angle);
            // addPolygon() starts a new subpath and does not close it. Each tooth is open at its
            // foot, 6.5 units from the centre, where the ring of the same radius drawn below
            // closes it.
            gear.addPolygon(turn.map(QPolygonF({QPointF(-1.8, -6.5), QPointF(-1.4, -9), QPointF(1.4, -9), QPointF(1.8, -6.5)})));
        }
        p.drawPath(gear);
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
    });
}

QPixmap barChart(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // Height and top add up to 20 for each bar (12 + 8, 5 + 15, 9 + 11), so they stand on one
        // line.
        p.drawRect(QRectF(4, 12, 4, 8));
        p.drawRect(QRectF(10, 5, 4, 15));
        p.drawRect(QRectF(16, 9, 4, 11));
    });
}

QPixmap inventory(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // A box with its lid and the handle cut in the front.
        p.drawRect(QRectF(3, 4, 18, 5));
        // The lid's lower edge, at 4 + 5 = 9, closes the box at the top.
        p.drawPath(app_icons::polyline({{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}}));
        p.drawLine(QPointF(9.5, 12.5), QPointF(14.5, 12.5));
    });
}

QPixmap forklift(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The body on two wheels with the cab's frame over it, the mast before it and the forks
        // at the mast's foot.
        p.drawRect(QRectF(2.5, 11, 10, 5.5));
        p.drawPath(app_icons::polyline({{4.5, 11}, {4.5, 5}, {9, 5}, {11.5, 11}}));
        p.drawEllipse(QPointF(5.5, 18.5), 2, 2);
        p.drawEllipse(QPointF(11, 18.5), 2, 2);
        // Mast and forks share the corner (15.5, 20.5), level with the bottom of the wheels at
        // 18.5 + 2.
        p.drawLine(QPointF(15.5, 3.5), QPointF(15.5, 20.5));
        p.drawLine(QPointF(15.5, 20.5), QPointF(21.5, 20.5));
    });
}

QPixmap blocks(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRect(QRectF(4, 4, 7, 7));
        p.drawRect(QRectF(4, 13, 7, 7));
        p.drawRect(QRectF(13, 13, 7, 7));
        // The fourth block turned on its corner.
        p.drawPath(app_icons::polygon({{16.5, 3}, {21, 7.5}, {16.5, 12}, {12, 7.5}}));
    });
}

QPixmap ruler(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(2.5, 8, 19, 8), 1.5, 1.5);
        // Short and long marks by turns.
        app_icons::lines(p, {{6, 8, 6, 11}, {9.5, 8, 9.5, 12.5}, {13, 8, 13, 11}, {16.5, 8, 16.5, 12.5}});
    });
}

QPixmap truck(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRect(QRectF(2.5, 6, 11, 10));
        // The cab starts and ends on x = 13.5, the right wall of the cargo box, which serves as
        // its fourth side. The wheels, with their tops at 18 - 2 = 16, touch the underside of
        // both.
        p.drawPath(app_icons::polyline({{13.5, 9}, {18, 9}, {21.5, 12.5}, {21.5, 16}, {13.5, 16}}));
        p.drawEllipse(QPointF(7, 18), 2, 2);
        p.drawEllipse(QPointF(17.5, 18), 2, 2);
    });
}

QPixmap mapPin(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The outline starts and ends at the tip (12, 21), so it needs no closing; the round caps
        // form the point.
        p.drawPath(app_icons::curves({12, 21}, {{{6, 14.5}, {5, 12}, {5, 9.5}},
                                                {{5, 5.5}, {8.2, 3}, {12, 3}},
                                                {{15.8, 3}, {19, 5.5}, {19, 9.5}},
                                                {{19, 12}, {18, 14.5}, {12, 21}}}));
        p.drawEllipse(QPointF(12, 9.5), 2.5, 2.5);
    });
}

QPixmap printer(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRect(QRectF(7, 3, 10, 5));
        p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
        p.drawRect(QRectF(7, 13.5, 10, 7.5));
        // A point drawn with the round pen, 1.8 units wide, serves as the lamp.
        p.drawPoint(QPointF(17.5, 11));
    });
}

QPixmap receipt(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // A slip torn in a zigzag at the bottom.
        p.drawPath(app_icons::polygon({{5, 3}, {19, 3}, {19, 21}, {16.7, 19.5}, {14.3, 21}, {12, 19.5}, {9.7, 21},
                                       {7.3, 19.5}, {5, 21}}));
        app_icons::lines(p, {{8.5, 8, 15.5, 8}, {8.5, 11.5, 15.5, 11.5}, {8.5, 15, 12.5, 15}});
    });
}

QPixmap monitor(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(2.5, 4, 19, 12.5), 1.5, 1.5);
        p.drawLine(QPointF(12, 16.5), QPointF(12, 20));
        p.drawLine(QPointF(8, 20), QPointF(16, 20));
    });
}

QPixmap download(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // An arrow down into a tray.
        app_icons::lines(p, {{12, 3.5, 12, 15}, {12, 15, 7.5, 10.5}, {12, 15, 16.5, 10.5}});
        app_icons::lines(p, {{4, 16, 4, 20}, {4, 20, 20, 20}, {20, 20, 20, 16}});
    });
}

QPixmap openInNew(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // The frame is open at the upper right: its top edge stops at x = 11 and its right edge
        // begins at y = 13. The arrow passes through that opening to (19.5, 4.5).
        app_icons::lines(p, {{11, 4.5, 4.5, 4.5}, {4.5, 4.5, 4.5, 19.5}, {4.5, 19.5, 19.5, 19.5}, {19.5, 19.5, 19.5, 13}});
        app_icons::lines(p, {{11, 13, 19.5, 4.5}, {14, 4.5, 19.5, 4.5}, {19.5, 4.5, 19.5, 10}});
    });
}

QPixmap fenmar(int size) {
    return app_icons::paintIcon(size, [](QPainter& p) {
        // A blue tile with a white "F" whose foot is a green leaf.
        p.setPen(Qt::NoPen);
        // The colours are fixed, which is why this icon takes no `color`. Tile, letter and leaf
        // must be drawn in this order, each over the one before.
        p.setBrush(QColor(0x00, 0x83, 0xB3));
        p.drawRoundedRect(QRectF(2, 2, 20, 20), 5, 5);
        p.setPen(app_icons::strokePen(Qt::white, 2.6));
        app_icons::lines(p, {{8.5, 6.5, 16, 6.5}, {8.5, 6.5, 8.5, 17.5}, {8.5, 11.8, 14, 11.8}});
        // Without turning the white pen off, the leaf would get a white outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7C, 0xC5, 0x4A));
        p.drawEllipse(QPointF(15.8, 16.4), 2.4, 2.4);
    });
}

QPixmap creditCard(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(3, 5.5, 18, 13), 2, 2);
        // The magnetic stripe and the printed number.
        app_icons::lines(p, {{3, 9.5, 21, 9.5}, {6.5, 15, 10.5, 15}});
    });
}

QPixmap meal(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // A burger: the domed top, the filling and the bottom bun.
        app_icons::upperArc(p, QRectF(4, 4, 16, 13));
        // The dome ends at 4 + 13 / 2 = 10.5, and the first of these lines closes it there.
        app_icons::lines(p, {{4, 10.5, 20, 10.5}, {3.5, 14, 20.5, 14}});
        p.drawRoundedRect(QRectF(4.5, 17, 15, 3.5), 1.5, 1.5);
    });
}

QPixmap restaurant(int size, const QColor& color) {
    return app_icons::outlineIcon(size, color, app_icons::kLine, [&](QPainter& p) {
        // A fork: its prongs, their base and the handle.
        app_icons::lines(p, {{5, 3, 5, 8}, {8, 3, 8, 8}, {11, 3, 11, 8}, {8, 11, 8, 21}});
        // The lower half of this square starts at y = 8, where the prongs end, and reaches 11,
        // where the handle starts.
        app_icons::lowerArc(p, QRectF(5, 5, 6, 6));
        // A knife: the blade's back and edge, then the handle.
        p.drawPath(app_icons::polygon({{17, 3}, {19.5, 5.5}, {19.5, 12}, {17, 12}}));
        // One line along x = 17 serves as the blade's back and goes on below it as the handle.
        p.drawLine(QPointF(17, 3), QPointF(17, 21));
    });
}

QWidget* tile(Icon icon, const QColor& color) {
    // Created without a parent, so the caller owns the tile until it places it in a layout or
    // under a widget.
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("AppIconTile"));
    label->setFixedSize(40, 40);
    label->setAlignment(Qt::AlignCenter);
    // The icon is drawn once, here, so `icon` has to be callable. Its 22 pixels leave a margin of
    // 9 on each side of the 40-pixel tile.
    label->setPixmap(icon(22, color));
    // The selector matches the object name set above, so the two must change together. An alpha of
    // 31 out of 255 gives a tint of about 12 percent; `color` supplies red, green and blue, and
    // its own alpha is not used for the background.
    label->setStyleSheet(QStringLiteral("QLabel#AppIconTile { background: rgba(%1,%2,%3,31); border-radius: 12px; }")
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue()));
    return label;
}

}  // namespace AppIcons
