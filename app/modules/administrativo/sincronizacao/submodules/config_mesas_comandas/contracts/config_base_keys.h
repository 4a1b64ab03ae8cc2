#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// The base keys of the tables-and-tabs settings records (the setting, its tables and tabs):
// the last change time travels between the creation and the deletion time, and a record
// never saved keeps its creation time null.
namespace ConfigBaseKeys {

inline void escrever(ContractJson::Json& json, const std::optional<BaseDtoFields>& base, const QString& idDispositivo) {
    using namespace ContractJson;
    json["id"] = base ? texto(base->id) : Json();
    json["dataHoraCriado"] = base ? dataHora(base->dataHoraCriado) : Json();
    json["dataHoraUltimaAlteracao"] = base ? dataHora(base->dataHoraUltimaAlteracao) : Json();
    json["dataHoraDeletado"] = base ? dataHora(base->dataHoraDeletado) : Json();
    escreverIdDispositivo(json, idDispositivo);
}

}  // namespace ConfigBaseKeys
