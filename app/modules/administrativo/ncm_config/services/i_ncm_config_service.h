#pragma once

#include <QString>

// The approximate tax burden per NCM code (ncm_config) of the company's state.
class INcmConfigService {
public:
    virtual ~INcmConfigService() = default;
    // Loads the table for the company's state when it has no live row. Never fails: what goes
    // wrong is written to the daily log and the table stays as it was.
    virtual void initializeData() = 0;
    // Replaces the table by the shipped table of `uf` in one transaction and keeps its source
    // in the settings; every failure reaches the caller.
    virtual void fillNcmConfig(const QString& uf) = 0;
};
