#include "app/modules/administrativo/operadores/services/operador_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

OperadorService::OperadorService(std::shared_ptr<IOperadorRepositoryLocal> repository,
                                 std::shared_ptr<IOperadorSincService> sinc)
    : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

std::optional<OperadorDto> OperadorService::getByLoginAndSenha(const QString& login,
                                                               const QString& senhaDigitada) const {
    return repository().getByLoginAndSenha(login, senhaDigitada);
}

std::optional<OperadorDto> OperadorService::getByLoginAndSenhaArmazenada(const QString& login,
                                                                         const QString& senhaArmazenada) const {
    return repository().getByLoginAndSenhaArmazenada(login, senhaArmazenada);
}

std::optional<OperadorDto> OperadorService::getByLogin(const QString& login) const {
    return repository().getByLogin(login);
}

QList<OperadorDto> OperadorService::buscarOperadoresParaVenda() const { return repository().buscarOperadoresParaVenda(); }

QList<OperadorDto> OperadorService::buscarOperadoresParaLogin() const { return repository().buscarOperadoresParaLogin(); }

void OperadorService::redefinirSenha(const OperadorDto& operador) { repository().redefinirSenha(operador); }

std::optional<OperadorDto> OperadorService::onPostBaseCentralizada(const OperadorDto& operador) {
    return sincServiceExigido(sinc_).post(operador);
}

std::optional<OperadorDto> OperadorService::onPutBaseCentralizada(const OperadorDto& operador, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(operador);
}

std::optional<OperadorDto> OperadorService::onDeleteBaseCentralizada(const OperadorDto& operador) {
    return sincServiceExigido(sinc_).put(operador);
}
