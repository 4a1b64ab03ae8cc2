#pragma once

#include <QString>

// One barcode of a product, stored as entered or scanned.
struct ProdCodBarrasDto {
    QString codigoBarra;
    QString idProduto;

    // Two records are the same barcode when their codes are equal.
    friend bool operator==(const ProdCodBarrasDto& a, const ProdCodBarrasDto& b) {
        return a.codigoBarra == b.codigoBarra;
    }
};
