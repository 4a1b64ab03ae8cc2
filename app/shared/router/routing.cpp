#include "app/shared/router/routing.h"

Routing& Routing::module(const QString& name) {
    path_ = QLatin1Char('/') + name;
    module_ = true;
    return *this;
}

Routing& Routing::page(const QString& name) {
    if (path_.isEmpty()) {
        path_ = QStringLiteral("./") + name;
    } else {
        if (!path_.endsWith(QLatin1Char('/'))) path_ += QLatin1Char('/');
        path_ += name;
    }
    module_ = false;
    return *this;
}

QString Routing::to() {
    if (module_ && !path_.endsWith(QLatin1Char('/'))) path_ += QLatin1Char('/');
    return path_;
}

std::function<bool(const QString&)> Routing::withRoute() const {
    return [path = path_](const QString& routeName) {
        if (routeName.isNull()) return false;
        if (routeName.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('/'))) {
            return routeName == path + QLatin1Char('/');
        }
        return routeName == path;
    };
}

Routing route() { return Routing(); }
