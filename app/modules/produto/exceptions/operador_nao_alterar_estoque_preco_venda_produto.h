#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// An operator without the right changed an edited product's sale price or stock and no
// supervisor authorised it; `alteracoes` names what changed ("o preço de venda e a
// quantidade de estoque").
class OperadorNaoAlterarEstoquePrecoVendaProduto : public AppException {
public:
    explicit OperadorNaoAlterarEstoquePrecoVendaProduto(const QString& alteracoes)
        : AppException(QStringLiteral("Usuário sem permissão para alterar ") + alteracoes + QStringLiteral(".")) {}
};
