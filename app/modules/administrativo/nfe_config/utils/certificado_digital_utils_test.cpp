/*
 * Runs the certificate selection against PFX files issued on the spot, with the operator's answers
 * and the company record scripted through the replaceable Interaction callbacks. Each fixture test
 * sets the chosen path, password or company, awaits selecionarCertificadoDigital and then looks at
 * the returned certificate, the recorded error texts and the counters of how often a callback ran.
 * The callbacks live in one shared object, so the fixture saves them before a test and puts them
 * back afterwards. The last two tests go below the dialogs, calling the certificate check and the
 * error-text mapping directly.
 */
#include "app/modules/administrativo/nfe_config/utils/certificado_digital_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>

#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"
#include "testing/flow_testing.h"

namespace certificado_digital_utils_test {

// Drives the selection with a scripted operator and records what it was shown.
class CertificadoDigitalUtilsTest : public ::testing::Test {
protected:
    // Saves the current callbacks before overwriting them, since interaction() hands out a
    // reference to shared state. The replacements capture this and read the fields when called, so
    // a test can change arquivo_, senha_ or empresa_ between two selections without installing
    // anything again.
    void SetUp() override {
        saved_ = CertificadoDigitalUtils::interaction();
        auto& with = CertificadoDigitalUtils::interaction();
        // A null arquivo_ plays the operator who closes the picker. The count goes up even then,
        // so tests can tell "asked and cancelled" from "never asked".
        with.escolherArquivo = [this](QWidget*) -> QCoro::Task<QString> {
            ++arquivoPedidos_;
            co_return QString(arquivo_);
        };
        // An empty optional in senha_ is a cancelled password dialog, which differs from a
        // password that was typed and is wrong.
        with.pedirSenha = [this](QWidget*) -> QCoro::Task<std::optional<QString>> {
            ++senhaPedidas_;
            co_return std::optional<QString>(senha_);
        };
        // Stores the text instead of opening a dialog, so an empty erros_ means that no failure
        // was shown.
        with.mostrarErro = [this](QWidget*, const std::exception& error) {
            erros_ << QString::fromUtf8(error.what());
        };
        with.dadosEmpresa = [this] {
            ++empresaLida_;
            return empresa_;
        };
    }
    // Must run before the fixture is destroyed: the installed lambdas hold its this pointer, and
    // leaving them in the shared object would let a later selection call into a dead test.
    void TearDown() override { CertificadoDigitalUtils::interaction() = saved_; }

    TestCertificate emitir(const QString& commonName,
                           TestCertificateValidity validity = TestCertificateValidity::Valid) {
        TestClientCertificateOptions options;
        // The counter gives each certificate of a test its own file name (c1, c2, ...), so issuing
        // a second one in the same folder does not reuse the first one's name.
        options.fileName = QStringLiteral("c%1").arg(++emitidos_);
        options.commonName = commonName;
        options.validity = validity;
        return ca_.issueClientCertificate(options);
    }

    static std::optional<DadosEmpresaDto> empresa(const QString& cpfCnpj) {
        DadosEmpresaDto dto;
        dto.cpfCnpj = cpfCnpj;
        return dto;
    }

