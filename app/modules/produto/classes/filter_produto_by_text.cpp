#include "app/modules/produto/classes/filter_produto_by_text.h"

#include "pkg_utils/extensions/string_extension.h"

QList<ProdutoDto> FilterProdutoByText::filter(const QString& text,
                                              const QList<ProdutoDto>& produtos) {
    if (text.isEmpty()) return {};
    const QString semAcentos = removerAcentos(text);

    const ProdutoDto* porCodigo = nullptr;
    int encontradosPorCodigo = 0;
    for (const ProdutoDto& produto : produtos) {
        for (const ProdCodBarrasDto& codigo : produto.codigosBarras) {
            if (codigo.codigoBarra == semAcentos) {
                porCodigo = &produto;
                ++encontradosPorCodigo;
                break;
            }
        }
    }
    if (encontradosPorCodigo == 1) return {*porCodigo};

    QStringList palavras;
    for (const QString& palavra : semAcentos.split(QLatin1Char(' '))) {
        if (!palavra.isEmpty()) palavras << palavra.toLower();
    }
    QList<ProdutoDto> result;
    for (const ProdutoDto& produto : produtos) {
        const QString descricao = removerAcentos(produto.descricao).toLower();
        bool todas = true;
        for (const QString& palavra : palavras) {
            if (!descricao.contains(palavra)) {
                todas = false;
                break;
            }
        }
        if (todas) result << produto;
    }
    return result;
}
