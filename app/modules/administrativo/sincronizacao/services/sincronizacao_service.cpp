#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"

#include <QDebug>
#include <QVersionNumber>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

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
    timerIniciado_ = true;
    ativa_ = true;
    timer_->start();
}

void SincronizacaoService::stop_sync() {
    bloqueado_ = false;
    ambienteInicial_.reset();
    ativa_ = false;
    if (timer_) timer_->stop();
}

void SincronizacaoService::tick() {
    if (emExecucao_ || ciclo_.isRunning()) return;
    ciclo_ = QtConcurrent::run([this] {
        sync();
        QMetaObject::invokeMethod(this, &SincronizacaoService::cicloConcluido, Qt::QueuedConnection);
    });
}

ISincService* SincronizacaoService::getSincServiceFromNomeEntidade(const QString& nomeEntidade) {
    for (const auto& service : deps_.sincServices) {
        if (service->getNomeEntidade() == nomeEntidade) {
            deps_.sincInfo->setOperacao(service->getDescricaoEntidade());
            return service.get();
        }
    }
    deps_.sincInfo->setOperacao(QString());
    return nullptr;
}

void SincronizacaoService::persistir() {
    BaseCentralizadaDto record = deps_.baseCentralizada->toDto();
    deps_.baseCentralizadaRepository->update(record, true);
}

