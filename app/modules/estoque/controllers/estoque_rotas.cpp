/*
 * Builds stock paths: "balanco_estoque" alone gives "/estoque/balanco_estoque/", and with page
 * "adicionar" it gives "/estoque/balanco_estoque/adicionar".
 */
#include "app/modules/estoque/controllers/estoque_rotas.h"

#include "app/shared/router/routing.h"

QString EstoqueRotas::de(const QString& atividade, const QString& pagina) {
    Routing caminho = route();
    caminho.module(QStringLiteral("estoque")).page(atividade);
    if (!pagina.isEmpty()) caminho.page(pagina);
    return pagina.isEmpty() ? caminho.to() + QStringLiteral("/") : caminho.to();
}
