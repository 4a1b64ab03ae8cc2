#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "pkg_utils/extensions/string_extension.h"

// Sorts the report rows by a text of theirs with its diacritics removed, case kept ("Água" and
// "Agua" equal, capitals first). Each text loses its diacritics once, not at every comparison,
// and is compared as UTF-8 bytes, whose order is the characters' own and half as long to walk.
template <typename T, typename Texto>
void ordenarSemAcentos(QList<T>& linhas, Texto texto, bool ascendente) {
    std::vector<std::pair<QByteArray, qsizetype>> chaves;
    chaves.reserve(size_t(linhas.size()));
    for (qsizetype i = 0; i < linhas.size(); ++i) chaves.emplace_back(removerAcentos(texto(linhas.at(i))).toUtf8(), i);
    std::sort(chaves.begin(), chaves.end(),
              [ascendente](const auto& a, const auto& b) { return ascendente ? a.first < b.first : b.first < a.first; });
    QList<T> ordenadas;
    ordenadas.reserve(linhas.size());
    for (const auto& [_, i] : chaves) ordenadas.append(std::move(linhas[i]));
    linhas = std::move(ordenadas);
}
