#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One certificate copy of the maker's API: the PFX file with its password and, when the
// company gave them, its CSC.
struct CertificadoDigitalApiContract {
    QString nome;
    QDateTime vencimento;
    QString senha;
    std::optional<int> idCsc;
    std::optional<QString> csc;
    QString uuid;
    QByteArray certificadoDigital;

    // Throws AppException when a required key is missing or of another kind, or a date does
    // not parse.
    static CertificadoDigitalApiContract fromMap(const nlohmann::ordered_json& map);
};
