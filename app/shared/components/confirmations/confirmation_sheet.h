#pragma once

#include <QCoroTask>

#include "app/shared/router/route_result.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The sheet the confirmations ask their question in: the question and, 15 below, a row of
// equally spread text choices separated by thin vertical lines.
class ConfirmationSheet {
public:
    struct Choice {
        QString caption;
        QString key;
        // Runs when chosen; the sheet closes when it answers true (at once when absent).
        std::function<QCoro::Task<bool>()> chosen;
        // What the sheet closes with after this choice.
        QVariant answer{};
    };

    // Opens the sheet and returns at once; the result is given once it has closed, by a
    // choice or a dismissal.
    static RouteResult show(QWidget* context, const QString& key, const QString& question,
                            const QList<Choice>& choices);
};
