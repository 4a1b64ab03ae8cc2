#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <mutex>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"

// The feed entries of one entity whose record could not be stored on this device (a reference
// it lacks, a value its table refuses). Each is logged once and set aside, so the entries after
// it are applied and the feed moves on, and it is tried again at the start of every later cycle
// until it is stored. Held for the life of the process; safe to use from any thread.
class EntradasSeparadas {
public:
    explicit EntradasSeparadas(QString descricaoEntidade) : descricaoEntidade_(std::move(descricaoEntidade)) {}

    // The entry's write in a savepoint of its own inside the caller's transaction: a failure
    // undoes that write alone, is logged and sets the entry aside instead of propagating (the
    // after-save step then does not run).
    ISincService::GravacaoDoFeed separandoFalhas(const SincronizacaoContract& entry, ISincService::GravacaoDoFeed gravacao);

    // Applies again, through `aplicar`, every entry set aside; one that fails again stays aside
    // without being logged again. Never throws.
    void retomar(const std::function<void(const SincronizacaoContract&)>& aplicar);

private:
    void separar(const SincronizacaoContract& entry, const QString& causa);

    QString descricaoEntidade_;
    mutable std::mutex mutex_;
    QList<SincronizacaoContract> entradas_;
    // The record ids whose failure was logged and that were not stored since.
    QSet<QString> registradas_;
};
