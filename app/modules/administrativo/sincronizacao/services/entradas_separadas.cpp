/*
 * Wraps an entry's write so that its failure becomes a pending retry rather than an error for the
 * caller. The write runs in a nested savepoint; when it throws, the entry goes into a list that
 * the retry pass later empties and applies again, and whatever fails there returns to the list. A
 * mutex guards that list and the set of ids already logged, and is never held while an entry is
 * applied or a log is written.
 */
#include "app/modules/administrativo/sincronizacao/services/entradas_separadas.h"

#include <memory>

#include "app/shared/sqflite/database_executor.h"
#include "app/shared/utils/logger.h"

namespace entradas_separadas {

QString textoDoErro(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("falha desconhecida");
    }
}

}  // namespace entradas_separadas

ISincService::GravacaoDoFeed EntradasSeparadas::separandoFalhas(const SincronizacaoContract& entry,
                                                              ISincService::GravacaoDoFeed gravacao) {
    if (!gravacao.gravar) return gravacao;
    // Shared by both closures, since the after-save step runs later than the write and must learn
    // how it ended.
    auto gravada = std::make_shared<bool>(true);
    ISincService::GravacaoDoFeed separavel;
    separavel.gravar = [this, entry, gravada, gravar = std::move(gravacao.gravar)](DatabaseExecutor& txn) {
        txn.execute(QStringLiteral("SAVEPOINT entrada_separavel"));
        try {
            gravar(txn);
        } catch (...) {
            const std::exception_ptr falha = std::current_exception();
            txn.execute(QStringLiteral("ROLLBACK TO entrada_separavel"));
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
            // released.
            txn.execute(QStringLiteral("RELEASE entrada_separavel"));
            *gravada = false;
            separar(entry, entradas_separadas::textoDoErro(falha));
            return;
        }
        txn.execute(QStringLiteral("RELEASE entrada_separavel"));
    };
    if (gravacao.depois)
        separavel.depois = [gravada, depois = std::move(gravacao.depois)] {
            if (*gravada) depois();
        };
    return separavel;
}

void EntradasSeparadas::separar(const SincronizacaoContract& entry, const QString& causa) {
    const QString id = entry.record() ? entry.record()->idEntidade : QString();
    bool registrar = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // One entry per record id: the first stays and a later one for the same id is not added.
        const bool presente = std::any_of(entradas_.cbegin(), entradas_.cend(), [&](const SincronizacaoContract& e) {
            return e.record() && e.record()->idEntidade == id;
        });
        if (!presente) entradas_.append(entry);
        registrar = !registradas_.contains(id);
        registradas_.insert(id);
    }
    if (registrar)
        Logger::saveLogFile(QStringLiteral("Sincronização: %1 %2 da base centralizada não pôde ser gravado e fica para "
                                           "o próximo ciclo; as alterações seguintes são aplicadas.\n%3")
                                .arg(descricaoEntidade_, id, causa));
}

void EntradasSeparadas::retomar(const std::function<void(const SincronizacaoContract&)>& aplicar) {
    QList<SincronizacaoContract> pendentes;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock and applied without it, because a failure calls separar, which
        // locks this same non-recursive mutex.
        pendentes.swap(entradas_);
    }
    for (const SincronizacaoContract& entry : pendentes) {
        try {
            aplicar(entry);
        } catch (...) {
            // Not stored yet (the centralised base out of reach): tried again next cycle.
            separar(entry, entradas_separadas::textoDoErro(std::current_exception()));
        }
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    QSet<QString> aindaSeparadas;
    for (const SincronizacaoContract& e : entradas_)
        if (e.record()) aindaSeparadas.insert(e.record()->idEntidade);
    // Forgets ids no longer set aside: with {a, b} logged and only b failing again, {b} remains,
    // so a new failure of a is logged.
    registradas_.intersect(aindaSeparadas);
}
