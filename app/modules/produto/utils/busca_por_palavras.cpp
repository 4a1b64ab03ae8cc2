#include "app/modules/produto/utils/busca_por_palavras.h"

#include "pkg_utils/extensions/string_extension.h"

namespace BuscaPorPalavras {

QStringList palavras(const QString& texto) {
    QStringList busca;
    for (const QString& parte : removerAcentos(texto).split(QLatin1Char(' ')))
        if (!isNullOrWhiteSpace(parte)) busca << parte.toLower();
    return busca;
}

QString normalizado(const QString& texto) { return removerAcentos(texto).toLower(); }

}  // namespace BuscaPorPalavras
