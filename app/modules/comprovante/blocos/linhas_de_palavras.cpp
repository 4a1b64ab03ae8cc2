#include "app/modules/comprovante/blocos/linhas_de_palavras.h"

#include <QStringList>

#include "pkg_utils/extensions/string_extension.h"

namespace comprovante_texto {

namespace {

qsizetype larguraImpressa(const QString& texto) { return removerAcentos(texto).size(); }

// The word in pieces no wider than the line, each but the last ending in a "/" or a ".".
QStringList pedacosDaPalavra(const QString& palavra, int colunas) {
    QStringList pedacos;
    QString resto = palavra;
    while (larguraImpressa(resto) > colunas) {
        qsizetype corte = 0;
        for (qsizetype i = 0; i < resto.size() && larguraImpressa(resto.left(i + 1)) <= colunas; ++i)
            if (resto.at(i) == u'/' || resto.at(i) == u'.') corte = i + 1;
        if (corte == 0) break;
        pedacos << resto.left(corte);
        resto = resto.mid(corte);
    }
    pedacos << resto;
    return pedacos;
}

// The paragraph's words, a label ("CEP:") or a lone dash joined to the word after it: each is
// read with what follows ("- CEP: 01001-000"). Only while the two fit a line together: a group
// wider than the line would run past its end, the blank inside it being no place to break.
QStringList palavrasDoParagrafo(const QString& paragrafo, int colunas) {
    QStringList palavras;
    for (const QString& palavra : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
        const bool ligada = !palavras.isEmpty() && (palavras.last().endsWith(u':') || palavras.last() == u"-");
        if (ligada && larguraImpressa(palavras.last()) + 1 + larguraImpressa(palavra) <= colunas)
            palavras.last() += u' ' + palavra;
        else
            palavras << palavra;
    }
    return palavras;
}

}  // namespace

QString emLinhasDePalavras(const QString& texto, int colunas) {
    QStringList linhas;
    for (const QString& paragrafo : texto.split(u'\n')) {
        QString linha;
        for (const QString& palavra : palavrasDoParagrafo(paragrafo, colunas)) {
            // The pieces of a cut word never share a line: each filled the line before the next.
            for (const QString& pedaco : pedacosDaPalavra(palavra, colunas)) {
                const qsizetype largura = larguraImpressa(linha) + (linha.isEmpty() ? 0 : 1) + larguraImpressa(pedaco);
                if (!linha.isEmpty() && largura > colunas) {
                    linhas << linha;
                    linha.clear();
                }
                linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + pedaco;
            }
        }
        linhas << linha;
    }
    return linhas.join(u'\n');
}

}  // namespace comprovante_texto
