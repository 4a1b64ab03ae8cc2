/*
 * Hands outbox calls to the repository with the current time of the application's clock, so a
 * test's manual clock decides which rows are due.
 */
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_service.h"

#include "app/shared/time/clock.h"

QList<SincronizacaoDorvakDto> SincronizacaoDorvakService::getProdutosPendentesParaEnvio() const {
    return repository_->getProdutosPendentesParaEnvio(Clock::current().now());
}

void SincronizacaoDorvakService::deleteAgendamentosFuturosProdutos(const QStringList& idsProdutos) const {
    repository_->deleteAgendamentosFuturosProdutos(idsProdutos, Clock::current().now());
}
