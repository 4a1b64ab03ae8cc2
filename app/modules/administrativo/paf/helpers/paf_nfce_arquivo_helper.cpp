#include "app/modules/administrativo/paf/helpers/paf_nfce_arquivo_helper.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <QTextBoundaryFinder>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace PAFNFCeArquivoHelper {
namespace {

QString preencherNumero(const QString& digitos, int tamanho, const Campo& campo) {
    if (digitos.size() > tamanho)
        throw AppException(QStringLiteral("O valor %1 do %2 tem mais de %3 dígitos e não cabe no arquivo do PAF-NFC-e.")
                               .arg(digitos, campo.nome())
                               .arg(tamanho));
    return digitos.rightJustified(tamanho, QLatin1Char('0'));
}

// The numbers of a date or time, each zero-padded to its width. Every product of the catalogue
// carries dates, and QDateTime::toString goes through the locale at a cost near the rest of
// the line's. The numbers are never negative, and they are written straight into one buffer
// without a text per number.
QString digitosComZeros(std::initializer_list<std::pair<int, int>> partes) {
    char linha[64];
    qsizetype escritos = 0;
    for (const auto& [valor, largura] : partes) {
        char invertidos[12];
        int n = 0;
        for (unsigned resto = unsigned(valor); n == 0 || resto > 0; resto /= 10) invertidos[n++] = char('0' + resto % 10);
        for (int zeros = largura - n; zeros > 0; --zeros) linha[escritos++] = '0';
        while (n > 0) linha[escritos++] = invertidos[--n];
    }
    return QString::fromLatin1(linha, escritos);
}

// The text's first `tamanho` code units less a character they would cut in two: half an emoji
// is no character at all (its UTF-8 would be "?"), and a flag's first letter or an emoji
// without its modifier is another one.
QStringView ateOUltimoCaracterInteiro(const QString& texto, int tamanho) {
    if (texto.size() <= tamanho) return texto;
    if (tamanho <= 0) return {};
    // Two ASCII characters side by side are two characters (a CR LF went as blanks already).
    if (texto.at(tamanho - 1).unicode() < 0x80 && texto.at(tamanho).unicode() < 0x80)
        return QStringView(texto).left(tamanho);
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, texto);
    caracteres.setPosition(tamanho);
    const qsizetype fim = caracteres.isAtBoundary() ? tamanho : caracteres.toPreviousBoundary();
    return QStringView(texto).left(std::max<qsizetype>(fim, 0));
}

}  // namespace

QString transformaTextoEmLinha(const QString& texto, int tamanho) {
    // A line break or tab inside a description (one that came in by sync or an imported
    // invoice) would split or shift the fixed-width line: it becomes a blank.
    // The control characters (Unicode's Cc), told without a table lookup a character.
    const auto controle = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f); };
    QString semAcentos = removerAcentos(texto);
    if (std::any_of(semAcentos.cbegin(), semAcentos.cend(), controle))
        std::replace_if(semAcentos.begin(), semAcentos.end(), controle, QLatin1Char(' '));
    return ateOUltimoCaracterInteiro(semAcentos, tamanho).toString().leftJustified(tamanho, QLatin1Char(' '));
}

QString transformaNumeroEmLinha(double valor, int tamanho, int casasDecimais, const Campo& campo) {
    if (!std::isfinite(valor))
        throw AppException(QStringLiteral("O %1 não é um número válido.").arg(campo.nome()));
    // numberFormat's digits (the magnitude times the power of ten, rounded, with at least one
    // digit before the decimals), without its grouping; past what a double holds whole, its own.
    const int casas = std::max(casasDecimais, 0);
    const double escalado = std::round(std::fabs(valor) * std::pow(10.0, casas));
    if (casas <= 15 && escalado < 0x1p53) {
        const QString digitos = QString::number(static_cast<qint64>(escalado));
        return preencherNumero(QString(std::max<qsizetype>(casas + 1 - digitos.size(), 0), QLatin1Char('0')) + digitos,
                               tamanho, campo);
    }
    const QString escrito = DoubleExtension::numberFormat(std::fabs(valor), casasDecimais);
    return preencherNumero(StringExtension::extractNumbers(escrito), tamanho, campo);
}

QString transformaNumeroEmLinha(const QString& valor, int tamanho, const Campo& campo) {
    return preencherNumero(StringExtension::extractNumbers(valor), tamanho, campo);
}

QString transformaDataEmLinha(const QDateTime& data, int tamanho) {
    const QDate dia = data.date();
    const QString texto = !data.isValid()                        ? QString()
                          : dia.year() >= 0 && dia.year() <= 9999 ? digitosComZeros({{dia.day(), 2}, {dia.month(), 2}, {dia.year(), 4}})
                                                                  : data.toString(QStringLiteral("ddMMyyyy"));
    return texto.leftJustified(tamanho, QLatin1Char(' '));
}

QString transformaHoraEmLinha(const QDateTime& dataHora, int tamanho) {
    const QTime hora = dataHora.time();
    const QString texto =
        dataHora.isValid() ? digitosComZeros({{hora.hour(), 2}, {hora.minute(), 2}, {hora.second(), 2}}) : QString();
    return texto.leftJustified(tamanho, QLatin1Char(' '));
}

QString Campo::nome() const { return nomeUtf8_ ? campo(tipo_, QString::fromUtf8(nomeUtf8_)) : nome_; }

QString campo(const QString& tipo, const QString& nome) {
    return QStringLiteral("campo \"%1\" do registro %2").arg(nome, tipo);
}

}  // namespace PAFNFCeArquivoHelper
