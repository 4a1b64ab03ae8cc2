#pragma once

#include <memory>

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/repositories/erro_inicializacao_app_repository_local.h"

class IErroInicializacaoAppService {
public:
    virtual ~IErroInicializacaoAppService() = default;
    virtual IErroInicializacaoAppRepositoryLocal::InfoReenvioEmail getInfoReenvioEmailRestauracaoBackup() = 0;
    virtual IErroInicializacaoAppRepositoryLocal::CpfCnpjEmail getCpfCnpjEmail() = 0;
    virtual int getDadosSincronizacao() = 0;
    virtual void restaurarBancoDeDadosCorrompido() = 0;
};

// What the start-up error page does with the database file it cannot open normally.
class ErroInicializacaoAppService : public IErroInicializacaoAppService {
public:
    explicit ErroInicializacaoAppService(std::shared_ptr<IErroInicializacaoAppRepositoryLocal> repository)
        : repository_(std::move(repository)) {}

    IErroInicializacaoAppRepositoryLocal::InfoReenvioEmail getInfoReenvioEmailRestauracaoBackup() override {
        return repository_->getInfoReenvioEmailRestauracaoBackup();
    }
    IErroInicializacaoAppRepositoryLocal::CpfCnpjEmail getCpfCnpjEmail() override {
        return repository_->getCpfCnpjEmail();
    }
    int getDadosSincronizacao() override { return repository_->getDadosSincronizacao(); }
    void restaurarBancoDeDadosCorrompido() override { repository_->restaurarBancoDeDadosCorrompido(); }

private:
    std::shared_ptr<IErroInicializacaoAppRepositoryLocal> repository_;
};
