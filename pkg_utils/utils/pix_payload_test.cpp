/*
 * Checks PixPayload from two sides: whole payloads compared with fixed texts, and payloads taken
 * apart again to look at single fields. The second way starts from one valid charge, changes what
 * the case is about, generates the text and reads it back with a small parser that walks UTF-8
 * bytes as the generator counts them. Fields "26" and "62" hold fields of their own, so their
 * values go through the same parser a second time. Charges that must be refused are recognised by
 * the RangeException, in the last test by its message too. The tests share no state and can run in
 * any order.
 */
#include "pkg_utils/utils/pix_payload.h"

#include <gtest/gtest.h>

#include <QMap>
#include <functional>

#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Reads one level of tag-length-value fields as a reader of the QR code's bytes does; fails
// the test on a malformed run so a wrong length digit shows up as such rather than as a
// later mismatch.
QMap<QString, QString> pixFields(const QString& text) {
    // Positions and lengths below are bytes, not QString characters: "北京" is two characters but
    // six bytes, and its field says 06.
    const QByteArray bytes = text.toUtf8();
    QMap<QString, QString> fields;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        // A field needs at least four bytes, two of id and two of length; fewer left over means an
        // earlier length was wrong or the text was cut.
        if (pos + 4 > bytes.size()) {
            ADD_FAILURE() << "truncated field at " << pos << " in " << text.toStdString();
            break;
        }
        const QString id = QString::fromLatin1(bytes.mid(pos, 2));
        bool ok = false;
        const int length = bytes.mid(pos + 2, 2).toInt(&ok);
        // A value may end exactly at the end of the text: for "0505VENDA" the sum is 0 + 4 + 5 =
        // 9, the size, and it passes. Checking before mid() matters because mid() would quietly
        // return a shorter value.
        if (!ok || pos + 4 + length > bytes.size()) {
            ADD_FAILURE() << "bad length at " << pos << " in " << text.toStdString();
            break;
        }
        // An id met twice at one level keeps its last value, and the map orders by id, not by
        // place in the text.
        fields.insert(id, QString::fromUtf8(bytes.mid(pos + 4, length)));
        pos += 4 + length;
    }
    return fields;
}

// A charge that generate accepts, for tests to alter one part at a time. Its key is 36 bytes long,
// which fixes the "0136" other tests look for, and descricao stays null, so sub-field "02" is
// absent unless a test sets it.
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
    // The usual check input for CRC variants; it tells this one, starting at 0xFFFF with no final
    // inversion, from others with the same polynomial.
    EXPECT_EQ(PixPayload::crc16(QStringLiteral("123456789")), QStringLiteral("29B1"));
}

// Expected texts come from an independent implementation (Python's binascii.crc_hqx),
// one of them with a CRC below 0x1000 so the zero padding is exercised, one with text
// outside Latin-1 whose lengths count its UTF-8 bytes, as the CRC does.
TEST(PixPayloadTest, GeneratesWholePayloads) {
    // Field "26" is 41 bytes: 18 for "0014br.gov.bcb.pix", then 4 + 19 for the key. The amount
    // 0.21 is padded to "00.21", hence "5405".
    PixDataPayload loja;
    loja.chave = QStringLiteral("loja@example.com.br");
    loja.valor = 0.21;
    loja.nome = QStringLiteral("Mercado Central");
    loja.cidade = QStringLiteral("Curitiba");
    loja.txid = QStringLiteral("VENDA");
    EXPECT_EQ(PixPayload::generate(loja),
              QStringLiteral("00020126410014br.gov.bcb.pix0119loja@example.com.br520400005303986"
                             "540500.215802BR5915Mercado Central6008Curitiba62090505VENDA63040CCF"));

    // The name's length 19 is counted after the accents go: "Cafe 北京 Emporio" is 13 ASCII bytes
    // and two characters of three bytes. The description adds 4 + 9 to field "26", giving 18 + 18
    // + 13 = 49.
    PixDataPayload cafe;
    cafe.chave = QStringLiteral("+5511987654321");
    cafe.valor = 1234.5;
    cafe.nome = QStringLiteral("Café 北京 Empório");
    cafe.cidade = QStringLiteral("São Paulo");
    cafe.descricao = QStringLiteral("Pedido 42");
    cafe.txid = QStringLiteral("DELIVERY");
    EXPECT_EQ(PixPayload::generate(cafe),
              QStringLiteral("00020126490014br.gov.bcb.pix0114+55119876543210209Pedido 4252040000"
                             "530398654071234.505802BR5919Cafe 北京 Emporio6009Sao Paulo62120508DELIVERY"
                             "63044D83"));
}

TEST(PixPayloadTest, FieldOrderAndClosingCrc) {
    const QString payload = PixPayload::generate(pixSample());
    EXPECT_TRUE(payload.startsWith(QStringLiteral("00020126")));
    // The position arithmetic below needs eight characters, so a shorter payload stops the test
    // here.
    ASSERT_GE(payload.size(), 8);
    EXPECT_EQ(payload.mid(payload.size() - 8, 4), QStringLiteral("6304"));
    // The CRC covers its own id and length, "6304", but not its four digits.
    EXPECT_EQ(payload.right(4), PixPayload::crc16(payload.left(payload.size() - 4)));
    // keys() comes sorted, so this compares which top-level ids are present.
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
        {1.095, "01.10"},   {2.675, "02.68"},  // binary halves of a cent, stored rounded up
    };
    for (const auto& c : cases) {
        PixDataPayload data = pixSample();
        data.valor = c.valor;
        EXPECT_EQ(pixFields(PixPayload::generate(data)).value("54"), QString::fromLatin1(c.text)) << c.valor;
    }
    // NaN needs the finiteness check in generate, since NaN < 0 is false; -1.0 is caught by the
    // sign check.
    for (double bad : {-1.0, std::nan(""), HUGE_VAL}) {
        PixDataPayload data = pixSample();
        data.valor = bad;
        EXPECT_THROW(PixPayload::generate(data), RangeException) << bad;
    }
}

