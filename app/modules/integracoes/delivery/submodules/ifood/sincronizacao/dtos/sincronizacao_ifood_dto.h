#pragma once

#include <QString>
#include <optional>

// One queued menu change: the kind of entity and its local id.
struct SincronizacaoIFoodDto {
    static inline const QString kProdGrupo = QStringLiteral("prod_grupo");
    static inline const QString kProdSubgrupo = QStringLiteral("prod_subgrupo");
    static inline const QString kProduto = QStringLiteral("produto");

    std::optional<qint64> idSincronizacaoIfood;
    QString nomeEntidade;
    QString idEntidade;
};
