/*
 * Fetches the change-feed entries after a given id with one blocking GET and turns the JSON array
 * into contracts.
 */
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_sinc_service.h"

#include <QDebug>
#include <exception>

#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/exceptions/app_exception.h"

QList<SincronizacaoContract> SincronizacaoSincService::filtrar(qint64 ultimoId) {
    // For ultimoId 42 the path is "sincronizacoes/42/filtrar".
    const QString path = endPoint() + QStringLiteral("/") + QString::number(ultimoId) + QStringLiteral("/filtrar");
    qDebug().noquote() << "GET: " + path;
    try {
        const nlohmann::ordered_json answer = BaseCentralizadaApi::getAll(path);
        QList<SincronizacaoContract> entries;
        // An answer that is not an array, such as null or an object, counts as no entries rather
        // than as a failure.
        if (!answer.is_array()) return entries;
        entries.reserve(static_cast<qsizetype>(answer.size()));
        for (const auto& element : answer) {
            // The entry starts with no record and this device's id, then fromJson fills it. If one
            // element throws, the entries read before it are dropped with the list.
            SincronizacaoContract entry(std::nullopt, BaseCentralizadaState::idDispositivo());
            entry.fromJson(element);
            entries.append(std::move(entry));
        }
        return entries;
    } catch (const AppException& e) {
        qDebug().noquote() << e.logText();
        throw;
    } catch (const std::exception& e) {
        qDebug() << e.what();
        throw;
    }
}
