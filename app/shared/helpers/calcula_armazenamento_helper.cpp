#include "app/shared/helpers/calcula_armazenamento_helper.h"

#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace calcula_armazenamento_helper {

template <typename Query>
std::optional<double> bytesOrNone(Query query) {
    try {
        return query() * CalculaArmazenamentoHelper::kBytesPerMegabyte;
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        return std::nullopt;
    }
}

}  // namespace calcula_armazenamento_helper

std::optional<double> CalculaArmazenamentoHelper::consultaArmazenamentoLivreDispositivo(
    const DiskSpaceService& service) {
    return calcula_armazenamento_helper::bytesOrNone(
        [&service] { return service.getFreeDiskSpaceMegabytes(); });
}

std::optional<double> CalculaArmazenamentoHelper::consultaArmazenamentoTotalDispositivo(
    const DiskSpaceService& service) {
    return calcula_armazenamento_helper::bytesOrNone(
        [&service] { return service.getTotalDiskSpaceMegabytes(); });
}

double CalculaArmazenamentoHelper::calculaArmazenamentoUtilizadoDispositivo(double total,
                                                                          double livre) {
    return total - livre;
}

double CalculaArmazenamentoHelper::calculaPorcentagemArmazenamento(const DiskSpaceService& service) {
    // The total first: when it is unknown the free space is not asked for, so one failing
    // disk makes one log entry.
    const std::optional<double> total = consultaArmazenamentoTotalDispositivo(service);
    if (!total || *total == 0) return 0.0;
    const std::optional<double> livre = consultaArmazenamentoLivreDispositivo(service);
    if (!livre) return 0.0;
    return calculaArmazenamentoUtilizadoDispositivo(*total, *livre) / *total * 100.0;
}
