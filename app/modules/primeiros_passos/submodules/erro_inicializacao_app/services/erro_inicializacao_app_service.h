#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/repositories/erro_inicializacao_app_repository_local.h"

class IErroInicializacaoAppService {
public:
    virtual ~IErroInicializacaoAppService() = default;
    virtual IErroInicializacaoAppRepositoryLocal::InfoReenvioEmail getInfoReenvioEmailRestauracaoBackup() = 0;
    virtual IErroInicializacaoAppRepositoryLocal::CpfCnpjEmail getCpfCnpjEmail() = 0;
    virtual int getDadosSincronizacao() = 0;
    virtual void updateInfoReenvioEmailRestauracaoBackup(const std::optional<QDateTime>& dataHora, int quantidade) = 0;
    // Has the maker's public API mail a confirmation code to the company's address; the code it
    // answered, none when its answer carried none.
    virtual std::optional<QString> enviarEmail(const QString& cpfCnpj, const QString& assunto) = 0;
    virtual void restaurarBancoDeDadosCorrompido() = 0;
};

// What the start-up error page does with the database file it cannot open normally, and the
// confirmation codes it asks the maker's public API for. Those requests carry a token of their
// own, obtained on the first e-mail and kept for the service's life; neither the token nor a
// code is ever written to a log.
class ErroInicializacaoAppService : public IErroInicializacaoAppService {
public:
    explicit ErroInicializacaoAppService(std::shared_ptr<IErroInicializacaoAppRepositoryLocal> repository);

    IErroInicializacaoAppRepositoryLocal::InfoReenvioEmail getInfoReenvioEmailRestauracaoBackup() override;
    IErroInicializacaoAppRepositoryLocal::CpfCnpjEmail getCpfCnpjEmail() override;
    int getDadosSincronizacao() override;
    void updateInfoReenvioEmailRestauracaoBackup(const std::optional<QDateTime>& dataHora, int quantidade) override;
    std::optional<QString> enviarEmail(const QString& cpfCnpj, const QString& assunto) override;
    void restaurarBancoDeDadosCorrompido() override;

private:
    QString gerarToken() const;

    std::shared_ptr<IErroInicializacaoAppRepositoryLocal> repository_;
    QString token_;
};
