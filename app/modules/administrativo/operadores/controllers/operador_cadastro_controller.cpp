/*
 * Holds the operator being edited in the form and decides, on saving or deleting, who stays logged
 * in. The page calls abrir and load first; save and deleteRecord then do the storage work and
 * leave their outcome in resultado_, which afterSave and afterDelete turn into a change of the
 * application's operator, a notice to the list and a move to another page. The remembered login
 * lives in the application configuration, so it is kept in step with the operator record here.
 */
#include "app/modules/administrativo/operadores/controllers/operador_cadastro_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

OperadorCadastroController::OperadorCadastroController(std::shared_ptr<IOperadorService> service,
                                                       std::shared_ptr<OperadorBuscaController> lista,
                                                       std::shared_ptr<IAppConfigService> appConfigService,
                                                       AppController& app)
    : service_(std::move(service)),
      lista_(std::move(lista)),
      appConfigService_(std::move(appConfigService)),
      app_(app) {}

void OperadorCadastroController::abrir(const std::optional<OperadorDto>& operador, bool podeSalvarSomenteAdministrador,
                                       bool primeirosPassos) {
    if (operador) {
        operador_ = *operador;
        // The mark belongs to the list's copy; afterSave sets it again if the save logs this
        // operator in.
        operador_.logado = false;
    } else {
        // A new operator is a cashier unless he is the shop's first, who administers it.
        operador_.funcao = podeSalvarSomenteAdministrador || primeirosPassos ? EnumFuncaoOperador::admin
                                                                             : EnumFuncaoOperador::caixa;
    }
    podeSalvarSomenteAdministrador_ = podeSalvarSomenteAdministrador;
    primeirosPassos_ = primeirosPassos;
    canDelete_ = operador.has_value();
    // Emitted last, so a listener that asks funcaoHabilitada already sees the new flags.
    emit funcaoChanged(operador_.funcao);
}

bool OperadorCadastroController::editandoUsuarioLogado() const {
    const std::optional<OperadorDto>& logado = app_.operador();
    return logado && logado->base && operador_.base && logado->base->id == operador_.base->id;
}

// Two separate locks: the administrator-only mode leaves just the admin tile, while one's own
// record disables every tile, the admin one included.
bool OperadorCadastroController::funcaoHabilitada(EnumFuncaoOperador funcao) const {
    return (funcao == EnumFuncaoOperador::admin || !podeSalvarSomenteAdministrador_) && !editandoUsuarioLogado();
}

void OperadorCadastroController::setHabilitarControleUsuariosPrimeirosPassos(bool habilitar) {
    habilitarControle_ = habilitar;
    // Counts as a change to the form, because save stops early when nothing was changed, even if
    // this option was switched on.
    setFormChanged(true);
    emit habilitarControleChanged(habilitar);
}

void OperadorCadastroController::setNome(const QString& nome) { operador_.nome = nome.isNull() ? QStringLiteral("") : nome; }

void OperadorCadastroController::setLogin(const QString& login) { operador_.login = login.trimmed(); }

// Expects the text as typed, since the conversion to the stored form happens here.
void OperadorCadastroController::setSenha(const QString& senhaDigitada) {
    operador_.senha = OperadorSenha::armazenada(senhaDigitada);
}

void OperadorCadastroController::setComissaoPercentual(double comissao) { operador_.comissaoPercentual = comissao; }

// Passing the role the logged-in operator already has is accepted. The check comes before any
// assignment, so a refused role leaves the record as it was, and the commission is zeroed before
// the signal, so listeners read the final value.
void OperadorCadastroController::setFuncao(EnumFuncaoOperador funcao) {
    if (editandoUsuarioLogado() && funcao != app_.operador()->funcao)
        throw AppException(QStringLiteral("Não é permitido alterar a função do usuário que está logado."));
    operador_.funcao = funcao;
    if (funcao == EnumFuncaoOperador::supervisor) operador_.comissaoPercentual = 0;
    emit funcaoChanged(funcao);
}

void OperadorCadastroController::escolherFuncao(EnumFuncaoOperador funcao) {
    if (!funcaoHabilitada(funcao)) return;
    setFuncao(funcao);
    setFormChanged(true);
}

// Until this has run there is no configuration: save still stores the operator but logs nobody in,
// and excluindoUsuarioLembrado is false.
void OperadorCadastroController::load() { appConfig_ = appConfigService_->get(); }