    // Declared before ca_ because members are built in declaration order and ca_ needs the
    // folder's path. Destruction runs the other way round, so the folder outlives the authority
    // that works in it.
    TempFolder folder_;
    TestCertificateAuthority ca_{folder_.path()};
    CertificadoDigitalUtils::Interaction saved_;
    QString arquivo_;
    std::optional<QString> senha_ = QStringLiteral("1234");
    // The default company matches the CNPJ most tests put in their certificate, so a test that
    // says nothing about the company gets an accepted one.
    std::optional<DadosEmpresaDto> empresa_ = empresa(QStringLiteral("12345678000195"));
    QStringList erros_;
    int arquivoPedidos_ = 0, senhaPedidas_ = 0, empresaLida_ = 0, emitidos_ = 0;
};

TEST_F(CertificadoDigitalUtilsTest, AcceptsOrRefusesByValidityCompanyAndPassword) {
    const QString naoConfere =
        QStringLiteral("O CNPJ deste certificado não confere com o da empresa cadastrada.");
    struct Case {
        const char* nome;
        QString commonName;
        TestCertificateValidity validity;
        QString senha;
        std::optional<DadosEmpresaDto> empresa;
        QString erro;  // null: accepted
    };
    // A certificate with a CNPJ is accepted when it shares the first eight digits with the
    // company: the branch 12345678000276 and the company 12345678000195 both start with 12345678,
    // while 98765432000110 does not. A masked company number must match as well, and a missing
    // record or an empty number is refused like a different company. The personal certificate has
    // eleven digits after the colon, so no CNPJ is found and it passes even with no company
    // record.
    const Case cases[] = {
        {"same company", "EMPRESA TESTE:12345678000195", TestCertificateValidity::Valid, "1234",
         empresa("12345678000195"), QString()},
        {"branch of the company", "EMPRESA TESTE FILIAL:12345678000276",
         TestCertificateValidity::Valid, "1234", empresa("12345678000195"), QString()},
        {"company stored with its mask", "EMPRESA TESTE:12345678000195",
         TestCertificateValidity::Valid, "1234", empresa("12.345.678/0001-95"), QString()},
        {"another company", "OUTRA EMPRESA:98765432000110", TestCertificateValidity::Valid,
         "1234", empresa("12345678000195"), naoConfere},
        {"no company record", "EMPRESA TESTE:12345678000195", TestCertificateValidity::Valid,
         "1234", std::nullopt, naoConfere},
        {"company without CNPJ", "EMPRESA TESTE:12345678000195", TestCertificateValidity::Valid,
         "1234", empresa(QString()), naoConfere},
        {"personal certificate", "FULANO DE TAL:12345678909", TestCertificateValidity::Valid,
         "1234", std::nullopt, QString()},
        {"expired", "EMPRESA TESTE:12345678000195", TestCertificateValidity::Expired, "1234",
         empresa("12345678000195"), QStringLiteral("Certificado digital está vencido.")},
        {"wrong password", "EMPRESA TESTE:12345678000195", TestCertificateValidity::Valid,
         "errada", empresa("12345678000195"), QStringLiteral("Senha inválida")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        const TestCertificate issued = emitir(c.commonName, c.validity);
        arquivo_ = issued.pkcs12Path;
        senha_ = c.senha;
        empresa_ = c.empresa;
        // The fixture is shared by the whole table, so texts left by one case would otherwise
        // count against the next.
        erros_.clear();

        const std::optional<Certificate> result =
            ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr));

        if (c.erro.isNull()) {
            ASSERT_TRUE(result.has_value());
            EXPECT_TRUE(erros_.isEmpty()) << erros_.join('|').toStdString();
            EXPECT_EQ(result->password, c.senha);
            // The certificate must carry the file's bytes unchanged along with the password that
            // opened it.
            EXPECT_EQ(result->certificadoDigitalArquivo, issued.pkcs12);
        } else {
            EXPECT_FALSE(result.has_value());
            // Comparing the whole list also fails if the same refusal were shown twice.
            EXPECT_EQ(erros_, QStringList{c.erro});
        }
    }
}

// The default company record would be available here, so the zero count shows that the lookup is
// skipped, not merely that its result is ignored.
TEST_F(CertificadoDigitalUtilsTest, PersonalCertificateNeverReadsTheCompany) {
    arquivo_ = emitir(QStringLiteral("FULANO DE TAL:12345678909")).pkcs12Path;
    EXPECT_TRUE(ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr)).has_value());
    EXPECT_EQ(empresaLida_, 0);
}

TEST_F(CertificadoDigitalUtilsTest, UnreadableOrForeignFilesAreShownAndNothingReturned) {
    const QString naoPfx = folder_.file(QStringLiteral("nota.pfx"));
    {
        // The inner scope closes the file before the selection opens it, so the written text is
        // flushed to disk by then.
        QFile file(naoPfx);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("isto nao e um certificado");
    }
    struct Case {
        QString path;
        QString erro;  // null: any non-empty description
    };
    // The second path is never created. Its description comes from the operating system and
    // varies, so only its presence is checked.
    const Case cases[] = {
        {naoPfx, QStringLiteral("Certificado inválido")},
        {folder_.file(QStringLiteral("sumiu.pfx")), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        arquivo_ = c.path;
        erros_.clear();
        EXPECT_FALSE(ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr)).has_value());
        // An ASSERT, because first() below may not be called on an empty list.
        ASSERT_EQ(erros_.size(), 1);
        if (c.erro.isNull()) {
            EXPECT_FALSE(erros_.first().isEmpty());
        } else {
            EXPECT_EQ(erros_.first(), c.erro);
        }
    }
}