void SincronizacaoService::verificarVersaoMinimaApi() {
    if (!redeLocal()) return;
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

void SincronizacaoService::bloquearSincronizacaoPorMudancaDeAmbiente() {
    BaseCentralizadaStore& base = *deps_.baseCentralizada;
    base.setStatus(EnumStatusCloud::erro);
    base.setMensagemErro(QStringLiteral(
        "Ambiente do servidor alterado. \nO ambiente do servidor configurado para esta empresa foi alterado, reinicie "
        "a sincronização com o ambiente correto."));
    base.setAmbienteAlteradoRequerReativacao(true);
    persistir();
    bloqueado_ = true;
    if (deps_.atualizarInstanciaBaseCentralizada) deps_.atualizarInstanciaBaseCentralizada(base.toDto());
}

void SincronizacaoService::sync() {
    if (bloqueado_) return;
    BaseCentralizadaStore& base = *deps_.baseCentralizada;
    SincronizacaoStore& info = *deps_.sincInfo;
    if (ambienteInicial_ && *ambienteInicial_ != base.ambienteServidorCloud()) {
        bloquearSincronizacaoPorMudancaDeAmbiente();
        return;
    }
    if (emExecucao_.exchange(true)) return;
    try {
        try {
            verificarVersaoMinimaApi();
            info.setQtdFalhasConexaoServidorLocal(0);
        } catch (const std::exception& e) {
            const int falhas = info.qtdFalhasConexaoServidorLocal();
            if (falhas < kFalhasAteSomenteLeitura) {
                info.setQtdFalhasConexaoServidorLocal(falhas + 1);
                base.setStatus(EnumStatusCloud::erro);
                base.setMensagemErro(QStringLiteral("Erro ao conectar ao Servidor Local. \n Tentativa: ") +
                                     QString::number(falhas + 1) + QStringLiteral(" de ") +
                                     QString::number(kFalhasAteSomenteLeitura) +
                                     QStringLiteral(". Após isso, o aplicativo entrará em modo de leitura, baixando os "
                                                    "dados diretamente da nuvem."));
                persistir();
                throw;
            }
        }
        if (info.qtdFalhasConexaoServidorLocal() < kFalhasAteSomenteLeitura) sincToCloud();
        sincFromCloud();
    } catch (const std::exception& e) {
        qDebug().noquote() << "# Erro durante a sincronização" << ss::textoDoErro(e);
    } catch (...) {
        qDebug().noquote() << "# Erro durante a sincronização";
    }
    emExecucao_ = false;
}

void SincronizacaoService::sincToCloud() {
    BaseCentralizadaStore& base = *deps_.baseCentralizada;
    SincronizacaoStore& info = *deps_.sincInfo;
    const QList<SincronizacaoDto> fila = deps_.sincronizacaoRepository->getFull();
    info.setQtdDados(static_cast<int>(fila.size()));
    if (fila.isEmpty()) {
        base.setStatus(EnumStatusCloud::sincronizado);
        return;
    }
    base.setStatus(EnumStatusCloud::sincronizandoEnviandoDados);
    // A link travels after the records it links, whatever the order they were queued in.
    QList<SincronizacaoDto> ordem;
    QList<SincronizacaoDto> vinculos;
    for (const SincronizacaoDto& row : fila) (ss::kEntidadesVinculo.contains(row.nomeEntidade) ? vinculos : ordem).append(row);
    ordem.append(vinculos);
    for (qsizetype i = 0; i < ordem.size(); ++i) {
        const SincronizacaoDto& row = ordem[i];
        try {
            if (ISincService* service = getSincServiceFromNomeEntidade(row.nomeEntidade)) service->sincToCloud(row);
        } catch (...) {
            base.setStatus(EnumStatusCloud::erro);
            base.setMensagemErro(QStringLiteral("Erro ao enviar dados para a nuvem.\nErro: \"") + ss::textoDoErroAtual() +
                                 QStringLiteral("\""));
            persistir();
            info.setOperacao(QString());
            throw;
        }
        info.setQtdDados(static_cast<int>(ordem.size() - i - 1));
        base.setMensagemErro(QString());
        // A row the centralised base took leaves the queue before a stop is honoured, so it is
        // not sent twice.
        persistir();
        deps_.sincronizacaoRepository->remove(row);
        if (parada()) {
            info.setOperacao(QString());
            return;
        }
    }
    info.setOperacao(QString());
    base.setStatus(EnumStatusCloud::sincronizado);
}

void SincronizacaoService::sincFromCloud() {
    BaseCentralizadaStore& base = *deps_.baseCentralizada;
    SincronizacaoStore& info = *deps_.sincInfo;
    bool estoqueAlterado = false;
    const auto finalizar = [&] {
        base.setDataUltimaVerificacao(Clock::current().now());
        info.setOperacao(QString());
        if (estoqueAlterado && deps_.notificarAlteracaoEstoque) deps_.notificarAlteracaoEstoque();
    };
    try {
        const QList<SincronizacaoContract> entries = deps_.sincronizacaoSincService->filtrar(base.ultimoIdSincronizado());
        bool parou = false;
        if (entries.isEmpty()) {
            base.setMensagemErro(QString());
            persistir();
        } else {
            base.setStatus(EnumStatusCloud::sincronizandoBaixandoDados);
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const SincronizacaoContract& entry = entries[i];
                ISincService* service =
                    entry.record() ? getSincServiceFromNomeEntidade(entry.record()->nomeEntidade) : nullptr;
                if (service) {
                    service->sincFromCloud(entry);
                    if (service->afetaEstoque() && entry.idDispositivo() != base.idDispositivo()) estoqueAlterado = true;
                }
                info.setQtdDados(static_cast<int>(entries.size() - i - 1));
                base.setUltimoIdSincronizado(entry.idComoInteiro());
                const QDateTime quando = entry.record() && entry.record()->base ? entry.record()->base->dataHoraCriado
                                                                                 : QDateTime();
                base.setDataUltimaSincronizacao(quando.isNull() ? Clock::current().now() : quando);
                base.setMensagemErro(QString());
                if (parada()) {
                    parou = true;
                    break;
                }
            }
        }
        if (!parou)
            base.setStatus(info.qtdFalhasConexaoServidorLocal() < kFalhasAteSomenteLeitura
                               ? EnumStatusCloud::sincronizado
                               : EnumStatusCloud::sincronizadoReadOnly);
    } catch (...) {
        base.setStatus(EnumStatusCloud::erro);
        try {
            throw;
        } catch (const AplicativoDesatualizadoParaSincronizar&) {
            base.setMensagemErro(QStringLiteral(
                "A versão do sistema está inferior à versão dos demais dispositivos desta empresa.\nAtualize-o para "
                "continuar com a sincronização."));
        } catch (...) {
            base.setMensagemErro(QStringLiteral("Erro ao buscar dados da nuvem.\nErro: \"") + ss::textoDoErroAtual() +
                                 QStringLiteral("\""));
        }
        persistir();
        finalizar();
        throw;
    }
    finalizar();
}

void SincronizacaoService::enviarCargaInicial(LoadingDialogController& loading, BaseCentralizadaDto& record) {
    verificarVersaoMinimaApi();
    for (const auto& service : deps_.sincServices) {
        if (record.tabelasSincronizadas.contains(service->endPoint())) continue;
        service->enviarCargaInicial(loading);
        record.tabelasSincronizadas.append(service->endPoint());
        deps_.baseCentralizadaRepository->update(record, true);
    }
}

void SincronizacaoService::buscarCargaInicial(LoadingDialogController& loading, BaseCentralizadaDto& record) {
    verificarVersaoMinimaApi();
    auto db = SQFLiteHelper().getDb();
    SQFLiteHelper::desabilitarForeignKeys(*db);
    try {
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
        habilitarTriggers();
        SQFLiteHelper::habilitarForeignKeys(*db);
        throw;
    }
    habilitarTriggers();
    SQFLiteHelper::habilitarForeignKeys(*db);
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
