/*
 * Builds a route that reports a printing problem with an icon, the given title and two fixed
 * lines, and wires its buttons. The details and a failed retry each open an ErrorDialog over this
 * route, which stays open beneath.
 */
#include "app/shared/components/dialogs/impressora_erro_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"

ImpressoraErroDialog::ImpressoraErroDialog(QWidget* context, const QString& titulo,
                                           const QString& detalhes, std::function<void()> retry)
    : DialogRoute(context) {
    setObjectName(QStringLiteral("ImpressoraErroDialog"));
    // Made without a parent; it is handed to the DefaultDialog that becomes the route's card at
    // the end.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* icon = new QLabel(content);
    icon->setPixmap(AppIcons::printerOff(65, AppTheme::error()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(6);
    auto* title = new QLabel(titulo, content);
    title->setProperty("role", QStringLiteral("bodyLarge"));
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    for (const QString& line :
         {QStringLiteral("Ocorreu algum problema na impressão."),
          QStringLiteral("Acesse \"DETALHES\" para mais informações.")}) {
        auto* label = new QLabel(line, content);
        label->setProperty("role", QStringLiteral("small"));
        column->addWidget(label, 0, Qt::AlignHCenter);
    }

    QPointer<ImpressoraErroDialog> self(this);
    QList<DialogAction> actions;
    // `detalhes` is captured by copy because the button is pressed after the constructor's
    // arguments are gone.
    actions.append(DialogAction::textButton(
        QStringLiteral("DETALHES"), QStringLiteral("Btn detalhes"), [self, detalhes] {
            if (self) ErrorDialog::show(self, AppException(detalhes));
        }));
    // An empty `retry` leaves the button out, so the dialog then offers just "DETALHES" and
    // "CONTINUAR".
    if (retry) {
        actions.append(DialogAction::textButton(
            QStringLiteral("TENTAR NOVAMENTE"), QStringLiteral("Btn reimprimir"),
            [self, retry] {
                // Returning from `retry` does not close the dialog by itself; a std::exception it
                // throws is shown on top, and the button can be pressed again.
                try {
                    retry();
                } catch (const std::exception& error) {
                    ErrorDialog::show(self, error);
                }
            }));
    }
    // Closes with true, so the opener can tell this from a dismissal, which gives no value.
    actions.append(DialogAction::textButton(QStringLiteral("CONTINUAR"),
                                            QStringLiteral("Btn confirmar"),
                                            [self] { if (self) self->closeRoute(true); }));
    DefaultDialogOptions options;
    options.actions = actions;
    options.showCancelButton = false;
    setCard(new DefaultDialog(content, options));
}
