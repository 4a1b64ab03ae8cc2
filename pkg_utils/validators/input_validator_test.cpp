#include "pkg_utils/validators/input_validator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/cnpj_validator.h"
#include "pkg_utils/validators/cpf_validator.h"
#include "pkg_utils/validators/custom_validator.h"
#include "pkg_utils/validators/double_validator.h"
#include "pkg_utils/validators/email_validator.h"
#include "pkg_utils/validators/greater_than_validator.h"
#include "pkg_utils/validators/required_validator.h"
#include "pkg_utils/validators/telefone_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace {

struct ValidatorCase {
    std::shared_ptr<const Validator> validator;
    QString text;  // null stands for an absent text
    bool error;
};

QString absentText() { return QString(); }

TEST(ValidatorsTest, EachRuleOnItsEdgeCases) {
    const auto cpf = std::make_shared<CpfValidator>();
    const auto cnpj = std::make_shared<CnpjValidator>();
    const auto either = std::make_shared<CnpjCpfValidator>();
    const auto fone = std::make_shared<TelefoneValidator>();
    const auto number = std::make_shared<DoubleValidator>();
    const auto maximo = std::make_shared<ValorMaximoValidator>(100);
    const auto positive = std::make_shared<GreaterThanValidator>(0);
    const auto required = std::make_shared<RequiredValidator>();
    const ValidatorCase cases[] = {
        {required, absentText(), true},
        {required, QStringLiteral(" \t\u00A0"), true},
        {required, QStringLiteral(" a "), false},

        {cpf, QStringLiteral("123.456.789-09"), false},
        {cpf, QStringLiteral("529.982.247-25"), false},
        {cpf, QStringLiteral("52998224725"), false},
        {cpf, QStringLiteral("111.111.111-11"), true},
        {cpf, QStringLiteral("123.456.789-00"), true},
        {cpf, QStringLiteral("123.456.789-90"), true},  // check digits swapped
        {cpf, QStringLiteral("1234567890"), true},      // ten digits
        {cpf, QStringLiteral(""), false},
        {cpf, absentText(), false},
        {cpf, QStringLiteral("   "), true},             // present, so it is judged

        {cnpj, QStringLiteral("11.222.333/0001-81"), false},
        {cnpj, QStringLiteral("00.000.000/0001-91"), false},
        {cnpj, QStringLiteral("11.222.333/0001-82"), true},
        {cnpj, QStringLiteral("12.ABC.345/01DE-35"), false},
        {cnpj, QStringLiteral("12.abc.345/01de-35"), false},
        {cnpj, QStringLiteral("12ABC34501DE35"), false},
        {cnpj, QStringLiteral("12.ABC.345/01DE-36"), true},
        {cnpj, QStringLiteral("12.ABC.345/01DE-3A"), true},  // check digits must be digits
        {cnpj, QStringLiteral("12.ABC.345/01D-35"), true},   // thirteen characters
        {cnpj, QStringLiteral("00.000.000/0000-00"), true},
        {cnpj, QStringLiteral("AAAAAAAAAAAAAA"), true},
        {cnpj, QStringLiteral("   "), false},
        {cnpj, absentText(), false},

        {either, QStringLiteral("12.ABC.345/01DE-35"), false},
        {either, QStringLiteral("12.ABC.345/01DE-36"), true},
        {either, QStringLiteral("123.456.789-09"), false},
        {either, QStringLiteral("123.456.789-00"), true},
        {either, QStringLiteral("11.222.333/0001-81"), false},
        {either, QStringLiteral("12345678909A"), true},  // twelve characters: a CNPJ, and a bad one
        {either, QStringLiteral("  "), false},

        {fone, QStringLiteral("(11) 9876-5432"), false},
        {fone, QStringLiteral("1234567"), true},
        {fone, QStringLiteral("12345678"), false},
        {fone, QStringLiteral("123456789012345"), false},
        {fone, QStringLiteral("1234567890123456"), true},
        {fone, QStringLiteral("abc"), true},
        {fone, QStringLiteral(""), false},

        {number, QStringLiteral("1.234,56"), false},
        {number, QStringLiteral("12,5"), false},
        {number, QStringLiteral("abc"), true},
        {number, QStringLiteral("1,2,3"), true},
        {number, QStringLiteral(""), true},
        {number, absentText(), false},

        {maximo, QStringLiteral("100,00"), false},
        {maximo, QStringLiteral("100,01"), true},
        {maximo, QStringLiteral("-5"), false},
        {maximo, QStringLiteral(" "), false},

        {positive, QStringLiteral("0,00"), true},
        {positive, QStringLiteral("0,01"), false},
        {positive, QStringLiteral("-1"), true},
        {positive, QStringLiteral("NaN"), false},
        {positive, QStringLiteral(""), false},
    };
    for (const ValidatorCase& c : cases) {
        EXPECT_EQ(c.validator->hasError(c.text), c.error)
            << c.validator->getMessage().toStdString() << " on '"
            << (c.text.isNull() ? "<null>" : c.text.toStdString()) << "'";
    }
}

