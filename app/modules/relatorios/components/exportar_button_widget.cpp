/*
 * Ties a click to a popup menu owned by the button, where each entry keeps its own callback and
 * runs it when triggered, from the open menu or by code.
 */
#include "app/modules/relatorios/components/exportar_button_widget.h"

#include <QMenu>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

ExportarButtonWidget::ExportarButtonWidget(std::function<void()> exportarPdf, std::function<void()> exportarCsv,
                                           QWidget* parent)
    : QToolButton(parent), opcoes_(new QMenu(this)) {
    setObjectName(QStringLiteral("ExportarButtonWidget"));
    setToolTip(QStringLiteral("Exportar relatório"));
    setIcon(AppIcons::download(24, AppTheme::current().colors().fontInPrimary));
    setIconSize(QSize(24, 24));
    // The 24 radius in the style below is half this side, which makes the square a circle; change
    // the two together.
    setFixedSize(48, 48);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 24px; }")
                      .arg(AppTheme::current().colors().primary.name()));
    QAction* pdf = opcoes_->addAction(QStringLiteral("Exportar para PDF"));
    pdf->setObjectName(QStringLiteral("Exportar para PDF"));
    // Both functions must be set, as calling an empty std::function throws.
    connect(pdf, &QAction::triggered, this, [acao = std::move(exportarPdf)] { acao(); });
    QAction* csv = opcoes_->addAction(QStringLiteral("Exportar para CSV"));
    csv->setObjectName(QStringLiteral("Exportar para CSV"));
    connect(csv, &QAction::triggered, this, [acao = std::move(exportarCsv)] { acao(); });
    connect(this, &QToolButton::clicked, this, &ExportarButtonWidget::abrirOpcoes);
}

void ExportarButtonWidget::abrirOpcoes() {
    const QSize tamanho = opcoes_->sizeHint();
    // The menu's right edge meets the button's and its bottom the button's top: a menu of 180 by
    // 60 starts at (-132, -60) from the button's corner.
    opcoes_->popup(mapToGlobal(QPoint(width() - tamanho.width(), -tamanho.height())));
}
