#pragma once

// The tax-burden table of the local database, as the service that fills it reads it.
class INcmConfigRepositoryLocal {
public:
    virtual ~INcmConfigRepositoryLocal() = default;
    // True when the table holds a live row (a soft-deleted one does not count).
    virtual bool carregada() = 0;
};
