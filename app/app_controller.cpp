#include "app/app_controller.h"

#include "app/shared/dtos/base_centralizada_state.h"

#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

AppController& AppController::instance() {
    static AppController controller;
    return controller;
}

AppController::AppController() { BaseCentralizadaState::setStore(&baseCentralizada_); }

AppController::~AppController() { BaseCentralizadaState::setStore(nullptr); }

void AppController::setPermissoesService(std::shared_ptr<IPermissoesService> permissoesService) {
    permissoesService_ = std::move(permissoesService);
}

void AppController::setOperador(std::optional<OperadorDto> operador) {
    operador_ = std::move(operador);
    emit operadorChanged();
}

bool AppController::operadorAdmin() const {
    return !operador_ || operador_->funcao == EnumFuncaoOperador::admin;
}

void AppController::loadPermissoes() {
    permissoes_ = permissoesService_ ? permissoesService_->get() : std::nullopt;
    emit permissoesChanged();
}

bool AppController::permitido(bool PermissoesDto::*flag) const {
    return !permissoes_ || operadorAdmin() || !((*permissoes_).*flag);
}

void AppController::verificaOperadorPodeCancelar() const {
    if (!permitido(&PermissoesDto::validarCancelamento)) throw OperadorNaoPodeCancelarException();
}

void AppController::verificaOperadorPodeCancelarItem(bool itemNaoSalvo) const {
    if (permitido(&PermissoesDto::validarCancelamento)) return;
    if (itemNaoSalvo && !permissoes_->validarCancelamentoItensNaoSalvos) return;
    throw OperadorNaoPodeCancelarItemException();
}

void AppController::verificaOperadorPodeCadastrarItemComplemento() const {
    if (!permitido(&PermissoesDto::validarCadastroItemComplemento)) {
        throw OperadorNaoPodeCadastrarItemComplementoException();
    }
}

void AppController::verificaOperadorPodeTransferirItensNoAtendimento() const {
    if (!permitido(&PermissoesDto::validarTransferenciaItensAtendimento)) {
        throw OperadorNaoPodeTransferirItensNoAtendimentoException();
    }
}

void AppController::verificaOperadorPodeVisualizarTotais() const {
    if (!permitido(&PermissoesDto::validarVisualizacaoTotaisCaixa)) {
        throw OperadorNaoPodeVisualizarTotais();
    }
}

void AppController::setAutoatendimentoAtivo(bool ativo) {
    if (autoatendimentoAtivo_ == ativo) return;
    autoatendimentoAtivo_ = ativo;
    emit autoatendimentoAtivoChanged(ativo);
}

void AppController::setRotaAtual(const QString& rota) {
    if (rotaAtual_ == rota) return;
    rotaAtual_ = rota;
    emit rotaAtualChanged(rota);
}
