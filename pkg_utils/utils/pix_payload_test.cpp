#include "pkg_utils/utils/pix_payload.h"

#include <gtest/gtest.h>

#include <QMap>

#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Reads one level of tag-length-value fields; fails the test on a malformed run so a
// wrong length digit shows up as such rather than as a later mismatch.
QMap<QString, QString> pixFields(const QString& text) {
    QMap<QString, QString> fields;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (pos + 4 > text.size()) {
            ADD_FAILURE() << "truncated field at " << pos << " in " << text.toStdString();
            break;
        }
        const QString id = text.mid(pos, 2);
        bool ok = false;
        const int length = text.mid(pos + 2, 2).toInt(&ok);
        if (!ok || pos + 4 + length > text.size()) {
            ADD_FAILURE() << "bad length at " << pos << " in " << text.toStdString();
            break;
        }
        fields.insert(id, text.mid(pos + 4, length));
        pos += 4 + length;
    }
    return fields;
}

PixDataPayload pixSample() {
    PixDataPayload data;
    data.chave = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");
    data.valor = 10;
    data.nome = QStringLiteral("Mercado Central");
    data.cidade = QStringLiteral("Curitiba");
    data.txid = QStringLiteral("VENDA");
    return data;
}

TEST(PixPayloadTest, Crc16MatchesPublishedCheckValues) {
    // The Banco Central's static BR Code example ends in "63041D3D".
    EXPECT_EQ(PixPayload::crc16(QStringLiteral(
                  "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-426655440000"
                  "5204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304")),
              QStringLiteral("1D3D"));
    EXPECT_EQ(PixPayload::crc16(QStringLiteral("123456789")), QStringLiteral("29B1"));
}

// Expected texts come from an independent implementation (Python's binascii.crc_hqx),
// one of them with a CRC below 0x1000 so the zero padding is exercised, one with text
// outside Latin-1 where lengths count UTF-16 units but the CRC runs over UTF-8.
TEST(PixPayloadTest, GeneratesWholePayloads) {
    PixDataPayload loja;
    loja.chave = QStringLiteral("loja@example.com.br");
    loja.valor = 0.21;
    loja.nome = QStringLiteral("Mercado Central");
    loja.cidade = QStringLiteral("Curitiba");
    loja.txid = QStringLiteral("VENDA");
    EXPECT_EQ(PixPayload::generate(loja),
              QStringLiteral("00020126410014br.gov.bcb.pix0119loja@example.com.br520400005303986"
                             "540500.215802BR5915Mercado Central6008Curitiba62090505VENDA63040CCF"));

    PixDataPayload cafe;
    cafe.chave = QStringLiteral("+5511987654321");
    cafe.valor = 1234.5;
    cafe.nome = QStringLiteral("Café 北京 Empório");
    cafe.cidade = QStringLiteral("São Paulo");
    cafe.descricao = QStringLiteral("Pedido 42");
    cafe.txid = QStringLiteral("DELIVERY");
    EXPECT_EQ(PixPayload::generate(cafe),
              QStringLiteral("00020126490014br.gov.bcb.pix0114+55119876543210209Pedido 4252040000"
                             "530398654071234.505802BR5915Cafe 北京 Emporio6009Sao Paulo62120508DELIVERY"
                             "63046D55"));
}

TEST(PixPayloadTest, FieldOrderAndClosingCrc) {
    const QString payload = PixPayload::generate(pixSample());
    EXPECT_TRUE(payload.startsWith(QStringLiteral("00020126")));
    ASSERT_GE(payload.size(), 8);
    EXPECT_EQ(payload.mid(payload.size() - 8, 4), QStringLiteral("6304"));
    EXPECT_EQ(payload.right(4), PixPayload::crc16(payload.left(payload.size() - 4)));
    const QStringList ids = pixFields(payload).keys();
    EXPECT_EQ(ids, (QStringList{"00", "26", "52", "53", "54", "58", "59", "60", "62", "63"}));
    EXPECT_TRUE(pixFields(payload).value("26").startsWith(QStringLiteral("0014br.gov.bcb.pix0136")));
    EXPECT_EQ(pixFields(payload).value("62"), QStringLiteral("0505VENDA"));
}

