#pragma once

#include <QString>

// Whether the maker's public API already has an account for a CPF/CNPJ.
class IContaExistenteService {
public:
    virtual ~IContaExistenteService() = default;
    // `cpfCnpj` as typed, mask included.
    virtual bool existeConta(const QString& cpfCnpj) = 0;
};
