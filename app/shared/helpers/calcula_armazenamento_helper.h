#pragma once

#include <optional>

#include "app/shared/plugins/disk_space_service.h"

// How full the device's disk is (the dashboard's storage notice). Never fails: a disk that
// cannot be measured is written to the daily log and answers "unknown".
class CalculaArmazenamentoHelper {
public:
    static constexpr double kBytesPerMegabyte = 1048576.0;

    // Free space in bytes, or none when unknown.
    static std::optional<double> consultaArmazenamentoLivreDispositivo(
        const DiskSpaceService& service = DiskSpaceService::device());
    // Total space in bytes, or none when unknown.
    static std::optional<double> consultaArmazenamentoTotalDispositivo(
        const DiskSpaceService& service = DiskSpaceService::device());
    static double calculaArmazenamentoUtilizadoDispositivo(double total, double livre);
    // Used space as a percentage of the total, 0 when the total is unknown or zero or the
    // free space is unknown.
    static double calculaPorcentagemArmazenamento(
        const DiskSpaceService& service = DiskSpaceService::device());
};
