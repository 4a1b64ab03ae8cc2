#include "app/modules/comprovante/blocos/linhas_de_palavras.h"

#include <QStringList>

#include "pkg_utils/extensions/string_extension.h"

namespace comprovante_texto {

QString emLinhasDePalavras(const QString& texto, int colunas) {
    QStringList linhas;
    for (const QString& paragrafo : texto.split(u'\n')) {
        QString linha;
        for (const QString& palavra : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype largura = removerAcentos(linha).size() + (linha.isEmpty() ? 0 : 1) + removerAcentos(palavra).size();
            if (!linha.isEmpty() && largura > colunas) {
                linhas << linha;
                linha.clear();
            }
            linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
        }
        linhas << linha;
    }
    return linhas.join(u'\n');
}

}  // namespace comprovante_texto
