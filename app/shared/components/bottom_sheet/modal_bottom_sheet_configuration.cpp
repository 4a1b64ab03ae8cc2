/*
 * Builds the chooser's body, a title over a row of options, and passes it to BottomSheetRoute,
 * which opens it and gives the answer. Nothing is connected to the options here, so each must
 * close the sheet itself.
 */
#include "app/shared/components/bottom_sheet/modal_bottom_sheet_configuration.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shared/components/bottom_sheet/bottom_sheet_route.h"

RouteResult ModalBottomSheetConfiguration::show(QWidget* context, QWidget* title,
                                                            const QList<QWidget*>& options) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ModalBottomSheetConfigurationContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 28, 24, 20);
    column->setSpacing(0);
    // A null title is allowed; the gap below it stays.
    if (title) column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(15);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (qsizetype i = 0; i < options.size(); ++i) {
        // A line goes before each option but the first: three options get two lines, a single one
        // gets none.
        if (i > 0) {
            auto* line = new QFrame(content);
            line->setObjectName(QStringLiteral("ModalBottomSheetDivider"));
            line->setFixedSize(1, 20);
            // The theme's highlight: a translucent grey.
            line->setStyleSheet(QStringLiteral("background: rgba(188, 188, 188, 102);"));
            row->addWidget(line, 0, Qt::AlignVCenter);
        }
        // The equal stretch shares out the width that the fixed lines leave.
        row->addWidget(options[i], 1);
    }
    column->addLayout(row);
    return BottomSheetRoute::show(context, content, QStringLiteral("ModalBottomSheetConfiguration"));
}
