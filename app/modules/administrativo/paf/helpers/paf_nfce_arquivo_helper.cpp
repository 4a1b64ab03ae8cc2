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

// Appends the digits padded on the left with "0" to `tamanho`; more digits than that are
// refused, naming the field.
template <typename Digitos>
void preencherNumero(QString& linha, Digitos digitos, int tamanho, const Campo& campo) {
    if (digitos.size() > tamanho) {
        QString texto;
        texto.append(digitos);
        throw AppException(QStringLiteral("O valor %1 do %2 tem mais de %3 dígitos e não cabe no arquivo do PAF-NFC-e.")
                               .arg(texto, campo.nome())
                               .arg(tamanho));
    }
    linha.resize(linha.size() + (tamanho - digitos.size()), QLatin1Char('0'));
    linha.append(digitos);
}

// Appends the numbers of a date or time, each zero-padded to its width, then blanks to
// `tamanho`. Every product of the catalogue carries dates, and QDateTime::toString goes
// through the locale at a cost near the rest of the line's. The numbers are never negative,
// and they are written straight into one buffer without a text per number.
void acrescentarDigitosComZeros(QString& linha, std::initializer_list<std::pair<int, int>> partes, int tamanho) {
    char digitos[64];
    qsizetype escritos = 0;
    for (const auto& [valor, largura] : partes) {
        char invertidos[12];
        int n = 0;
        for (unsigned resto = unsigned(valor); n == 0 || resto > 0; resto /= 10) invertidos[n++] = char('0' + resto % 10);
        for (int zeros = largura - n; zeros > 0; --zeros) digitos[escritos++] = '0';
        while (n > 0) digitos[escritos++] = invertidos[--n];
    }
    const qsizetype inicio = linha.size();
    linha.append(QLatin1String(digitos, escritos));
    if (linha.size() < inicio + tamanho) linha.resize(inicio + tamanho, QLatin1Char(' '));
}

// Appends the text and then blanks to `tamanho`.
void acrescentarPreenchido(QString& linha, const QString& texto, int tamanho) {
    const qsizetype inicio = linha.size();
    linha.append(texto);
    if (linha.size() < inicio + tamanho) linha.resize(inicio + tamanho, QLatin1Char(' '));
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

// The field written alone, as the appending form writes it into a line.
template <typename Acrescentar>
QString sozinho(Acrescentar&& acrescentar) {
    QString campo;
    acrescentar(campo);
    return campo;
}

}  // namespace

void acrescentarTexto(QString& linha, const QString& texto, int tamanho) {
    // A line break or tab inside a description (one that came in by sync or an imported
    // invoice) would split or shift the fixed-width line: it becomes a blank.
    // The control characters (Unicode's Cc), told without a table lookup a character.
    const auto controle = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f); };
    QString semAcentos = removerAcentos(texto);
    if (std::any_of(semAcentos.cbegin(), semAcentos.cend(), controle))
        std::replace_if(semAcentos.begin(), semAcentos.end(), controle, QLatin1Char(' '));
    const qsizetype inicio = linha.size();
    linha.append(ateOUltimoCaracterInteiro(semAcentos, tamanho));
    linha.resize(inicio + tamanho, QLatin1Char(' '));
}

void acrescentarNumero(QString& linha, double valor, int tamanho, int casasDecimais, const Campo& campo) {
    if (!std::isfinite(valor))
        throw AppException(QStringLiteral("O %1 não é um número válido.").arg(campo.nome()));
    // numberFormat's digits (the magnitude times the power of ten, rounded, with at least one
    // digit before the decimals), without its grouping; past what a double holds whole, its own.
    const int casas = std::max(casasDecimais, 0);
    const double escalado = std::round(std::fabs(valor) * std::pow(10.0, casas));
    if (casas <= 15 && escalado < 0x1p53) {
        char invertidos[24];
        int n = 0;
        for (qint64 resto = static_cast<qint64>(escalado); n == 0 || resto > 0; resto /= 10)
            invertidos[n++] = char('0' + resto % 10);
        while (n < casas + 1) invertidos[n++] = '0';
        char digitos[24];
        for (int i = 0; i < n; ++i) digitos[i] = invertidos[n - 1 - i];
        preencherNumero(linha, QLatin1String(digitos, n), tamanho, campo);
        return;
    }
    const QString escrito = DoubleExtension::numberFormat(std::fabs(valor), casasDecimais);
    preencherNumero(linha, QStringView(StringExtension::extractNumbers(escrito)), tamanho, campo);
}

void acrescentarNumero(QString& linha, const QString& valor, int tamanho, const Campo& campo) {
    const QString digitos = StringExtension::extractNumbers(valor);
    preencherNumero(linha, QStringView(digitos), tamanho, campo);
}

void acrescentarData(QString& linha, const QDateTime& data, int tamanho) {
    const QDate dia = data.date();
    if (!data.isValid())
        acrescentarPreenchido(linha, QString(), tamanho);
    else if (dia.year() >= 0 && dia.year() <= 9999)
        acrescentarDigitosComZeros(linha, {{dia.day(), 2}, {dia.month(), 2}, {dia.year(), 4}}, tamanho);
    else
        acrescentarPreenchido(linha, data.toString(QStringLiteral("ddMMyyyy")), tamanho);
}

void acrescentarHora(QString& linha, const QDateTime& dataHora, int tamanho) {
    const QTime hora = dataHora.time();
    if (dataHora.isValid())
        acrescentarDigitosComZeros(linha, {{hora.hour(), 2}, {hora.minute(), 2}, {hora.second(), 2}}, tamanho);
    else
        acrescentarPreenchido(linha, QString(), tamanho);
}

QString transformaTextoEmLinha(const QString& texto, int tamanho) {
    return sozinho([&](QString& campo) { acrescentarTexto(campo, texto, tamanho); });
}

QString transformaNumeroEmLinha(double valor, int tamanho, int casasDecimais, const Campo& campo) {
    return sozinho([&](QString& linha) { acrescentarNumero(linha, valor, tamanho, casasDecimais, campo); });
}

QString transformaNumeroEmLinha(const QString& valor, int tamanho, const Campo& campo) {
    return sozinho([&](QString& linha) { acrescentarNumero(linha, valor, tamanho, campo); });
}

QString transformaDataEmLinha(const QDateTime& data, int tamanho) {
    return sozinho([&](QString& linha) { acrescentarData(linha, data, tamanho); });
}

QString transformaHoraEmLinha(const QDateTime& dataHora, int tamanho) {
    return sozinho([&](QString& linha) { acrescentarHora(linha, dataHora, tamanho); });
}

QString Campo::nome() const { return nomeUtf8_ ? campo(tipo_, QString::fromUtf8(nomeUtf8_)) : nome_; }

QString campo(const QString& tipo, const QString& nome) {
    return QStringLiteral("campo \"%1\" do registro %2").arg(nome, tipo);
}

}  // namespace PAFNFCeArquivoHelper
