#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/enums/enum_tipo_autenticacao.h"

class QWidget;
class SolicitarPermissaoAdminDialogController;

// Asks for the login and password of an operator allowed to authorise a restricted action.
struct SolicitacaoPermissaoAdmin {
    QWidget* context = nullptr;
    QString mensagem;         // why permission is needed
    QString textoPermissao;   // recorded with a granted authorisation
    EnumTipoAutenticacao tipo = EnumTipoAutenticacao::descontoItem;
    QString detalhes{};
    QString titulo{};
};

class SolicitarPermissaoAdminDialog {
public:
    // The authorising operator, or none when refused or closed.
    using Handler =
        std::function<QCoro::Task<std::optional<OperadorDto>>(const SolicitacaoPermissaoAdmin&)>;

    static QCoro::Task<std::optional<OperadorDto>> show(SolicitacaoPermissaoAdmin solicitacao);

    // The dialog that asks; until one is installed every request is refused, so nothing
    // restricted runs unauthorised.
    static void setHandler(Handler handler);

    // The dialog itself ("SolicitarPermissaoAdminDialog"): the message, the line "Um
    // administrador deverá dar permissão." where only the administrative roles may authorise,
    // the details, the login and the password of the authorising operator, "CANCELAR" and
    // "PERMITIR". Each opening leaves one row in the authorisation log through `controller`.
    static QCoro::Task<std::optional<OperadorDto>> abrir(std::shared_ptr<SolicitarPermissaoAdminDialogController> controller,
                                                         SolicitacaoPermissaoAdmin solicitacao);
};
