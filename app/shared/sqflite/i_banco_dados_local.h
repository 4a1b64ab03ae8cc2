#pragma once

#include <QString>

// What a copy of the whole local database asks of the database core: where the live file is,
// a consistent copy of it, and the lock that keeps every connection off it while the file
// itself is handed out.
class IBancoDadosLocal {
public:
    virtual ~IBancoDadosLocal() = default;
    virtual QString caminho() const = 0;
    // A consistent, compacted copy of the live database written to `destino` (which must not
    // exist) while the shared connection stays open for everybody else.
    virtual void copiarCompactado(const QString& destino) = 0;
    // While locked every connection request fails with SQFLiteHelper::kMensagemBancoBloqueado.
    virtual void bloquear() = 0;
    virtual void desbloquear() = 0;
};
