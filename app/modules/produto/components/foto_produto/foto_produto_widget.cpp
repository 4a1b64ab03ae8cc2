#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"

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
    if (controller_) connect(controller_, &FotoProdutoController::fotoCarregada, this, qOverload<>(&QWidget::update));
}

void FotoProdutoWidget::pintar(QPainter& painter, const QRect& area, const QPixmap& foto) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(area, 6, 6);
    painter.setClipPath(clip);
    if (!foto.isNull()) {
        painter.drawPixmap(area, foto);
    } else {
        painter.fillRect(area, AppTheme::background());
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
    pintar(painter, rect(), controller_ ? controller_->foto() : QPixmap());
}
