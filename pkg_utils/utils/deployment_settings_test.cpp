#include "pkg_utils/utils/deployment_settings.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kProbe = "OSKEL_TEST_DEPLOYMENT_PROBE";

TEST(DeploymentSettingsTest, ChecksPresenceLengthAndCharacters) {
    struct Case {
        const char* value;  // nullptr: unset
        int length;
        bool orLonger;
        bool accepted;
    };
    const Case cases[] = {
        {nullptr, 8, false, false},
        {"", 8, false, false},
        {"12345678", 8, false, true},
        {"1234567", 8, false, false},
        {"123456789", 8, false, false},
        {"123456789", 8, true, true},
        {"1234\n678", 8, false, false},
        {"çãé1", 4, true, false},   // UTF-8 bytes are not ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value) qputenv(kProbe, c.value);
        else qunsetenv(kProbe);
        if (c.accepted) {
            EXPECT_EQ(DeploymentSettings::requiredAscii(kProbe, c.length, c.orLonger), QByteArray(c.value));
        } else {
            EXPECT_THROW(DeploymentSettings::requiredAscii(kProbe, c.length, c.orLonger),
                         DeploymentSettingException);
        }
    }
    qunsetenv(kProbe);
}

TEST(DeploymentSettingsTest, MessagesNameTheSettingAndNeverItsValue) {
    qputenv(kProbe, "segredo-curto");
    try {
        DeploymentSettings::requiredAscii(kProbe, 32);
        FAIL() << "short value accepted";
    } catch (const DeploymentSettingException& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String(kProbe)));
        EXPECT_FALSE(e.text().contains(QLatin1String("segredo")));
    }
    qunsetenv(kProbe);
    try {
        DeploymentSettings::required(kProbe);
        FAIL() << "missing value accepted";
    } catch (const DeploymentSettingException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Configuração de implantação ausente: OSKEL_TEST_DEPLOYMENT_PROBE."));
    }
}

}  // namespace
