/*
 * Builds a check-over-message column and shows it in a default dialog card whose single button
 * pops the route with true. The column is built apart from the card, so the same content can stand
 * above another dialog's own buttons.
 */
#include "app/shared/components/dialogs/success_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

// The widget comes back without a parent, so the caller must place it in one or delete it. The
// icon and the text hang from it and go with it.
QWidget* SuccessDialog::content(const QString& message) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);
    auto* icon = new QLabel(content);
    icon->setPixmap(AppIcons::checkCircle(65, AppTheme::success()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* text = DialogTexts::message(message, false, content);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    return content;
}

RouteResult SuccessDialog::ok(QWidget* context, const QString& message) {
    DefaultDialogOptions options;
    options.showCancelButton = false;
    options.isConfirmation = true;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("OK"), QStringLiteral("btn ok success"),
        [] { Navigator::instance().popRoute(true); })};
    return DialogRoute::showCard(context, new DefaultDialog(content(message), options));
}
