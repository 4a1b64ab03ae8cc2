#pragma once

#include <QList>

#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_produto_dto.h"

// The automatic-weighing app's settings with the products it sells.
class PesagemAutomaticaConfigDto : public IBaseDto {
public:
    // In clear here; encrypted only in its table and in the cloud.
    QString senha;
    bool produtoBuffetLivreHabilitado = false;
    // Soft-deleted rows included.
    QList<PesagemAutomaticaProdutoDto> produtos;
};
