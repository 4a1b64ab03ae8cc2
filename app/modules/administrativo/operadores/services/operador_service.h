#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/services/i_operador_sinc_service.h"
#include "app/shared/services/base_service.h"

class IOperadorService {
public:
    virtual ~IOperadorService() = default;
    // The live operators of every role.
    virtual QList<OperadorDto> getAll() const = 0;
    // `deleted` finds a deleted operator too (the one a record still names).
    virtual std::optional<OperadorDto> getById(const QString& id, bool deleted = false) const = 0;
    virtual OperadorDto saveOrUpdate(const OperadorDto& operador) = 0;
    virtual void deleteRecord(const OperadorDto& operador) = 0;
    // The live operator of that exact login whose stored password is the typed one's stored
    // form; none otherwise.
    virtual std::optional<OperadorDto> getByLoginAndSenha(const QString& login, const QString& senhaDigitada) const = 0;
    virtual std::optional<OperadorDto> getByLoginAndSenhaArmazenada(const QString& login,
                                                                    const QString& senhaArmazenada) const = 0;
    virtual std::optional<OperadorDto> getByLogin(const QString& login) const = 0;
    virtual QList<OperadorDto> buscarOperadoresParaVenda() const = 0;
    virtual QList<OperadorDto> buscarOperadoresParaLogin() const = 0;
    virtual void redefinirSenha(const OperadorDto& operador) = 0;
};

// The operators, written through to the centralised base while it is active; a cloud failure
// writes nothing locally.
class OperadorService : public IOperadorService, public BaseService<OperadorDto, IOperadorRepositoryLocal> {
public:
    explicit OperadorService(std::shared_ptr<IOperadorRepositoryLocal> repository,
                             std::shared_ptr<IOperadorSincService> sinc = nullptr);

    QList<OperadorDto> getAll() const override { return BaseService::getAll(); }
    std::optional<OperadorDto> getById(const QString& id, bool deleted = false) const override {
        return BaseService::getById(id, deleted);
    }
    OperadorDto saveOrUpdate(const OperadorDto& operador) override { return BaseService::saveOrUpdate(operador); }
    void deleteRecord(const OperadorDto& operador) override { BaseService::deleteRecord(operador); }
    std::optional<OperadorDto> getByLoginAndSenha(const QString& login, const QString& senhaDigitada) const override;
    std::optional<OperadorDto> getByLoginAndSenhaArmazenada(const QString& login,
                                                            const QString& senhaArmazenada) const override;
    std::optional<OperadorDto> getByLogin(const QString& login) const override;
    QList<OperadorDto> buscarOperadoresParaVenda() const override;
    QList<OperadorDto> buscarOperadoresParaLogin() const override;
    void redefinirSenha(const OperadorDto& operador) override;

protected:
    std::optional<OperadorDto> onPostBaseCentralizada(const OperadorDto& operador) override;
    std::optional<OperadorDto> onPutBaseCentralizada(const OperadorDto& operador, DatabaseExecutor* txn) override;
    std::optional<OperadorDto> onDeleteBaseCentralizada(const OperadorDto& operador) override;

private:
    std::shared_ptr<IOperadorSincService> sinc_;
};
