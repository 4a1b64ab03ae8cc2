/*
 * Fans numbered parts out over threads and joins them before returning or throwing, so parts may
 * use the caller's locals by reference. Failures are kept by part index and surface after the
 * join. The database reads build on this, pairing part i with connection i.
 */
#include "app/shared/sqflite/leituras_simultaneas.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

void aoMesmoTempo(qsizetype partes, const std::function<void(qsizetype)>& fazer) {
    // One slot per part, written by one thread and read after the joins, so no lock is needed. The
    // minimum of one keeps size() - 1 below from wrapping when partes is 0.
    std::vector<std::exception_ptr> failures(std::size_t(std::max<qsizetype>(partes, 1)));
    const auto fazerUma = [&](qsizetype i) {
        try {
            fazer(i);
        } catch (...) {
            // An exception leaving a thread's function would call std::terminate.
            failures[std::size_t(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    others.reserve(failures.size() - 1);
    try {
        for (qsizetype i = 1; i < partes; ++i) others.emplace_back(fazerUma, i);
    } catch (const std::exception& e) {
        // Refused by the system (std::system_error) or short of memory for the new thread's
        // state (std::bad_alloc): a thread left unjoined would end the process as its handle goes.
        for (std::thread& t : others) t.join();
        Logger::saveLogFile(QStringLiteral("Uma leitura simultânea não pôde iniciar uma thread: ") +
                            QString::fromLocal8Bit(e.what()));
        throw AppException(QStringLiteral(
            "Não foi possível concluir a leitura: o computador não permitiu iniciar mais uma tarefa. Tente novamente."));
    }
    if (partes > 0) fazerUma(0);
    for (std::thread& t : others) t.join();
    // Index order, not time: if parts 1 and 3 fail, 1's is thrown and 3's dropped.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void lerAoMesmoTempo(qsizetype leituras, const std::function<void(qsizetype, DatabaseExecutor&)>& read) {
    const std::vector<std::shared_ptr<SqliteDatabase>> readers = SQFLiteHelper().getDbsLeitura(int(leituras));
    aoMesmoTempo(qsizetype(readers.size()), [&](qsizetype i) { read(i, *readers[std::size_t(i)]); });
}
