#pragma once

#include "app/shared/dtos/i_base_dto.h"

// A product the automatic-weighing app sells; a deletion time marks one no longer offered.
class PesagemAutomaticaProdutoDto : public IChildBaseDto {
public:
    QString idProdutoVendido;
    // Read from the catalogue, never stored with the row.
    QString descricaoProduto;
    // The main product, sold by weight; else the free-buffet product, sold by the unit.
    bool produtoPrincipal = false;
    QString idPesagemAutomaticaConfig;

    void setParentId(const QString& id) override { idPesagemAutomaticaConfig = id; }
};
