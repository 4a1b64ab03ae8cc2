/*
 * Turns each product into two searchable texts and a typed text into matching rows. `chave` builds
 * the texts, `linhas` asks an index for rows, trying a whole barcode before the words, and
 * `search` binds the two into the one object that `filter` also runs through.
 */
#include "app/modules/produto/classes/filter_produto_by_text.h"

#include "pkg_utils/extensions/string_extension.h"

namespace filter_produto_by_text {

// Barcodes stand between line breaks: each is a whole term of the index, found only as a whole.
constexpr QChar kEntreCodigos(u'\n');

enum Coluna : qsizetype { kDescricao = 0, kCodigos = 1 };

QStringList chave(const ProdutoDto& produto) {
    // The leading break lets the first code be delimited like the others: codes 12 and 34 give
    // "\n12\n34\n".
    QString codigos(kEntreCodigos);
    for (const ProdCodBarrasDto& codigo : produto.codigosBarras) codigos += codigo.codigoBarra + kEntreCodigos;
    return {removerAcentos(produto.descricao).toLower(), codigos};
}

std::optional<QList<qsizetype>> linhas(const SearchIndex& indice, const QString& texto) {
    const QString semAcentos = removerAcentos(texto);
    if (!semAcentos.isEmpty() && !semAcentos.contains(kEntreCodigos)) {
        const QList<qsizetype> porCodigo = indice.withTerm(semAcentos);
        // No row, or several sharing the code, falls through to the words.
        if (porCodigo.size() == 1) return porCodigo;
    }
    // Every word, in any order, in the description (its first column).
    static_assert(kDescricao == 0);
    QList<QStringList> palavras;
    for (const QString& palavra : semAcentos.split(QLatin1Char(' '), Qt::SkipEmptyParts)) palavras << QStringList{palavra.toLower()};
    // Reached by a text of spaces alone, which splits into nothing.
    if (palavras.isEmpty()) return std::nullopt;
    return indice.matchingEvery(palavras);
}

}  // namespace filter_produto_by_text

const PreparedSearch<ProdutoDto>& FilterProdutoByText::search() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const PreparedSearch<ProdutoDto> busca{filter_produto_by_text::chave, {}, filter_produto_by_text::linhas,
                                                  filter_produto_by_text::kCodigos};
    return busca;
}

QList<ProdutoDto> FilterProdutoByText::filter(const QString& text, const QList<ProdutoDto>& produtos) {
    // Needed before the search, where a text without words would keep the whole list instead of
    // none.
    if (text.isEmpty()) return {};
    return search().filter(produtos, text);
}
