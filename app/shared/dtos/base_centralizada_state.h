#pragma once

#include <QString>

class IBaseCentralizada;

// The centralised-base state that records, repositories and services read at the start
// of each write: the store the application controller holds for the life of the process.
namespace BaseCentralizadaState {

// The controller registers its store when it is created (and nullptr when it goes away).
// Answers the store registered before.
const IBaseCentralizada* setStore(const IBaseCentralizada* store);

// Whether records are written through to the central server right now; false while no
// store is registered.
bool ativada();
// This device's id in the centralised base; the zero id while no store is registered.
QString idDispositivo();
// This device's numeric code; 1 while no store is registered.
qint64 codigoDispositivo();

}  // namespace BaseCentralizadaState
