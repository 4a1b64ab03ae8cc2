/*
 * Works out whether the notice shows, with the blocking reads off the interface's thread and the
 * controller's own state touched only outside them. The reads leave their result in a shared
 * holder, a failure comes back as an exception pointer and is thrown again to the caller, and
 * listeners learn of a new value through changed.
 */
#include "app/modules/dashboard/controllers/aviso_config_nfce_pendente_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/administrativo/configuracoes_pendentes_nfe/services/configuracoes_pendentes_nfe_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"

AvisoConfigNFCePendenteController::AvisoConfigNFCePendenteController(Dependencias d, QObject* parent)
    : QObject(parent), d_(std::move(d)) {}

QCoro::Task<> AvisoConfigNFCePendenteController::load() {
    QPointer<AvisoConfigNFCePendenteController> self(this);
    auto pendente = std::make_shared<std::optional<bool>>();
    // Captures copies of the dependencies and of the holder, not the controller, so the reads stay
    // valid if it is destroyed while they run.
    std::function<void()> ler = [d = d_, pendente] {
        const std::optional<DadosEmpresaDto> empresa = d.dadosEmpresa();
        if (!empresa) throw AppException(QStringLiteral("Não foi possível obter os dados da empresa."));
        const std::optional<AppConfigDto> config = d.appConfig();
        if (!config) throw AppException(QStringLiteral("Não foi possível obter as configurações do sistema."));
        // Leaves the holder empty, which is not the same as false: the notice then keeps its
        // present state.
        if (!empresa->isPessoaJuridica() || config->hideConfigNotaFiscal) return;
        // One entry whose second value is false is enough to show the notice; an empty result
        // gives false and takes it down.
        const auto itens = d.pendencias->get();
        *pendente = std::any_of(itens.cbegin(), itens.cend(), [](const auto& item) { return !item.second; });
    };
    auto aguardaLeitura = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaLeitura);
    if (falha) std::rethrow_exception(falha);
    // The controller may be gone after the wait, so self is tested before any member is read.
    if (!self || !*pendente || exibir_ == **pendente) co_return;
    exibir_ = **pendente;
    emit changed();
}

QCoro::Task<> AvisoConfigNFCePendenteController::hide() {
    QPointer<AvisoConfigNFCePendenteController> self(this);
    exibir_ = false;
    emit changed();
    auto config = std::make_shared<std::optional<AppConfigDto>>();
    std::function<void()> ler = [ler = d_.appConfig, config] { *config = ler(); };
    auto aguardaLeitura = OffUiThread::outcomeOf(std::move(ler));
    const std::exception_ptr falha = co_await std::move(aguardaLeitura);
    if (falha) std::rethrow_exception(falha);
    if (!self || !*config) co_return;
    // Only the flag changes on the settings just read, so the other values are stored as they were
    // found.
    AppConfigDto dispensado = **config;
    dispensado.hideConfigNotaFiscal = true;
    d_.salvarAppConfig(dispensado);
}
