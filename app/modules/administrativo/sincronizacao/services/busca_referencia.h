#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/sqflite/sqflite_helper.h"

// Brings one record that a downloaded record refers to and this device lacks: the referenced
// entity's own sync service handles it as the feed's insert of that record, its own hooks
// included. Fails as that download fails (the cloud lacks it, its service is not available).
using BuscaReferencia = std::function<void(const QString& nomeEntidade, const QString& id, const QString& idDispositivo)>;

// The feed entry such a fetch hands over: empty base fields, the operation "insert" unless
// told (an "update" fetches a record again to bring what came with it), and the device id
// given (none when the referenced record's device does not matter).
inline SincronizacaoContract entradaDeBusca(const QString& nomeEntidade, const QString& id, const QString& idDispositivo,
                                            const QString& operacao = SincronizacaoDto::kInsert) {
    SincronizacaoDto change;
    change.nomeEntidade = nomeEntidade;
    change.idEntidade = id;
    change.operacao = operacao;
    return SincronizacaoContract(change, idDispositivo);
}

// The fetch through these services, by entity name: an entity without one fails as its writes do.
inline BuscaReferencia buscaPelos(QHash<QString, std::shared_ptr<ISincService>> servicos) {
    return [servicos](const QString& nomeEntidade, const QString& id, const QString& idDispositivo) {
        sincServiceExigido(servicos.value(nomeEntidade)).sincFromCloud(entradaDeBusca(nomeEntidade, id, idDispositivo));
    };
}

// Whether this device holds the row now, deleted or not, as its table says. Table and column
// are the code's own.
inline bool existeNaTabela(const QString& tabela, const QString& coluna, const QString& id) {
    return !SQFLiteHelper()
                .getDb()
                ->rawQuery(QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") + coluna +
                               QStringLiteral(" = ? LIMIT 1"),
                           {id})
                .isEmpty();
}

// Whether this device holds a record the caller fetches when it is absent, deleted or not,
// counting one that an earlier entry of the feed run being made ready brings (the run is then
// written first) and one an earlier look-up of the feed found (a row removed since reads as
// present, and the write that needs it is held back until the next cycle fetches it: a look-up
// that skips a record it finds absent asks existeNaTabela instead). The table bears the
// entity's name.
inline bool existeLocalmente(const QString& tabela, const QString& coluna, const QString& id) {
    if (FeedEmGrupo::sabidoPresente(tabela, id)) return true;
    if (existeNaTabela(tabela, coluna, id)) {
        FeedEmGrupo::encontrado(tabela, id);
        return true;
    }
    return FeedEmGrupo::gravarSeTrouxer(tabela, id);
}

// Fetches the record `id` of the entity `nomeEntidade`, whose table bears its name and keys its
// rows by "id_" and that name, when this device lacks it; no id refers to nothing.
inline void buscarSeAusente(const BuscaReferencia& buscar, const QString& nomeEntidade, const QString& id,
                            const QString& idDispositivo = QString()) {
    if (!id.isEmpty() && !existeLocalmente(nomeEntidade, QStringLiteral("id_") + nomeEntidade, id))
        buscar(nomeEntidade, id, idDispositivo);
}
