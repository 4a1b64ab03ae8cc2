#include "app/modules/pdv/utils/indice_busca_produtos.h"

#include <QStringMatcher>
#include <algorithm>
#include <numeric>

#include "app/modules/produto/utils/busca_por_palavras.h"

namespace {
// Never part of a folded description (they are single-line texts), so no word spans two.
constexpr QChar kSeparador(u'\n');
// Shorter words are in most descriptions: a search over the whole text would stop at nearly
// every product, so each description is checked in turn instead.
constexpr qsizetype kPalavraRara = 3;

QStringList descricoesDobradasDoIndice(const QList<std::shared_ptr<ProdutoDto>>& produtos) {
    QStringList dobradas;
    dobradas.reserve(produtos.size());
    for (const auto& produto : produtos) dobradas << BuscaPorPalavras::normalizado(produto->descricao);
    return dobradas;
}
}  // namespace

IndiceBuscaProdutos::IndiceBuscaProdutos(const QList<std::shared_ptr<ProdutoDto>>& produtos)
    : IndiceBuscaProdutos(produtos, descricoesDobradasDoIndice(produtos)) {}

IndiceBuscaProdutos::IndiceBuscaProdutos(const QList<std::shared_ptr<ProdutoDto>>& produtos,
                                         const QStringList& descricoesDobradas) {
    inicios_.reserve(produtos.size() + 1);
    qsizetype tamanhoTexto = 0;
    for (const QString& descricao : descricoesDobradas) tamanhoTexto += descricao.size() + 1;
    texto_.reserve(tamanhoTexto);
    for (int i = 0; i < int(produtos.size()); ++i) {
        inicios_.push_back(texto_.size());
        const qsizetype inicio = texto_.size();
        texto_ += descricoesDobradas[i];
        // A separator inside a description would let a word span two products.
        for (qsizetype c = inicio; c < texto_.size(); ++c)
            if (texto_[c] == kSeparador) texto_[c] = QLatin1Char(' ');
        texto_ += kSeparador;
        for (const ProdCodBarrasDto& codigo : produtos[i]->codigosBarras) {
            QList<int>& donos = porCodigo_[codigo.codigoBarra];
            if (donos.isEmpty() || donos.last() != i) donos << i;
        }
    }
    inicios_.push_back(texto_.size());
}

QStringView IndiceBuscaProdutos::descricao(int posicao) const {
    const qsizetype inicio = inicios_[size_t(posicao)];
    return QStringView(texto_.constData() + inicio, inicios_[size_t(posicao) + 1] - 1 - inicio);
}

int IndiceBuscaProdutos::tamanho() const { return inicios_.empty() ? 0 : int(inicios_.size()) - 1; }

std::vector<int> IndiceBuscaProdutos::comTodasAsPalavras(const QStringList& palavras,
                                                         const std::vector<int>* candidatos) const {
    std::vector<int> encontrados;
    const auto todas = [&palavras](QStringView texto) {
        return std::all_of(palavras.cbegin(), palavras.cend(), [texto](const QString& palavra) { return texto.contains(palavra); });
    };
    if (candidatos) {
        for (const int posicao : *candidatos)
            if (todas(descricao(posicao))) encontrados.push_back(posicao);
        return encontrados;
    }
    const int total = tamanho();
    if (palavras.isEmpty()) {
        encontrados.resize(size_t(total));
        std::iota(encontrados.begin(), encontrados.end(), 0);
        return encontrados;
    }
    const QString maisLonga = *std::max_element(palavras.cbegin(), palavras.cend(),
                                                [](const QString& a, const QString& b) { return a.size() < b.size(); });
    if (maisLonga.size() < kPalavraRara) {
        for (int posicao = 0; posicao < total; ++posicao)
            if (todas(descricao(posicao))) encontrados.push_back(posicao);
        return encontrados;
    }
    // The longest word is the rarest: one pass over the whole text finds its products, and the
    // other words are checked on each of those alone.
    const QStringMatcher busca(maisLonga);
    auto depois = inicios_.cbegin();
    for (qsizetype achado = busca.indexIn(texto_, 0); achado >= 0;) {
        depois = std::upper_bound(depois, inicios_.cend(), achado);
        const int posicao = int(depois - inicios_.cbegin()) - 1;
        if (todas(descricao(posicao))) encontrados.push_back(posicao);
        achado = busca.indexIn(texto_, *depois);
    }
    return encontrados;
}
