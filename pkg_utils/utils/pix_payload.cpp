#include "pkg_utils/utils/pix_payload.h"

#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace pix_payload_detail {

// Banks refuse a BR Code whose merchant name or city exceeds these sizes.
constexpr qsizetype kMaxNomeLength = 25;
constexpr qsizetype kMaxCidadeLength = 15;
// Field "26" is kept within 95 characters: whatever the key leaves is the description's.
constexpr qsizetype kDescricaoBudget = 69;
// Two length digits: "0014br.gov.bcb.pix" and the key's ID and length take 22 of field
// "26"'s 99, the reference label's ID and length 4 of field "62"'s.
constexpr qsizetype kMaxChaveLength = 77;
constexpr qsizetype kMaxTxidLength = 95;
// The amount field holds at most 13 characters (9999999999.99).
constexpr qsizetype kMaxAmountLength = 13;

// Lengths count the UTF-8 bytes of the value: the bytes the QR code carries and the CRC
// covers, so a reader that walks the bytes finds each field where it is.
qsizetype lengthOf(const QString& value) { return value.toUtf8().size(); }

QString field(const QString& id, const QString& value) {
    return id + QString::number(lengthOf(value)).rightJustified(2, QLatin1Char('0')) + value;
}

// The longest start of the text that fits in the given number of bytes, never cutting a
// character in two.
QString cutToLength(const QString& text, qsizetype maxLength) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxLength) return text;
    qsizetype end = maxLength;
    while (end > 0 && (static_cast<quint8>(bytes.at(end)) & 0xC0) == 0x80) --end;  // a continuation byte
    return QString::fromUtf8(bytes.left(end));
}

// "05.00", "1234.50": at least two integer digits, a point, two decimals, no grouping.
// The cents are the money text's, the ones the sale stores, so the QR code charges what the
// screen shows.
QString amountText(double valor) {
    QString text = DoubleExtension::moneyWithoutSymbol(valor);
    text.remove(QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.rightJustified(5, QLatin1Char('0'));
}

}  // namespace pix_payload_detail

QString PixPayload::generate(const PixDataPayload& data) {
    using namespace pix_payload_detail;
    if (!std::isfinite(data.valor) || data.valor < 0) {
        throw RangeException(QStringLiteral("Valor inválido para a cobrança PIX."));
    }
    const QString amount = amountText(data.valor);
    if (amount.size() > kMaxAmountLength) {
        throw RangeException(QStringLiteral("Valor acima do máximo aceito pela cobrança PIX."));
    }
    if (lengthOf(data.chave) > kMaxChaveLength) {
        throw RangeException(
            QStringLiteral("A chave PIX não pode ter mais de %1 caracteres.").arg(kMaxChaveLength));
    }
    if (lengthOf(data.txid) > kMaxTxidLength) {
        throw RangeException(
            QStringLiteral("A identificação da cobrança PIX não pode ter mais de %1 caracteres.")
                .arg(kMaxTxidLength));
    }

    QString conta = field(QStringLiteral("00"), QStringLiteral("br.gov.bcb.pix")) +
                    field(QStringLiteral("01"), data.chave);
    const qsizetype descricaoLength = kDescricaoBudget - lengthOf(data.chave);
    // A key that leaves no room (longer keys than any PIX key type allows) drops the
    // description instead of producing a field banks cannot read.
    if (!data.descricao.isEmpty() && descricaoLength > 0) {
        conta += field(QStringLiteral("02"), cutToLength(data.descricao, descricaoLength));
    }

    QString payload = field(QStringLiteral("00"), QStringLiteral("01")) +
                      field(QStringLiteral("26"), conta) +
                      field(QStringLiteral("52"), QStringLiteral("0000")) +
                      field(QStringLiteral("53"), QStringLiteral("986")) +
                      field(QStringLiteral("54"), amount) +
                      field(QStringLiteral("58"), QStringLiteral("BR")) +
                      field(QStringLiteral("59"), cutToLength(removerAcentos(data.nome), kMaxNomeLength)) +
                      field(QStringLiteral("60"), cutToLength(removerAcentos(data.cidade), kMaxCidadeLength)) +
                      field(QStringLiteral("62"), field(QStringLiteral("05"), data.txid)) +
                      QStringLiteral("6304");
    return payload + crc16(payload);
}

QString PixPayload::crc16(const QString& text) {
    quint16 crc = 0xFFFF;
    for (const char byte : text.toUtf8()) {
        crc ^= static_cast<quint16>(static_cast<quint8>(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021) : static_cast<quint16>(crc << 1);
        }
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}
