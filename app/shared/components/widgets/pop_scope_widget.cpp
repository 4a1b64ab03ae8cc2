#include "app/shared/components/widgets/pop_scope_widget.h"

#include <QVBoxLayout>

PopScopeWidget::PopScopeWidget(QWidget* child, bool canPop, QWidget* parent)
    : QWidget(parent), canPop_(canPop) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

bool PopScopeWidget::routeMayPop(const QWidget* route) {
    if (!route) return true;
    for (const PopScopeWidget* guard : route->findChildren<PopScopeWidget*>()) {
        if (!guard->canPop()) return false;
    }
    return true;
}
