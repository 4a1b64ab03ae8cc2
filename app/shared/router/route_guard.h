#pragma once

#include <QString>

// Asked before a route opens; a guard that refuses makes the request to open it fail.
class RouteGuard {
public:
    virtual ~RouteGuard() = default;
    virtual bool canActivate(const QString& path) const = 0;
    // Returns when the route may open; otherwise throws the guard's exception.
    virtual void pre(const QString& path) const = 0;
};
