#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/services/log_autenticacao_service.h"

class AppController;

// The supervisor authorisation: one log row per opening, first "Permissão não concedida."
// and turned into the granted request when an operator whose role may authorise the kind
// types his login and password. The typed password reaches it only in its stored form.
class SolicitarPermissaoAdminDialogController : public QObject {
    Q_OBJECT
public:
    SolicitarPermissaoAdminDialogController(std::shared_ptr<IOperadorService> operadorService,
                                            std::shared_ptr<ILogAutenticacaoService> logService, AppController& app);

    // The roles whose operator may authorise `tipo`.
    static QList<EnumFuncaoOperador> funcoesAutorizadas(EnumTipoAutenticacao tipo);

    // Opens a request: saves its row as not granted. With nobody logged in (the kiosk) no row
    // can name the requester yet, so the row is written when the authorisation succeeds, with
    // the authorising operator as requester. A failure to save is logged; permitir saves again.
    void load(EnumTipoAutenticacao tipo);
    // Looks the typed login and password up, checks the role and completes the row; throws
    // "Operador inexistente." or "Esse operador não tem permissão para realizar essa
    // operação." and changes nothing then.
    OperadorDto permitir(const QString& textoLog, EnumTipoAutenticacao tipo);

    void setLogin(const QString& login);
    // The password as typed; kept only in its stored form.
    void setSenha(const QString& senhaDigitada);
    bool mostrarSenha() const { return mostrarSenha_; }
    bool setMostrarSenha();

    const std::optional<LogAutenticacaoDto>& logDto() const { return logDto_; }

signals:
    void mostrarSenhaChanged(bool mostrar);

private:
    std::shared_ptr<IOperadorService> operadorService_;
    std::shared_ptr<ILogAutenticacaoService> logService_;
    AppController& app_;
    QString login_;
    QString senhaArmazenada_;
    bool mostrarSenha_ = false;
    std::optional<LogAutenticacaoDto> logDto_;
};
