#pragma once

#include <QString>
#include <memory>

#include "app/shared/router/i_current_route_recorder.h"

// A route as the observer sees it: its name (null when it has none) and whether it is a
// page, as opposed to a dialog or a popup.
struct ObservedRoute {
    QString name;
    bool isPageRoute = true;
};

// Tells the recorder (the application controller) which page is current. The router calls it
// after every change of route; dialogs never count, and only a pop from one page back to
// another records anything. Recording happens 10 ms later on the event loop, not at all once
// the recorder is gone, and never fails the change of page. Without a recorder nothing is
// recorded.
class RouteObserverApp {
public:
    static constexpr int kRecordDelayMs = 10;

    explicit RouteObserverApp(std::weak_ptr<ICurrentRouteRecorder> recorder = {})
        : recorder_(std::move(recorder)) {}

    void didPush(const ObservedRoute& route, const ObservedRoute* previousRoute);
    void didPop(const ObservedRoute& route, const ObservedRoute* previousRoute);
    void didReplace(const ObservedRoute* newRoute, const ObservedRoute* oldRoute);

private:
    void record(const ObservedRoute& route) const;

    std::weak_ptr<ICurrentRouteRecorder> recorder_;
};
