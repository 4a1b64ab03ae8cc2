#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"
#include "app/modules/administrativo/operadores/submodules/login/stores/login_store.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"

class AppController;

// Who works on this device: the operators offered at the login screen, the remembered
// passwords, the login itself and the recovery e-mail. A password typed on the screen is put
// in its stored form as soon as it reaches the controller (setSenha); a remembered one is
// already in that form. So login compares stored forms and nothing here ever holds or makes
// a clear password.
class LoginController : public QObject {
    Q_OBJECT
public:
    // Installation setting: the CNPJ that the recovery e-mail limit never holds back.
    static constexpr const char* kCnpjIsentoSetting = "OSKEL_CNPJ_ISENTO_LIMITE_EMAIL";

    LoginController(std::shared_ptr<ILoginService> loginService, std::shared_ptr<IOperadorService> operadorService,
                    std::shared_ptr<IAppConfigService> appConfigService, AppController& app,
                    std::shared_ptr<IFechamentoCaixaService> caixas,
                    QString cnpjIsento = qEnvironmentVariable(kCnpjIsentoSetting));

    // What the list is made of, read from the database and nothing else: safe to read on a
    // worker while the screen waits.
    struct Leitura {
        QList<LoginDto> lembrados;
        QList<OperadorDto> operadores;
        std::optional<AppConfigDto> settings;
    };
    Leitura ler() const;
    // On the screen thread: stops the cloud sync, fills the list (remembered operators first,
    // then every other operator who may log in, sorted by login in code-unit order) and
    // preselects the one the settings remember.
    void aplicar(const Leitura& leitura);
    void load() { aplicar(ler()); }

    const QList<LoginStore>& operadores() const { return operadores_; }
    const std::optional<LoginStore>& operadorSelecionado() const { return operadorSelecionado_; }
    // The chosen entry; else the one the settings remember with its password; else the first.
    std::optional<LoginStore> operadorLogado() const;
    // No remembered password for the current entry: the password must be typed.
    bool usarNovaConta() const { return usarNovaConta_; }
    bool lembrarLogin() const { return lembrarLogin_; }
    bool mostrarSenha() const { return mostrarSenha_; }
    const QString& login() const { return login_; }

    // Chooses an entry; the login follows it and so does its remembered password.
    void setOperadorSelecionado(const std::optional<LoginStore>& operador);
    void setLembrarLogin(bool lembrar);
    bool setMostrarSenha();
    void setLogin(const QString& login);
    // The password as typed; kept only in its stored form.
    void setSenha(const QString& senhaDigitada);
    // A password is at hand: typed, or remembered for the current entry.
    bool temSenha() const { return !senhaArmazenada_.isEmpty(); }
    // In the stored form only: typed ones are put in it by setSenha.
    const QString& senhaArmazenada() const { return senhaArmazenada_; }

    // Checks the login and password and makes the operator the logged-in one; remembers the
    // password when asked. Throws, changing nothing, when they match no operator or name a
    // supervisor.
    OperadorDto realizarLogin() { return concluirLogin(conferir(login_, senhaArmazenada_)); }
    // The check alone: reads and compares, changes nothing, so it may run on a worker.
    OperadorDto conferir(const QString& login, const QString& senhaArmazenada) const;
    // Before `operador` logs in: while this device's register is open and another operator was
    // the last to log in here, the question whether he goes on with that register; none
    // otherwise. Reads only.
    std::optional<QString> perguntaAssumirCaixa(const OperadorDto& operador) const;
    // The rest of the login, on the screen thread: the remembered password, the settings, the
    // application's operator and its permissions.
    OperadorDto concluirLogin(const OperadorDto& operador);
    // The same after a password recovery, which already put the new password wherever one was
    // remembered: the settings only learn who logged in last (dropping another operator's
    // remembered password).
    OperadorDto concluirLoginAposRecuperarSenha(const OperadorDto& operador);
    // Forgets the remembered password of the operator with this login and the current
    // password; nothing changes for an operator without one.
    void esquecerOperador();

    // The recovery: the operator of the login typed, whether another e-mail may go now, and
    // the e-mail itself (answers the code the company's e-mail received). enviarEmail makes a
    // network call: run it on a worker.
    OperadorDto getOperador(const QString& login) const;
    bool podeEnviarEmailRecuperarSenha();
    QString enviarEmail();

signals:
    void changed();

private:
    void usarEntrada(const std::optional<LoginStore>& entrada);
    // The operator becomes the application's, with the permissions as saved now.
    OperadorDto entrarComo(const OperadorDto& operador);
    AppConfigDto& settings();
    // The recovery's own reading of the settings, from the database: may run on a worker.
    AppConfigDto registroDeEnvio() const;
    // Throws while the resend limit holds; a count above 2 starts again at 0, saved.
    void verificarLimite(AppConfigDto& registro) const;
    // The saved count reaches the controller's copy on the controller's thread.
    void guardarContagem(const AppConfigDto& salvo);

    std::shared_ptr<ILoginService> loginService_;
    std::shared_ptr<IOperadorService> operadorService_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    AppController& app_;
    std::shared_ptr<IFechamentoCaixaService> caixas_;
    QString cnpjIsento_;

    QList<LoginStore> operadores_;
    std::optional<LoginStore> operadorSelecionado_;
    bool usarNovaConta_ = false;
    bool lembrarLogin_ = false;
    bool mostrarSenha_ = false;
    QString login_;
    QString senhaArmazenada_;
    std::optional<AppConfigDto> settings_;
};
