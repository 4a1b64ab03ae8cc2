#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// How one supplier sells one of the shop's products: the supplier's CPF/CNPJ and own product
// code, the unit written in its invoices and how many product units one such unit holds.
class ProdutoFornecedorDto : public IBaseDto {
public:
    QString cpfCnpjFornecedor;
    QString idProduto;
    QString unidadeNota;
    double quantidadeProduto = 0;
    QString codigoProdutoFornecedor;
};
