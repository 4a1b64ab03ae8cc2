/*
 * Keeps the linked POS apps and the device's name in memory beside the database: `load` fills
 * both, and later changes go through a service first and into the copy held here after it,
 * followed by `changed` for the page to redraw. Linking runs hub, naming dialog and storage in
 * that order. Linking and removal suspend while dialogs are open, so they watch the controller
 * through a QPointer and stop when it is gone.
 */
#include "app/modules/pagamento_integrado/submodules/config/controllers/pagamento_integrado_pos_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

PagamentoIntegradoPOSController::PagamentoIntegradoPOSController(Dependencias d) : d_(std::move(d)) {}

void PagamentoIntegradoPOSController::setIsLoading(bool isLoading) {
    isLoading_ = isLoading;
    emit changed();
}

void PagamentoIntegradoPOSController::load() {
    const LoadingScope carregando(*this);
    aplicativos_ = d_.posService->getAll();
    nomeDispositivo_ = d_.configService->getNomeDispositivo(d_.baseCentralizada ? d_.baseCentralizada() : BaseCentralizadaDto());
}

QCoro::Task<> PagamentoIntegradoPOSController::adicionaNovoPOS(QWidget* context, QString codigo) {
    if (!d_.hubs) throw AppException(QStringLiteral("Hub de pagamentos não configurado."));
    QPointer<PagamentoIntegradoPOSController> self(this);
    QPointer<QWidget> contexto(context);
    const std::shared_ptr<IPagamentoHub> hub = d_.hubs->novo();
    // The task handed to the dialog returns nothing, so the announced app comes back through this
    // holder, shared by the lambda and this coroutine.
    auto anunciado = std::make_shared<std::optional<POSHubDto>>();
    // Named before it is awaited: GCC 12 destroys an awaited expression's captures twice.
    std::function<QCoro::Task<>(LoadingDialogController&)> vincular =
        [hub, anunciado, codigo = codigo.toUpper()](LoadingDialogController&) -> QCoro::Task<> {
        *anunciado = co_await hub->vincularPOS(codigo);
    };
    co_await LoadingDialog::whileAwaiting(context, QStringLiteral("Conectando POS..."), std::move(vincular));
    if (!self || !contexto || !*anunciado) co_return;
    const POSHubDto pos = **anunciado;
    // The naming dialog gets the live serials to refuse a POS already linked; deleted ones are
    // left out and can be linked again.
    QStringList seriais;
    for (const PagamentoIntegradoPOSDto& a : aplicativos_)
        if (!a.isDeleted()) seriais << a.serial;
    const std::optional<QString> nome = co_await DialogosVinculacaoPos::nomeDoPos(contexto, seriais, pos.serial, pos.nome);
    // A name of spaces alone counts as none; otherwise it is stored as the dialog gave it.
    if (!self || !nome || nome->trimmed().isEmpty()) co_return;
    PagamentoIntegradoPOSDto novo;
    novo.nome = *nome;
    novo.serial = pos.serial;
    novo.possuiPix = pos.possuiPix;
    // The record `save` returns goes into the list, not `novo`: removal finds its entry by the id.
    aplicativos_.append(d_.posService->save(novo));
    emit changed();
}

QCoro::Task<> PagamentoIntegradoPOSController::deletarPos(QWidget* context, PagamentoIntegradoPOSDto pos) {
    QPointer<PagamentoIntegradoPOSController> self(this);
    // Holds the service and a copy of the POS, so the deletion does not reach into the controller.
    const auto deletar = [service = d_.posService, pos](LoadingDialogController&) { service->deletarPos(pos); };
    co_await LoadingDialog::inProgress(context, QStringLiteral("Removendo aplicativo..."), deletar);
    if (!self) co_return;
    aplicativos_.removeIf([&](const PagamentoIntegradoPOSDto& a) { return a.id == pos.id; });
    emit changed();
}

void PagamentoIntegradoPOSController::alterarNomeDispositivo(const QString& nome) {
    nomeDispositivo_ = d_.configService->alterarNomeDispositivo(nome).nomeDispositivo;
    emit changed();
}

void PagamentoIntegradoPOSController::sort(QList<PagamentoIntegradoPOSDto>& aplicativos) {
    // Names equal once normalised, such as "Balcão" and "balcao", keep the order they came in.
    std::stable_sort(aplicativos.begin(), aplicativos.end(),
                     [](const PagamentoIntegradoPOSDto& a, const PagamentoIntegradoPOSDto& b) {
                         return BuscaPorPalavras::normalizado(a.nome) < BuscaPorPalavras::normalizado(b.nome);
                     });
}

QList<PagamentoIntegradoPOSDto> PagamentoIntegradoPOSController::where(const QList<PagamentoIntegradoPOSDto>& aplicativos,
                                                                       const QString& filtro) {
    return BuscaPorPalavras::filtrar<PagamentoIntegradoPOSDto>(
        aplicativos, filtro, [](const PagamentoIntegradoPOSDto& pos, const QString& palavra) {
            return BuscaPorPalavras::normalizado(pos.nome).contains(palavra);
        });
}
