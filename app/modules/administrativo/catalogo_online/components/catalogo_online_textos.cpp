/*
 * Makes the ready-styled labels and the divider, each returned without a parent for the caller to
 * place in a layout. Theme colours are read once, when the piece is made, and written into its
 * style sheet.
 */
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_textos.h"

#include <QFrame>
#include <QLabel>

#include "app/shared/components/theme/app_theme.h"

namespace CatalogoOnlineTextos {

QLabel* pequeno(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    return l;
}

QLabel* titulo(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

QFrame* divisor() {
    auto* d = new QFrame;
    d->setFrameShape(QFrame::HLine);
    d->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return d;
}

}  // namespace CatalogoOnlineTextos
