#include "app/shared/router/route_observer_app.h"

#include "app/shared/time/app_timer.h"

void RouteObserverApp::didPush(const ObservedRoute& route, const ObservedRoute*) {
    if (route.isPageRoute) record(route);
}

void RouteObserverApp::didPop(const ObservedRoute& route, const ObservedRoute* previousRoute) {
    if (previousRoute && previousRoute->isPageRoute && route.isPageRoute) record(*previousRoute);
}

void RouteObserverApp::didReplace(const ObservedRoute* newRoute, const ObservedRoute*) {
    if (newRoute && newRoute->isPageRoute) record(*newRoute);
}

void RouteObserverApp::record(const ObservedRoute& route) const {
    if (recorder_.expired()) return;
    const QString name = route.name.isNull() ? QStringLiteral("") : route.name;
    AppTimer::singleShot(kRecordDelayMs, nullptr, [recorder = recorder_, name] {
        try {
            if (const auto alive = recorder.lock()) alive->setRotaAtual(name);
        } catch (...) {
            // The current route only feeds notices; a page change never fails on it.
        }
    });
}
