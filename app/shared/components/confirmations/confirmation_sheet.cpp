/*
 * Builds a bottom sheet with a question over a row of text buttons and launches it. A button's
 * click starts the coroutine choose, which awaits the choice's own work, if it has some, and
 * closes the route only when that work answers true. The route is watched through a QPointer,
 * since it may be gone by the time the work ends.
 */
#include "app/shared/components/confirmations/confirmation_sheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/bottom_sheet/bottom_sheet_route.h"
#include "app/shared/components/dialogs/dialog_action.h"

namespace confirmation_sheet {

// The sheet and the choice are taken by value to live in the coroutine's frame: the work awaited
// below may be a lambda whose captures exist only inside this copy.
QCoro::Task<> choose(QPointer<BottomSheetRoute> sheet, ConfirmationSheet::Choice choice) {
    if (!sheet || sheet->isClosed()) co_return;
    bool close = true;
    if (choice.chosen) close = co_await choice.chosen();
    // False keeps the sheet open for another choice; the second test of sheet covers its deletion
    // during the await.
    if (!close || !sheet) co_return;
    // A choice without an answer closes the route with none, which the confirmations count as not
    // confirmed.
    if (choice.answer.isValid()) {
        sheet->closeRoute(choice.answer);
    } else {
        sheet->closeRoute();
    }
}

}  // namespace confirmation_sheet

RouteResult ConfirmationSheet::show(QWidget* context, const QString& key, const QString& question,
                             const QList<Choice>& choices) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 28, 24, 20);
    column->setSpacing(15);
    auto* text = new QLabel(question, content);
    text->setObjectName(QStringLiteral("ConfirmationQuestion"));
    text->setProperty("role", QStringLiteral("title"));
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row);

    auto* route = new BottomSheetRoute(context, content, key);
    QPointer<BottomSheetRoute> self(route);
    for (int i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            auto* line = new QFrame(content);
            line->setFixedSize(1, 28);
            line->setStyleSheet(QStringLiteral("background: #d0d4d9;"));
            row->addWidget(line, 0, Qt::AlignVCenter);
        }
        const Choice choice = choices[i];
        auto* button = new DialogTextButton(choice.caption, DialogTextButton::Tone::Primary, content);
        if (!choice.key.isEmpty()) button->setObjectName(choice.key);
        button->setMinimumHeight(44);
        QObject::connect(button, &QPushButton::clicked, route,
                         [self, choice] { confirmation_sheet::choose(self, choice); });
        row->addWidget(button, 1);
    }
    return DialogRoute::launch(route);
}
