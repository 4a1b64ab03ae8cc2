#pragma once

#include <QString>

#include "app/modules/produto/submodules/prod_preco_plataforma/enums/enum_plataforma_venda.h"
#include "app/shared/dtos/i_base_dto.h"

// A product's own price on one sales platform; written with its product.
class ProdPrecoPlataformaDto : public IChildBaseDto {
public:
    EnumPlataformaVenda plataformaVenda = EnumPlataformaVenda::catalogoOnline;
    double precoVenda = 0;
    QString idProduto;

    void setParentId(const QString& id) override { idProduto = id; }
};
