#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/default_list/prepared_search.h"

// The one product text search: the stock screens' suggestions and the product lists. A text
// equal to the barcode of exactly one product gives that product alone; otherwise the
// products whose description holds every word of the text, accents and case ignored, in the
// order given. The text's accents are removed before both steps.
class FilterProdutoByText {
public:
    // An empty text gives nothing (the suggestions of an empty field).
    static QList<ProdutoDto> filter(const QString& text, const QList<ProdutoDto>& produtos);
    // The same search prepared for a list that filters on every keystroke: each product's
    // folded description and barcodes are made once. A text with no word gives every product.
    static const PreparedSearch<ProdutoDto>& search();
};
