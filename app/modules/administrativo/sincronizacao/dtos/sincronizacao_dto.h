#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One change: a row of this device's outbox (table sincronizacao), or an entry of the
// company's change feed. The base id is the queue position or the feed entry's id, and its
// creation time when the change was made.
class SincronizacaoDto : public IBaseDto {
public:
    inline static const QString kInsert = QStringLiteral("insert");
    inline static const QString kUpdate = QStringLiteral("update");
    inline static const QString kDelete = QStringLiteral("delete");

    QString nomeEntidade;
    QString idEntidade;
    // "insert" or "update" in the outbox; the feed also carries "delete".
    QString operacao;
};
