#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"

#include <QDebug>
#include <QHash>
#include <QThread>
#include <QVersionNumber>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/sincronizacao/services/busca_antecipada.h"
#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/services/limite_do_grupo.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/exceptions/log_text_of.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"

namespace sincronizacao_service {
namespace {

const QStringList kEntidadesVinculo{QStringLiteral("vincular_venda_nota_fiscal"),
                                    QStringLiteral("vincular_devolucao_cupom_troca"),
                                    QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal")};
// Their rows arrive with every trigger of the schema in place (stock, links).
const QStringList kEntidadesCargaComTriggers{QStringLiteral("venda"), QStringLiteral("prod_ajuste_estoque"),
                                             QStringLiteral("cupom_troca"), QStringLiteral("devolucao_fornecedor")};

QString textoDoErro(const std::exception& e) {
    QString text = dynamic_cast<const AppException*>(&e) ? static_cast<const AppException&>(e).text()
                                                          : QString::fromUtf8(e.what());
    const int prefixo = text.indexOf(QStringLiteral("Exception: "));
    if (prefixo >= 0) text.remove(prefixo, 11);
    return text;
}

QString textoDoErroAtual() {
    try {
        throw;
    } catch (const std::exception& e) {
        return textoDoErro(e);
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

}  // namespace
}  // namespace sincronizacao_service

namespace ss = sincronizacao_service;

SincronizacaoService::SincronizacaoService(Dependencias dependencias, QObject* parent)
    : QObject(parent), deps_(std::move(dependencias)) {}

SincronizacaoService::~SincronizacaoService() {
    // Closing the window must not wait for a slow or silent server: the cycle's request ends now.
    interrompido_ = true;
    ativa_ = false;
    ciclo_.waitForFinished();
}

bool SincronizacaoService::redeLocal() const { return deps_.baseCentralizada->redeLocal(); }

void SincronizacaoService::start_sync() {
    if (timer_ && timer_->isActive()) return;
    ambienteInicial_ = deps_.baseCentralizada->ambienteServidorCloud();
    if (!timer_) {
        timer_ = new AppTimer(this);
        timer_->setInterval(kIntervaloMs);
        connect(timer_, &AppTimer::timeout, this, &SincronizacaoService::tick);
    }
    interrompido_ = false;
    ativa_ = true;
    timer_->start();
}

void SincronizacaoService::stop_sync() {
    bloqueado_ = false;
    ambienteInicial_.reset();
    interrompido_ = true;
    ativa_ = false;
    if (timer_) timer_->stop();
}

void SincronizacaoService::tick() {
    if (emExecucao_ || ciclo_.isRunning() || !podeIniciar()) return;
    Ciclo ciclo = lerCiclo();
    ciclo_ = QtConcurrent::run([this, ciclo]() mutable {
        executar(ciclo);
        QMetaObject::invokeMethod(this, &SincronizacaoService::cicloConcluido, Qt::QueuedConnection);
    });
}

void SincronizacaoService::sync() {
    if (!podeIniciar()) return;
    Ciclo ciclo = lerCiclo();
    executar(ciclo);
}

SincronizacaoService::Ciclo SincronizacaoService::lerCiclo() const {
    Ciclo ciclo;
    ciclo.registro = deps_.baseCentralizada->toDto();
    ciclo.statusAnterior = deps_.baseCentralizada->status();
    ciclo.falhasServidorLocal = deps_.sincInfo->qtdFalhasConexaoServidorLocal();
    return ciclo;
}

void SincronizacaoService::espelhar(std::function<void(BaseCentralizadaStore&, SincronizacaoStore&)> change) const {
    BaseCentralizadaStore* base = deps_.baseCentralizada;
    SincronizacaoStore* info = deps_.sincInfo;
    if (QThread::currentThread() == base->thread()) {
        espelharSeAtiva(*base, *info, change);
        return;
    }
    // Both stores belong to the application's state, which outlives every cycle; the call is
    // dropped if the centralised-base store went first.
    QMetaObject::invokeMethod(base, [base, info, change = std::move(change)] { espelharSeAtiva(*base, *info, change); },
                              Qt::QueuedConnection);
}

// Sync switched off while the cycle ran has reset both stores: what the cycle still tells them
// (its feed position, its error, its times) belongs to the sync that ended, and is dropped.
void SincronizacaoService::espelharSeAtiva(BaseCentralizadaStore& base, SincronizacaoStore& info,
                                           const std::function<void(BaseCentralizadaStore&, SincronizacaoStore&)>& change) {
    if (base.ativada()) change(base, info);
}

void SincronizacaoService::setStatus(EnumStatusCloud status) const {
    espelhar([status](BaseCentralizadaStore& base, SincronizacaoStore&) { base.setStatus(status); });
}

void SincronizacaoService::restaurarStatus(const Ciclo& ciclo) const {
    const auto emMovimento = [](EnumStatusCloud status) {
        return status == EnumStatusCloud::sincronizandoEnviandoDados || status == EnumStatusCloud::sincronizandoBaixandoDados;
    };
    EnumStatusCloud anterior = emMovimento(ciclo.statusAnterior) ? EnumStatusCloud::sincronizado : ciclo.statusAnterior;
    // A row or an entry that went through before the stop cleared the failure the card told
    // of: putting "erro" back would show red with no message.
    if (anterior == EnumStatusCloud::erro && ciclo.registro.mensagemErro.isEmpty())
        anterior = ciclo.falhasServidorLocal < kFalhasAteSomenteLeitura ? EnumStatusCloud::sincronizado
                                                                         : EnumStatusCloud::sincronizadoReadOnly;
    espelhar([emMovimento, anterior](BaseCentralizadaStore& base, SincronizacaoStore&) {
        if (emMovimento(base.status())) base.setStatus(anterior);
    });
}

void SincronizacaoService::setMensagemErro(Ciclo& ciclo, const QString& mensagem) const {
    if (mensagem.isEmpty()) ultimaFalhaRegistrada_.clear();
    ciclo.registro.mensagemErro = mensagem;
    espelhar([mensagem](BaseCentralizadaStore& base, SincronizacaoStore&) { base.setMensagemErro(mensagem); });
}

void SincronizacaoService::setMensagemFalha(Ciclo& ciclo, const QString& mensagem,
                                            const std::exception_ptr& causa) const {
    const QString registro = mensagem + QStringLiteral("\n") + logTextOf(causa);
    if (registro != ultimaFalhaRegistrada_) Logger::saveLogFile(registro);
    setMensagemErro(ciclo, mensagem);
    ultimaFalhaRegistrada_ = registro;
}

void SincronizacaoService::setOperacao(const QString& operacao) const {
    espelhar([operacao](BaseCentralizadaStore&, SincronizacaoStore& info) { info.setOperacao(operacao); });
}

void SincronizacaoService::setQtdDados(qsizetype qtd) const {
    espelhar([qtd](BaseCentralizadaStore&, SincronizacaoStore& info) { info.setQtdDados(static_cast<int>(qtd)); });
}

ISincService* SincronizacaoService::servicoDe(const QString& nomeEntidade) const {
    ISincService* service = servicoSemAnunciar(nomeEntidade);
    setOperacao(service ? service->getDescricaoEntidade() : QString());
    return service;
}

ISincService* SincronizacaoService::servicoSemAnunciar(const QString& nomeEntidade) const {
    for (const auto& service : deps_.sincServices)
        if (service->getNomeEntidade() == nomeEntidade) return service.get();
    return nullptr;
}

ISincService* SincronizacaoService::getSincServiceFromNomeEntidade(const QString& nomeEntidade) {
    return servicoDe(nomeEntidade);
}

void SincronizacaoService::persistir(const BaseCentralizadaDto& registro, DatabaseExecutor* txn) const {
    const ColumnMap completo = deps_.baseCentralizadaRepository->toMap(registro);
    ColumnMap proprios;
    for (const char* coluna : {"mensagem_erro", "ultimo_id_sincronizado", "data_ultima_sincronizacao",
                               "data_ultima_verificacao", "ambiente_alterado_requer_reativacao"}) {
        const QString nome = QString::fromLatin1(coluna);
        if (completo.contains(nome)) proprios.insert(nome, completo.value(nome));
    }
    const QString id = registro.base ? registro.base->id : QString();
    auto db = SQFLiteHelper().getDb();
    // Only while sync is on: a row that sync switched off meanwhile keeps the reset the switch-off
    // wrote, and the cycle's old position, error and times never come back over it. The check
    // is the write's own, under the database's lock, so no switch-off slips in between.
    (txn ? *txn : *db)
        .update(deps_.baseCentralizadaRepository->getTableName(), proprios,
                deps_.baseCentralizadaRepository->getIdColumnName() + QStringLiteral(" = ? AND ativada = 1"), {id});
}

void SincronizacaoService::verificarVersaoMinimaApi(const BaseCentralizadaDto& registro) {
    if (registro.ambienteServidorCloud == EnumAmbienteServidorCloud::nuvem) return;
    QString versao;
    try {
        versao = BaseCentralizadaApi::getApiVersionServidorLocal();
    } catch (const std::exception& e) {
        throw AppException(QStringLiteral("Erro ao obter a versão do servidor local: ") + ss::textoDoErro(e));
    }
    if (QVersionNumber::fromString(versao) < QVersionNumber::fromString(kVersaoMinimaServidorLocal))
        throw AppException(QStringLiteral("Para continuar utilizando a sincronização na rede local, é necessário "
                                          "atualizar o servidor para a versão mais recente."));
}

bool SincronizacaoService::podeIniciar() {
    if (bloqueado_) return false;
    if (ambienteInicial_ && *ambienteInicial_ != deps_.baseCentralizada->ambienteServidorCloud()) {
        bloquearSincronizacaoPorMudancaDeAmbiente();
        return false;
    }
    return true;
}

void SincronizacaoService::bloquearSincronizacaoPorMudancaDeAmbiente() {
    BaseCentralizadaStore& base = *deps_.baseCentralizada;
    base.setStatus(EnumStatusCloud::erro);
    base.setMensagemErro(QStringLiteral(
        "Ambiente do servidor alterado. \nO ambiente do servidor configurado para esta empresa foi alterado, reinicie "
        "a sincronização com o ambiente correto."));
    base.setAmbienteAlteradoRequerReativacao(true);
    persistir(base.toDto());
    bloqueado_ = true;
    if (deps_.atualizarInstanciaBaseCentralizada) deps_.atualizarInstanciaBaseCentralizada(base.toDto());
}

void SincronizacaoService::executar(Ciclo& ciclo) {
    if (emExecucao_.exchange(true)) return;
    const HttpClient::CancellationScope cancelamento(interrompido_);
    try {
        try {
            verificarVersaoMinimaApi(ciclo.registro);
            // The client must talk to the local server again in this very cycle: the stores'
            // thread tells it too, but only once it gets round to the counter.
            if (ciclo.falhasServidorLocal >= kFalhasAteSomenteLeitura) BaseCentralizadaApi::liberarModoSomenteLeitura();
            ciclo.falhasServidorLocal = 0;
            espelhar([](BaseCentralizadaStore&, SincronizacaoStore& info) { info.setQtdFalhasConexaoServidorLocal(0); });
        } catch (const std::exception&) {
            // A check abandoned by a stop says nothing of the server.
            if (parada()) throw;
            const std::exception_ptr causa = std::current_exception();
            if (ciclo.falhasServidorLocal < kFalhasAteSomenteLeitura) {
                const int falhas = ++ciclo.falhasServidorLocal;
                espelhar([falhas](BaseCentralizadaStore&, SincronizacaoStore& info) {
                    info.setQtdFalhasConexaoServidorLocal(falhas);
                });
                setStatus(EnumStatusCloud::erro);
                setMensagemFalha(ciclo,
                                 QStringLiteral("Erro ao conectar ao Servidor Local. \n Tentativa: ") +
                                     QString::number(falhas) + QStringLiteral(" de ") +
                                     QString::number(kFalhasAteSomenteLeitura) +
                                     QStringLiteral(". Após isso, o aplicativo entrará em modo de leitura, "
                                                    "baixando os dados diretamente da nuvem."),
                                 causa);
                persistir(ciclo.registro);
                throw;
            }
        }
        if (ciclo.falhasServidorLocal < kFalhasAteSomenteLeitura) sincToCloud(ciclo);
        if (!parada()) sincFromCloud(ciclo);
    } catch (const std::exception& e) {
        qDebug().noquote() << "# Erro durante a sincronização" << ss::textoDoErro(e);
    } catch (...) {
        qDebug().noquote() << "# Erro durante a sincronização";
    }
    if (parada()) restaurarStatus(ciclo);
    emExecucao_ = false;
}

void SincronizacaoService::sincToCloud(Ciclo& ciclo) {
    QList<SincronizacaoDto> fila = deps_.sincronizacaoRepository->getFull();
    fila.removeIf([this](const SincronizacaoDto& row) {
        return deps_.entidadesSemServicoAinda.contains(row.nomeEntidade);
    });
    setQtdDados(fila.size());
    if (fila.isEmpty()) {
        setStatus(EnumStatusCloud::sincronizado);
        return;
    }
    setStatus(EnumStatusCloud::sincronizandoEnviandoDados);
    // A link travels after the records it links, whatever the order they were queued in.
    QList<SincronizacaoDto> ordem;
    QList<SincronizacaoDto> vinculos;
    for (const SincronizacaoDto& row : fila) (ss::kEntidadesVinculo.contains(row.nomeEntidade) ? vinculos : ordem).append(row);
    ordem.append(vinculos);
    // Rows the centralised base took leave the queue together, with the record's state, in one
    // commit per run of rows; the run is committed before a failure or a stop is honoured, so
    // a row is sent twice only after a kill (an insert is then answered 409 and done).
    QList<SincronizacaoDto> enviadas;
    LimiteDoGrupo grupo(LimiteDoGrupo::kMaximoEnviadas);
    const auto confirmarEnviadas = [&] {
        if (enviadas.isEmpty()) return;
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            persistir(ciclo.registro, &txn);
            for (const SincronizacaoDto& row : enviadas) deps_.sincronizacaoRepository->remove(row);
        });
        enviadas.clear();
        grupo.reiniciar();
    };
    for (qsizetype i = 0; i < ordem.size(); ++i) {
        const SincronizacaoDto& row = ordem[i];
        try {
            if (ISincService* service = servicoDe(row.nomeEntidade)) service->sincToCloud(row);
        } catch (...) {
            const std::exception_ptr falha = std::current_exception();
            confirmarEnviadas();
            if (parada()) {
                // Its request was abandoned: the row waits for the next start, no failure.
                setOperacao(QString());
                return;
            }
            setStatus(EnumStatusCloud::erro);
            try {
                std::rethrow_exception(falha);
            } catch (...) {
                setMensagemFalha(ciclo, QStringLiteral("Erro ao enviar dados para a nuvem.\nErro: \"") +
                                            ss::textoDoErroAtual() + QStringLiteral("\""),
                                 falha);
            }
            persistir(ciclo.registro);
            setOperacao(QString());
            std::rethrow_exception(falha);
        }
        setQtdDados(ordem.size() - i - 1);
        setMensagemErro(ciclo, QString());
        enviadas.append(row);
        if (grupo.cheio(enviadas.size())) confirmarEnviadas();
        if (parada()) {
            confirmarEnviadas();
            setOperacao(QString());
            return;
        }
    }
    confirmarEnviadas();
    setOperacao(QString());
    setStatus(EnumStatusCloud::sincronizado);
}

void SincronizacaoService::sincFromCloud(Ciclo& ciclo) {
    BaseCentralizadaDto& registro = ciclo.registro;
    const auto finalizar = [&] {
        const QDateTime agora = Clock::current().now();
        registro.dataUltimaVerificacao = agora;
        espelhar([agora](BaseCentralizadaStore& base, SincronizacaoStore& info) {
            base.setDataUltimaVerificacao(agora);
            info.setOperacao(QString());
        });
        if (ciclo.estoqueAlterado && deps_.notificarAlteracaoEstoque) {
            espelhar([avisar = deps_.notificarAlteracaoEstoque](BaseCentralizadaStore&, SincronizacaoStore&) { avisar(); });
        }
    };
    FeedEmGrupo feed(
        registro.ultimoIdSincronizado, registro.dataUltimaSincronizacao,
        [this, &registro](DatabaseExecutor& txn, qint64 ultimoId, const QDateTime& quando) {
            BaseCentralizadaDto gravado = registro;
            gravado.ultimoIdSincronizado = ultimoId;
            gravado.dataUltimaSincronizacao = quando;
            persistir(gravado, &txn);
        },
        [this, &registro](qint64 ultimoId, const QDateTime& quando) {
            registro.ultimoIdSincronizado = ultimoId;
            registro.dataUltimaSincronizacao = quando;
            espelhar([ultimoId, quando](BaseCentralizadaStore& base, SincronizacaoStore&) {
                base.setUltimoIdSincronizado(ultimoId);
                base.setDataUltimaSincronizacao(quando);
            });
        });
    for (const std::shared_ptr<ISincService>& service : deps_.sincServices)
        if (service && !parada()) service->retomarSeparados();
    try {
        const QList<SincronizacaoContract> entries = deps_.sincronizacaoSincService->filtrar(registro.ultimoIdSincronizado);
        bool parou = false;
        if (entries.isEmpty()) {
            setMensagemErro(ciclo, QString());
            persistir(registro);
        } else {
            setStatus(EnumStatusCloud::sincronizandoBaixandoDados);
            // The next entry's record travels while this one is applied; ends with the loop. The
            // first entry's goes the same way, so that its failure holds back the next request.
            BuscaAntecipada antecipada(interrompido_);
            const auto pedir = [&](qsizetype i) {
                // The card keeps naming the entity being applied, not the one asked ahead.
                if (i < entries.size() && entries[i].record())
                    antecipada.pedir(servicoSemAnunciar(entries[i].record()->nomeEntidade), entries[i]);
            };
            pedir(0);
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const SincronizacaoContract& entry = entries[i];
                ISincService* service = entry.record() ? servicoDe(entry.record()->nomeEntidade) : nullptr;
                pedir(i + 1);
                const QDateTime criado = entry.record() && entry.record()->base ? entry.record()->base->dataHoraCriado
                                                                                 : QDateTime();
                feed.aplicar(service, entry, entry.idComoInteiro(), criado.isNull() ? Clock::current().now() : criado);
                if (service && service->afetaEstoque() && entry.idDispositivo() != registro.idDispositivo)
                    ciclo.estoqueAlterado = true;
                setQtdDados(entries.size() - i - 1);
                setMensagemErro(ciclo, QString());
                if (parada()) {
                    parou = true;
                    break;
                }
            }
            feed.gravar();
        }
        if (!parou)
            setStatus(ciclo.falhasServidorLocal < kFalhasAteSomenteLeitura ? EnumStatusCloud::sincronizado
                                                                           : EnumStatusCloud::sincronizadoReadOnly);
    } catch (...) {
        if (parada()) {
            // The entries applied before the abandoned request stay, with their cursor.
            persistir(registro);
            finalizar();
            return;
        }
        setStatus(EnumStatusCloud::erro);
        const std::exception_ptr causa = std::current_exception();
        try {
            throw;
        } catch (const AplicativoDesatualizadoParaSincronizar&) {
            setMensagemFalha(ciclo,
                             QStringLiteral("A versão do sistema está inferior à versão dos demais dispositivos "
                                            "desta empresa.\nAtualize-o para continuar com a sincronização."),
                             causa);
        } catch (...) {
            setMensagemFalha(ciclo, QStringLiteral("Erro ao buscar dados da nuvem.\nErro: \"") + ss::textoDoErroAtual() +
                                        QStringLiteral("\""),
                             causa);
        }
        persistir(registro);
        finalizar();
        throw;
    }
    finalizar();
}