// Judges the logged-in operator, not the one in the form. With nobody logged in it lets the action
// through, which is how the first operator can be registered.
void OperadorCadastroController::verificarAdministrador(const QString& acao) const {
    const std::optional<OperadorDto>& logado = app_.operador();
    if (!logado || logado->funcao == EnumFuncaoOperador::admin) return;
    throw AppException(QStringLiteral("Usuário ") + EnumFuncaoOperadorExtension::descricao(logado->funcao).toLower() +
                       QStringLiteral(" não tem permissão para ") + acao + QStringLiteral(" outro usuário."));
}

void OperadorCadastroController::save() {
    // Reset before the early returns, so that afterSave finds nothing to announce when nothing was
    // written.
    resultado_ = Resultado::nada;
    if (!formChanged()) return;
    if (primeirosPassos_ && !habilitarControle_) return;
    verificarAdministrador(QStringLiteral("salvar ou editar"));
    // Repeated from setFuncao because the commission can be set after the role: supervisor chosen,
    // then 7 typed, still stores 0.
    if (operador_.funcao == EnumFuncaoOperador::supervisor) operador_.comissaoPercentual = 0;
    const OperadorDto salvo = service_->saveOrUpdate(operador_);
    operador_ = salvo;

    const std::optional<OperadorDto>& logado = app_.operador();
    const bool proprio = logado && logado->base && logado->base->id == salvo.base->id;
    const QString lembrado = appConfig_ ? appConfig_->idOperador : QString();
    // A remembered id blocks the login only if it belongs to a different operator who still
    // exists; an id left over from a missing record does not count.
    const bool outroLembrado = !lembrado.isEmpty() && lembrado != salvo.base->id && service_->getById(lembrado);
    // Somebody else logged in (an administrator editing another) stays himself, and a
    // supervisor never logs in.
    const bool logar =
        !outroLembrado && (!logado || proprio) && salvo.funcao != EnumFuncaoOperador::supervisor && appConfig_;
    if (logar) {
        // Id and stored password are written together, and the copy returned by the service
        // replaces the one held. On one's own record this keeps the remembered password equal to
        // the one just saved.
        appConfig_->idOperador = salvo.base->id;
        appConfig_->senhaOperadorLogado = salvo.senha;
        appConfig_ = appConfigService_->saveOrUpdate(*appConfig_);
    }
    resultado_ = logar ? Resultado::salvoELogado : Resultado::salvo;
}

void OperadorCadastroController::afterSave() {
    if (resultado_ != Resultado::nada) {
        OperadorDto salvo = operador_;
        if (resultado_ == Resultado::salvoELogado) {
            salvo.logado = true;
            // Done before the list is told, so that a fetch made from then on marks the right
            // operator.
            app_.setOperador(salvo);
        }
        lista_->notifyOnDataChanged(salvo, false);
    }
    // The page is left even when save wrote nothing; in the onboarding that is the way past it
    // with user control switched off.
    if (primeirosPassos_)
        proximaEtapa();
    else
        Navigator::instance().popRoute();
}

void OperadorCadastroController::deleteRecord() {
    verificarAdministrador(QStringLiteral("excluir"));
    service_->deleteRecord(operador_);
    resultado_ = Resultado::excluido;
    // Still answers correctly after the deletion, since it compares the record held here with the
    // configuration read by load.
    if (excluindoUsuarioLembrado()) {
        resultado_ = Resultado::excluidoEDeslogado;
        // Read after the deletion, so the operator just removed is not counted as a remaining
        // administrator.
        const QList<OperadorDto> restantes = service_->getAll();
        restaAdministrador_ = std::any_of(restantes.cbegin(), restantes.cend(), [](const OperadorDto& o) {
            return o.funcao == EnumFuncaoOperador::admin;
        });
    }
}

void OperadorCadastroController::afterDelete() {
    lista_->notifyOnDataChanged(operador_, true);
    if (resultado_ == Resultado::excluidoEDeslogado) {
        app_.limpaInformacoesOperador(true);
        // The login page is only of use if an administrator is left to log in. Otherwise the form
        // just closes, like after deleting somebody else.
        if (restaAdministrador_) {
            Modular::instance().navigate(QStringLiteral("/operador/login/"));
            return;
        }
    }
    Navigator::instance().popRoute();
}

void OperadorCadastroController::proximaEtapa() { Modular::instance().navigate(QStringLiteral("/dashboard/")); }
