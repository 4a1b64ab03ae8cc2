#include "app/modules/administrativo/paf/helpers/paf_nfce_arquivo_helper.h"

#include <algorithm>
#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace PAFNFCeArquivoHelper {
namespace {

QString preencherNumero(const QString& digitos, int tamanho, const QString& campo) {
    if (digitos.size() > tamanho)
        throw AppException(QStringLiteral("O valor %1 do %2 tem mais de %3 dígitos e não cabe no arquivo do PAF-NFC-e.")
                               .arg(digitos, campo)
                               .arg(tamanho));
    return digitos.rightJustified(tamanho, QLatin1Char('0'));
}

}  // namespace

QString transformaTextoEmLinha(const QString& texto, int tamanho) {
    // A line break or tab inside a description (one that came in by sync or an imported
    // invoice) would split or shift the fixed-width line: it becomes a blank.
    const auto controle = [](QChar c) { return c.category() == QChar::Other_Control; };
    QString semAcentos = removerAcentos(texto);
    if (std::any_of(semAcentos.cbegin(), semAcentos.cend(), controle))
        std::replace_if(semAcentos.begin(), semAcentos.end(), controle, QLatin1Char(' '));
    return semAcentos.left(tamanho).leftJustified(tamanho, QLatin1Char(' '));
}

QString transformaNumeroEmLinha(double valor, int tamanho, int casasDecimais, const QString& campo) {
    if (!std::isfinite(valor))
        throw AppException(QStringLiteral("O %1 não é um número válido.").arg(campo));
    const QString escrito = DoubleExtension::numberFormat(std::fabs(valor), casasDecimais);
    return preencherNumero(StringExtension::extractNumbers(escrito), tamanho, campo);
}

QString transformaNumeroEmLinha(const QString& valor, int tamanho, const QString& campo) {
    return preencherNumero(StringExtension::extractNumbers(valor), tamanho, campo);
}

QString transformaDataEmLinha(const QDateTime& data, int tamanho) {
    const QString texto = data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
    return texto.leftJustified(tamanho, QLatin1Char(' '));
}

QString transformaHoraEmLinha(const QDateTime& dataHora, int tamanho) {
    const QString texto = dataHora.isValid() ? dataHora.toString(QStringLiteral("HHmmss")) : QString();
    return texto.leftJustified(tamanho, QLatin1Char(' '));
}

QString campo(const QString& tipo, const QString& nome) {
    return QStringLiteral("campo \"%1\" do registro %2").arg(nome, tipo);
}

}  // namespace PAFNFCeArquivoHelper
