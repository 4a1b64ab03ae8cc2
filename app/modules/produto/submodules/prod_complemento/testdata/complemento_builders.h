#pragma once

#include <QStringList>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// Records of add-on groups for tests: a new group of a subgroup with new items priced 1.00,
// 2.00 and so on.
inline ProdComplementoDto novoComplemento(const QString& nome, const QStringList& itens = {QStringLiteral("Item")},
                                          const QString& idProdSubgrupo = QStringLiteral("s1"),
                                          EnumTipoComplemento tipo = EnumTipoComplemento::outro) {
    ProdComplementoDto grupo;
    grupo.base = BaseDtoFields();
    grupo.nome = nome;
    grupo.idProdSubgrupo = idProdSubgrupo;
    grupo.tipoComplemento = tipo;
    grupo.limiteMinimo = 0;
    grupo.limiteMaximo = 0;
    for (qsizetype i = 0; i < itens.size(); ++i) {
        ProdComplementoItemDto item;
        item.base = BaseDtoFields();
        item.descricao = itens[i];
        item.preco = double(i + 1);
        grupo.itens.append(item);
    }
    return grupo;
}
