/*
 * Holds the checklist and its loading flag and announces their changes through `changed`.
 * `analyse` empties the list, lets the service fill a separate buffer and copies that in once it
 * resumes; `abrir` waits for a pushed route to close and then runs `analyse` again.
 */
#include "app/modules/administrativo/configuracoes_pendentes_nfe/controllers/configuracoes_pendentes_nfe_controller.h"

#include <QPointer>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"

int ConfiguracoesPendentesNFeController::total() const {
    int pendentes = 0;
    for (const Item& item : configuracoesPendentes_) pendentes += item.completed ? 0 : 1;
    return pendentes;
}

QString ConfiguracoesPendentesNFeController::totalDisplay() const {
    const int pendentes = total();
    if (pendentes == 0) return QStringLiteral("Nenhuma configuração pendente");
    if (pendentes == 1) return QStringLiteral("Uma configuração pendente");
    return QString::number(pendentes) + QStringLiteral(" configurações pendentes");
}

QCoro::Task<> ConfiguracoesPendentesNFeController::analyse() {
    // The controller may be destroyed while the coroutine is suspended, so no member may be
    // touched after the `co_await` until this pointer is tested.
    QPointer<ConfiguracoesPendentesNFeController> self(this);
    isLoading_ = true;
    configuracoesPendentes_.clear();
    emit changed();
    // Owned jointly by the coroutine and the reading function, which also holds its own copy of
    // the service pointer; the function thus never reaches through `this`.
    auto lidos = std::make_shared<QList<std::pair<ConfiguracoesPendentesNFeDescription, bool>>>();
    std::function<void()> ler = [service = service_, lidos] { *lidos = service->get(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    // After a failure the buffer is still empty, because it is assigned only when `get` returns,
    // and the loop adds nothing.
    for (const auto& [description, completed] : *lidos) configuracoesPendentes_.append({description, completed});
    isLoading_ = false;
    emit changed();
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> ConfiguracoesPendentesNFeController::abrir(ConfiguracoesPendentesNFeDescription item) {
    QPointer<ConfiguracoesPendentesNFeController> self(this);
    QString rota;
    // The first two items are fields of the same company record and share one screen.
    switch (item) {
        case ConfiguracoesPendentesNFeDescription::DadosEmpresa:
        case ConfiguracoesPendentesNFeDescription::IeDadosEmpresa: rota = QStringLiteral("/dados_empresa"); break;
        case ConfiguracoesPendentesNFeDescription::ConfigFiscal: rota = QStringLiteral("/configuracoes/fiscal/fiscal_saida"); break;
        case ConfiguracoesPendentesNFeDescription::ConfigNFe: rota = QStringLiteral("/nfe_config"); break;
    }
    co_await Modular::instance().pushNamed(rota);
    if (self) co_await analyse();
}
