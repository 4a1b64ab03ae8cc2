/*
 * Shows a small dialog holding one time field and suspends the caller until it closes. OK and
 * Enter go through the same `pick`, which closes the route with the time; the answer is unpacked
 * after `launch` resumes.
 */
#include "app/shared/components/date_time/time_picker_dialog.h"

#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"

QCoro::Task<std::optional<QTime>> TimePickerDialog::show(QWidget* context, QTime initialTime, QString heading) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // Only hour and minute are carried over: 14:35:50 opens as 14:35, so the seconds of the answer
    // are zero.
    auto* hora = new QTimeEdit(QTime(initialTime.hour(), initialTime.minute()), content);
    hora->setObjectName(QStringLiteral("HoraSelecionada"));
    hora->setDisplayFormat(QStringLiteral("HH:mm"));
    hora->setAlignment(Qt::AlignCenter);
    hora->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: 600; min-height: 48px;"));
    column->addWidget(hora);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("TimePickerDialog"));
    QPointer<DialogRoute> self(route);
    auto pick = [self, hora] {
        if (self) self->closeRoute(hora->time());
    };
    // `editingFinished` comes on Enter but also when the field loses focus. The focus check keeps
    // a click on another control from picking the time.
    QObject::connect(hora, &QTimeEdit::editingFinished, route, [hora, pick] {
        if (hora->hasFocus()) pick();
    });

    DefaultDialogOptions frame;
    // A heading also names the frame, so two pickers in a row are told apart.
    frame.key = heading.isEmpty() ? QStringLiteral("TimePickerDialog") : heading;
    frame.title = heading.isEmpty() ? QStringLiteral("Selecione o horário") : heading;
    frame.width = 320;
    frame.scrollable = false;
    frame.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok hora"), pick)};
    route->setCard(new DefaultDialog(content, frame));
    hora->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    // An empty result means that no time was picked, which the caller gets as `nullopt`.
    if (!result) co_return std::nullopt;
    co_return result->toTime();
}
