/*
 * Turns the exception of an unfinished initial load into a message and decides whether the sync
 * screen follows. The exception's type picks the text, the message is awaited, and the route is
 * pushed afterwards.
 */
#include "app/modules/administrativo/base_centralizada/components/falha_carga_inicial_dialog.h"

#include <QPointer>
#include <QWidget>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

QCoro::Task<> FalhaCargaInicialDialog::show(QWidget* context, std::exception_ptr falha) {
    // The caller's widget can be destroyed while the message is open, so it is tracked and checked
    // again after the wait.
    QPointer<QWidget> self(context);
    bool cancelada = false;
    try {
        // Rethrowing is how the type behind an exception_ptr is found. The pointer must not be
        // null, as rethrowing a null one is undefined.
        std::rethrow_exception(falha);
    } catch (const LoadingDialogCancelException&) {
        cancelada = true;
    } catch (...) {
    }
    const QString mensagem =
        cancelada ? QStringLiteral("O processo de sincronização foi cancelado.\nVocê poderá continuar utilizando o "
                                   "aplicativo, e se desejar ativar a sincronização novamente, pode ativá-la nas "
                                   "configurações. ")
                  : QStringLiteral("Houve um erro durante o processo de sincronização, você será redirecionado para a "
                                   "tela de sincronização.");
    // Awaited: left open, the message would wait under the sync screen and greet the operator
    // again when he leaves it.
    co_await ErrorDialog::show(context, AppException(mensagem));
    if (!self || cancelada) co_return;
    co_await Modular::instance().pushNamed(QStringLiteral("/base_centralizada/"));
}
