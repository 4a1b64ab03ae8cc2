/*
 * Turns one opening period into JSON and back for the enclosing settings contract. Both directions
 * are free functions, so the device id is passed in for writing and merely checked on reading; the
 * times go through a pair of helpers that map an unset time to null and back.
 */
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/contracts/horario_atendimento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

namespace horario_atendimento_contract {

ContractJson::Json hora(const std::optional<TimeOfDayWithTimeZone>& hora) {
    return hora ? ContractJson::texto(hora->toString()) : ContractJson::Json();
}

// Presence is tested before parsing, so a missing or null key gives no time, while an empty text
// still reaches fromTimeString.
std::optional<TimeOfDayWithTimeZone> lerHora(const ContractJson::Leitor& l, const char* key) {
    if (!l.presente(key)) return std::nullopt;
    return TimeOfDayWithTimeZone::fromTimeString(l.texto(key));
}

}  // namespace horario_atendimento_contract

namespace HorarioAtendimentoContract {

nlohmann::ordered_json toJson(const CatalogoHorarioAtendimentoDto& horario, const QString& idDispositivo) {
    using namespace ContractJson;
    // Eight keys follow: three from the base, the device id and four of the period's own.
    Json json = objeto(8);
    escreverBase(json, horario.base, false);
    escreverIdDispositivo(json, idDispositivo);
    anexar(json, "idConfiguracaoCatalogo", texto(horario.idConfiguracaoCatalogo));
    anexar(json, "diaDaSemana",
           inteiro(horario.diaDaSemana ? std::optional<int>(EnumDiaAtendimentoHelper::value(*horario.diaDaSemana))
                                       : std::nullopt));
    anexar(json, "inicio", horario_atendimento_contract::hora(horario.inicio));
    anexar(json, "fim", horario_atendimento_contract::hora(horario.fim));
    return json;
}

CatalogoHorarioAtendimentoDto fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "HorarioAtendimentoContract");
    CatalogoHorarioAtendimentoDto horario;
    horario.base = l.base();
    // The value is dropped, as the period has no field for it; the call is kept for the exception
    // it throws when the key is missing.
    l.textoObrigatorio("idDispositivo");
    horario.idConfiguracaoCatalogo = l.texto("idConfiguracaoCatalogo");
    const std::optional<int> dia = l.inteiro("diaDaSemana");
    // An unknown number such as 9 leaves the day unset, just as a missing one does.
    if (dia) horario.diaDaSemana = EnumDiaAtendimentoHelper::getByValue(*dia);
    horario.inicio = horario_atendimento_contract::lerHora(l, "inicio");
    horario.fim = horario_atendimento_contract::lerHora(l, "fim");
    return horario;
}

}  // namespace HorarioAtendimentoContract
