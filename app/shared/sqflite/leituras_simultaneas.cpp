#include "app/shared/sqflite/leituras_simultaneas.h"

#include <exception>
#include <thread>
#include <vector>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

void lerAoMesmoTempo(qsizetype leituras, const std::function<void(qsizetype, DatabaseExecutor&)>& read) {
    const std::vector<std::shared_ptr<SqliteDatabase>> readers = SQFLiteHelper().getDbsLeitura(int(leituras));
    std::vector<std::exception_ptr> failures(readers.size());
    const auto readOne = [&](qsizetype i) {
        try {
            read(i, *readers[std::size_t(i)]);
        } catch (...) {
            failures[std::size_t(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    others.reserve(readers.size() - 1);
    for (qsizetype i = 1; i < leituras; ++i) others.emplace_back(readOne, i);
    readOne(0);
    for (std::thread& t : others) t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
