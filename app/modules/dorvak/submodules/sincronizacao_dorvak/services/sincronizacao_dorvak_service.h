#pragma once

#include <memory>

#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"

// The outbox as the poller and the service's own writes use it, on the application's clock.
class SincronizacaoDorvakService {
public:
    explicit SincronizacaoDorvakService(std::shared_ptr<SincronizacaoDorvakRepositoryLocal> repository)
        : repository_(std::move(repository)) {}

    QList<SincronizacaoDorvakDto> getProdutosPendentesParaEnvio() const;
    void hardDeleteByIds(const QStringList& ids) const { repository_->hardDeleteByIds(ids); }
    void deleteAgendamentosFuturosProdutos(const QStringList& idsProdutos) const;

private:
    std::shared_ptr<SincronizacaoDorvakRepositoryLocal> repository_;
};