void SincronizacaoService::enviarCargaInicial(LoadingDialogController& loading, BaseCentralizadaDto& record) {
    verificarVersaoMinimaApi(record);
    for (const auto& service : deps_.sincServices) {
        if (record.tabelasSincronizadas.contains(service->endPoint())) continue;
        service->enviarCargaInicial(loading);
        record.tabelasSincronizadas.append(service->endPoint());
        deps_.baseCentralizadaRepository->update(record, true);
    }
}

SincronizacaoService::CargaInicialBaixada SincronizacaoService::buscarCargaInicial(LoadingDialogController& loading,
                                                                                  BaseCentralizadaDto& record) {
    // The shared connection is taken afresh at each use: one closed under the load (a
    // ROLLBACK SQLite refused) gives way to a new one, with the foreign keys still off.
    SQFLiteHelper::suspenderForeignKeys();
    std::exception_ptr falha;
    try {
        verificarVersaoMinimaApi(record);
        deleteTriggers();
        for (const auto& service : deps_.sincServices) {
            if (record.tabelasSincronizadas.contains(service->endPoint())) continue;
            if (ss::kEntidadesCargaComTriggers.contains(service->getNomeEntidade()))
                habilitarTriggers();
            else
                deleteTriggers();
            service->buscarCargaInicial(loading);
            record.tabelasSincronizadas.append(service->endPoint());
            deps_.baseCentralizadaRepository->update(record, true);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    // However the load ends, the whole trigger set comes back, also where a load killed earlier
    // left the file without it: the sales made before the load runs again must still be queued
    // for the cloud. While a backup holds the file, the connection opened after it does both
    // this and the foreign keys. A failure here is logged, never put in the place of the load's.
    const auto retomar = [&falha](const std::function<void()>& passo) {
        try {
            passo();
        } catch (...) {
            if (!falha) {
                falha = std::current_exception();
                return;
            }
            Logger::saveLogFile(QStringLiteral("Carga inicial: ao terminar após uma falha: ") + ss::textoDoErroAtual());
        }
    };
    triggersHabilitados_ = true;
    retomar([] { SQFLiteHelper::recriarTriggers(); });
    // Even when the triggers cannot be put back: left suspended, the foreign keys would stay
    // off on every connection this process opens from then on.
    retomar([] { SQFLiteHelper::retomarForeignKeys(); });
    if (falha) std::rethrow_exception(falha);
    return CargaInicialBaixada{.referenciasAusentes = registrarReferenciasAusentes(*SQFLiteHelper().getDb())};
}

qint64 SincronizacaoService::registrarReferenciasAusentes(DatabaseExecutor& db) {
    // The pages went in with the foreign keys off, so a record the base holds pointing at one
    // it no longer has is stored as it came; such a row is refused on its next edit. The load
    // goes on and nothing is deleted (a check that failed or emptied it would punish the device
    // for the base's fault), but the log names each such row by its table and key, what it
    // points with and where, so it can be found and mended. The rows are read one at a time
    // and written to the log a thousand at a time: a base whose sales all point at one lost
    // customer must not bring a million rows into memory at once. On a large shop (a million
    // sales with their items and payments) the check costs a few seconds once.
    static const QString kCabecalho =
        QStringLiteral("Carga inicial: registros que apontam para outros ausentes neste dispositivo\n");
    constexpr qsizetype kLinhasPorRegistro = 1000;
    QStringList linhas;
    qint64 total = 0;
    const auto descarregar = [&linhas] {
        if (linhas.isEmpty()) return;
        Logger::saveLogFile(kCabecalho + linhas.join(u'\n'));
        linhas.clear();
    };
    // One table's rows: each named by its primary key (its rowid in a table without one) and by
    // the columns of the foreign key it breaks, with the values they hold.
    const auto registrarTabela = [&](const QString& tabela) {
        QStringList chave;
        for (const SqlRow& row :
             db.rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), {tabela}))
            chave << QStringLiteral("t.") + SqlText::identifier(row.value(QStringLiteral("name")).toString());
        if (chave.isEmpty()) chave << QStringLiteral("fk.rowid");
        QHash<qint64, QStringList> colunasDaChave;
        QString valores;
        for (const SqlRow& row : db.rawQuery(
                 QStringLiteral("SELECT id, \"from\" AS coluna FROM pragma_foreign_key_list(?) ORDER BY id, seq"), {tabela})) {
            const QString coluna = row.value(QStringLiteral("coluna")).toString();
            colunasDaChave[row.value(QStringLiteral("id")).toLongLong()] << coluna;
            valores += QStringLiteral(", t.") + SqlText::identifier(coluna) + QStringLiteral(" AS ") +
                       SqlText::identifier(QStringLiteral("valor_") + coluna);
        }
        const QString sql = QStringLiteral("SELECT fk.parent, fk.fkid, %1%2 FROM pragma_foreign_key_check(?) fk "
                                           "LEFT JOIN %3 t ON t.rowid = fk.rowid")
                                .arg(chave.join(QStringLiteral(" || ', ' || ")), valores, SqlText::identifier(tabela));
        db.forEachRow(sql, {tabela}, [&](const SqlRowCursor& row) {
            QStringList aponta;
            for (const QString& coluna : colunasDaChave.value(row.integer(1).value_or(-1)))
                aponta << coluna + QStringLiteral(" = ") + row.text(row.column(QStringLiteral("valor_") + coluna));
            linhas << QStringLiteral("%1 %2: %3 → %4").arg(tabela, row.text(2), aponta.join(QStringLiteral(", ")), row.text(0));
            ++total;
            if (linhas.size() >= kLinhasPorRegistro) descarregar();
        });
    };
    try {
        QStringList tabelas;
        for (const SqlRow& row :
             db.rawQuery(QStringLiteral("SELECT DISTINCT \"table\" FROM pragma_foreign_key_check ORDER BY 1")))
            tabelas << row.value(QStringLiteral("table")).toString();
        for (const QString& tabela : tabelas) registrarTabela(tabela);
    } catch (const std::exception& e) {
        // The load is done and stays done: only its report is lost.
        descarregar();
        Logger::saveLogFile(QStringLiteral("Carga inicial: as referências ausentes não puderam ser verificadas: ") +
                            AppException::logTextOf(e));
        return total;
    }
    descarregar();
    if (total > 0)
        Logger::saveLogFile(
            QStringLiteral("Carga inicial: %1 registro(s) apontam para outros ausentes neste dispositivo.").arg(total));
    return total;
}

void SincronizacaoService::habilitarTriggers() {
    if (triggersHabilitados_) return;
    triggersHabilitados_ = true;
    try {
        auto db = SQFLiteHelper().getDb();
        Batch batch;
        SQFLiteHelper::habilitarTriggers(batch);
        db->commit(batch);
        SQFLiteHelper::habilitarTriggerAuditoria(*db);
    } catch (...) {
        triggersHabilitados_ = false;
        throw;
    }
}

void SincronizacaoService::deleteTriggers() {
    if (!triggersHabilitados_) return;
    triggersHabilitados_ = false;
    try {
        SQFLiteHelper().getDb()->transaction([](Transaction& txn) { SQFliteUtils::removerTodasTiggers(txn); });
    } catch (...) {
        triggersHabilitados_ = true;
        throw;
    }
}

void SincronizacaoService::limparTodasTabelasApi() {
    for (auto it = deps_.sincServices.crbegin(); it != deps_.sincServices.crend(); ++it) (*it)->limparTabela();
}
