#pragma once

#include <QString>
#include <functional>
#include <optional>

class DatabaseExecutor;
class LoadingDialogController;
class SincronizacaoContract;
class SincronizacaoDto;

// What the sync cycle and the initial loads ask of one entity's sync service, whatever its
// record type. Every call blocks on the centralised base: run them off the interface thread.
// Failures reach the caller as the cloud client's exceptions (app/shared/api/api_exception.h).
class ISincService {
public:
    // A feed entry made ready to be committed together with its neighbours: what it needed
    // from the centralised base is fetched, what is left is local.
    struct GravacaoDoFeed {
        // Writes the change inside the caller's transaction (none: nothing left to write).
        std::function<void(DatabaseExecutor&)> gravar;
        // Runs once that transaction committed.
        std::function<void()> depois;
    };

    virtual ~ISincService() = default;

    // The entity's path on the centralised base ("clientes", "NotasFiscais").
    virtual QString endPoint() const = 0;
    // The name that outbox rows and feed entries carry: the entity's table name.
    virtual QString getNomeEntidade() const = 0;
    // The entity as progress messages name it ("notas fiscais").
    virtual QString getDescricaoEntidade() const = 0;
    // Applying this entity's changes from other devices changes the stock on hand.
    virtual bool afetaEstoque() const { return false; }
    // Records per request of the initial upload and per page of the initial download.
    virtual int dadosPorRequisicao() const { return 300; }
    virtual int dadosPorRequisicaoBuscaInicial() const { return 1000; }

    // Sends the record one outbox row names: posted when the row says "insert", put when it
    // says "update". A record gone from this device sends nothing and counts as sent, and so
    // does an insert the centralised base already holds (409).
    virtual void sincToCloud(const SincronizacaoDto& row) = 0;
    // Fetches the record one feed entry names and stores it on this device. A "delete" whose
    // record the centralised base no longer has counts as applied.
    virtual void sincFromCloud(const SincronizacaoContract& entry) = 0;
    // sincFromCloud in two steps: makes the requests the entry needs now, outside any
    // transaction (a missing reference is fetched and stored on its own), and answers the
    // local write for the caller's transaction. None when the entity applies each entry only on
    // its own, through sincFromCloud.
    virtual std::optional<GravacaoDoFeed> prepararDoFeed(const SincronizacaoContract& /*entry*/) { return std::nullopt; }
    // The path whose GET the entry's preparation starts with, when that is the plain fetch of
    // the entry's record, made whatever the entries before it write; empty otherwise. The cycle
    // asks it ahead, while the entry before is applied (busca_antecipada.h).
    virtual QString caminhoDoFeed(const SincronizacaoContract& /*entry*/) const { return {}; }
    // Applies again, as a cycle's feed begins, the entries an earlier cycle set aside because
    // their record could not be stored here (entradas_separadas.h); never throws.
    virtual void retomarSeparados() {}

    // Replaces the entity's rows on the centralised base with this device's, in pages, with
    // their progress in `loading` (whose cancellation stops the load at the next page).
    virtual void enviarCargaInicial(LoadingDialogController& loading) = 0;
    // Replaces this device's rows with the centralised base's, in pages, each page written in
    // a short transaction of its own after it arrived (none is open during a fetch). A failure
    // or a cancellation leaves the pages written so far: the caller's restore point undoes
    // them, and a run started again restarts the entity from its first page.
    virtual void buscarCargaInicial(LoadingDialogController& loading) = 0;
    // Removes every row of the entity on the centralised base.
    virtual void limparTabela() = 0;
};
