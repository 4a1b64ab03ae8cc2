#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_sinc_service.h"

class AppTimer;
class BaseCentralizadaStore;
class DatabaseExecutor;
class IBaseCentralizadaRepository;
class LoadingDialogController;
class SincronizacaoStore;

// The cloud sync engine. While the centralised base is active a 20-second timer runs one cycle
// at a time: check the local-network server (when the base runs there), send this device's
// outbox row by row, then apply the company's change feed entry by entry, keeping the
// centralised-base state and the progress store up to date. Sent rows leave the queue, and
// applied entries are written with the feed cursor, in one commit per run of them; no
// transaction is open while the centralised base is asked. It also runs the initial loads'
// walk over every entity and switches the database triggers off and on for them.
class SincronizacaoService : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 20000;
    static constexpr int kFalhasAteSomenteLeitura = 2;
    inline static const QString kVersaoMinimaServidorLocal = QStringLiteral("2.0.17");

    struct Dependencias {
        std::shared_ptr<IBaseCentralizadaRepository> baseCentralizadaRepository;
        std::shared_ptr<ISincronizacaoSincService> sincronizacaoSincService;
        std::shared_ptr<ISincronizacaoRepositoryLocal> sincronizacaoRepository;
        // In the fixed order of the registry: lookups take the first match, loads walk it.
        QList<std::shared_ptr<ISincService>> sincServices;
        // Synchronised entities whose services this build lacks: their outbox rows stay queued
        // (neither sent nor dropped) until a build that has the service sends them.
        QStringList entidadesSemServicoAinda;
        BaseCentralizadaStore* baseCentralizada = nullptr;
        SincronizacaoStore* sincInfo = nullptr;
        // The application takes a record the cycle changed (a blocked environment).
        std::function<void(const BaseCentralizadaDto&)> atualizarInstanciaBaseCentralizada;
        // Stock changed on another device.
        std::function<void()> notificarAlteracaoEstoque;
    };

    explicit SincronizacaoService(Dependencias dependencias, QObject* parent = nullptr);
    ~SincronizacaoService() override;

    // Starts the 20-second timer (nothing when it runs); its first cycle runs 20 seconds on, on
    // a worker thread.
    void start_sync();
    // Stops it and lifts an environment block; a running cycle ends at once: the request it waits
    // on is abandoned, the rows and entries it finished stay done and the rest wait for the
    // next start.
    void stop_sync();
    bool sincronizacaoAtiva() const { return ativa_; }
    // One cycle, blocking, from the stores' thread; a second call while one runs returns at once.
    void sync();

    // The first service of that entity, or none; shows its description (or "") as the operation.
    ISincService* getSincServiceFromNomeEntidade(const QString& nomeEntidade);

    // What an initial download left: the rows it stored pointing at a row this device lacks
    // (its pages go in with the foreign keys off), each logged with its table and key and none
    // deleted; the load does not fail for them.
    struct CargaInicialBaixada {
        qint64 referenciasAusentes = 0;
    };

    // The initial upload and download of every entity, skipping and then adding each one's end
    // point to the record's tabelasSincronizadas (persisted after each), so an interrupted load
    // resumes after the last finished entity.
    void enviarCargaInicial(LoadingDialogController& loading, BaseCentralizadaDto& record);
    CargaInicialBaixada buscarCargaInicial(LoadingDialogController& loading, BaseCentralizadaDto& record);

    // Recreate or drop every trigger of the database; each is idempotent.
    void habilitarTriggers();
    void deleteTriggers();

    // Empties every entity on the centralised base, from the last service to the first.
    void limparTodasTabelasApi();

    ISincronizacaoRepositoryLocal& fila() const { return *deps_.sincronizacaoRepository; }
    void limparTabelaSincronizacao(DatabaseExecutor& txn) const { fila().deleteAll(&txn); }

    bool redeLocal() const;
    // The cycle is blocked by a change of the server environment until sync is restarted.
    bool bloqueado() const { return bloqueado_; }

signals:
    // A cycle ended (run by the timer), with or without a failure.
    void cicloConcluido();

private:
    // What one cycle works on: a copy of the stores taken on their thread when it starts. The
    // cycle mirrors each change back to the stores on their thread and persists only the
    // fields it owns, so a change the user makes meanwhile (switching the base off) is kept.
    struct Ciclo {
        BaseCentralizadaDto registro;
        // What the status card said before the cycle: a stop puts it back.
        EnumStatusCloud statusAnterior = EnumStatusCloud::sincronizado;
        int falhasServidorLocal = 0;
        bool estoqueAlterado = false;
    };

    Ciclo lerCiclo() const;
    void executar(Ciclo& ciclo);
    // Passes at once in the cloud; else the local server must answer with a recent version.
    static void verificarVersaoMinimaApi(const BaseCentralizadaDto& registro);
    void sincToCloud(Ciclo& ciclo);
    void sincFromCloud(Ciclo& ciclo);
    void bloquearSincronizacaoPorMudancaDeAmbiente();
    // Logs each row an initial download stored pointing at a row this device lacks (PRAGMA
    // foreign_key_check), with its table, its key and what it points at; answers how many.
    static qint64 registrarReferenciasAusentes(DatabaseExecutor& db);
    // Writes the cycle's own fields of the record (error, feed position and times, the
    // environment flag) to its row, inside `txn` when given, while the row says sync is on.
    void persistir(const BaseCentralizadaDto& registro, DatabaseExecutor* txn = nullptr) const;
    // Runs `change` on the stores' thread: at once when called there, else queued; either way
    // only while the centralised base is still active when it runs.
    void espelhar(std::function<void(BaseCentralizadaStore&, SincronizacaoStore&)> change) const;
    static void espelharSeAtiva(BaseCentralizadaStore& base, SincronizacaoStore& info,
                                const std::function<void(BaseCentralizadaStore&, SincronizacaoStore&)>& change);
    void setStatus(EnumStatusCloud status) const;
    // After a stop: the status the cycle found, unless something else changed it meanwhile.
    void restaurarStatus(const Ciclo& ciclo) const;
    void setMensagemErro(Ciclo& ciclo, const QString& mensagem) const;
    // The operator's message of a failure; its developer text (SQLite's words, the server's
    // answer) goes to the log when it is new, not on every cycle that repeats it.
    void setMensagemFalha(Ciclo& ciclo, const QString& mensagem, const std::exception_ptr& causa) const;
    void setOperacao(const QString& operacao) const;
    void setQtdDados(qsizetype qtd) const;
    // The entity's service, named on the card as the operation under way.
    ISincService* servicoDe(const QString& nomeEntidade) const;
    ISincService* servicoSemAnunciar(const QString& nomeEntidade) const;
    bool parada() const { return interrompido_; }
    // Whether the cycle may start: not blocked, the environment unchanged (else it blocks).
    bool podeIniciar();
    void tick();

    Dependencias deps_;
    std::atomic<bool> emExecucao_{false};
    bool triggersHabilitados_ = true;
    std::atomic<bool> bloqueado_{false};
    std::optional<EnumAmbienteServidorCloud> ambienteInicial_;
    AppTimer* timer_ = nullptr;
    // Sync was stopped (or the engine is going): the running cycle ends, its request abandoned.
    std::atomic<bool> interrompido_{false};
    std::atomic<bool> ativa_{false};
    QFuture<void> ciclo_;
    // The last failure logged, until a row or an entry goes through; only the running cycle
    // touches it.
    mutable QString ultimaFalhaRegistrada_;
};
