#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

// How a piece of the home screen opens a screen (a route's path and its arguments): through the
// home screen, which reads every figure again once that screen closes. Without one, the piece
// pushes the route itself and reads its own figures again when it closes.
using DashboardAbrirRota = std::function<void(const QString& caminho, const QVariantMap& argumentos)>;
