/*
 * Drives the settings readers through one environment variable, which each test sets and finally
 * unsets. The first two tests read the environment directly, checking what is accepted and what a
 * refusal says to the operator and to the log. The last two check the kept readers, whose values
 * outlive a change of the variable, so they begin by announcing a change to discard whatever an
 * earlier test left kept in this thread.
 */
#include "pkg_utils/utils/deployment_settings.h"

#include <gtest/gtest.h>

namespace {

// Kept values are looked up by the address of the name, not its characters, so the tests pass this
// same pointer throughout.
constexpr const char* kProbe = "OSKEL_TEST_DEPLOYMENT_PROBE";

TEST(DeploymentSettingsTest, ChecksPresenceLengthAndCharacters) {
    struct Case {
        const char* value;  // nullptr: unset
        int length;
        bool orLonger;
        bool accepted;
    };
    // The same nine characters are refused when eight are required exactly and accepted when eight
    // are the minimum. The line break fails because only 0x20 to 0x7e pass, although the length is
    // right.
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

TEST(DeploymentSettingsTest, TheOperatorIsToldToCallSupportAndTheLogNamesTheSettingNeverItsValue) {
    struct Case {
        const char* name;
        const char* value;  // nullptr: unset
        QString logText;
    };
    const Case cases[] = {
        {"missing", nullptr, QStringLiteral("Configuração de implantação ausente: OSKEL_TEST_DEPLOYMENT_PROBE.")},
        {"empty", "", QStringLiteral("Configuração de implantação ausente: OSKEL_TEST_DEPLOYMENT_PROBE.")},
        {"too short", "segredo-curto",
         QStringLiteral("Configuração de implantação inválida: OSKEL_TEST_DEPLOYMENT_PROBE deve ter 32 caracteres ASCII.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value) qputenv(kProbe, c.value);
        else qunsetenv(kProbe);
        try {
            // The length is exact here, as orLonger defaults to false: the 13 characters of
            // "segredo-curto" are refused for not being 32.
            DeploymentSettings::requiredAscii(kProbe, 32);
            // Reached only when nothing was thrown; without it an accepted value would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const DeploymentSettingException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("A instalação do aplicativo está incompleta. Entre em contato com o suporte."));
            // The text that generic handlers get from what() is the operator's as well, in UTF-8,
            // so the setting's name stays in the log text.
            EXPECT_STREQ(e.what(), e.text().toUtf8().constData());
            EXPECT_EQ(e.logText(), c.logText);
            EXPECT_EQ(AppException::logTextOf(e), c.logText);
            // The refused value starts with "segredo", so finding that word in the log text would
            // mean the value had leaked into it.
            EXPECT_FALSE(e.logText().contains(QLatin1String("segredo")));
        }
    }
    qunsetenv(kProbe);
}

// A kept setting is read once until a change is announced; a missing one is never kept, so it
// keeps failing as required fails and is found as soon as it is set.
TEST(DeploymentSettingsTest, AKeptSettingIsReadAgainOnlyAfterAChangeIsAnnounced) {
    // Gives the log text of the refusal, or "accepted" when the read succeeds, which matches no
    // expected message and so fails the comparison.
    const auto ausente = [] {
        try {
            DeploymentSettings::keptText(kProbe);
        } catch (const DeploymentSettingException& e) {
            return e.logText();
        }
        return QStringLiteral("accepted");
    };
    qunsetenv(kProbe);
    DeploymentSettings::settingsChanged();
    EXPECT_EQ(ausente(), QStringLiteral("Configuração de implantação ausente: OSKEL_TEST_DEPLOYMENT_PROBE."));
    // No change is announced after this: the failed read before it kept nothing, so the next read
    // goes to the environment anyway.
    qputenv(kProbe, "https://nuvem.exemplo/");
    EXPECT_EQ(DeploymentSettings::keptText(kProbe), QStringLiteral("https://nuvem.exemplo/"));
    qputenv(kProbe, "https://outra.exemplo/");
    EXPECT_EQ(DeploymentSettings::keptText(kProbe), QStringLiteral("https://nuvem.exemplo/")) << "kept until told";
    DeploymentSettings::settingsChanged();
    EXPECT_EQ(DeploymentSettings::keptText(kProbe), QStringLiteral("https://outra.exemplo/"));
    qunsetenv(kProbe);
    DeploymentSettings::settingsChanged();
    EXPECT_EQ(ausente(), QStringLiteral("Configuração de implantação ausente: OSKEL_TEST_DEPLOYMENT_PROBE."));
    // The second read must fail too: a failed read does not mark the entry as current, so the
    // address kept earlier is never handed out.
    EXPECT_EQ(ausente(), QStringLiteral("Configuração de implantação ausente: OSKEL_TEST_DEPLOYMENT_PROBE."));
}

// An optional kept setting is read the same way, but its absence is a value like any other: empty,
// and kept until a change is announced too.
TEST(DeploymentSettingsTest, AKeptOptionalSettingKeepsItsAbsenceUntilAChangeIsAnnounced) {
    qunsetenv(kProbe);
    DeploymentSettings::settingsChanged();
    EXPECT_TRUE(DeploymentSettings::keptOptionalText(kProbe).isEmpty());
    qputenv(kProbe, "/etc/autoridades.pem");
    EXPECT_TRUE(DeploymentSettings::keptOptionalText(kProbe).isEmpty()) << "kept until told";
    DeploymentSettings::settingsChanged();
    EXPECT_EQ(DeploymentSettings::keptOptionalText(kProbe), QStringLiteral("/etc/autoridades.pem"));
    qunsetenv(kProbe);
    // The variable is already gone, yet the path is still returned: a kept value survives removal
    // just as a kept absence survived the setting above.
    EXPECT_EQ(DeploymentSettings::keptOptionalText(kProbe), QStringLiteral("/etc/autoridades.pem"));
    DeploymentSettings::settingsChanged();
    EXPECT_TRUE(DeploymentSettings::keptOptionalText(kProbe).isEmpty());
}

}  // namespace
