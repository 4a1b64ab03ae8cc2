#include "app/modules/ordem_pagamento/controllers/ordem_pagamento_config_controller.h"

#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/stores/loading_scope.h"

OrdemPagamentoConfigController::OrdemPagamentoConfigController(std::shared_ptr<OrdemPagamentoConfigPosService> service)
    : service_(std::move(service)) {}

void OrdemPagamentoConfigController::setIsLoading(bool isLoading) {
    isLoading_ = isLoading;
    emit changed();
}

void OrdemPagamentoConfigController::load() {
    const LoadingScope carregando(*this);
    possVinculados_ = service_->getAll();
}

QCoro::Task<> OrdemPagamentoConfigController::vincularPOS(QWidget* context, QString codigo) {
    QPointer<OrdemPagamentoConfigController> self(this);
    QPointer<QWidget> contexto(context);
    // Named before it is awaited: GCC 12 destroys an awaited expression's captures twice.
    const auto vincular = [service = service_, codigo](LoadingDialogController&) { return service->vincular(codigo); };
    OrdemPagamentoConfigPosDto pos = co_await LoadingDialog::inProgress(context, QStringLiteral("Conectando POS..."), vincular);
    if (!self || !contexto) co_return;
    QStringList seriais;
    for (const OrdemPagamentoConfigPosDto& p : possVinculados_) seriais << p.serial;
    const std::optional<QString> nome = co_await DialogosVinculacaoPos::nomeDoPos(contexto, seriais, pos.serial, pos.nome);
    if (!self || !nome || nome->trimmed().isEmpty()) co_return;
    pos.nome = *nome;
    pos = service_->saveOrUpdate(pos);
    possVinculados_.append(pos);
    emit changed();
}

QCoro::Task<> OrdemPagamentoConfigController::desvincularPOS(QWidget* context, OrdemPagamentoConfigPosDto pos) {
    QPointer<OrdemPagamentoConfigController> self(this);
    const auto desvincular = [service = service_, pos](LoadingDialogController&) { service->desvincular(pos); };
    co_await LoadingDialog::inProgress(context, QStringLiteral("Removendo POS..."), desvincular);
    if (!self) co_return;
    possVinculados_.removeIf([&](const OrdemPagamentoConfigPosDto& p) { return p.base.id == pos.base.id; });
    emit changed();
}
