#include "app/modules/produto/utils/busca_por_palavras.h"

#include <algorithm>
#include <array>

#include "pkg_utils/extensions/string_extension.h"

namespace BuscaPorPalavras {

namespace {

// Each Latin-1 character as normalizado folds it alone: accents come off and case goes down
// character by character, so a text of these folds as its characters do.
struct DobraLatin1 {
    std::array<QString, 256> dobrado;
    // The one character a character folds to; 0 when it folds to none or to several.
    std::array<char16_t, 256> unico{};
    DobraLatin1() {
        for (int c = 0; c < 256; ++c) {
            dobrado[size_t(c)] = normalizado(QString(QChar(char16_t(c))));
            if (dobrado[size_t(c)].size() == 1) unico[size_t(c)] = dobrado[size_t(c)].front().unicode();
        }
    }
};

const DobraLatin1& dobraLatin1() {
    static const DobraLatin1 tabela;
    return tabela;
}

// A Latin-1 text whose characters may fold to none or several.
void acrescentarLatin1(QString& destino, QStringView texto) {
    const DobraLatin1& tabela = dobraLatin1();
    qsizetype tamanho = 0;
    for (const QChar c : texto) tamanho += tabela.dobrado[c.unicode()].size();
    const qsizetype inicio = destino.size();
    destino.resize(inicio + tamanho);
    QChar* saida = destino.data() + inicio;
    for (const QChar c : texto) {
        const QString& dobrado = tabela.dobrado[c.unicode()];
        saida = std::copy(dobrado.cbegin(), dobrado.cend(), saida);
    }
}

}  // namespace

QStringList palavras(const QString& texto) {
    QStringList busca;
    for (const QString& parte : removerAcentos(texto).split(QLatin1Char(' ')))
        if (!isNullOrWhiteSpace(parte)) busca << parte.toLower();
    return busca;
}

QString normalizado(const QString& texto) { return removerAcentos(texto).toLower(); }

void acrescentarNormalizado(QString& destino, QStringView texto) {
    // Most characters fold to one: written in place, in one pass.
    const DobraLatin1& tabela = dobraLatin1();
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    char16_t* saida = reinterpret_cast<char16_t*>(destino.data()) + inicio;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const char16_t dobrado = u < 256 ? tabela.unico[u] : 0;
        if (dobrado == 0) {
            destino.resize(inicio);
            if (std::all_of(texto.cbegin(), texto.cend(), [](QChar l) { return l.unicode() < 256; }))
                acrescentarLatin1(destino, texto);
            else
                destino += normalizado(texto.toString());
            return;
        }
        *saida++ = dobrado;
    }
}

}  // namespace BuscaPorPalavras
