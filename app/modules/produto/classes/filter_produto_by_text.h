#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/dtos/produto_dto.h"

// The product search of the stock screens, run on every keystroke.
class FilterProdutoByText {
public:
    // A text equal to the barcode of exactly one product gives that product alone; otherwise
    // the products whose description holds every word of the text, accents and case ignored,
    // in the order given. An empty text gives nothing.
    static QList<ProdutoDto> filter(const QString& text, const QList<ProdutoDto>& produtos);
};
