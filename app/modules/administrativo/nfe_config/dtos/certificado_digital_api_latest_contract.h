#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The newest certificate copy the maker's API keeps for a company.
struct CertificadoDigitalApiLatestContract {
    int id = 0;
    QString uuid;

    // Throws AppException when "id", "data_hora" or "uuid" is missing or of another kind.
    static CertificadoDigitalApiLatestContract fromMap(const nlohmann::ordered_json& map);
};
