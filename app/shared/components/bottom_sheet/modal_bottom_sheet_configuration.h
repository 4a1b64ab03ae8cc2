#pragma once

#include "app/shared/router/route_result.h"

#include <QList>
#include <QVariant>
#include <optional>

class QWidget;

// The chooser sheet: the title, 15 below it a row of the options spread evenly with a thin
// vertical line (1 by 20) between neighbours, on a modal bottom sheet with rounded top
// corners. An option closes the sheet with its value through
// `Navigator::instance().popRoute(value)`.
class ModalBottomSheetConfiguration {
public:
    // Takes ownership of `title` and `options`; it answers once the sheet has closed, with the
    // value it was closed with (none when dismissed).
    static RouteResult show(QWidget* context, QWidget* title, const QList<QWidget*>& options);
};
