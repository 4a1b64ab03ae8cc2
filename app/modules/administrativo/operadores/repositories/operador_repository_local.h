#pragma once

#include <QList>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The operators of table `operador`. Every lookup reads live rows only, and compares the login
// exactly (case matters, nothing trimmed) and the password in its stored form.
class IOperadorRepositoryLocal : public SingleTableRepositoryLocal<OperadorDto> {
public:
    virtual std::optional<OperadorDto> getByLoginAndSenha(const QString& login, const QString& senhaDigitada) const = 0;
    // The same with the password already in its stored form (a remembered one).
    virtual std::optional<OperadorDto> getByLoginAndSenhaArmazenada(const QString& login,
                                                                    const QString& senhaArmazenada) const = 0;
    virtual std::optional<OperadorDto> getByLogin(const QString& login) const = 0;
    // Everybody but supervisors: by name / in no particular order.
    virtual QList<OperadorDto> buscarOperadoresParaVenda() const = 0;
    virtual QList<OperadorDto> buscarOperadoresParaLogin() const = 0;
    // Writes a new password outside the cloud write-through: inserted when the record has no
    // id, else updated by id; while the centralised base is active the change is queued for
    // the next sync in the same transaction.
    virtual void redefinirSenha(OperadorDto operador) const = 0;
};

class OperadorRepositoryLocal : public IOperadorRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("operador"); }
    void create(Batch& batch) const override;
    // The device keeps an administrator while it has operators, and logins stay unique.
    void createTrigger(Batch& batch) const override;

    OperadorDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const OperadorDto& record) const override;
    // Name, login and password present, commission from 0 to 100.
    void validate(const OperadorDto& record, bool validacaoTolerante) const override;

    std::optional<OperadorDto> getByLoginAndSenha(const QString& login, const QString& senhaDigitada) const override;
    std::optional<OperadorDto> getByLoginAndSenhaArmazenada(const QString& login,
                                                            const QString& senhaArmazenada) const override;
    std::optional<OperadorDto> getByLogin(const QString& login) const override;
    QList<OperadorDto> buscarOperadoresParaVenda() const override;
    QList<OperadorDto> buscarOperadoresParaLogin() const override;
    void redefinirSenha(OperadorDto operador) const override;

private:
    std::optional<OperadorDto> primeiro(const QString& where, const QVariantList& args) const;
};
