/*
 * Asks the cloud API for a company's certificate copies and turns the JSON answers into contracts.
 * One call gives the id and uuid of the latest copy, the other fetches a full copy by id; an empty
 * object from either means there is none. Every field passes through small checking helpers that
 * throw an AppException, so a malformed answer never yields a half-filled contract.
 */
#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"

#include "app/shared/api/oskel_api.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace certificado_digital_api_service {

using json = nlohmann::ordered_json;

// Being noreturn, it lets the helpers use the found value right after their check. The message
// names the key and not its value, which may be a password or a CSC.
[[noreturn]] void recusar(const char* key) {
    throw AppException(QStringLiteral("Resposta inválida do certificado digital: %1").arg(QString::fromLatin1(key)));
}

QString texto(const json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end() || !found->is_string()) recusar(key);
    return QString::fromStdString(found->get<std::string>());
}

// A missing key and a JSON null both mean no value here, while texto refuses them. Any other type,
// such as a number, is still refused.
std::optional<QString> textoOuNulo(const json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) recusar(key);
    return QString::fromStdString(found->get<std::string>());
}

// Accepts 5 but refuses 5.0 and "5".
int inteiro(const json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end() || !found->is_number_integer()) recusar(key);
    return found->get<int>();
}

QDateTime dataHora(const QString& text, const char* key) {
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) recusar(key);
    return parsed;
}

}  // namespace certificado_digital_api_service

CertificadoDigitalApiLatestContract CertificadoDigitalApiLatestContract::fromMap(const nlohmann::ordered_json& map) {
    using namespace certificado_digital_api_service;
    CertificadoDigitalApiLatestContract contract;
    contract.id = inteiro(map, "id");
    // The date is parsed only to check it: the contract does not keep it, but an answer without a
    // valid one is refused.
    dataHora(texto(map, "data_hora"), "data_hora");
    contract.uuid = texto(map, "uuid");
    return contract;
}

CertificadoDigitalApiContract CertificadoDigitalApiContract::fromMap(const nlohmann::ordered_json& map) {
    using namespace certificado_digital_api_service;
    CertificadoDigitalApiContract contract;
    inteiro(map, "id");
    dataHora(texto(map, "data_hora"), "data_hora");
    contract.nome = texto(map, "nome");
    if (const std::optional<QString> vencimento = textoOuNulo(map, "vencimento"))
        contract.vencimento = dataHora(*vencimento, "vencimento");
    contract.senha = texto(map, "senha");
    // The id arrives as text, so " 0004 " gives 4. Text that is not a number is refused, while
    // null leaves the id unset.
    if (const std::optional<QString> idCsc = textoOuNulo(map, "id_csc")) {
        bool ok = false;
        const int value = idCsc->trimmed().toInt(&ok);
        if (!ok) recusar("id_csc");
        contract.idCsc = value;
    }
    contract.csc = textoOuNulo(map, "csc");
    contract.uuid = texto(map, "uuid");
    contract.certificadoDigital = QByteArray::fromBase64(texto(map, "certificado_digital").toLatin1());
    return contract;
}

nlohmann::ordered_json CertificadoDigitalApiService::body() const {
    return {{"cnpj", dadosEmpresa_.cpfCnpj.toStdString()}};
}

std::optional<CertificadoDigitalApiLatestContract> CertificadoDigitalApiService::latest() const {
    const nlohmann::ordered_json answer = OskelApi::post(QStringLiteral("certificado_digital/latest"), body());
    // The type is tested first because null and [] also count as empty; those go on to fromMap,
    // which refuses them for lacking an id.
    if (answer.is_object() && answer.empty()) return std::nullopt;
    return CertificadoDigitalApiLatestContract::fromMap(answer);
}

std::optional<CertificadoDigitalApiContract> CertificadoDigitalApiService::get(int id) const {
    const nlohmann::ordered_json answer =
        OskelApi::post(QStringLiteral("certificado_digital/%1").arg(id), body());
    if (answer.is_object() && answer.empty()) return std::nullopt;
    return CertificadoDigitalApiContract::fromMap(answer);
}
