/*
 * Builds a returns path through the shared Routing builder and appends a closing slash only when
 * no page is given.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_rotas.h"

#include "app/shared/router/routing.h"

QString DevolucaoFornecedorRotas::de(const QString& pagina) {
    Routing caminho = route();
    caminho.module(QStringLiteral("estoque")).page(QStringLiteral("devolucao_fornecedor"));
    if (!pagina.isEmpty()) caminho.page(pagina);
    return pagina.isEmpty() ? caminho.to() + QStringLiteral("/") : caminho.to();
}
