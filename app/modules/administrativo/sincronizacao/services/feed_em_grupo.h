#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/limite_do_grupo.h"

class DatabaseExecutor;
class SincronizacaoContract;

// Applies feed entries in order, in runs committed at once. Each entry's requests are made
// before its run's transaction opens (none is open while the centralised base is asked); the
// run is written in one transaction together with the feed position it reaches, so the
// position saved never passes an entry not written nor lags behind one that was. An entry
// whose fetch or write fails keeps every entry before it and holds back the rest.
class FeedEmGrupo {
public:
    // Saves, inside the run's transaction, the feed position and time the run reaches.
    using GravarPosicao = std::function<void(DatabaseExecutor& txn, qint64 posicao, const QDateTime& quando)>;
    // Told, once the run committed, the position it saved.
    using PosicaoGravada = std::function<void(qint64 posicao, const QDateTime& quando)>;

    FeedEmGrupo(qint64 posicao, QDateTime quando, GravarPosicao gravarPosicao, PosicaoGravada posicaoGravada);
    // Nothing kept: no position to save.
    FeedEmGrupo() : FeedEmGrupo(0, QDateTime(), {}, {}) {}

    // Makes the entry ready through its entity's service and writes the run once it is full.
    // An entity that applies its entries on its own has the run before it written first. An
    // entry of an entity without a service moves the position only. A failure propagates after
    // the entries before it are written.
    void aplicar(ISincService* service, const SincronizacaoContract& entry, qint64 posicao, const QDateTime& quando);
    // Writes the entries made ready so far. An entry whose write fails is undone alone: those
    // before it are committed, it and those after it are dropped, and its failure propagates.
    // The committed entries' after-save hooks all run; the first failure among them propagates
    // when no write failed.
    void gravar();

    // Whether the run being made ready on this thread will write the record `id` of the entity
    // `nomeEntidade` (an earlier entry's insert or update). When it will, the run is written
    // now, so that what looks for the record next finds it here instead of fetching it from
    // the centralised base a second time; a failure of that write propagates.
    static bool gravarSeTrouxer(const QString& nomeEntidade, const QString& id);

    // Whether an earlier look-up of the entries this feed applies on this thread found the row
    // `id` of `tabela` on this device, and the recording of one found: a thousand sales of twenty
    // products look each product up once. A row found stays while the feed is applied: the feed
    // marks rows deleted and never removes them, and should one be removed meanwhile, the write
    // that needs it fails, holding the entry back, and the next cycle looks again. So only a
    // look-up that fetches what it lacks asks here; one that skips a record whose row is absent
    // looks in the table. Nothing is known or recorded while a run is written, whose rows may
    // still be undone.
    static bool sabidoPresente(const QString& tabela, const QString& id);
    static void encontrado(const QString& tabela, const QString& id);

    // What an earlier look-up of the entries this feed applies on this thread read from the
    // live row `id` of `tabela` (a live operator's name), and the recording of it: a thousand
    // sales of five operators read each name once per run instead of once per sale. Unlike a
    // row found, what was read is forgotten whenever anything is written on the run's behalf
    // (the run itself, or a fetched reference in its own transaction), since that write may
    // change the row; nothing is known or recorded while a run is written.
    static std::optional<QString> lidoNoGrupo(const QString& tabela, const QString& id);
    static void guardarLido(const QString& tabela, const QString& id, const QString& valor);

    // Held while a record is written in a transaction of its own as a run is made ready (a
    // fetched reference): the run is never written from inside that transaction.
    class GravacaoAvulsa {
    public:
        GravacaoAvulsa();
        ~GravacaoAvulsa();
        GravacaoAvulsa(const GravacaoAvulsa&) = delete;
        GravacaoAvulsa& operator=(const GravacaoAvulsa&) = delete;

    private:
        FeedEmGrupo* grupo_;
    };

private:
    struct Pendente {
        ISincService::GravacaoDoFeed gravacao;
        qint64 posicao = 0;
        QDateTime quando;
    };

    QList<Pendente> pendentes_;
    // The records the pending entries write, by entity name and id.
    QSet<std::pair<QString, QString>> registros_;
    // The rows look-ups found on this device, by table and id.
    QSet<std::pair<QString, QString>> presentes_;
    // What look-ups read from live rows since the last write, by table and id.
    QHash<std::pair<QString, QString>, QString> lidos_;
    bool gravando_ = false;
    // The position committed, and the one entries applied on their own moved it to.
    qint64 posicao_;
    QDateTime quando_;
    qint64 posicaoAlcancada_;
    QDateTime quandoAlcancado_;
    GravarPosicao gravarPosicao_;
    PosicaoGravada posicaoGravada_;
    LimiteDoGrupo limite_;
};
