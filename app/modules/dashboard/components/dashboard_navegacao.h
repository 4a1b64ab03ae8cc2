#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>

// How a piece of the home screen opens a screen (a route's path and its arguments): through the
// home screen, which reads every figure again once that screen closes. The task fails when the
// screen could not be opened, for the piece to tell the operator.
using DashboardAbrirRota = std::function<QCoro::Task<>(const QString& caminho, const QVariantMap& argumentos)>;
