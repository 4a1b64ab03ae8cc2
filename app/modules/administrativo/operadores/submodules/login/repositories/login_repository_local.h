#pragma once

#include "app/modules/administrativo/operadores/submodules/login/dtos/login_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The passwords remembered on this device (table `login`, never synchronised). A row holds
// the stored form of the password, written and read as it is: nothing here decrypts it.
class LoginRepositoryLocal : public SingleTableRepositoryLocal<LoginDto> {
public:
    QString getTableName() const override { return QStringLiteral("login"); }
    void create(Batch& batch) const override;

    // A joined row of buscarOperadores, or a plain row (then the operator has only its id).
    LoginDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const LoginDto& record) const override;
    // "É obrigatório ter um usuário." without an operator id.
    void validate(const LoginDto& record, bool validacaoTolerante) const override;

    // The live remembered passwords that still equal their live, non-supervisor operator's.
    QList<LoginDto> buscarOperadores() const;
    // The first live row of the operator, or none.
    std::optional<LoginDto> getByIdOperador(const QString& idOperador) const;
};