TEST(ValidatorsTest, Messages) {
    EXPECT_EQ(RequiredValidator().getMessage(), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(EmailValidator().getMessage(), QStringLiteral("E-mail inválido"));
    EXPECT_EQ(CpfValidator().getMessage(), QStringLiteral("CPF inválido"));
    EXPECT_EQ(CnpjValidator().getMessage(), QStringLiteral("CNPJ inválido"));
    EXPECT_EQ(CnpjCpfValidator().getMessage(), QStringLiteral("CPF/CNPJ inválido"));
    EXPECT_EQ(TelefoneValidator().getMessage(), QStringLiteral("Telefone inválido"));
    EXPECT_EQ(DoubleValidator().getMessage(), QStringLiteral("Formato inválido"));
    EXPECT_EQ(ValorMaximoValidator(100).getMessage(), QStringLiteral("O valor máximo é 100"));
    EXPECT_EQ(ValorMaximoValidator(1000).getMessage(), QStringLiteral("O valor máximo é 1.000"));
    EXPECT_EQ(ValorMaximoValidator(2.5).getMessage(), QStringLiteral("O valor máximo é 2,5"));
    EXPECT_EQ(GreaterThanValidator(0).getMessage(), QStringLiteral("O valor deve ser maior que 0"));
}

TEST(ValidatorsTest, NumberRulesThrowOnTextThatIsNoNumber) {
    EXPECT_THROW(ValorMaximoValidator(100).hasError(QStringLiteral("abc")), FormatException);
    EXPECT_THROW(GreaterThanValidator(0).hasError(QStringLiteral("1x")), FormatException);
}

TEST(InputValidatorTest, RequiredComesFirstThenValidatorsInOrder) {
    const auto email = std::make_shared<EmailValidator>();
    const InputValidator requiredEmail({email}, true);
    EXPECT_EQ(requiredEmail.validate(QStringLiteral("   ")), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(requiredEmail.validate(QString()), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(requiredEmail.validate(QStringLiteral("joao@localhost")), QStringLiteral("E-mail inválido"));
    EXPECT_TRUE(requiredEmail.validate(QStringLiteral("joao@loja.com.br")).isNull());

    const InputValidator custom({email}, true, QStringLiteral("Informe o e-mail"));
    EXPECT_EQ(custom.validate(QStringLiteral("")), QStringLiteral("Informe o e-mail"));

    // The number check shields the maximum check from a text it would throw on.
    const InputValidator valor({std::make_shared<DoubleValidator>(), std::make_shared<ValorMaximoValidator>(100)});
    EXPECT_EQ(valor.validate(QStringLiteral("abc")), QStringLiteral("Formato inválido"));
    EXPECT_EQ(valor.validate(QStringLiteral("150")), QStringLiteral("O valor máximo é 100"));
    EXPECT_TRUE(valor.validate(QStringLiteral("99,99")).isNull());
    // Not required, yet an empty text still meets the validators' own blank rules.
    EXPECT_EQ(valor.validate(QStringLiteral("")), QStringLiteral("Formato inválido"));
    EXPECT_TRUE(InputValidator({email}).validate(QStringLiteral("")).isNull());
}

TEST(InputValidatorTest, RequiredAloneAndCustomRules) {
    EXPECT_EQ(InputValidator::required(QString()), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(InputValidator::required(QStringLiteral(" "), QStringLiteral("Informe a senha")),
              QStringLiteral("Informe a senha"));
    EXPECT_TRUE(InputValidator::required(QStringLiteral("x")).isNull());

    QStringList seen;
    const auto cep = std::make_shared<CustomValidator>(
        [&seen](const QString& text) {
            seen << (text.isNull() ? QStringLiteral("<null>") : text);
            return !text.isEmpty() && text.size() < 8;
        },
        QStringLiteral("CEP inválido"));
    const InputValidator field({cep});
    EXPECT_EQ(field.validate(QStringLiteral("1234")), QStringLiteral("CEP inválido"));
    EXPECT_TRUE(field.validate(QStringLiteral("12345678")).isNull());
    EXPECT_TRUE(field.validate(QString()).isNull());
    EXPECT_EQ(seen, (QStringList{"1234", "12345678", "<null>"}));
}

TEST(EmailValidatorTest, Syntax) {
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {QStringLiteral("joao.da.silva@mail.empresa.com"), true},
        {QStringLiteral("joao@[192.168.0.1]"), true},
        {QStringLiteral("joao@[IPv6:2001:db8::1]"), true},
        {QStringLiteral("joao@[IPv6:2001:db8:0:0:0:0:0:1]"), true},
        {QStringLiteral("joao@[IPv6:::ffff:192.168.0.1]"), true},
        {QStringLiteral("\"joao silva\"@loja.com.br"), true},
        {QStringLiteral("\"jo\\\"ao\"@loja.com.br"), true},
        {QStringLiteral("joão@exemplo.com.br"), true},
        {QStringLiteral("o'neil+vendas@loja.com"), true},
        {QStringLiteral("a@b.co"), true},
        {QStringLiteral("joao@localhost"), false},        // one label
        {QStringLiteral("joao@mail.123"), false},         // ends in a digit
        {QStringLiteral("joao..silva@loja.com"), false},
        {QStringLiteral(".joao@loja.com"), false},
        {QStringLiteral("joao.@loja.com"), false},
        {QStringLiteral("joao@-loja.com"), false},
        {QStringLiteral("joao@loja-.com"), false},
        {QStringLiteral("joao@loja.com."), false},
        {QStringLiteral("joao@loja..com"), false},
        {QString(65, QLatin1Char('a')) + QStringLiteral("@loja.com"), false},
        {QString(64, QLatin1Char('a')) + QStringLiteral("@loja.com"), true},
        {QStringLiteral("joao@") + QString(64, QLatin1Char('b')) + QStringLiteral(".com"), false},
        {QStringLiteral("a@") + QString(63, QLatin1Char('b')) + QStringLiteral(".") +
             QString(63, QLatin1Char('c')) + QStringLiteral(".") + QString(63, QLatin1Char('d')) +
             QStringLiteral(".") + QString(61, QLatin1Char('e')),
         false},  // 255 characters
        {QStringLiteral("a@") + QString(63, QLatin1Char('b')) + QStringLiteral(".") +
             QString(63, QLatin1Char('c')) + QStringLiteral(".") + QString(63, QLatin1Char('d')) +
             QStringLiteral(".") + QString(60, QLatin1Char('e')),
         true},   // 254 characters
        {QStringLiteral("joao"), false},
        {QStringLiteral("joao@"), false},
        {QStringLiteral("joao silva@loja.com"), false},
        {QStringLiteral("joao@loja.com br"), false},
        {QStringLiteral("\"joao@loja.com"), false},       // unterminated quote
        {QStringLiteral("joao@[192.168.0.256]"), false},
        {QStringLiteral("joao@[192.168.0]"), false},
        {QStringLiteral("joao@[192.168.0.1"), false},
        {QStringLiteral("joao@[IPv6:1:2:3:4:5:6:7:8:9]"), false},
        {QStringLiteral("joao@[IPv6:1::2::3]"), false},
        {QStringLiteral("joao@[IPv6:12345::1]"), false},
    };
    const EmailValidator validator;
    for (const auto& c : cases) {
        EXPECT_EQ(validator.hasError(c.text), !c.valid) << c.text.toStdString();
    }
    EXPECT_FALSE(validator.hasError(QString()));
    EXPECT_FALSE(validator.hasError(QStringLiteral("  ")));
}

}  // namespace