TEST_F(CertificadoDigitalUtilsTest, DeniedFileAccessHasItsOwnText) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    arquivo_ = emitir(QStringLiteral("EMPRESA TESTE:12345678000195")).pkcs12Path;
    // Takes away every permission, owner included, so that the file exists but opening it is
    // denied.
    ASSERT_TRUE(QFile::setPermissions(arquivo_, QFileDevice::Permissions()));
    EXPECT_FALSE(ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr)).has_value());
    EXPECT_EQ(erros_, QStringList{QStringLiteral("Acesso aos arquivos foi negado.")});
    // Reached even when the two checks above fail, since EXPECT does not leave the test.
    QFile::setPermissions(arquivo_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(CertificadoDigitalUtilsTest, OperatorCancellingAnyStepGetsNothingAndNoDialog) {
    arquivo_ = emitir(QStringLiteral("EMPRESA TESTE:12345678000195")).pkcs12Path;

    // Three cancellations in the order password, file, loader. The counters are not reset between
    // them, so the expected values are running totals: senhaPedidas_ stays at 1 after the second,
    // and arquivoPedidos_ ends at 2.
    senha_ = std::nullopt;
    EXPECT_FALSE(ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr)).has_value());
    EXPECT_EQ(senhaPedidas_, 1);

    const QString chosen = arquivo_;
    arquivo_ = QString();
    EXPECT_FALSE(ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr)).has_value());
    EXPECT_EQ(senhaPedidas_, 1);  // no file, no password asked

    arquivo_ = chosen;
    senha_ = QStringLiteral("1234");
    LoadingDialogController cancelado(QStringLiteral("Carregando arquivo de certificado..."));
    // Cancelled before the selection starts, although both the file and the password are valid
    // again; only the loader can stop this run.
    cancelado.setCancel(true);
    EXPECT_FALSE(
        ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr, &cancelado)).has_value());
    EXPECT_EQ(arquivoPedidos_, 2);  // the cancelled loader stopped it before the picker
    EXPECT_TRUE(erros_.isEmpty());
}

TEST_F(CertificadoDigitalUtilsTest, LoaderFollowsEachStep) {
    arquivo_ = emitir(QStringLiteral("EMPRESA TESTE:12345678000195")).pkcs12Path;
    QStringList messages;
    LoadingDialogController loader(QStringLiteral("Carregando arquivo de certificado..."), {},
                                   [&](const QString& message) { messages << message; });
    ASSERT_TRUE(ScreenTest::await(CertificadoDigitalUtils::selecionarCertificadoDigital(nullptr, &loader)));
    // The loader's initial text is not among the reported messages; the list holds just the three
    // set during the selection, in step order.
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Buscando certificado digital..."),
                                     QStringLiteral("Aguardando senha..."),
                                     QStringLiteral("Carregando certificado digital...")}));
}

TEST_F(CertificadoDigitalUtilsTest, CheckingDirectlyRaisesTheFailureToTheCaller) {
    const TestCertificate expired = emitir(QStringLiteral("EMPRESA TESTE:12345678000195"),
                                           TestCertificateValidity::Expired);
    // Called without the selection around it, the check lets the exception out instead of turning
    // it into a shown text and an empty result.
    EXPECT_THROW(CertificadoDigitalUtils::_getCertificadoDigital(expired.pkcs12Path, "1234"),
                 ExpiredCertificateException);
    const TestCertificate valid = emitir(QStringLiteral("EMPRESA TESTE:12345678000195"));
    EXPECT_EQ(CertificadoDigitalUtils::cnpjDoCertificado(
                  CertificadoDigitalUtils::_getCertificadoDigital(valid.pkcs12Path, "1234")),
              QStringLiteral("12345678000195"));
}

}  // namespace certificado_digital_utils_test

namespace certificado_digital_utils_test {

// Root reads every file, so the denied-access text is also checked on the failure itself.
TEST(CertificadoDigitalUtilsMessageTest, EachKindOfFailureGetsItsText) {
    struct Case {
        // An exception_ptr keeps the concrete type, so one table can hold unrelated exception
        // classes.
        std::exception_ptr error;
        QString text;
    };
    // Denied access and expiry replace the exception's own text with a fixed one: "vencido em
    // 01/01/2020" must not reach the operator. The other kinds show their message as it is.
    const Case cases[] = {
        {std::make_exception_ptr(CertificadoArquivoException("Permission denied", true)),
         QStringLiteral("Acesso aos arquivos foi negado.")},
        {std::make_exception_ptr(CertificadoArquivoException("No such file or directory", false)),
         QStringLiteral("No such file or directory")},
        {std::make_exception_ptr(ExpiredCertificateException("vencido em 01/01/2020")),
         QStringLiteral("Certificado digital está vencido.")},
        {std::make_exception_ptr(CertificateException("Senha inválida")),
         QStringLiteral("Senha inválida")},
        {std::make_exception_ptr(std::runtime_error("falha")), QStringLiteral("falha")},
    };
    for (const Case& c : cases) {
        try {
            // Rethrowing and catching by reference preserves the dynamic type, which a copy into
            // std::exception would slice away.
            std::rethrow_exception(c.error);
        } catch (const std::exception& error) {
            EXPECT_EQ(CertificadoDigitalUtils::mensagemDeErro(error), c.text);
        }
    }
}

}  // namespace certificado_digital_utils_test