TEST(PixPayloadTest, DescriptionIsCutToWhatTheKeyLeaves) {
    const QString longText = QStringLiteral("Pagamento referente ao pedido numero 123456 da loja");
    // The cases rely on this text being longer than the 33 bytes a 36-byte key leaves (69 - 36),
    // so that it really is cut.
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
        // Null, not merely empty, marks the cases without a description sub-field.
        if (c.expectedSubfield.isNull()) {
            EXPECT_FALSE(sub.contains("02")) << c.keyLength << " " << c.descricao.toStdString();
        } else {
            // The description is the last thing added to the template, so comparing the ending
            // checks its id, length and value together.
            EXPECT_TRUE(conta.endsWith(c.expectedSubfield)) << conta.toStdString();
        }
        // The description never takes the template past 95 characters; only the key can.
        EXPECT_LE(conta.size(), std::max<qsizetype>(95, 22 + c.keyLength));
    }
}

// Both limits are met exactly by the long case: "Supermercado Irmaos Conce" is 25 bytes and "Sao
// Jose dos Ca" is 15. No-break spaces become plain ones and combining accents disappear.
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

// Every field of the payload fits its two length digits, counted in the bytes a reader of
// the QR code walks; a value that cannot fit is refused, one that may be cut is cut whole
// characters at a time.
TEST(PixPayloadTest, EveryFieldFitsItsLengthOrTheChargeIsRefused) {
    const QString refusedAmount = QStringLiteral("Valor acima do máximo aceito pela cobrança PIX.");
    const QString refusedKey = QStringLiteral("A chave PIX não pode ter mais de 77 caracteres.");
    const QString refusedTxid =
        QStringLiteral("A identificação da cobrança PIX não pode ter mais de 95 caracteres.");
    // The limits are in bytes: 48 "ß" make 96, past 95, though only 48 characters. In the
    // description 33 bytes are free, so 32 "d" and a three-byte "€" fall back to 32, while 29 "d"
    // and a four-byte emoji fill it exactly. 1e10 is refused because "10000000000.00" has 14
    // characters.
    const struct {
        const char* label;
        std::function<void(PixDataPayload&)> change;
        QString field;     // "54", or a sub-field such as "62/05"
        QString expected;  // that field's value, when the charge is made
        QString refusal;   // the message, when it is refused
    } cases[] = {
        {"largest amount", [](PixDataPayload& d) { d.valor = 9999999999.99; }, "54", "9999999999.99", {}},
        {"amount past 13 characters", [](PixDataPayload& d) { d.valor = 1e10; }, {}, {}, refusedAmount},
        {"amount of 1e100", [](PixDataPayload& d) { d.valor = 1e100; }, {}, {}, refusedAmount},
        {"longest key", [](PixDataPayload& d) { d.chave = QString(77, u'k'); }, "26/01", QString(77, u'k'), {}},
        {"key of 78", [](PixDataPayload& d) { d.chave = QString(78, u'k'); }, {}, {}, refusedKey},
        {"key of 80", [](PixDataPayload& d) { d.chave = QString(80, u'k'); }, {}, {}, refusedKey},
        {"longest reference label", [](PixDataPayload& d) { d.txid = QString(95, u'T'); }, "62/05",
         QString(95, u'T'), {}},
        {"reference label of 100", [](PixDataPayload& d) { d.txid = QString(100, u'T'); }, {}, {}, refusedTxid},
        {"reference label of 48 two-byte letters", [](PixDataPayload& d) { d.txid = QString(48, u'ß'); }, {}, {},
         refusedTxid},
        {"name beyond ASCII counts its bytes", [](PixDataPayload& d) { d.nome = QStringLiteral("Loja 北京"); }, "59",
         QStringLiteral("Loja 北京"), {}},
        {"city cut before a character that does not fit",
         [](PixDataPayload& d) { d.cidade = QStringLiteral("北京北京北京"); }, "60", QStringLiteral("北京北京北"), {}},
        {"description cut before a character that does not fit",
         [](PixDataPayload& d) { d.descricao = QString(32, u'd') + QStringLiteral("€uro"); }, "26/02",
         QString(32, u'd'), {}},
        {"emoji kept whole in the description",
         [](PixDataPayload& d) { d.descricao = QString(29, u'd') + QStringLiteral("😀x"); }, "26/02",
         QString(29, u'd') + QStringLiteral("😀"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PixDataPayload data = pixSample();
        c.change(data);
        if (!c.refusal.isNull()) {
            // Caught by hand rather than with EXPECT_THROW so that the message can be compared,
            // which shows that the intended limit refused the charge.
            try {
                PixPayload::generate(data);
                ADD_FAILURE() << "expected a refusal";
            } catch (const RangeException& e) {
                EXPECT_EQ(e.message(), c.refusal);
            }
            // A refused charge leaves no payload to read, and its case names no field.
            continue;
        }
        const QString payload = PixPayload::generate(data);
        const QMap<QString, QString> fields = pixFields(payload);
        for (const QString& value : fields) {
            EXPECT_LE(value.toUtf8().size(), 99);
        }
        const QStringList path = c.field.split(u'/');
        QString value = fields.value(path.at(0));
        // For "62/05" the first lookup gives the content of "62", which is parsed again to find
        // "05" in it.
        if (path.size() > 1) {
            value = pixFields(value).value(path.at(1));
        }
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(payload.right(4), PixPayload::crc16(payload.left(payload.size() - 4)));
    }
}

}  // namespace
