#pragma once

#include <QString>

// Where the route observer records the current page (the application controller, whose
// notices read it).
class ICurrentRouteRecorder {
public:
    virtual ~ICurrentRouteRecorder() = default;
    virtual void setRotaAtual(const QString& rota) = 0;
};
