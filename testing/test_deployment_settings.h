#pragma once

// Gives the process the deployment settings a real installation receives from its
// environment (pkg_utils/utils/deployment_settings.h), with throw-away test values, unless the
// environment already holds them. Call it before the first use of code that needs them.
namespace TestDeploymentSettings {

void install();

}  // namespace TestDeploymentSettings
