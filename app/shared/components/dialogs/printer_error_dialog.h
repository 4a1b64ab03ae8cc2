#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <functional>

#include "app/shared/router/route_result.h"

class QWidget;

// Where every printing failure ends. A printer that is off, unset or without its cash drawer
// is a settings problem: the operator is offered the printer settings. Any other failure
// shows the print-failure dialog, with a retry when the caller can print again.
class PrinterErrorDialog {
public:
    // Answers with the value the dialog closed with: true after "CONTINUAR", nothing
    // otherwise.
    static RouteResult show(QWidget* context, const std::exception& error,
                            std::function<void()> retry = {});

    // Shows the failure and answers whether the operator asked to print again: false when the
    // dialog closed otherwise or `context` went away meanwhile.
    static QCoro::Task<bool> askToRetry(QWidget* context, std::exception_ptr error);

    // Whether the failure is one of the three settings problems (exactly those classes).
    static bool isSettingsProblem(const std::exception& error);

    // Opens a print settings page (the printer's when no path is given) through the router,
    // over whatever route is open, and answers with what it closed with. A route the router
    // refuses or does not know shows the error dialog over `context` and answers nothing.
    static QCoro::Task<RouteAnswer> openSettings(QWidget* context, QString path = printerSettingsPath(),
                                                 QVariantMap arguments = {});
    static QString printerSettingsPath();
};
