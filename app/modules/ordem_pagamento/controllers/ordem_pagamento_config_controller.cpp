#include "app/modules/ordem_pagamento/controllers/ordem_pagamento_config_controller.h"

#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/stores/loading_scope.h"

OrdemPagamentoConfigController::OrdemPagamentoConfigController(
    std::shared_ptr<OrdemPagamentoConfigService> configService, std::shared_ptr<OrdemPagamentoConfigPosService> posService)
    : configService_(std::move(configService)), posService_(std::move(posService)) {}

void OrdemPagamentoConfigController::setIsLoading(bool isLoading) {
    isLoading_ = isLoading;
    emit changed();
}

void OrdemPagamentoConfigController::load() {
    const LoadingScope carregando(*this);
    // Both are read before either is shown, so a failing read changes nothing on screen.
    const std::optional<OrdemPagamentoConfigDto> config = configService_->get();
    const QList<OrdemPagamentoConfigPosDto> poss = posService_->getAll();
    if (config) store_ = OrdemPagamentoConfigStoreFactory::fromDto(*config);
    if (!poss.isEmpty()) {
        QList<std::shared_ptr<OrdemPagamentoConfigPosStore>> stores;
        for (const OrdemPagamentoConfigPosDto& pos : poss) stores.append(OrdemPagamentoConfigPosStoreFactory::fromDto(pos));
        possVinculados_ = std::move(stores);
    }
}

QCoro::Task<> OrdemPagamentoConfigController::vincularPOS(QWidget* context, QString codigo) {
    QPointer<OrdemPagamentoConfigController> self(this);
    QPointer<QWidget> contexto(context);
    // Named before it is awaited: GCC 12 destroys an awaited expression's captures twice.
    const auto vincular = [service = posService_, codigo](LoadingDialogController&) { return service->vincular(codigo); };
    OrdemPagamentoConfigPosDto pos = co_await LoadingDialog::inProgress(context, QStringLiteral("Conectando POS..."), vincular);
    if (!self || !contexto) co_return;
    QStringList seriais;
    for (const std::shared_ptr<OrdemPagamentoConfigPosStore>& p : possVinculados_) seriais << p->serial();
    const std::optional<QString> nome = co_await DialogosVinculacaoPos::nomeDoPos(contexto, seriais, pos.serial, pos.nome);
    if (!self || !nome || nome->trimmed().isEmpty()) co_return;
    pos.nome = *nome;
    possVinculados_.append(OrdemPagamentoConfigPosStoreFactory::fromDto(posService_->saveOrUpdate(pos)));
    emit changed();
}

QCoro::Task<> OrdemPagamentoConfigController::desvincularPOS(QWidget* context,
                                                             std::shared_ptr<OrdemPagamentoConfigPosStore> pos) {
    QPointer<OrdemPagamentoConfigController> self(this);
    const auto desvincular = [service = posService_, registro = pos->toDto()](LoadingDialogController&) {
        service->desvincular(registro);
    };
    co_await LoadingDialog::inProgress(context, QStringLiteral("Removendo POS..."), desvincular);
    if (!self) co_return;
    possVinculados_.removeOne(pos);
    emit changed();
}
