/*
 * Turns the bytes a scale sent into a weight in kilograms. all() picks the reader by model: upx
 * tries the toledo layout before its own, urano looks for a labelled weight before any number that
 * resembles one, and the other models use toledo. An unstable weight has its own exception, which
 * passes through every reader unchanged.
 */
#include "pkg_balanca_checkout/layout_leitura.h"

#include <QList>
#include <QRegularExpression>
#include <cmath>

#include "pkg_balanca_checkout/balanca_exceptions.h"

namespace layout_leitura_detail {

constexpr QChar kStx(0x02);
constexpr QChar kEtx(0x03);
constexpr QChar kCr(0x0D);

struct Quadro {
    QString texto;  // without its terminator
    // True when CR ended the frame, false for ETX; toledo and upx choose their rules by it.
    bool cr = false;
};

// Text before the first STX and a frame cut off before its terminator are not frames.
QList<Quadro> quadros(const QString& texto) {
    QList<Quadro> lista;
    for (const QString& pedaco : texto.split(kStx)) {
        // A piece counts only if its very last character is a terminator. From "xx", STX, "
        // 00150", CR, STX, " 001" only " 00150" remains, with cr set.
        if (pedaco.isEmpty() || !(pedaco.endsWith(kEtx) || pedaco.endsWith(kCr))) continue;
        lista.append({pedaco.chopped(1), pedaco.endsWith(kCr)});
    }
    return lista;
}

double numero(const QString& texto) {
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        throw FormatException(QStringLiteral("O peso \"%1\" não é um número válido.").arg(texto));
    return valor;
}

// Kilograms when the text has a decimal point, grams otherwise; nothing at all is an empty platter.
double quilos(const QString& texto) {
    if (texto.isEmpty()) return 0;
    const double valor = numero(texto);
    // "1.250" is 1.25 kg as it stands; "1250" is grams and gives 1.25 too.
    return texto.contains(QLatin1Char('.')) ? valor : valor / 1000;
}

}  // namespace layout_leitura_detail

namespace LayoutLeitura {

double all(const QByteArray& bytes, const BalancaConfig& config) {
    // The cast is needed where char is signed, as such bytes would be negative there. The
    // exception has the other's text but the base type, so a handler for
    // BalancaNoDataAvailableException does not catch it.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 127) throw BalancaException(BalancaNoDataAvailableException().message());
    const QString texto = QString::fromLatin1(bytes);
    switch (config.modeloBalanca) {
        case EnumModeloBalanca::upx: return upx(texto);
        case EnumModeloBalanca::urano: return urano(texto);
        case EnumModeloBalanca::toledo:
        case EnumModeloBalanca::elgin:
        case EnumModeloBalanca::filizola: break;
    }
    return toledo(texto);
}

double toledo(const QString& texto) {
    using namespace layout_leitura_detail;
    const QList<Quadro> lista = quadros(texto);
    if (lista.isEmpty()) throw LeituraBalancaPesoInstavelException();
    // One CR frame anywhere turns off the status letters, though the weight is read from the last
    // frame.
    const bool algumCr = std::any_of(lista.cbegin(), lista.cend(), [](const Quadro& q) { return q.cr; });
    const QString quadro = lista.last().texto.trimmed();
    try {
        if (!algumCr) {
            // The status is the second character after trimming, so at(1) needs two. "IIIII" is
            // unstable, while "00150" has a digit there and goes on to 0.15 kg.
            if (quadro.size() < 2)
                throw LeituraBalancaException(QStringLiteral("Resposta da balança incompleta."), quadro);
            const QChar estado = quadro.at(1);
            if (estado == QLatin1Char('I')) throw LeituraBalancaPesoInstavelException();
            if (estado == QLatin1Char('N')) throw LeituraBalancaException(QStringLiteral("Peso negativo."), quadro);
            if (estado == QLatin1Char('S')) throw LeituraBalancaException(QStringLiteral("Peso acima"), quadro);
        }
        // A blank CR frame arrives here empty and reads as 0.
        return quilos(quadro);
    } catch (const LeituraBalancaPesoInstavelException&) {
        throw;
    } catch (const AppException& e) {
        throw LeituraBalancaException(e.text(), quadro);
    }
}

double upx(const QString& texto) {
    using namespace layout_leitura_detail;
    try {
        return toledo(texto);
    } catch (const LeituraBalancaPesoInstavelException&) {
        throw;
    } catch (const AppException&) {
    }
    static const QRegularExpression curta(QStringLiteral("^[ \\-]\\d{5}$"));
    // Sign, five digits of weight, two groups of six digits and an optional group of four.
    static const QRegularExpression longa(QStringLiteral("^[ \\-]\\d{5} \\d{6} \\d{6}( \\d{4})?$"));
    try {
        std::optional<QString> pesoCurto;
        std::optional<QString> pesoLongo;
        for (const Quadro& quadro : quadros(texto)) {
            if (quadro.cr && curta.match(quadro.texto).hasMatch()) pesoCurto = quadro.texto.trimmed();
            // With ETX, " 00150 001200 000180" is no number for toledo; here its first six
            // characters give "00150", 0.15 kg.
            if (!quadro.cr && longa.match(quadro.texto).hasMatch()) pesoLongo = quadro.texto.left(6).trimmed();
        }
        // Each holds the last match of its kind, and the short form wins over the long one.
        const std::optional<QString> peso = pesoCurto ? pesoCurto : pesoLongo;
        if (!peso) throw LeituraBalancaException(QStringLiteral("Formato de leitura UPX não reconhecido."), texto);
        return quilos(*peso);
    } catch (const AppException& e) {
        throw LeituraBalancaException(e.text(), texto);
    }
}

std::optional<QString> uranoFallback(const QString& texto) {
    static const QRegularExpression padrao(QStringLiteral("(ST|US)?[, ]*\\s*([+-]?\\d{1,6}[.,]\\d{3})\\s*(kg|g|K|G)?"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::optional<QString> ultimo;
    for (QRegularExpressionMatchIterator it = padrao.globalMatch(texto); it.hasNext();) {
        QString valor = it.next().captured(2);
        valor.replace(QLatin1Char(','), QLatin1Char('.'));
        // The first positive weight wins: "0,000 1,250 kg" gives "1.250". Without one, the last
        // match is returned, zero or negative.
        if (valor.toDouble() > 0) return valor;
        ultimo = valor;
    }
    return ultimo;
}

double urano(const QString& texto) {
    using namespace layout_leitura_detail;
    static const QRegularExpression padrao(QStringLiteral("PESO(.*?): (.*?)[k ]g"));
    std::optional<QString> peso;
    // With several labelled weights the last one counts.
    for (QRegularExpressionMatchIterator it = padrao.globalMatch(texto); it.hasNext();) peso = it.next().captured(2);
    if (!peso || peso->trimmed().isEmpty()) peso = uranoFallback(texto);
    if (!peso) throw LeituraBalancaPesoInstavelException();
    try {
        QString normal = peso->trimmed();
        const bool virgula = normal.contains(QLatin1Char(','));
        // Points are dropped as thousands separators before the comma becomes the decimal point.
        // "1,250" is 1.25 kg; the fallback's "1.250" becomes 1250 and is divided by 1000, again
        // 1.25 kg.
        normal.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        if (normal.trimmed().isEmpty()) return 0;
        const double valor = numero(normal);
        return virgula ? valor : valor / 1000;
    } catch (const AppException& e) {
        throw LeituraBalancaException(e.text(), texto);
    }
}

}  // namespace LayoutLeitura
