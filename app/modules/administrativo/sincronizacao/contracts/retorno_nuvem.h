#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "pkg_utils/exceptions/app_exception.h"

// What a sync service's own call reads from the centralised base's answer, which must hold the
// records it sent back.
namespace RetornoNuvem {

// The record a fresh contract C reads from `objeto`; a reader that yields none fails with the
// operator's message.
template <typename C>
auto lido(const ContractJson::Json& objeto) {
    C contrato;
    contrato.fromJson(objeto);
    if (!contrato.record()) throw AppException(QStringLiteral("Não foi possível obter o retorno da nuvem."));
    return *contrato.record();
}

// The same of the object under `key`: missing, null or of another type fails the reading.
template <typename C>
auto registro(const ContractJson::Leitor& resposta, const char* key) {
    const ContractJson::Json* objeto = resposta.objeto(key);
    if (!objeto) resposta.falhar(key);
    return lido<C>(*objeto);
}

}  // namespace RetornoNuvem
