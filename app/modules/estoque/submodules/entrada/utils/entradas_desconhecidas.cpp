/*
 * Sorts the entry ids named by a list of adjustments into known and unknown, within the caller's
 * transaction, so entries written earlier in it already count.
 */
#include "app/modules/estoque/submodules/entrada/utils/entradas_desconhecidas.h"

QSet<QString> entradasDesconhecidas(const EntradaRepositoryLocal& entradas, const QList<ProdAjusteEstoqueDto>& ajustes,
                                    DatabaseExecutor& txn) {
    // Known ids are remembered too: ten adjustments of one entry cost a single lookup.
    QSet<QString> conhecidas;
    QSet<QString> desconhecidas;
    for (const ProdAjusteEstoqueDto& ajuste : ajustes) {
        const QString& id = ajuste.idEntrada;
        if (id.isEmpty() || conhecidas.contains(id) || desconhecidas.contains(id)) continue;
        (entradas.dataExists(id, &txn) ? conhecidas : desconhecidas).insert(id);
    }
    return desconhecidas;
}
