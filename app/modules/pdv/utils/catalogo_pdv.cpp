/*
 * Turns the counter's products into the lists and groups its grid shows, in one pass. Records just
 * read are sorted and indexed first; the pass then appends each product to the list of its
 * composition and of its group, so these keep the catalogue's order. The groups are sorted once
 * the pass has found them all.
 */
#include "app/modules/pdv/utils/catalogo_pdv.h"

#include <QHash>
#include <algorithm>
#include <utility>

#include "app/modules/produto/utils/busca_por_palavras.h"

CatalogoPdv CatalogoPdv::ler(std::vector<ProdutoPdvDto> lidos) {
    IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(std::move(lidos));
    // The index speaks in positions of this very list, so the two travel together and the order
    // must not change afterwards.
    return de(std::move(ordenados.produtos), std::move(ordenados.indice));
}

CatalogoPdv CatalogoPdv::de(QList<ProdutoPdv> produtos, IndiceBuscaProdutos indice) {
    CatalogoPdv catalogo;
    // Products of one group mostly share its record: each record is looked at once, and names
    // the list of its group's id.
    QHash<const ProdGrupoDto*, qsizetype> listaDoRegistro;
    QHash<QString, qsizetype> listaDoId;
    QList<QList<ProdutoPdv>> listas;
    QHash<QString, ProdGrupoDto> porId;
    for (const ProdutoPdv& produto : produtos) {
        // A product of another composition enters neither list, but still enters its group's.
        if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) catalogo.normais << produto;
        else if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) catalogo.multissabores << produto;
        const ProdGrupoDto& grupo = produto->prodGrupo();
        auto lista = listaDoRegistro.constFind(&grupo);
        if (lista == listaDoRegistro.cend()) {
            const QString id = grupo.base ? grupo.base->id : QString();
            // The first record met for an id supplies the group shown; later ones only share its
            // list.
            if (!porId.contains(id)) porId.insert(id, grupo);
            auto doId = listaDoId.constFind(id);
            if (doId == listaDoId.cend()) {
                // The size before the append is the new list's index: records of g1, g2 and g1
                // again get lists 0, 1 and 0.
                doId = listaDoId.insert(id, listas.size());
                listas.emplaceBack();
            }
            lista = listaDoRegistro.insert(&grupo, *doId);
        }
        listas[*lista] << produto;
    }
    catalogo.porGrupo.reserve(listaDoId.size());
    // Each id has an index of its own, so no list is moved from twice.
    for (auto it = listaDoId.cbegin(); it != listaDoId.cend(); ++it)
        catalogo.porGrupo.insert(it.key(), std::move(listas[it.value()]));
    QList<ProdGrupoDto> grupos = porId.values();
    std::stable_sort(grupos.begin(), grupos.end(), [](const ProdGrupoDto& a, const ProdGrupoDto& b) {
        return BuscaPorPalavras::normalizado(a.descricao) < BuscaPorPalavras::normalizado(b.descricao);
    });
    ProdGrupoDto todos;
    todos.descricao = QStringLiteral("Todos");
    // Added after the sort, which would put Bebidas ahead of it.
    grupos.prepend(todos);
    catalogo.grupos = std::move(grupos);
    catalogo.produtos = std::move(produtos);
    catalogo.indice = std::move(indice);
    return catalogo;
}
