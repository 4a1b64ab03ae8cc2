#pragma once

#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/dtos/produto_fornecedor_dto.h"

// A supplier's box of 12 linked to product "p1", with the supplier's own product code.
inline ProdutoFornecedorDto vinculoCaixaDe12(const QString& id = QStringLiteral("pf1")) {
    ProdutoFornecedorDto link;
    link.base = BaseDtoFields{id, QDateTime(QDate(2026, 4, 1), QTime(9, 0)), QDateTime(), QDateTime()};
    link.cpfCnpjFornecedor = QStringLiteral("11444777000161");
    link.idProduto = QStringLiteral("p1");
    link.unidadeNota = QStringLiteral("CX");
    link.quantidadeProduto = 12;
    link.codigoProdutoFornecedor = QStringLiteral("SUL-778");
    return link;
}
