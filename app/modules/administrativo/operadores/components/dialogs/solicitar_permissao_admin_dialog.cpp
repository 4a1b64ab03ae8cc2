#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

namespace solicitar_permissao_admin_dialog {
SolicitarPermissaoAdminDialog::Handler& handler() {
    static SolicitarPermissaoAdminDialog::Handler instance;
    return instance;
}
}  // namespace solicitar_permissao_admin_dialog

QCoro::Task<std::optional<OperadorDto>> SolicitarPermissaoAdminDialog::show(
    SolicitacaoPermissaoAdmin solicitacao) {
    // A copy: the handler may be replaced while the dialog is open.
    const Handler handler = solicitar_permissao_admin_dialog::handler();
    if (!handler) co_return std::nullopt;
    co_return co_await handler(solicitacao);
}

void SolicitarPermissaoAdminDialog::setHandler(Handler handler) {
    solicitar_permissao_admin_dialog::handler() = std::move(handler);
}
