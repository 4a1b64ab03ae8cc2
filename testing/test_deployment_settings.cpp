/*
 * Fills in the process environment, one variable at a time, so that a test program can run without
 * a configured installation. A variable that is unset or set to an empty string gets its test
 * value, and one with content is kept, so real and test values can stand side by side. A second
 * call changes nothing, and programs started afterwards inherit the result.
 */
#include "testing/test_deployment_settings.h"

#include <QtGlobal>

#include "pkg_utils/utils/deployment_settings.h"

namespace TestDeploymentSettings {

void install() {
    // Test values only: a real installation is given its own.
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kSecretKey))
        qputenv(DeploymentSettings::kSecretKey, "0123456789abcdefTESTKEY-32-bytes");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kSecretIv))
        qputenv(DeploymentSettings::kSecretIv, "iv-test8");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kLocalKeySecret))
        qputenv(DeploymentSettings::kLocalKeySecret, "local-key-secret-for-tests-only-0123456789");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kPublicApiTokenSecret))
        qputenv(DeploymentSettings::kPublicApiTokenSecret, "00112233445566778899aabbccddeeff");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kFiscalProxyChave))
        qputenv(DeploymentSettings::kFiscalProxyChave, "CHAVEDETESTEDOPROXYFISCAL0123456789ABCDEFGHIJKLMNOPQRSTUV");
    // The text is 32 bytes long, the length of an AES-256 key, and the IV after it has 16, one AES
    // block; keep both lengths when changing them.
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kFiscalProxyAesKey))
        qputenv(DeploymentSettings::kFiscalProxyAesKey, "proxy-aes-key-for-tests-32-bytes");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kFiscalProxyAesIv))
        qputenv(DeploymentSettings::kFiscalProxyAesIv, "proxy-iv-16bytes");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kAplicativoVinculadoAesKey))
        qputenv(DeploymentSettings::kAplicativoVinculadoAesKey, "companion-aes-key-tests-32-bytes");
    if (qEnvironmentVariableIsEmpty(DeploymentSettings::kAplicativoVinculadoAesIv))
        qputenv(DeploymentSettings::kAplicativoVinculadoAesIv, "companion-iv-16b");
}

}  // namespace TestDeploymentSettings
