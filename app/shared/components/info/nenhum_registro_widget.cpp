/*
 * Shows a centred placeholder where a list has nothing to show. The constructor stacks the picture
 * label, the message and the actions between two equal stretches, but leaves the picture empty:
 * its size depends on the space available, so the resize event draws it and lays the column out
 * again. The actions sit in a row widget without a layout of its own. One function splits them
 * into lines, and both the height reported to the column and the placing of the actions rely on
 * it, so the two agree.
 */
#include "app/shared/components/info/nenhum_registro_widget.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

namespace nenhum_registro_widget {

// An empty open box, drawn so it stays sharp at any size.
QPixmap emptyPicture(int width) {
    // The height follows the 200 by 150 canvas used below: a width of 80 gives 60, and both scale
    // factors are then 0.4.
    const int height = width * 3 / 4;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / 200.0, height / 150.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xf0, 0xf3));
    p.drawEllipse(QRectF(20, 118, 160, 22));
    const QColor primary = AppTheme::current().colors().primary;
    QColor light = primary;
    light.setAlpha(60);
    QPainterPath back;
    back.moveTo(50, 60);
    back.lineTo(100, 40);
    back.lineTo(150, 60);
    back.lineTo(100, 80);
    back.closeSubpath();
    p.setBrush(light);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(50, 60);
    front.lineTo(100, 80);
    front.lineTo(150, 60);
    front.lineTo(150, 110);
    front.lineTo(100, 130);
    front.lineTo(50, 110);
    front.closeSubpath();
    p.setBrush(QColor(0xdc, 0xdf, 0xe4));
    p.drawPath(front);
    p.setPen(QPen(QColor(0xb8, 0xbd, 0xc4), 2));
    p.drawLine(QPointF(100, 80), QPointF(100, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(primary);
    p.drawEllipse(QPointF(160, 30), 5, 5);
    p.drawEllipse(QPointF(38, 40), 3, 3);
    return pixmap;
}

// The actions in centred rows that wrap onto more lines when they do not fit side by side.
class WrappingRow : public QWidget {
public:
    explicit WrappingRow(const QList<QWidget*>& items) : items_(items) {
        setObjectName(QStringLiteral("NenhumRegistroActions"));
        // The row becomes the parent of the actions, so they are deleted with it, and their
        // positions are relative to it.
        for (QWidget* item : items_) item->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Tells the column that the height depends on the width, so it asks heightForWidth()
        // instead of relying on the size hint alone.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        int height = 0;
        // The gap is added only from the second line on: three lines of 30 give 30 + 38 + 38 =
        // 106. Without actions the height is 0.
        for (const QList<QWidget*>& line : lines(width)) height += lineHeight(line) + (height > 0 ? kGap : 0);
        return height;
    }
    QSize sizeHint() const override {
        int width = 0;
        // The preferred width holds all the actions side by side: widths of 100 and 80 ask for
        // 188, which lines() keeps on one line.
        for (QWidget* item : items_) width += sizeOf(item).width() + (width > 0 ? kGap : 0);
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        int widest = 0;
        // The widest action sets the least width, so each one can still have its full width on
        // some line.
        for (QWidget* item : items_) widest = std::max(widest, sizeOf(item).width());
        return {widest, heightForWidth(widest)};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        int y = 0;
        for (const QList<QWidget*>& line : lines(width())) {
            int lineWidth = 0;
            for (QWidget* item : line) lineWidth += sizeOf(item).width() + (lineWidth > 0 ? kGap : 0);
            // In a row of 200, a line of 188 starts at 6. A line wider than the row starts at 0,
            // so its left end stays visible.
            int x = std::max(0, (width() - lineWidth) / 2);
            const int height = lineHeight(line);
            for (QWidget* item : line) {
                const QSize hint = sizeOf(item);
                // Lower actions are centred on the tallest of their line, and one wider than the
                // row is cut to the row's width.
                item->setGeometry(x, y + (height - hint.height()) / 2, std::min(hint.width(), width()), hint.height());
                x += hint.width() + kGap;
            }
            y += height + kGap;
        }
    }

private:
    static constexpr int kGap = 8;

    // The size an action takes: what it asks for, within its own limits.
    static QSize sizeOf(const QWidget* item) {
        return item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
    }

    // Fills each line in the order given and starts another when the next action does not fit.
    // With 200 to fill, actions of 100, 80 and 60 give two lines: 100 + 8 + 80 = 188 fits, but 188
    // + 8 + 60 = 256 does not.
    QList<QList<QWidget*>> lines(int width) const {
        QList<QList<QWidget*>> result;
        int used = 0;
        for (QWidget* item : items_) {
            const int itemWidth = sizeOf(item).width();
            // The check on `used` lets an action wider than the row stay on the line just started
            // for it, so no empty line comes before it.
            if (result.isEmpty() || (used > 0 && used + kGap + itemWidth > width)) {
                result.append(QList<QWidget*>());
                used = 0;
            }
            result.last().append(item);
            used += itemWidth + (used > 0 ? kGap : 0);
        }
        return result;
    }
    static int lineHeight(const QList<QWidget*>& line) {
        int height = 0;
        for (QWidget* item : line) height = std::max(height, sizeOf(item).height());
        return height;
    }

    QList<QWidget*> items_;
};

}  // namespace nenhum_registro_widget

