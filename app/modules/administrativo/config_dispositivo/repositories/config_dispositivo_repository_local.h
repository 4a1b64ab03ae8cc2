#pragma once

#include <optional>

class DatabaseExecutor;

// The device settings (table config_dispositivo). Only the audit switch is read here so far;
// the device settings feature fills in the rest of the repository.
class ConfigDispositivoRepositoryLocal {
public:
    // The audit flag of the single live settings row; false without the table or the row.
    static bool auditoriaHabilitada(DatabaseExecutor& txn);
    // Whether the screen is kept awake on this device; none without the settings row.
    static std::optional<bool> manterTelaSempreAtiva(DatabaseExecutor& txn);
};
