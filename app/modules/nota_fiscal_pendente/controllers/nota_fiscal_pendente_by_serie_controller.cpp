/*
 * Reads the pending counts per series away from the UI thread and keeps the last good answer.
 * Opening a series suspends until the list has closed and then reads the counts again, since work
 * done there may have changed them. Either coroutine can outlive the controller, so each touches
 * members after a wait only if its QPointer still holds.
 */
#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_by_serie_controller.h"

#include <QPointer>

#include "app/shared/components/dialogs/off_ui_thread.h"

NotaFiscalPendenteBySerieController::NotaFiscalPendenteBySerieController(
    std::shared_ptr<NotaFiscalRepositoryLocal> repository, std::function<QString()> idDispositivoAtual,
    AbrirLista abrirLista, QObject* parent)
    : QObject(parent),
      repository_(std::move(repository)),
      idDispositivoAtual_(std::move(idDispositivoAtual)),
      abrirLista_(std::move(abrirLista)) {}

QString NotaFiscalPendenteBySerieController::descricaoQuantidade(qint64 quantidade) {
    // Both 0 and 1 take the singular.
    return QString::number(quantidade) +
           (quantidade < 2 ? QStringLiteral(" nota fiscal pendente") : QStringLiteral(" notas fiscais pendentes"));
}

QCoro::Task<QList<NotaFiscalSerieDto>> NotaFiscalPendenteBySerieController::carregarSeries() {
    QPointer<NotaFiscalPendenteBySerieController> self(this);
    isLoading_ = true;
    emit changed();
    // The result is shared with the worker, which captures no controller, so the read can finish
    // even if the controller is destroyed meanwhile. The device id is fetched before the worker
    // starts.
    auto lidas = std::make_shared<QList<NotaFiscalSerieDto>>();
    std::function<void()> ler = [repository = repository_, lidas, id = idDispositivoAtual_()] {
        *lidas = repository->getSeriesComNotasPendentes(id);
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (self) {
        // A failed read keeps the earlier series. Loading is ended before the failure is rethrown
        // below, so the screen does not stay busy.
        if (!falha) notaFiscalSeries_ = *lidas;
        isLoading_ = false;
        emit changed();
    }
    if (falha) std::rethrow_exception(falha);
    co_return *lidas;
}

QCoro::Task<> NotaFiscalPendenteBySerieController::tratarSerie(qint64 serie) {
    QPointer<NotaFiscalPendenteBySerieController> self(this);
    QVariantMap argumentos;
    argumentos.insert(QStringLiteral("serie"), serie);
    argumentos.insert(QStringLiteral("abrirFiltrado"), true);
    // The answer is taken before it is awaited: a temporary inside a co_await expression is not
    // kept alive by every compiler.
    RouteResult fechada = abrirLista_(argumentos);
    co_await std::move(fechada);
    if (self) {
        auto aguardaCarregarSeries = carregarSeries();
        co_await std::move(aguardaCarregarSeries);
    }
}
