#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

#include "app/modules/produto/dtos/produto_pdv_dto.h"

// What the counter searches its loaded products by, built once per load: every description
// folded as the catalogue searches compare it (BuscaPorPalavras) and laid end to end in one
// text, so a word is found by one memory search over the whole catalogue instead of a fold and
// a search per product; the letters and digits each description holds, so a short word skips
// the descriptions without its characters; and the barcodes mapped to the products that carry
// them, and the label-scale codes to the first product that carries each.
class IndiceBuscaProdutos {
public:
    IndiceBuscaProdutos() = default;
    // The products in the order given.
    explicit IndiceBuscaProdutos(const QList<ProdutoPdv>& produtos);

    struct Ordenados;
    // The products read, sorted by folded description (equal ones in the order read, as a
    // stable sort leaves them), each pointer sharing the one block they were read into, with
    // their index: a catalogue's list is copied and dropped on every search, and pointers to
    // one block do it without touching each product. The block is freed off the interface
    // thread once its last pointer goes (see releaseOffUiThread).
    static Ordenados ordenar(std::vector<ProdutoPdvDto> lidos);

    // Positions (in the indexed list) of the products whose folded description holds every word
    // of `palavras` (BuscaPorPalavras::palavras of the text), in list order; no word gives every
    // product. With `candidatos` (positions in list order) only those are looked at: a text
    // that narrows the previous one is searched among the previous one's products.
    std::vector<int> comTodasAsPalavras(const QStringList& palavras, const std::vector<int>* candidatos = nullptr) const;
    // Positions of the products carrying exactly this barcode, in list order.
    QList<int> comCodigoBarras(const QString& codigo) const;
    // Position of the first product, in list order, whose label-scale code is this one.
    std::optional<int> comCodigoBalanca(qint64 codigo) const;

private:
    // The next product's folded description.
    void acrescentarDescricao(QStringView dobrada);
    // Every barcode of these records laid end to end with the record's place as its carrier,
    // and the table that finds them made.
    template <typename Registro>
    void mapearCodigos(int total, const Registro& registro);
    // Taken in list order: a code already held keeps its first product.
    void acrescentarCodigoBalanca(const ProdutoPdvDto& produto, int posicao);
    QStringView descricao(int posicao) const;
    int tamanho() const;

    QString texto_;
    // Where each product's folded description starts in texto_, and after the last one the
    // text's end.
    std::vector<qsizetype> inicios_;
    // Per product, a bit for each letter and digit its folded description holds and one of
    // the rest for every other character.
    std::vector<quint64> caracteres_;
    // The barcodes end to end, where each starts (and after the last one the end) and the
    // position of the product carrying each: a catalogue's hundreds of thousands of codes kept
    // without a text or a map node made per code.
    QString codigos_;
    std::vector<qsizetype> iniciosCodigos_;
    std::vector<int> portadores_;
    // Open addressing over the distinct codes by their hash: an entry holds the hash's high half
    // and the number plus one of the code's first occurrence (0 for a free slot); a code is
    // always compared whole. Every later occurrence of a code is chained from its first one in
    // mesmoCodigo_ (-1 ends a chain), so a code carried by thousands of products takes one slot
    // instead of a run of them that each insertion and every lookup landing in it walked.
    struct EntradaCodigo {
        quint32 hash = 0;
        quint32 codigo = 0;
    };
    std::vector<EntradaCodigo> tabelaCodigos_;
    std::vector<int> mesmoCodigo_;
    QStringView codigo(qsizetype k) const;
    // The slot holding this code, or the free one where it would go.
    size_t vagaDoCodigo(QStringView procurado, size_t hash) const;
    QHash<qint64, int> porCodigoBalanca_;
};

struct IndiceBuscaProdutos::Ordenados {
    QList<ProdutoPdv> produtos;
    IndiceBuscaProdutos indice;
};
