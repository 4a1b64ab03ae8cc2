#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "pkg_utils/utils/deployment_settings.h"

// An environment variable a test changes, put back as it was (set or not) when the object goes,
// also when an assertion ends the test early.
class ScopedEnvironmentVariable {
public:
    explicit ScopedEnvironmentVariable(const char* name)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {}
    ~ScopedEnvironmentVariable() {
        if (wasSet_) qputenv(name_, previous_);
        else qunsetenv(name_);
        DeploymentSettings::settingsChanged();
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

    // Sets the variable to `value`, or unsets it when `value` is empty.
    void set(const QByteArray& value) {
        if (value.isEmpty()) qunsetenv(name_);
        else qputenv(name_, value);
        DeploymentSettings::settingsChanged();
    }

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};
