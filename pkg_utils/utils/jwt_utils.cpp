/*
 * Reads a token's claims in steps that each refuse bad input with FormatException: split at the
 * dots, restore the Base64 padding, decode, check the UTF-8, parse the JSON. The constructor takes
 * only the second part and ignores what follows it.
 */
#include "pkg_utils/utils/jwt_utils.h"

#include <QStringDecoder>
#include <QStringList>

#include "pkg_utils/exceptions/app_exception.h"

JwtUtils::JwtUtils(QString token) : token_(std::move(token)) {
    const QStringList parts = token_.split(QLatin1Char('.'));
    if (parts.size() < 2) {
        throw FormatException(QStringLiteral("Token JWT inválido: não há a parte das informações."));
    }
    payload_ = getPayload(parts.at(1));
}

nlohmann::ordered_json JwtUtils::getPayload(const QString& part) {
    QString base64 = part;
    base64.replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('_'), QLatin1Char('/'));
    // Four characters carry three bytes, so two left over hold one byte and three hold two. One
    // left over has only 6 bits, less than a byte.
    switch (base64.size() % 4) {
        case 0:
            break;
        case 2:
            base64 += QStringLiteral("==");
            break;
        case 3:
            base64 += QLatin1Char('=');
            break;
        default:
            throw FormatException(QStringLiteral("Illegal base64url string!\""));
    }
    // Without the abort flag Qt skips characters outside the alphabet and decodes the rest.
    const auto decoded = QByteArray::fromBase64Encoding(
        base64.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        throw FormatException(QStringLiteral("Token JWT inválido: Base64 inválido."));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*decoded);
    // Only meaningful after the conversion to QString above, which does the decoding.
    if (utf8.hasError()) throw FormatException(QStringLiteral("Token JWT inválido: texto UTF-8 inválido."));
    auto claims = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (claims.is_discarded() || !claims.is_object()) {
        throw FormatException(QStringLiteral("Token JWT inválido: as informações não são um objeto JSON."));
    }
    return claims;
}
