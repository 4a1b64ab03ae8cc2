#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "app/modules/produto/dtos/produto_dto.h"

// What the counter searches its loaded products by, built once per load: every description
// folded as the catalogue searches compare it (BuscaPorPalavras) and laid end to end in one
// text, so a word is found by one memory search over the whole catalogue instead of a fold and
// a search per product; and the barcodes mapped to the products that carry them.
class IndiceBuscaProdutos {
public:
    IndiceBuscaProdutos() = default;
    explicit IndiceBuscaProdutos(const QList<std::shared_ptr<ProdutoDto>>& produtos);
    // The same from the descriptions already folded, one for each product in the list's order.
    IndiceBuscaProdutos(const QList<std::shared_ptr<ProdutoDto>>& produtos, const QStringList& descricoesDobradas);

    // Positions (in the loaded list) of the products whose folded description holds every word
    // of `palavras` (BuscaPorPalavras::palavras of the text), in list order; no word gives every
    // product. With `candidatos` (positions in list order) only those are looked at: a text
    // that narrows the previous one is searched among the previous one's products.
    std::vector<int> comTodasAsPalavras(const QStringList& palavras, const std::vector<int>* candidatos = nullptr) const;
    // Positions of the products carrying exactly this barcode, in list order.
    QList<int> comCodigoBarras(const QString& codigo) const { return porCodigo_.value(codigo); }

private:
    QStringView descricao(int posicao) const;
    int tamanho() const;

    QString texto_;
    // Where each product's folded description starts in texto_, and after the last one the
    // text's end.
    std::vector<qsizetype> inicios_;
    QHash<QString, QList<int>> porCodigo_;
};
