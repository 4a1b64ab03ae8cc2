/*
 * Turns the lines of a stock entry into cost records, pricing a copy of each product so that the
 * stored one keeps its values. montar groups the lines by product id, picks the costliest line of
 * each group, and has daLinha build its record and those of the lines whose cost differs.
 */
#include "app/modules/estoque/submodules/gerencia_custo/factories/gerencia_custo_factory.h"

#include <QHash>

#include "pkg_utils/exceptions/app_exception.h"

std::unique_ptr<GerenciaCustoStore> GerenciaCustoFactory::daLinha(const ProdutoStore& produto, double precoCusto) {
    std::unique_ptr<ProdutoStore> calculo = produto.clone();
    calculo->setPrecoCusto(precoCusto);
    // A NaN margin is not zero: the price follows it.
    if (produto.margem() != 0) {
        // A product at cost 20 and margin 50, bought at 22, comes out at 33.
        calculo->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::Margem);
    } else {
        calculo->setPrecoVenda(produto.precoVenda());
        calculo->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::PrecoVenda);
    }
    return std::make_unique<GerenciaCustoStore>(produto.clone(), precoCusto, calculo->precoVenda(), calculo->margem());
}

GerenciaCustoFactory::Registros GerenciaCustoFactory::montar(const QList<Linha>& linhas) {
    QList<QList<const Linha*>> grupos;
    QHash<QString, qsizetype> grupoDoProduto;
    for (const Linha& linha : linhas) {
        if (!linha.produto) throw AppException(QStringLiteral("Todos os produtos da entrada devem estar vinculados."));
        const QString& id = linha.produto->base().id;
        auto grupo = grupoDoProduto.constFind(id);
        if (grupo == grupoDoProduto.cend()) {
            // The hash keeps a position in grupos, which stays right as the list grows; it is the
            // size before the append, so it points at the group added next.
            grupo = grupoDoProduto.insert(id, grupos.size());
            grupos.append(QList<const Linha*>());
        }
        grupos[*grupo].append(&linha);
    }
    Registros registros;
    for (const QList<const Linha*>& grupo : grupos) {
        // A group gets its first line in the same pass that creates it, so it is never empty and
        // the index is never -1.
        const Linha* escolhida = grupo[indiceDoMaiorCusto(grupo, [](const Linha* l) { return l->precoCusto; })];
        registros.gerenciaCustos.append(daLinha(*escolhida->produto, escolhida->precoCusto));
        // With costs 10, 12 and 12 the last line is chosen, the other 12 is left out and the 10 is
        // listed.
        for (const Linha* linha : grupo)
            if (linha->idItem != escolhida->idItem && linha->precoCusto != escolhida->precoCusto)
                registros.itensIguais.append(daLinha(*linha->produto, linha->precoCusto));
    }
    return registros;
}
