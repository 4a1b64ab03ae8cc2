/*
 * Holds the rows of the manual entry list in memory and raises `changed` when they or the loading
 * flag change. `load` replaces the rows with what the service reads away from the interface
 * thread, while the two notices patch single rows so that no new read is needed. The rows are
 * altered only after the wait, once the controller is known to be alive.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_busca_controller.h"

#include <QPointer>

#include "app/shared/components/dialogs/off_ui_thread.h"

EntradaManualBuscaController::EntradaManualBuscaController(std::shared_ptr<IEntradaManualService> service, QObject* parent)
    : QObject(parent), service_(std::move(service)) {}

void EntradaManualBuscaController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

QCoro::Task<> EntradaManualBuscaController::load(std::optional<QDateTime> dataHoraInicial,
                                                 std::optional<QDateTime> dataHoraFinal,
                                                 std::optional<FornecedorDto> fornecedor) {
    QPointer<EntradaManualBuscaController> self(this);
    setLoading(true);
    const QString idFornecedor = fornecedor && fornecedor->base ? fornecedor->base->id : QString();
    auto lidas = std::make_shared<QList<EntradaSimpleDto>>();
    std::function<void()> ler = [service = service_, dataHoraInicial, dataHoraFinal, idFornecedor, lidas] {
        *lidas = service->getEntradasManuais(dataHoraInicial, dataHoraFinal, idFornecedor);
    };
    // The failure comes back as a value, so the flag can be reset before it is raised again below.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    // The controller may be destroyed during the wait; no member may be touched then, and a
    // failure is dropped.
    if (!self) co_return;
    if (!falha) entradas_ = std::move(*lidas);
    setLoading(false);
    // `setLoading` is silent when the flag already has that value, so the rows are announced on
    // their own.
    emit changed();
    if (falha) std::rethrow_exception(falha);
}

void EntradaManualBuscaController::notifyOnDataChanged(const EntradaStore& entrada, const QString& idEntradaOld) {
    const EntradaSimpleDto linha{entrada.base.id, entrada.dataHora,
                                 entrada.fornecedor() ? entrada.fornecedor()->nomeFantasia : QString(), entrada.valorTotal(),
                                 entrada.operador ? entrada.operador->nome : QString()};
    const auto posicao = [this](const QString& id) {
        for (qsizetype i = 0; i < entradas_.size(); ++i)
            if (entradas_[i].idEntrada == id) return i;
        return qsizetype(-1);
    };
    qsizetype i = idEntradaOld.isEmpty() ? -1 : posicao(idEntradaOld);
    // Reached also when the replaced entry has no row in the list.
    if (i < 0) i = posicao(entrada.base.id);
    if (i < 0)
        entradas_.append(linha);
    else
        entradas_[i] = linha;
    emit changed();
}

void EntradaManualBuscaController::notifyOnDataRemoved(const QString& idEntrada) {
    // An id with no row removes nothing and raises no signal.
    if (entradas_.removeIf([&](const EntradaSimpleDto& e) { return e.idEntrada == idEntrada; }) > 0) emit changed();
}

QString EntradaManualBuscaController::toString() const {
    return QStringLiteral("loading: %1\nentradas: %2").arg(loading_ ? QStringLiteral("true") : QStringLiteral("false")).arg(entradas_.size());
}
