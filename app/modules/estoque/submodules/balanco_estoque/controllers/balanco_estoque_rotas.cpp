/*
 * Builds the path of a stock count screen; an empty page gives the path of the list, closed by a
 * slash.
 */
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_rotas.h"

#include "app/shared/router/routing.h"

QString BalancoEstoqueRotas::de(const QString& pagina) {
    Routing caminho = route();
    caminho.module(QStringLiteral("estoque")).page(QStringLiteral("balanco_estoque"));
    if (!pagina.isEmpty()) caminho.page(pagina);
    return pagina.isEmpty() ? caminho.to() + QStringLiteral("/") : caminho.to();
}
