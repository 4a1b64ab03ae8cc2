/*
 * Paints from the controller's state, read afresh at each paint: a moving gradient while it loads,
 * otherwise its photo, or an icon, through the static pintar. The controller's signals start and
 * stop a timer whose ticks advance brilho_ and ask for a repaint, so no photo is kept here.
 */
#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QHash>
#include <QPainterPath>
#include <algorithm>

#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

FotoProdutoWidget::FotoProdutoWidget(FotoProdutoController* controller, int width, int height, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("FotoProdutoWidget"));
    setFixedSize(width, height);
    shimmer_.setInterval(40);
    connect(&shimmer_, &QTimer::timeout, this, [this] {
        // The tick checks the controller itself, so the timer also ends when the controller is
        // destroyed during a load; the update below still runs once more and replaces the last
        // shimmer frame.
        if (!controller_ || !controller_->carregando()) shimmer_.stop();
        brilho_ += 4;
        update();
    });
    if (controller_) {
        connect(controller_, &FotoProdutoController::fotoCarregada, this, [this] {
            shimmer_.stop();
            update();
        });
        connect(controller_, &FotoProdutoController::carregandoIniciado, this, [this] {
            shimmer_.start();
            update();
        });
        // A load begun before this widget existed has already sent its signal, so the timer is
        // started by hand.
        if (controller_->carregando()) shimmer_.start();
    }
}

void FotoProdutoWidget::pintar(QPainter& painter, const QRect& area, const QPixmap& foto) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(area, 6, 6);
    painter.setClipPath(clip);
    if (!foto.isNull()) {
        painter.fillRect(area, AppTheme::background());
        // The whole photo is fitted: 400x200 in a 60x60 area becomes 60x30, with background above
        // and below.
        const QSize cabe = foto.size().scaled(area.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(area.center() - QPoint(cabe.width() / 2, cabe.height() / 2), cabe), foto);
    } else {
        painter.fillRect(area, AppTheme::background());
        // Half the shorter side, at least 8: a 60x40 area gives 20, a 10x10 one gives 8.
        const int lado = std::max(8, std::min(area.width(), area.height()) / 2);
        const QRect icone(area.center().x() - lado / 2, area.center().y() - lado / 2, lado, lado);
        // Drawn once per size: a grid paints dozens of them per frame.
        static QHash<int, QPixmap> desenhados;
        auto it = desenhados.find(lado);
        if (it == desenhados.end()) it = desenhados.insert(lado, AppIcons::inventory(lado, AppTheme::lightGrey()));
        painter.drawPixmap(icone, *it);
    }
    painter.restore();
}

void FotoProdutoWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (controller_ && controller_->carregando()) {
        // The shimmer: a lighter band sweeping over the grey block while the photo decodes.
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath bloco;
        bloco.addRoundedRect(rect(), std::min(width(), height()) / 2.0, std::min(width(), height()) / 2.0);
        // brilho_ steps by 4, so a sweep takes 25 ticks, about one second. At width 60 the 30-wide
        // band starts at x = -30, just off the left edge, and from step 76 on it is past the right
        // one, which leaves a short pause.
        const double x = (brilho_ % 100) / 100.0 * (width() * 2) - width() / 2.0;
        QLinearGradient faixa(x, 0, x + width() / 2.0, 0);
        faixa.setColorAt(0, QColor(0xE0, 0xE0, 0xE0));
        faixa.setColorAt(0.5, QColor(0xEE, 0xEE, 0xEE));
        faixa.setColorAt(1, QColor(0xE0, 0xE0, 0xE0));
        painter.fillPath(bloco, faixa);
        return;
    }
    pintar(painter, rect(), controller_ ? controller_->foto() : QPixmap());
}
