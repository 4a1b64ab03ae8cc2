#pragma once

#include <QString>

// A route as the observer sees it: its name (null when it has none) and whether it is a
// page, as opposed to a dialog or a popup.
struct ObservedRoute {
    QString name;
    bool isPageRoute = true;
};

// Tells AppController which page is current. The router calls it after every change of
// route; dialogs never count, and only a pop from one page back to another records anything.
// Recording happens 10 ms later on the event loop and never fails the change of page.
class RouteObserverApp {
public:
    static constexpr int kRecordDelayMs = 10;

    void didPush(const ObservedRoute& route, const ObservedRoute* previousRoute);
    void didPop(const ObservedRoute& route, const ObservedRoute* previousRoute);
    void didReplace(const ObservedRoute* newRoute, const ObservedRoute* oldRoute);

private:
    static void record(const ObservedRoute& route);
};
