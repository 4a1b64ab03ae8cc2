/*
 * Runs a cycle that first pushes the due outbox rows, posts before deletes, and then pulls the
 * service's fiscal changes for as long as it reports any waiting. The service's answer for each
 * batch decides which rows are deleted. A refused product or a failed request leaves the push by
 * exception, so the rest of the cycle is skipped and process turns the exception into a console
 * line and a log entry. The settings are read again on each pull pass, so a change of device also
 * ends a pull under way.
 */
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"

#include <QDebug>
#include <QSet>

#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_service.h"
#include "app/shared/api/dorvak/sincronizacoes_resource.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace sincronizacao_dorvak_polling {
namespace {

using Envio = std::function<QList<ProdutoLoteResponseContract>(const QList<SincronizacaoDorvakDto>&)>;

// Each product once, by its oldest row, in the order of those rows.
QList<SincronizacaoDorvakDto> umaLinhaPorProduto(const QList<SincronizacaoDorvakDto>& linhas) {
    // The first row met wins, so it is the oldest only if the caller hands the rows oldest first.
    // Rows of products A, B, A give A, B.
    QList<SincronizacaoDorvakDto> unicas;
    QSet<QString> vistos;
    for (const SincronizacaoDorvakDto& linha : linhas)
        if (!vistos.contains(linha.idEntidade)) {
            vistos.insert(linha.idEntidade);
            unicas << linha;
        }
    return unicas;
}

// The rows of the products the service took (or no longer knows), also the rows the batch
// left out as repeats, into `aceitas`; then fails naming the products it refused, whose rows
// stay.
void processarResultado(const QList<SincronizacaoDorvakDto>& linhas, const QList<ProdutoLoteResponseContract>& resultados,
                        QStringList& aceitas) {
    QSet<QString> aceitos;
    QStringList falhas;
    for (const ProdutoLoteResponseContract& r : resultados) {
        if (r.status == EnumProdutoLoteStatusDorvak::falha) {
            falhas << r.codigoExterno.value_or(QString()) + QStringLiteral(": ") + r.erro.value_or(QString());
            continue;
        }
        // Any status but falha counts as accepted. An answer without an external code can't be
        // matched to a row, so nothing is removed for it.
        if (r.codigoExterno) aceitos.insert(*r.codigoExterno);
    }
    // Runs over the full list and not the batch, so repeats leave with the row that was sent: rows
    // A, B, A with A accepted add two ids.
    for (const SincronizacaoDorvakDto& linha : linhas)
        if (aceitos.contains(QLatin1String(ProdutoDorvakContract::kPrefixoCodigoExterno) + linha.idEntidade))
            aceitas << (linha.base ? linha.base->id : QString());
    // Thrown last, once the accepted rows are in `aceitas`, since the caller deletes those even
    // when this fails.
    if (!falhas.isEmpty()) throw AppException(QStringLiteral("Erro ao sincronizar produtos: ") + falhas.join(QStringLiteral(", ")));
}

// The batches in turn until one fails. The accepted rows are deleted in one transaction once
// the loop ends, however it ends: a durable commit per batch would cost more than the batch's
// request, and a row left by a killed cycle only sends its product once more.
void sincronizarLotes(const SincronizacaoDorvakService& sincronizacoes, const QList<SincronizacaoDorvakDto>& linhas,
                      const Envio& enviar) {
    const QList<SincronizacaoDorvakDto> unicas = umaLinhaPorProduto(linhas);
    QStringList aceitas;
    try {
        // With 120 products the batches start at 0, 50 and 100, and mid cuts the last one to 20.
        // An empty list sends no request.
        for (qsizetype inicio = 0; inicio < unicas.size(); inicio += SincronizacaoDorvakPolling::kProdutosPorLote)
            processarResultado(linhas, enviar(unicas.mid(inicio, SincronizacaoDorvakPolling::kProdutosPorLote)), aceitas);
    } catch (...) {
        // `aceitas` also holds the accepted part of a batch with refusals; without this delete
        // those products would be sent again next cycle.
        sincronizacoes.hardDeleteByIds(aceitas);
        throw;
    }
    sincronizacoes.hardDeleteByIds(aceitas);
}

}  // namespace
}  // namespace sincronizacao_dorvak_polling

SincronizacaoDorvakPolling::SincronizacaoDorvakPolling(Dependencias d, QObject* parent) : Polling(parent), d_(std::move(d)) {}

// A cycle reads the members: it must end before they go.
SincronizacaoDorvakPolling::~SincronizacaoDorvakPolling() { finish(); }

