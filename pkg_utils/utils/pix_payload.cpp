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

QString field(const QString& id, const QString& value) {
    return id + QString::number(value.size()).rightJustified(2, QLatin1Char('0')) + value;
}

// "05.00", "1234.50": at least two integer digits, a point, two decimals, no grouping.
// The cents follow the shared money rounding so the QR code and the screen agree.
QString amountText(double valor) {
    QString text = DoubleExtension::numberFormat(valor, 2);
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

    QString conta = field(QStringLiteral("00"), QStringLiteral("br.gov.bcb.pix")) +
                    field(QStringLiteral("01"), data.chave);
    const qsizetype descricaoLength = kDescricaoBudget - data.chave.size();
    // A key that leaves no room (longer keys than any PIX key type allows) drops the
    // description instead of producing a field banks cannot read.
    if (!data.descricao.isEmpty() && descricaoLength > 0) {
        conta += field(QStringLiteral("02"), data.descricao.left(descricaoLength));
    }

    QString payload = field(QStringLiteral("00"), QStringLiteral("01")) +
                      field(QStringLiteral("26"), conta) +
                      field(QStringLiteral("52"), QStringLiteral("0000")) +
                      field(QStringLiteral("53"), QStringLiteral("986")) +
                      field(QStringLiteral("54"), amountText(data.valor)) +
                      field(QStringLiteral("58"), QStringLiteral("BR")) +
                      field(QStringLiteral("59"), removerAcentos(data.nome).left(kMaxNomeLength)) +
                      field(QStringLiteral("60"), removerAcentos(data.cidade).left(kMaxCidadeLength)) +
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
