#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// The catalogue lists search by words: the typed text loses its accents and is split at
// single blanks; every word that is not blank narrows the list, so all must match.
namespace BuscaPorPalavras {

// The words of a typed text, without accents and in lower case; none for a blank text.
QStringList palavras(const QString& texto);
// A text as the words are compared with it: without accents and in lower case.
QString normalizado(const QString& texto);
// Appends `texto` as normalizado gives it, for catalogues folded into one text: a text of
// Latin-1 characters goes character by character through a table that normalizado itself
// made, with no text of its own; any other text through normalizado.
void acrescentarNormalizado(QString& destino, QStringView texto);

// The records for which `combina` holds for every word, in order.
template <typename T>
QList<T> filtrar(const QList<T>& registros, const QString& texto,
                 const std::function<bool(const T&, const QString& palavra)>& combina) {
    const QStringList busca = palavras(texto);
    if (busca.isEmpty()) return registros;
    QList<T> achados;
    for (const T& registro : registros) {
        bool todas = true;
        for (const QString& palavra : busca) {
            if (!combina(registro, palavra)) {
                todas = false;
                break;
            }
        }
        if (todas) achados.append(registro);
    }
    return achados;
}

}  // namespace BuscaPorPalavras
