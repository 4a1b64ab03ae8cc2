#include "app/modules/pdv/utils/indice_busca_produtos.h"

#include <QStringMatcher>
#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"

namespace {
// Never part of a folded description (they are single-line texts), so no word spans two.
constexpr QChar kSeparador(u'\n');
}  // namespace

IndiceBuscaProdutos::IndiceBuscaProdutos(const QList<std::shared_ptr<ProdutoDto>>& produtos) {
    inicios_.reserve(produtos.size());
    texto_.reserve(produtos.size() * 32);
    for (int i = 0; i < int(produtos.size()); ++i) {
        inicios_.push_back(texto_.size());
        QString descricao = BuscaPorPalavras::normalizado(produtos[i]->descricao);
        descricao.replace(kSeparador, QLatin1Char(' '));
        texto_ += descricao;
        texto_ += kSeparador;
        for (const ProdCodBarrasDto& codigo : produtos[i]->codigosBarras) {
            QList<int>& donos = porCodigo_[codigo.codigoBarra];
            if (donos.isEmpty() || donos.last() != i) donos << i;
        }
    }
}

std::vector<int> IndiceBuscaProdutos::comTodasAsPalavras(const QStringList& palavras) const {
    std::vector<int> encontrados;
    if (inicios_.empty()) return encontrados;
    if (palavras.isEmpty()) {
        encontrados.resize(inicios_.size());
        for (int i = 0; i < int(inicios_.size()); ++i) encontrados[i] = i;
        return encontrados;
    }
    // The longest word is the rarest: one pass finds its products, the others are checked on
    // each of those alone.
    QString maisLonga = palavras.first();
    for (const QString& palavra : palavras)
        if (palavra.size() > maisLonga.size()) maisLonga = palavra;
    const QStringMatcher busca(maisLonga);
    qsizetype posicao = busca.indexIn(texto_, 0);
    while (posicao >= 0) {
        const auto depois = std::upper_bound(inicios_.begin(), inicios_.end(), posicao);
        const int produto = int(depois - inicios_.begin()) - 1;
        const qsizetype inicio = inicios_[produto];
        const qsizetype fim = depois == inicios_.end() ? texto_.size() - 1 : *depois - 1;
        const QStringView descricao(texto_.constData() + inicio, fim - inicio);
        bool todas = true;
        for (const QString& palavra : palavras)
            if (palavra != maisLonga && !descricao.contains(palavra)) {
                todas = false;
                break;
            }
        if (todas) encontrados.push_back(produto);
        posicao = busca.indexIn(texto_, fim + 1);
    }
    return encontrados;
}
