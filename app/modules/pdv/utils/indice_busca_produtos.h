#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "app/modules/produto/dtos/produto_dto.h"

// What the counter searches its loaded products by, built once per load: every description
// folded as the catalogue searches compare it (BuscaPorPalavras) and laid end to end in one text, so a word is found by
// one memory search over the whole catalogue instead of a fold and a search per product; and
// the barcodes mapped to the products that carry them.
class IndiceBuscaProdutos {
public:
    IndiceBuscaProdutos() = default;
    explicit IndiceBuscaProdutos(const QList<std::shared_ptr<ProdutoDto>>& produtos);

    // Positions (in the loaded list) of the products whose folded description holds every word
    // of `palavras` (BuscaPorPalavras::palavras of the text), in list order; no word gives every product.
    std::vector<int> comTodasAsPalavras(const QStringList& palavras) const;
    // Positions of the products carrying exactly this barcode, in list order.
    QList<int> comCodigoBarras(const QString& codigo) const { return porCodigo_.value(codigo); }

private:
    QString texto_;
    // Where each product's folded description starts in texto_ (one entry per product).
    std::vector<qsizetype> inicios_;
    QHash<QString, QList<int>> porCodigo_;
};
