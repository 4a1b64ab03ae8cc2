#include "app/modules/pdv/utils/catalogo_pdv.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>

#include "app/modules/produto/utils/busca_por_palavras.h"

CatalogoPdv CatalogoPdv::ler(std::vector<ProdutoPdvDto> lidos) {
    IndiceBuscaProdutos::Ordenados ordenados = IndiceBuscaProdutos::ordenar(std::move(lidos));
    return de(std::move(ordenados.produtos), std::move(ordenados.indice));
}

CatalogoPdv CatalogoPdv::de(QList<ProdutoPdv> produtos, IndiceBuscaProdutos indice) {
    CatalogoPdv catalogo;
    // Products of one group mostly share its record: each record is looked at once.
    QSet<const ProdGrupoDto*> vistos;
    QHash<QString, ProdGrupoDto> porId;
    for (const ProdutoPdv& produto : produtos) {
        if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) catalogo.normais << produto;
        else if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) catalogo.multissabores << produto;
        const ProdGrupoDto& grupo = produto->prodGrupo();
        if (vistos.contains(&grupo)) continue;
        vistos.insert(&grupo);
        const QString id = grupo.base ? grupo.base->id : QString();
        if (!porId.contains(id)) porId.insert(id, grupo);
    }
    QList<ProdGrupoDto> grupos = porId.values();
    std::stable_sort(grupos.begin(), grupos.end(), [](const ProdGrupoDto& a, const ProdGrupoDto& b) {
        return BuscaPorPalavras::normalizado(a.descricao) < BuscaPorPalavras::normalizado(b.descricao);
    });
    ProdGrupoDto todos;
    todos.descricao = QStringLiteral("Todos");
    grupos.prepend(todos);
    catalogo.grupos = std::move(grupos);
    catalogo.produtos = std::move(produtos);
    catalogo.indice = std::move(indice);
    return catalogo;
}
