#pragma once

#include <memory>

#include "app/modules/administrativo/operadores/submodules/login/repositories/login_repository_local.h"
#include "app/shared/services/base_service.h"

class ILoginService {
public:
    virtual ~ILoginService() = default;
    virtual QList<LoginDto> buscarOperadores() const = 0;
    virtual std::optional<LoginDto> getByIdOperador(const QString& idOperador) const = 0;
    virtual LoginDto saveOrUpdate(const LoginDto& login) = 0;
    virtual void deleteRecord(const LoginDto& login) = 0;
};

// The remembered passwords of this device; they stay on it, so nothing is written through.
class LoginService : public ILoginService, public BaseService<LoginDto, LoginRepositoryLocal> {
public:
    explicit LoginService(std::shared_ptr<LoginRepositoryLocal> repository = std::make_shared<LoginRepositoryLocal>())
        : BaseService(std::move(repository)) {}

    QList<LoginDto> buscarOperadores() const override { return repository().buscarOperadores(); }
    std::optional<LoginDto> getByIdOperador(const QString& idOperador) const override {
        return repository().getByIdOperador(idOperador);
    }
    // Kept local whatever the centralised base says: the table has no cloud counterpart.
    LoginDto saveOrUpdate(const LoginDto& login) override;
    void deleteRecord(const LoginDto& login) override;
};
