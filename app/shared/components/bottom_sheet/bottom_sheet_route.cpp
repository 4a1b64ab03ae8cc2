#include "app/shared/components/bottom_sheet/bottom_sheet_route.h"

#include <QFrame>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

BottomSheetRoute::BottomSheetRoute(QWidget* context, QWidget* content, const QString& key)
    : DialogRoute(context) {
    setObjectName(key + QStringLiteral("Route"));
    auto* panel = new QFrame;
    panel->setObjectName(key);
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-top-left-radius: %3px; "
                                        "border-top-right-radius: %3px; }")
                             .arg(key, AppTheme::surface().name())
                             .arg(kCornerRadius));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    if (hostWindow()) panel->setMinimumWidth(qMin(640, hostWindow()->width()));
    setSheet(panel);
}

std::optional<QVariant> BottomSheetRoute::show(QWidget* context, QWidget* content,
                                               const QString& key) {
    BottomSheetRoute route(context, content, key);
    return route.openRoute();
}
