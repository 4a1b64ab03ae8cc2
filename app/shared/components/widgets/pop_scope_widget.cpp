/*
 * Finds the guards by searching the route's children at each request, so a guard needs no
 * registration and counts as long as it sits somewhere inside the route; a single refusal holds
 * the route.
 */
#include "app/shared/components/widgets/pop_scope_widget.h"

#include <QPointer>
#include <QVBoxLayout>

PopScopeWidget::PopScopeWidget(QWidget* child, bool canPop, QWidget* parent, OnPopInvoked onPopInvoked)
    : QWidget(parent), canPop_(canPop), onPopInvoked_(std::move(onPopInvoked)) {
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

void PopScopeWidget::notifyPopInvoked(const QWidget* route, bool didPop) {
    if (!route) return;
    // A callback may close or rebuild the page; guards that went meanwhile hear nothing.
    QList<QPointer<PopScopeWidget>> listening;
    for (PopScopeWidget* guard : route->findChildren<PopScopeWidget*>()) {
        if (guard->onPopInvoked_) listening << guard;
    }
    for (const QPointer<PopScopeWidget>& guard : listening) {
        if (!guard) continue;
        // Called through a copy, since the callback may delete its guard or replace onPopInvoked_
        // while it runs.
        const OnPopInvoked callback = guard->onPopInvoked_;
        callback(didPop);
    }
}
