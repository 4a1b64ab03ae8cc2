/*
 * Turns the account's parsed JSON answers into two value types, one for a created charge and one
 * for a status query. Both `fromJson` functions read through the small helpers below, which check
 * that a key exists and holds the expected type before converting it. A failed check throws, so a
 * caller gets either a complete object or an exception.
 */
#include "app/modules/integracoes/conta_digital/dtos/conta_digital_cobranca_dto.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace conta_digital_cobranca_dto {
namespace {

using json = nlohmann::ordered_json;

// Serves for a wrong type as well as a missing key. Being `[[noreturn]]`, it lets callers use the
// value right after the check, with no fallback branch.
[[noreturn]] void faltaCampo(const char* chave) {
    throw FormatException(QStringLiteral("A resposta da Conta Digital não traz o campo \"%1\".").arg(QLatin1String(chave)));
}

// The result refers into `pai`, so it is valid only while that JSON lives.
const json& objeto(const json& pai, const char* chave) {
    if (!pai.is_object()) faltaCampo(chave);
    const auto encontrado = pai.find(chave);
    if (encontrado == pai.end()) faltaCampo(chave);
    return *encontrado;
}

QString texto(const json& pai, const char* chave) {
    const json& valor = objeto(pai, chave);
    if (!valor.is_string()) faltaCampo(chave);
    return QString::fromStdString(valor.get<std::string>());
}

// Missing and null both give `nullopt`, but a present value of another type, such as a number,
// still throws through `texto`.
std::optional<QString> textoOuNulo(const json& pai, const char* chave) {
    if (!pai.is_object() || !pai.contains(chave) || pai.at(chave).is_null()) return std::nullopt;
    return texto(pai, chave);
}

}  // namespace
}  // namespace conta_digital_cobranca_dto

namespace cdc = conta_digital_cobranca_dto;

ContaDigitalCobrancaDto ContaDigitalCobrancaDto::fromJson(const nlohmann::ordered_json& json) {
    const nlohmann::ordered_json& pagamentos = cdc::objeto(json, "pagamentos");
    // `front()` on an empty array is undefined, so emptiness is ruled out before the first payment
    // is taken.
    if (!pagamentos.is_array() || pagamentos.empty()) cdc::faltaCampo("pagamentos");
    const nlohmann::ordered_json& pagamento = pagamentos.front();
    const nlohmann::ordered_json& id = cdc::objeto(json, "id");
    // A quoted "12" or a fractional 12.0 is refused here; the amount below may be either 10 or
    // 10.5.
    if (!id.is_number_integer()) cdc::faltaCampo("id");
    const nlohmann::ordered_json& valor = cdc::objeto(json, "valor_cobrado");
    if (!valor.is_number()) cdc::faltaCampo("valor_cobrado");

    ContaDigitalCobrancaDto dto;
    dto.id = id.get<qint64>();
    dto.nomeFantasia = cdc::texto(json, "nome_fantasia");
    dto.codigoExterno = cdc::texto(json, "codigo_externo");
    dto.origem = cdc::texto(json, "origem");
    dto.tipo = cdc::texto(json, "tipo");
    dto.valorCobrado = valor.get<double>();
    dto.status = EnumStatusContaDigitalConbrancaHelper::fromValue(cdc::texto(pagamento, "status"));
    dto.pixQrcode = cdc::texto(pagamento, "pix_qrcode");
    dto.pixEndToEndId = cdc::texto(pagamento, "pix_end_to_end_id");
    dto.criadoEm = cdc::texto(pagamento, "criado_em");
    dto.instituicaoFinanceiraCnpj = cdc::texto(pagamento, "instituicao_financeira_cnpj");
    dto.instituicaoFinanceiraNome = cdc::texto(pagamento, "instituicao_financeira_nome");
    return dto;
}

ContaDigitalCobrancaStatusDto ContaDigitalCobrancaStatusDto::fromJson(const nlohmann::ordered_json& json) {
    ContaDigitalCobrancaStatusDto dto;
    dto.status = EnumStatusContaDigitalConbrancaHelper::fromValue(cdc::texto(json, "status"));
    dto.pixEndToEndId = cdc::textoOuNulo(json, "pix_end_to_end_id");
    if (const std::optional<QString> faturado = cdc::textoOuNulo(json, "faturado_em")) {
        const QDateTime quando = QDateTime::fromString(*faturado, Qt::ISODateWithMs);
        // A date that is present but cannot be parsed throws, so it is never mistaken for a charge
        // not yet paid.
        if (!quando.isValid()) throw FormatException(QStringLiteral("Data de faturamento inválida na resposta da Conta Digital."));
        dto.faturadoEm = quando;
    }
    return dto;
}
