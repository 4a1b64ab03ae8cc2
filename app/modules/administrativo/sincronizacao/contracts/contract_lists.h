#pragma once

#include <QList>
#include <QString>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// Child records travelling under one key of their parent: each element written by the child's
// contract with the parent's device id, and read back by a fresh child contract.
namespace ContractJson {

template <typename Contract, typename Record>
Json listaDe(const QList<Record>& records, const QString& idDispositivo) {
    Json array = Json::array();
    for (const Record& record : records) array.push_back(Contract(record, idDispositivo).toJson());
    return array;
}

// Absent or null gives none; an element that fails to read fails the whole parent.
template <typename Contract>
auto lerLista(const Leitor& l, const char* key) {
    using Record = std::decay_t<decltype(*std::declval<Contract>().record())>;
    QList<Record> records;
    for (const Json* elemento : l.lista(key)) {
        Contract contract;
        contract.fromJson(*elemento);
        records.append(*contract.record());
    }
    return records;
}

}  // namespace ContractJson
