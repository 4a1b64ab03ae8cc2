/*
 * Lays an icon and a message on a tinted panel, shows it in a default dialog with one confirming
 * button, and awaits the answer. The button pops the route with true, and whatever answer the
 * route gives is reduced to a bool at the end. One error colour is read once and shared by the
 * tint, the icon and the text.
 */
#include "app/shared/components/dialogs/warning_dialog.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

namespace warning_dialog {

// The alpha is written as an integer from 0 to 255, a form Qt style sheets accept: an opacity of
// 0.1 gives qRound(25.5), which is 26.
QString rgbaOf(const QColor& color, double opacity) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(qRound(opacity * 255));
}

}  // namespace warning_dialog

// The strings are taken by value, so the coroutine's frame holds its own copies for as long as it
// is suspended.
QCoro::Task<bool> WarningDialog::show(QWidget* context, QString title, QString message,
                                      QString confirmText, bool isDestructiveAction) {
    const QColor erro = AppTheme::error();
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("WarningPanel"));
    panel->setMinimumHeight(60);
    // The selector names the panel because QLabel is itself a QFrame: a bare QFrame rule would
    // also tint the icon and the message.
    panel->setStyleSheet(QStringLiteral("QFrame#WarningPanel { background: %1; border-radius: 10px; }")
                             .arg(warning_dialog::rgbaOf(erro, 0.1)));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(18);
    auto* icon = new QLabel(panel);
    icon->setPixmap(AppIcons::warningOutline(32, erro));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* text = new QLabel(message, panel);
    text->setObjectName(QStringLiteral("DialogMessage"));
    text->setWordWrap(true);
    // Plain text keeps any markup characters in the message visible as typed instead of letting Qt
    // interpret them.
    text->setTextFormat(Qt::PlainText);
    text->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 500; color: %1;")
                            .arg(erro.name()));
    row->addWidget(text, 1);

    DefaultDialogOptions options;
    options.key = QStringLiteral("WarningDialog");
    options.title = title;
    options.width = 600;
    options.isConfirmation = true;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        confirmText.toUpper(), QStringLiteral("btn confirmar"),
        [] { Navigator::instance().popRoute(true); },
        isDestructiveAction ? DialogTextButton::Tone::Error : DialogTextButton::Tone::Primary)};
    const RouteAnswer answer = co_await DialogRoute::showCard(context, new DefaultDialog(panel, options));
    co_return confirmedByRoute(answer);
}
