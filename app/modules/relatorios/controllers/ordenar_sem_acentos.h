#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pkg_utils/extensions/string_extension.h"

// Sorts the report rows by a text of theirs with its diacritics removed, case kept ("Água" and
// "Agua" equal, capitals first); equal texts keep the order the rows came in. Each text loses
// its diacritics once, not at every comparison, and is compared as UTF-8 bytes, whose order is
// the characters' own and half as long to walk. The keys lie end to end in one buffer rather
// than one allocation each: a stock report sorts hundreds of thousands of them.
template <typename T, typename Texto>
void ordenarSemAcentos(QList<T>& linhas, Texto texto, bool ascendente) {
    std::string textos;
    struct Chave {
        std::size_t inicio, tamanho;
        qsizetype indice;
    };
    std::vector<Chave> chaves;
    chaves.reserve(size_t(linhas.size()));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString semAcentos = removerAcentos(texto(linhas.at(i)));
        const std::size_t inicio = textos.size();
        if (std::all_of(semAcentos.cbegin(), semAcentos.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            for (const QChar c : semAcentos) textos.push_back(char(c.unicode()));
        } else {
            const QByteArray utf8 = semAcentos.toUtf8();
            textos.append(utf8.constData(), std::size_t(utf8.size()));
        }
        chaves.push_back({inicio, textos.size() - inicio, i});
    }
    const auto chave = [&textos](const Chave& c) { return std::string_view(textos).substr(c.inicio, c.tamanho); };
    std::sort(chaves.begin(), chaves.end(), [&](const Chave& a, const Chave& b) {
        const int c = chave(a).compare(chave(b));
        return c != 0 ? (ascendente ? c < 0 : c > 0) : a.indice < b.indice;
    });
    QList<T> ordenadas;
    ordenadas.reserve(linhas.size());
    for (const Chave& c : chaves) ordenadas.append(std::move(linhas[c.indice]));
    linhas = std::move(ordenadas);
}