NenhumRegistroWidget::NenhumRegistroWidget(EnumNenhumRegistroIcon, const QString& message, QList<QWidget*> actions,
                                           QWidget* parent)
    : QWidget(parent), message_(message) {
    setObjectName(QStringLiteral("NenhumRegistroWidget"));
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("NenhumRegistroPicture"));
    picture_->setAlignment(Qt::AlignCenter);
    column->addWidget(picture_, 0, Qt::AlignHCenter);
    // A message of spaces alone adds neither label nor spacing, though message() still returns it
    // as given.
    if (!message.trimmed().isEmpty()) {
        column->addSpacing(30);
        auto* text = new QLabel(message, this);
        text->setObjectName(QStringLiteral("NenhumRegistroMessage"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(AppTheme::muted().name()));
        column->addWidget(text);
    }
    if (!actions.isEmpty()) {
        column->addSpacing(15);
        // Added without an alignment, so the row gets the column's full width to wrap in.
        column->addWidget(new nenhum_registro_widget::WrappingRow(actions));
    }
    column->addStretch(1);
}

NenhumRegistroWidget* NenhumRegistroWidget::semFiltragem(QWidget* parent) {
    return new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty,
                                    QStringLiteral("Aplique o filtro para exibir os resultados desejados."), {}, parent);
}

void NenhumRegistroWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Half the screen's height on a wide screen, else 80 % of its width; never wider than
    // the space the placeholder has.
    const QSize screen = window() ? window()->size() : size();
    int width = screen.width() > screen.height() ? screen.height() / 2 : screen.width() * 8 / 10;
    // The 20 and 120 keep room beside and above or below the picture; 4 / 3 turns the height left
    // into a width. A placeholder of 500 by 360 in a window of 1280 by 800 gives min(400, 480,
    // 320) = 320. The floor of 80 wins over all three limits.
    width = std::max(80, std::min({width, this->width() - 20, (this->height() - 120) * 4 / 3}));
    // Resizes that leave the width as it was cost no redraw. The first one always draws, as an
    // empty label's pixmap has width 0 and the target is at least 80.
    if (picture_->pixmap().width() == width) return;
    picture_->setPixmap(nenhum_registro_widget::emptyPicture(width));
    // The column was laid out for the former picture before this event arrived: lay it out
    // again now, so the picture is never drawn squeezed into the former one's place.
    picture_->setFixedSize(picture_->pixmap().size());
    layout()->activate();
}
