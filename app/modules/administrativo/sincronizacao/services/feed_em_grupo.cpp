#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"

#include <QScopeGuard>
#include <exception>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/shared/sqflite/commit_sem_esperar_disco.h"
#include "app/shared/sqflite/sqflite_helper.h"

namespace feed_em_grupo {
namespace {

// The run whose entry is being made ready on this thread, if any.
thread_local FeedEmGrupo* emPreparo = nullptr;

// Points the thread at a run (or at none) for as long as it lives.
class Preparando {
public:
    explicit Preparando(FeedEmGrupo* grupo) : anterior_(std::exchange(emPreparo, grupo)) {}
    ~Preparando() { emPreparo = anterior_; }
    Preparando(const Preparando&) = delete;
    Preparando& operator=(const Preparando&) = delete;

private:
    FeedEmGrupo* anterior_;
};

}  // namespace
}  // namespace feed_em_grupo

FeedEmGrupo::GravacaoAvulsa::GravacaoAvulsa() : grupo_(std::exchange(feed_em_grupo::emPreparo, nullptr)) {
    if (grupo_) grupo_->lidos_.clear();
}

FeedEmGrupo::GravacaoAvulsa::~GravacaoAvulsa() { feed_em_grupo::emPreparo = grupo_; }

bool FeedEmGrupo::gravarSeTrouxer(const QString& nomeEntidade, const QString& id) {
    FeedEmGrupo* grupo = feed_em_grupo::emPreparo;
    if (!grupo || !grupo->registros_.contains({nomeEntidade, id})) return false;
    grupo->gravar();
    return true;
}

bool FeedEmGrupo::sabidoPresente(const QString& tabela, const QString& id) {
    const FeedEmGrupo* grupo = feed_em_grupo::emPreparo;
    return grupo && !grupo->gravando_ && grupo->presentes_.contains({tabela, id});
}

void FeedEmGrupo::encontrado(const QString& tabela, const QString& id) {
    FeedEmGrupo* grupo = feed_em_grupo::emPreparo;
    if (grupo && !grupo->gravando_) grupo->presentes_.insert({tabela, id});
}

std::optional<QString> FeedEmGrupo::lidoNoGrupo(const QString& tabela, const QString& id) {
    const FeedEmGrupo* grupo = feed_em_grupo::emPreparo;
    if (!grupo || grupo->gravando_) return std::nullopt;
    const auto lido = grupo->lidos_.constFind({tabela, id});
    if (lido == grupo->lidos_.cend()) return std::nullopt;
    return *lido;
}

void FeedEmGrupo::guardarLido(const QString& tabela, const QString& id, const QString& valor) {
    FeedEmGrupo* grupo = feed_em_grupo::emPreparo;
    if (grupo && !grupo->gravando_) grupo->lidos_.insert({tabela, id}, valor);
}

FeedEmGrupo::FeedEmGrupo(qint64 posicao, QDateTime quando, GravarPosicao gravarPosicao, PosicaoGravada posicaoGravada)
    : posicao_(posicao),
      quando_(quando),
      posicaoAlcancada_(posicao),
      quandoAlcancado_(std::move(quando)),
      gravarPosicao_(std::move(gravarPosicao)),
      posicaoGravada_(std::move(posicaoGravada)) {}

void FeedEmGrupo::aplicar(ISincService* service, const SincronizacaoContract& entry, qint64 posicao,
                          const QDateTime& quando) {
    std::optional<ISincService::GravacaoDoFeed> gravacao;
    try {
        if (service) {
            {
                const feed_em_grupo::Preparando preparando(this);
                gravacao = service->prepararDoFeed(entry);
            }
            if (!gravacao) {
                gravar();
                service->sincFromCloud(entry);
                posicaoAlcancada_ = posicao;
                quandoAlcancado_ = quando;
                return;
            }
        }
    } catch (...) {
        const std::exception_ptr falha = std::current_exception();
        gravar();
        std::rethrow_exception(falha);
    }
    if (gravacao && gravacao->gravar && entry.record() &&
        (entry.record()->operacao == SincronizacaoDto::kInsert || entry.record()->operacao == SincronizacaoDto::kUpdate))
        registros_.insert({entry.record()->nomeEntidade, entry.record()->idEntidade});
    pendentes_.append(Pendente{gravacao.value_or(ISincService::GravacaoDoFeed{}), posicao, quando});
    if (limite_.cheio(pendentes_.size())) gravar();
}

void FeedEmGrupo::gravar() {
    if (pendentes_.isEmpty() && posicaoAlcancada_ == posicao_) return;
    // Whatever the writes below look for is either written before it in this transaction or
    // not in the run at all; what they write may change what was read.
    registros_.clear();
    lidos_.clear();
    qsizetype gravadas = 0;
    std::exception_ptr falha;
    qint64 posicao = posicaoAlcancada_;
    QDateTime quando = quandoAlcancado_;
    gravando_ = true;
    const auto escrito = qScopeGuard([this] { gravando_ = false; });
    // The run rides with the position it reaches: a power cut can only take both back
    // together, and the next cycle fetches and applies those entries again. So its commit need
    // not wait for the disk.
    auto db = SQFLiteHelper().getDb();
    semEsperarODisco(*db, [&] {
        db->transaction([&](Transaction& txn) {
            for (const Pendente& pendente : pendentes_) {
                if (pendente.gravacao.gravar) {
                    txn.execute(QStringLiteral("SAVEPOINT entrada_do_feed"));
                    try {
                        pendente.gravacao.gravar(txn);
                    } catch (...) {
                        falha = std::current_exception();
                        txn.execute(QStringLiteral("ROLLBACK TO entrada_do_feed"));
                        txn.execute(QStringLiteral("RELEASE entrada_do_feed"));
                        break;
                    }
                    txn.execute(QStringLiteral("RELEASE entrada_do_feed"));
                }
                posicao = pendente.posicao;
                quando = pendente.quando;
                ++gravadas;
            }
            if (gravarPosicao_) gravarPosicao_(txn, posicao, quando);
        });
    });
    posicao_ = posicaoAlcancada_ = posicao;
    quando_ = quandoAlcancado_ = quando;
    const QList<Pendente> feitas = pendentes_.mid(0, gravadas);
    pendentes_.clear();
    limite_.reiniciar();
    if (posicaoGravada_) posicaoGravada_(posicao_, quando_);
    // Every committed entry's hook runs, whichever failed: the position is past them all, so a
    // hook skipped now would never run.
    for (const Pendente& pendente : feitas) {
        if (!pendente.gravacao.depois) continue;
        try {
            pendente.gravacao.depois();
        } catch (...) {
            if (!falha) falha = std::current_exception();
        }
    }
    if (falha) std::rethrow_exception(falha);
}