TEST(PixPayloadTest, AmountHasTwoIntegerDigitsAndRoundedCents) {
    const struct {
        double valor;
        const char* text;
    } cases[] = {
        {10, "10.00"},      {0.5, "00.50"},   {5, "05.00"},       {1234.5, "1234.50"},
        {0, "00.00"},       {9.999, "10.00"}, {1.005, "01.00"},  // binary 1.005 is below the half
        {1000000, "1000000.00"},
    };
    for (const auto& c : cases) {
        PixDataPayload data = pixSample();
        data.valor = c.valor;
        EXPECT_EQ(pixFields(PixPayload::generate(data)).value("54"), QString::fromLatin1(c.text)) << c.valor;
    }
    for (double bad : {-1.0, std::nan(""), HUGE_VAL}) {
        PixDataPayload data = pixSample();
        data.valor = bad;
        EXPECT_THROW(PixPayload::generate(data), RangeException) << bad;
    }
}

TEST(PixPayloadTest, DescriptionIsCutToWhatTheKeyLeaves) {
    const QString longText = QStringLiteral("Pagamento referente ao pedido numero 123456 da loja");
    ASSERT_EQ(longText.size(), 51);
    const struct {
        qsizetype keyLength;
        QString descricao;
        QString expectedSubfield;  // null when there must be no sub-field "02"
    } cases[] = {
        {36, longText, QStringLiteral("0233") + longText.left(33)},
        {36, QStringLiteral("Mesa 10 ok"), QStringLiteral("0210Mesa 10 ok")},
        {36, QString(), QString()},
        {36, QStringLiteral(""), QString()},
        {68, longText, QStringLiteral("0201P")},
        {69, longText, QString()},  // nothing left for it
        {77, longText, QString()},  // longest e-mail key
    };
    for (const auto& c : cases) {
        PixDataPayload data = pixSample();
        data.chave = QString(c.keyLength, QLatin1Char('k'));
        data.descricao = c.descricao;
        const QString conta = pixFields(PixPayload::generate(data)).value("26");
        const QMap<QString, QString> sub = pixFields(conta);
        EXPECT_EQ(sub.value("01"), data.chave);
        if (c.expectedSubfield.isNull()) {
            EXPECT_FALSE(sub.contains("02")) << c.keyLength << " " << c.descricao.toStdString();
        } else {
            EXPECT_TRUE(conta.endsWith(c.expectedSubfield)) << conta.toStdString();
        }
        // The description never takes the template past 95 characters; only the key can.
        EXPECT_LE(conta.size(), std::max<qsizetype>(95, 22 + c.keyLength));
    }
}

TEST(PixPayloadTest, NameAndCityArePlainAndWithinBankLimits) {
    const struct {
        QString nome;
        QString cidade;
        const char* nomeField;
        const char* cidadeField;
    } cases[] = {
        {QStringLiteral("Padaria São João"), QStringLiteral("Brasília"), "Padaria Sao Joao", "Brasilia"},
        // Cut after the accents are gone, so a composed letter never counts twice.
        {QStringLiteral("Supermercado Irmãos Conceição Ltda"), QStringLiteral("São José dos Campos"),
         "Supermercado Irmaos Conce", "Sao Jose dos Ca"},
        {QStringLiteral("Bar\u00A0do\u00A0Zé"), QStringLiteral("Rio\u00A0Branco"), "Bar do Ze", "Rio Branco"},
        {QStringLiteral("Loja Ca\u0301ssia"), QStringLiteral("Maceio\u0301"), "Loja Cassia", "Maceio"},
    };
    for (const auto& c : cases) {
        PixDataPayload data = pixSample();
        data.nome = c.nome;
        data.cidade = c.cidade;
        const QMap<QString, QString> fields = pixFields(PixPayload::generate(data));
        EXPECT_EQ(fields.value("59"), QString::fromUtf8(c.nomeField));
        EXPECT_EQ(fields.value("60"), QString::fromUtf8(c.cidadeField));
    }
}

}  // namespace