void SincronizacaoDorvakPolling::start() { start(d_.config->get()); }

void SincronizacaoDorvakPolling::start(const std::optional<ConfigDorvakDto>& config) {
    // The qualified name matters: a plain start() would pick the overload that reads the settings,
    // which calls this one again without end.
    if (podeSincronizar(config)) Polling::start();
}

bool SincronizacaoDorvakPolling::podeSincronizar(const std::optional<ConfigDorvakDto>& config) const {
    return config && config->habilitado && config->idDispositivoPolling == (d_.idDispositivo ? d_.idDispositivo() : QString());
}

void SincronizacaoDorvakPolling::console(const QString& texto) const {
    // Only the opening bracket is added here, so each text passed in has to begin with "] " to
    // close the timestamp.
    const QString linha = QLatin1Char('[') + Clock::current().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + texto;
    if (d_.console)
        d_.console(linha);
    else
        qInfo().noquote() << linha;
}

void SincronizacaoDorvakPolling::process() {
    try {
        if (!podeSincronizar(d_.config->get())) {
            // The running flag belongs to the user-interface thread, where start runs.
            QMetaObject::invokeMethod(this, [this] { stop(); }, Qt::QueuedConnection);
            return;
        }
        console(QStringLiteral("] Polling Dorvak - Iniciando sincronização"));
        sincToDorvak();
        sincFromDorvak();
        console(QStringLiteral("] Polling Dorvak - Sincronização concluída"));
    } catch (const std::exception& erro) {
        console(QStringLiteral("] Polling Dorvak - Erro na sincronização: ") + AppException::logTextOf(erro));
        Logger::saveLogFile(erro, QString(), /*isMessage=*/true);
    }
}

void SincronizacaoDorvakPolling::sincToDorvak() {
    using sincronizacao_dorvak_polling::sincronizarLotes;
    const QList<SincronizacaoDorvakDto> linhas = d_.sincronizacoes->getProdutosPendentesParaEnvio();
    if (linhas.isEmpty()) return;
    // Split by operation so that accepting a post never removes a delete row of the same product.
    // Whatever isn't a post goes to the deletes.
    QList<SincronizacaoDorvakDto> posts, deletes;
    for (const SincronizacaoDorvakDto& linha : linhas)
        (linha.operacao == EnumSincronizacaoDorvakOperacao::post ? posts : deletes) << linha;
    const DorvakService& dorvak = *d_.dorvak;
    sincronizarLotes(*d_.sincronizacoes, posts, [&](const QList<SincronizacaoDorvakDto>& lote) { return dorvak.salvarProdutos(lote); });
    sincronizarLotes(*d_.sincronizacoes, deletes, [&](const QList<SincronizacaoDorvakDto>& lote) { return dorvak.excluirProdutos(lote); });
}

void SincronizacaoDorvakPolling::sincFromDorvak() {
    const SincronizacoesResource sincronizacoes = d_.api->sincronizacoes();
    int pendentes = d_.dorvak->getSincronizacoesPolling();
    int repeticoes = 0;
    while (pendentes >= 1) {
        console(QStringLiteral("] Polling Dorvak - _sincFromDorvak - Pendentes: ") + QString::number(pendentes));
        if (!podeSincronizar(d_.config->get())) {
            console(QStringLiteral("] Polling Dorvak - _sincFromDorvak - Dispositivo responsável pelo polling alterado."));
            return;
        }
        const QList<SincronizacaoProdutoDorvakContract> alteracoes = sincronizacoes.produtos();
        if (!alteracoes.isEmpty()) {
            // Applied before it is acknowledged: if this throws, the ids are never reported as
            // processed.
            d_.dorvak->aplicarAtualizacaoFiscal(alteracoes);
            QStringList ids;
            for (const SincronizacaoProdutoDorvakContract& a : alteracoes) ids << a.idSincronizacao;
            sincronizacoes.produtosProcessados(ids);
        }
        const int novos = sincronizacoes.polling();
        if (novos == pendentes) {
            // Counts of 5, 5, 5, 5 raise this to 3 on the third pass and end the pull; with 5, 4,
            // 4, 4, 4 the drop to 4 resets it, so the fourth pass ends it. A pass that pulled
            // nothing counts too.
            if (++repeticoes >= kRepeticoesMaximas) {
                console(QStringLiteral("] Polling Dorvak - _sincFromDorvak - Abortando para evitar loop infinito."));
                return;
            }
        } else {
            repeticoes = 0;
        }
        pendentes = novos;
    }
}
