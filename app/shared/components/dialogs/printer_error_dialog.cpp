#include "app/shared/components/dialogs/printer_error_dialog.h"

#include <QPointer>
#include <typeinfo>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/impressora_erro_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/routing.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"

bool PrinterErrorDialog::isSettingsProblem(const std::exception& error) {
    const std::type_info& type = typeid(error);
    return type == typeid(PrinterDisabledException) ||
           type == typeid(GavetaDinheiroNaoHabilitadaException) ||
           type == typeid(PrinterNotConfiguredException);
}

std::optional<QVariant> PrinterErrorDialog::show(QWidget* context, const std::exception& error,
                                                 std::function<void()> retry) {
    const QString text = ErrorDialog::textOf(error);
    if (isSettingsProblem(error)) {
        DialogRoute dialog(context);
        dialog.setObjectName(QStringLiteral("PrinterErrorDialog"));
        QPointer<DialogRoute> self(&dialog);
        DefaultDialogOptions options;
        options.title = QStringLiteral("Ops!");
        options.actions = QList<DialogAction>{DialogAction::textButton(
            QStringLiteral("CONFIGURAR"), QString(), [self] {
                Navigator::instance().pushNamed(
                    route().module(QStringLiteral("configuracoes"))
                        .page(QStringLiteral("impressora_config"))
                        .to());
                if (self) Navigator::instance().popRoute();
            })};
        dialog.setCard(new DefaultDialog(DialogTexts::message(text), options));
        return dialog.openRoute();
    }

    ImpressoraErroDialog* opened = nullptr;
    std::function<void()> retryAfterClosing;
    if (retry) {
        retryAfterClosing = [&opened, retry] {
            if (opened) opened->closeRoute();
            retry();
        };
    }
    ImpressoraErroDialog dialog(context, QStringLiteral("Não foi possível realizar a impressão"),
                                text, retryAfterClosing);
    opened = &dialog;
    return dialog.openRoute();
}
