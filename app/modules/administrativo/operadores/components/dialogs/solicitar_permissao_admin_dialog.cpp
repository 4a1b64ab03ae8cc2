#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

namespace solicitar_permissao_admin_dialog {
SolicitarPermissaoAdminDialog::Handler& handler() {
    static SolicitarPermissaoAdminDialog::Handler instance;
    return instance;
}
}  // namespace solicitar_permissao_admin_dialog

std::optional<OperadorDto> SolicitarPermissaoAdminDialog::show(
    const SolicitacaoPermissaoAdmin& solicitacao) {
    const Handler& handler = solicitar_permissao_admin_dialog::handler();
    return handler ? handler(solicitacao) : std::nullopt;
}

void SolicitarPermissaoAdminDialog::setHandler(Handler handler) {
    solicitar_permissao_admin_dialog::handler() = std::move(handler);
}
