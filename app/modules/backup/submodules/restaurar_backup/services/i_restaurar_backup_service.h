#pragma once

#include <QString>

class IRestaurarBackupService {
public:
    virtual ~IRestaurarBackupService() = default;
    // Replaces the live database by the given database file.
    virtual void restaurarBackup(const QString& arquivo) = 0;
};
