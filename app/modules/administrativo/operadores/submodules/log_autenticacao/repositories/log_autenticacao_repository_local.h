#pragma once

#include <QDateTime>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/dtos/log_autenticacao_dto.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/dtos/registro_autenticacao_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// How the authorisation log is narrowed; an absent value filters nothing.
struct FiltroRegistrosAutenticacao {
    QDateTime dataHoraInicial;
    QDateTime dataHoraFinal;
    QString idOperadorLogado;
    QString idOperadorAutorizador;
    QString idDispositivo;
    // Also the refused and pending requests; otherwise only the granted ones.
    bool mostrarTentativasNegadas = false;
};

// The authorisation requests (table `log_autenticacao`), queued for the cloud by the sync
// triggers. Both operator references are enforced by the database.
class ILogAutenticacaoRepositoryLocal : public SingleTableRepositoryLocal<LogAutenticacaoDto> {
public:
    // The requests with their operators and device joined, in no particular order. A row of
    // an unknown kind fails the whole read with "Erro ao converter valores.".
    virtual QList<RegistroAutenticacaoDto> getRegistos(const FiltroRegistrosAutenticacao& filtro) const = 0;
};

class LogAutenticacaoRepositoryLocal : public ILogAutenticacaoRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("log_autenticacao"); }
    void create(Batch& batch) const override;
    LogAutenticacaoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const LogAutenticacaoDto& record) const override;
    QList<RegistroAutenticacaoDto> getRegistos(const FiltroRegistrosAutenticacao& filtro) const override;
};
