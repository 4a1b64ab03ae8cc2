/*
 * Drives the address builder through environment variables that stand for the two channel domains.
 * The tests cover accepted labels at their length limit, refused ones with the exact message for
 * the channel, and a channel whose domain is missing while the other still works. The fixture sets
 * both domains before each test, so a test changes just the one it is about.
 */
#include "app/shared/utils/endereco_loja_online_utils.h"

#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/scoped_environment_variable.h"

namespace endereco_loja_online_utils_test {

using namespace EnderecoLojaOnlineUtils;

class EnderecoLojaOnlineUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing space is deliberate: the expected addresses match only if the domain is
        // trimmed.
        catalogo_.set("loja.exemplo.test ");
        menu_.set("menu.exemplo.test");
    }
    ScopedEnvironmentVariable catalogo_{kDominioCatalogoOnlineSetting};
    ScopedEnvironmentVariable menu_{kDominioMenuDigitalSetting};
};

TEST_F(EnderecoLojaOnlineUtilsTest, EachChannelPutsTheOneLabelBeforeItsOwnDomain) {
    // The third case traces the cleaning: " Padaria-Centro " loses its outer spaces and becomes
    // "padaria-centro" before it is checked and joined.
    const struct {
        const char* subdominio;
        bool catalogo;
        const char* endereco;
    } casos[] = {
        {"padaria", true, "https://padaria.loja.exemplo.test"},
        {"padaria", false, "https://padaria.menu.exemplo.test"},
        {" Padaria-Centro ", true, "https://padaria-centro.loja.exemplo.test"},
        {"a1", false, "https://a1.menu.exemplo.test"},
    };
    for (const auto& c : casos) EXPECT_EQ(endereco(QString::fromUtf8(c.subdominio), c.catalogo), QString::fromUtf8(c.endereco));
    // 63 characters is the longest label accepted; the next test refuses 64.
    EXPECT_EQ(endereco(QString(63, QLatin1Char('a')), true), "https://" + QString(63, QLatin1Char('a')) + ".loja.exemplo.test");
}

TEST_F(EnderecoLojaOnlineUtilsTest, AnythingButOneLabelIsRefusedNamingTheChannel) {
    // Dot, slash, at sign, hash, space and accented letter fall outside the allowed characters,
    // and a hyphen may not stand at either end. The line break sits inside the text, so trimming
    // does not remove it and the pattern has to refuse it.
    const char* invalidos[] = {"loja.outro", "evil.com/", "a@b", "loja#x", "-loja", "loja-", "lojá", "a b", "loja\r\nx"};
    for (const char* sub : invalidos) {
        for (const bool catalogo : {true, false}) {
            try {
                endereco(QString::fromUtf8(sub), catalogo);
                // Records the failure without throwing or returning, so the remaining inputs and
                // the other channel are still tried.
                ADD_FAILURE() << "accepted " << sub;
            } catch (const AppException& e) {
                EXPECT_EQ(e.text(), QStringLiteral("O subdomínio do ") + nomeCanal(catalogo) +
                                        QStringLiteral(" é inválido: use apenas letras, números e hífen."));
            }
        }
    }
    EXPECT_THROW(endereco(QString(64, QLatin1Char('a')), true), AppException);
    try {
        // Blank text is trimmed to nothing and gets the message asking for a sub-domain, not the
        // one about invalid characters.
        endereco(QStringLiteral("  "), true);
        ADD_FAILURE() << "accepted a blank sub-domain";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Informe o subdomínio do Catálogo Online."));
    }
}

TEST_F(EnderecoLojaOnlineUtilsTest, AChannelWithoutItsDomainSettingHasNoAddressAndTheOtherKeepsItsOwn) {
    // Replaces the value given by SetUp. The label "padaria" is valid, so the failure can come
    // only from reading the domain.
    catalogo_.set(QByteArray());
    try {
        endereco(QStringLiteral("padaria"), true);
        ADD_FAILURE() << "an address without the catalogue's domain";
    } catch (const DeploymentSettingException& e) {
        EXPECT_EQ(e.logText(), QStringLiteral("Configuração de implantação ausente: OSKEL_CATALOGO_ONLINE_DOMINIO."));
    }
    EXPECT_EQ(endereco(QStringLiteral("padaria"), false), QStringLiteral("https://padaria.menu.exemplo.test"));
}

}  // namespace endereco_loja_online_utils_test
