#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One barcode of a product, stored as entered or scanned; written with its product.
class ProdCodBarrasDto : public IChildBaseDto {
public:
    ProdCodBarrasDto() = default;
    ProdCodBarrasDto(QString codigo, QString produto) : codigoBarra(std::move(codigo)), idProduto(std::move(produto)) {}

    QString codigoBarra;
    QString idProduto;

    void setParentId(const QString& id) override { idProduto = id; }

    // Two records are the same barcode when their codes are equal.
    friend bool operator==(const ProdCodBarrasDto& a, const ProdCodBarrasDto& b) {
        return a.codigoBarra == b.codigoBarra;
    }
};
