/*
 * Drives the home screen's start-up as a chain of coroutine steps and keeps the settings the
 * screen draws from. The outside world is reached through the `Passos` functions, which
 * `deInjector` binds to the real services. A reading goes through `noWorker`, which runs it off
 * the interface thread and rethrows its failure; `lerEAplicar` adds a second half that applies the
 * result once the worker is done. The controller can be destroyed during a wait, so workers write
 * into shared slots instead of members, and the coroutines that go on to use members test a
 * `QPointer` first. Changes to what the screen shows are announced through the one signal
 * `changed()`.
 */
#include "app/modules/dashboard/controllers/dashboard_controller.h"

#include <QPointer>
#include <cmath>

#include "app/app_controller.h"
#include "app/configuration_manager.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"
#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/helpers/calcula_armazenamento_helper.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/extensions/double_extension.h"

namespace dashboard_controller {

// One poller's start; its failure is logged and leaves the others to start.
void iniciar(const char* qual, const std::function<void()>& start) {
    // The callback runs before this returns, so callers may capture locals by reference. Only
    // exceptions derived from `std::exception` are absorbed; anything else thrown still reaches
    // the caller.
    try {
        start();
    } catch (const std::exception& e) {
        Logger::saveLogFile(QStringLiteral("Erro ao iniciar %1:\n").arg(QString::fromLatin1(qual)) + QString::fromUtf8(e.what()));
    }
}

}  // namespace dashboard_controller

// Each service is looked up once here and shared by the closures, which keeps it alive as long as
// any copy of the `Passos`. A service that is not bound stays a null pointer, tested when the step
// runs, so a step then answers "no settings" or does nothing instead of failing; only
// `salvarNfeConfig` throws.
DashboardController::Passos DashboardController::Passos::deInjector(Injector& injector, AppController& app,
                                                                    AutoUpdatePlugin& autoUpdate) {
    // Without the application's services (a tool, a test of another screen) there is nothing
    // to read, as the application controller itself reads nothing then.
    const std::shared_ptr<NfeConfigService> nfeConfig = injector.getIfBound<NfeConfigService>();
    const std::shared_ptr<IContaDigitalConfigService> contaDigital = injector.getIfBound<IContaDigitalConfigService>();
    const std::shared_ptr<IConfigAutoatendimentoService> autoatendimento = injector.getIfBound<IConfigAutoatendimentoService>();
    const std::shared_ptr<ConfigDorvakService> dorvak = injector.getIfBound<ConfigDorvakService>();
    const std::shared_ptr<BaseCentralizadaService> baseCentralizada = injector.getIfBound<BaseCentralizadaService>();
    const std::shared_ptr<SincronizacaoDorvakPolling> pollingDorvak = injector.getIfBound<SincronizacaoDorvakPolling>();
    const std::shared_ptr<ConfiguracaoCatalogoService> catalogo = injector.getIfBound<ConfiguracaoCatalogoService>();
    const std::shared_ptr<IEntregadorService> entregadores = injector.getIfBound<IEntregadorService>();
    // These are plain pointers, copied into the closures without ownership. The application
    // controller, its configuration manager and the update plugin must outlive every copy of the
    // steps, including those a worker still holds.
    AppController* a = &app;
    AutoUpdatePlugin* update = &autoUpdate;
    const ConfigurationManager* config = app.config();

    Passos p;
    p.porcentagemArmazenamento = [] { return CalculaArmazenamentoHelper::calculaPorcentagemArmazenamento(); };
    p.operadorLogado = [a] { return a->operadorLogado(); };
    p.semOperadores = [a] { return a->semOperadoresCadastrados(); };
    p.abrirLogin = [] { Modular::instance().navigate(route().module(QStringLiteral("operador")).page(QStringLiteral("login")).to()); };
    // Company data already in memory is kept, so a second load does not read it again.
    p.carregarDadosEmpresaSeFaltar = [a] {
        if (!a->dadosEmpresa()) a->carregarDadosEmpresa();
    };
    p.nfeConfig = [nfeConfig]() -> std::optional<NfeConfigDto> { return nfeConfig ? nfeConfig->get() : std::nullopt; };
    // Split in two halves: the row is read on the worker, and the returned closure carries it by
    // value to the interface thread, where the application's state may be changed. A missing row
    // is applied too, as an empty optional.
    p.carregarConfigMesasComandas = [a]() -> Aplicar {
        std::optional<ConfigMesasComandasDto> lida = ConfigMesasComandasRepositoryLocal().get();
        return [a, lida] { a->setConfigMesasComandasDto(lida); };
    };
    p.appConfig = [config]() -> std::optional<AppConfigDto> { return config ? config->appConfig() : std::nullopt; };
    p.contaDigitalConfig = [contaDigital]() -> std::optional<ContaDigitalConfigDto> {
        return contaDigital ? contaDigital->get() : std::nullopt;
    };
    p.configAutoatendimento = [autoatendimento]() -> std::optional<ConfigAutoatendimentoDto> {
        return autoatendimento ? autoatendimento->get() : std::nullopt;
    };
    // The check runs even when there is no configuration or no stored row; it then receives an
    // empty optional.
    p.verificarServicoSincronizacao = [a, config]() -> Aplicar {
        std::optional<BaseCentralizadaDto> lida = config ? config->baseCentralizada() : std::nullopt;
        return [a, lida] { a->verificarServicoSincronizacao(lida); };
    };
    // A missing service or row answers false. A read that throws is not caught here: `load` logs
    // it and treats it as switched off.
    p.dorvakHabilitado = [dorvak] {
        const std::optional<ConfigDorvakDto> settings = dorvak ? dorvak->get() : std::nullopt;
        return settings && settings->habilitado;
    };
    p.setDorvakHabilitado = [a](bool habilitado) { a->setDorvakHabilitado(habilitado); };
    // Looks only at state already in memory, so it needs no worker. The company is tested before
    // it is dereferenced, and without loaded company data the answer is false, which skips the
    // password update.
    p.cpfCnpjAlterado = [a] {
        return a->baseCentralizada().ativada() && a->dadosEmpresa() && !a->dadosEmpresa()->cpfCnpjAntigo.isEmpty();
    };
    p.atualizaSenhaOskelCloud = [baseCentralizada] {
        if (baseCentralizada) baseCentralizada->atualizaSenhaOskelCloud();
    };
    p.dadosEmpresa = [config]() -> std::optional<DadosEmpresaDto> { return config ? config->dadosEmpresa() : std::nullopt; };
    // Reads the three channels' settings on the worker and returns the closure that starts the
    // pollers on the interface thread. Each reading has its own `iniciar`, so one that throws
    // leaves its channel at the initial "off" value and the other two are still read.
    p.iniciarPollersPedidos = [a, config, catalogo, entregadores](const std::optional<DadosEmpresaDto>& empresa) -> Aplicar {
        // Each poller runs once its channel is switched on; each pass checks the settings again
        // and stops it when they say so. Settings that cannot be read leave their poller off.
        bool iFood = false;
        bool catalogoOnline = false;
        // Empty means there is no service or the read failed, and the poller is left alone. A list
        // without drivers is still a value: the poller is then called with that empty list.
        std::optional<QList<EntregadorConfigDto>> motoristas;
        dashboard_controller::iniciar("o polling do iFood", [&iFood, config] {
            const std::optional<ConfiguracaoIFoodDto> c = config ? config->configuracaoIFood() : std::nullopt;
            iFood = c && c->iFoodHabilitado;
        });
        dashboard_controller::iniciar("o polling do catálogo online", [&catalogoOnline, catalogo] {
            const std::optional<ConfiguracaoCatalogoDto> c = catalogo ? catalogo->get() : std::nullopt;
            // Either flag is enough: with the catalogue off and the digital menu on, the poller
            // still starts.
            catalogoOnline = c && (c->habilitado || c->menuDigitalHabilitado);
        });
        dashboard_controller::iniciar("o polling do Rovix", [&motoristas, entregadores] {
            if (entregadores) motoristas = entregadores->getAll();
        });
        // Everything is captured by value, because this closure runs after the worker's locals are
        // gone.
        return [a, cpfCnpj = empresa ? empresa->cpfCnpj : QString(), iFood, catalogoOnline, motoristas] {
            // The credentials are set before the iFood poller starts, so that its requests find
            // the pair chosen for this company. Without a company record the document passed is
            // empty.
            ApiIFoodCredenciais::definirPelaEmpresa(cpfCnpj);
            dashboard_controller::iniciar("o polling do iFood", [a, iFood] {
                if (iFood) a->pollingIFood().start();
            });
            dashboard_controller::iniciar("o polling do catálogo online", [a, catalogoOnline] {
                if (catalogoOnline) a->pollingCatalogoOnline().start();
            });
            // The driver app's delivered orders are polled while a driver uses it.
            dashboard_controller::iniciar("o polling do Rovix", [a, motoristas] {
                if (motoristas) a->pollingRovix().iniciar(*motoristas);
            });
        };
    };
    // An unbound poller answers with an empty `Aplicar`, which `lerEAplicar` skips. When the
    // poller exists it is started even without settings, and receives an empty optional.
    p.iniciarPollingDorvak = [pollingDorvak, dorvak]() -> Aplicar {
        if (!pollingDorvak) return {};
        std::optional<ConfigDorvakDto> lida = dorvak ? dorvak->get() : std::nullopt;
        return [pollingDorvak, lida] { pollingDorvak->start(lida); };
    };
    p.needUpdate = [update] { return update->needUpdate(); };
    p.hasToUpdate = [update] { return update->hasToUpdate(); };
    p.atualizarQuantidadeDeliveriesAguardando = [a](std::function<void()> concluido) {
        a->atualizarQuantidadeDeliveriesAguardando(std::move(concluido));
    };
    p.enviarLogsApi = [a] { a->enviarLogsApi(); };
    p.salvarAppConfig = [a](const AppConfigDto& record) { a->updateConfig(record); };
    // As the counter's own contingency switch: only the contingency columns change, so leaving
    // contingency never depends on the rest of the record (its certificate) passing a save.
    p.salvarNfeConfig = [nfeConfig](const NfeConfigDto& record) {
        if (!nfeConfig) throw AppException(QStringLiteral("Configuração da NFC-e não encontrada."));
        nfeConfig->updateNfcContingenciaOffline(record);
    };
    p.aplicarNfeConfig = [a](const NfeConfigDto& record) { a->setNfeConfigDto(record); };
    // "New" means different, not later by date: with "A" stored, a latest certificate "B" answers
    // true and "A" answers false. No certificate in the cloud also answers false.
    p.temNovoCertificado = [config] {
        const std::optional<DadosEmpresaDto> empresa = config ? config->dadosEmpresa() : std::nullopt;
        const std::optional<NfeConfigDto> nfe = config ? config->nfeConfig() : std::nullopt;
        // The cloud is asked only when there is a company, a fiscal configuration and NFC-e
        // switched on; an unset flag counts as off.
        if (!empresa || !nfe || !nfe->nfcHabilitada.value_or(false)) return false;
        const std::optional<CertificadoDigitalApiLatestContract> latest = CertificadoDigitalApiService::of(*empresa).latest();
        return latest && latest->uuid != nfe->uuidCertificadoDigital;
    };
    return p;
}

// Rethrows the stored exception to recover its type, since an `exception_ptr` cannot be inspected
// directly. The pointer must not be null: callers test it first or pass `std::current_exception()`
// from inside a handler.
void DashboardController::registrarFalha(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    } catch (...) {
        Logger::saveLogFile(QStringLiteral("Falha desconhecida na tela inicial."));
    }
}

// Every step a method uses must be set, because calling an empty `std::function` throws
// `std::bad_function_call`.
DashboardController::DashboardController(Passos passos, QObject* parent) : QObject(parent), passos_(std::move(passos)) {}

// The worker's failure comes back as a value and is rethrown in this coroutine, so a `try` around
// the caller's `co_await` catches it as if the step had run in place. Being static, it touches no
// member and can finish after the controller is gone.
QCoro::Task<> DashboardController::noWorker(std::function<void()> step) {
    auto aguarda = OffUiThread::outcomeOf(std::move(step));
    const std::exception_ptr falha = co_await std::move(aguarda);
    if (falha) std::rethrow_exception(falha);
}

// `leitura` is taken by value so that it survives the wait. A failed reading is rethrown at the
// `co_await`, and nothing is applied.
QCoro::Task<> DashboardController::lerEAplicar(std::function<Passos::Aplicar()> leitura) {
    QPointer<DashboardController> self(this);
    // The slot is owned by both this coroutine and the worker's closure, so the worker never
    // writes through `this`.
    auto aplicar = std::make_shared<Passos::Aplicar>();
    QCoro::Task<> lida = noWorker([leitura = std::move(leitura), aplicar] { *aplicar = leitura(); });
    co_await std::move(lida);
    // Two cases apply nothing: the controller was destroyed during the wait, or the reading
    // answered with an empty function.
    if (self && *aplicar) (*aplicar)();
}

// Runs in two zones. Up to the settings, a failure ends the load; after them, failures are
// collected so that the later steps still get their turn. `loading_` is true throughout and is
// cleared before any failure is rethrown, so the screen does not stay in its loading state.
QCoro::Task<> DashboardController::load() {
    // Becomes null when the controller is destroyed. It is tested after each wait, before the next
    // use of a member.
    QPointer<DashboardController> self(this);
    loading_ = true;
    emit changed();
    std::exception_ptr falha;
    try {
        // This step logs its own failure and returns normally, so an unreadable disk does not stop
        // the load.
        QCoro::Task<> armazenamento = calculaPorcentagemArmazenamento();
        co_await std::move(armazenamento);
        if (!self) co_return;
        // With nobody signed in, the login opens only if the device has operators: two registered
        // gives `*sem` false and opens it, none gives true and skips it. The load neither waits
        // for the login nor stops there.
        if (!passos_.operadorLogado()) {
            auto sem = std::make_shared<bool>(false);
            QCoro::Task<> leitura = noWorker([p = passos_.semOperadores, sem] { *sem = p(); });
            co_await std::move(leitura);
            if (!self) co_return;
            if (!*sem) passos_.abrirLogin();
        }
        // Must come before the tax document check further down, which reads the company from the
        // application's memory.
        passos_.carregarDadosEmpresaSeFaltar();
        QCoro::Task<> configuracoes = lerConfiguracoes();
        co_await std::move(configuracoes);
        if (!self) co_return;
    } catch (...) {
        falha = std::current_exception();
    }
    // Nothing of the second zone has started at this point: no sync, no pollers, no version check.
    if (falha) {
        if (self) {
            loading_ = false;
            emit changed();
        }
        std::rethrow_exception(falha);
    }

    // The sync, the tax-data settings and the cloud account's update may each fail on their
    // own (a missing sync record, the cloud out of reach): the shop's orders must still be
    // polled, so their failures are logged and the first one passed on at the end.
    std::exception_ptr primeiraFalha;
    // Logs each failure it is given but keeps only the first. If the sync and then the password
    // update fail, both are in the log and the caller receives the sync's.
    const auto guardar = [&primeiraFalha](std::exception_ptr f) {
        registrarFalha(f);
        if (!primeiraFalha) primeiraFalha = f;
    };
    try {
        QCoro::Task<> sincronizacao = lerEAplicar(passos_.verificarServicoSincronizacao);
        co_await std::move(sincronizacao);
    } catch (...) {
        guardar(std::current_exception());
    }
    if (!self) co_return;
    {
        auto habilitado = std::make_shared<bool>(false);
        QCoro::Task<> leitura = noWorker([p = passos_.dorvakHabilitado, habilitado] { *habilitado = p(); });
        // Held apart from `guardar` on purpose: this failure is logged and acted on, but it never
        // becomes the one passed to the caller.
        std::exception_ptr falhaDorvak;
        try {
            co_await std::move(leitura);
        } catch (...) {
            falhaDorvak = std::current_exception();
        }
        if (!self) co_return;
        // Unreadable settings switch the integration off until the next load.
        if (falhaDorvak) registrarFalha(falhaDorvak);
        // A failure gives false whatever the slot holds. The flag is set on every load, so it also
        // clears a value left by an earlier one.
        passos_.setDorvakHabilitado(!falhaDorvak && *habilitado);
    }
    try {
        // The same step as before, run again now that the Dorvak flag is set; it therefore has to
        // tolerate two runs in one load.
        QCoro::Task<> sincronizacao = lerEAplicar(passos_.verificarServicoSincronizacao);
        co_await std::move(sincronizacao);
    } catch (...) {
        guardar(std::current_exception());
    }
    if (!self) co_return;
    try {
        // The condition is read from memory on the interface thread; the worker is used only when
        // the update is needed.
        if (passos_.cpfCnpjAlterado()) {
            QCoro::Task<> senha = noWorker(passos_.atualizaSenhaOskelCloud);
            co_await std::move(senha);
        }
    } catch (...) {
        guardar(std::current_exception());
    }
    if (!self) co_return;

    // One `try` covers the whole tail, so a failure here skips the steps after it: if the Dorvak
    // poller cannot start, versions, delivery count and log upload are left out. It is passed on
    // unless an earlier failure is already kept.
    try {
        auto empresa = std::make_shared<std::optional<DadosEmpresaDto>>();
        QCoro::Task<> leitura = noWorker([p = passos_.dadosEmpresa, empresa] { *empresa = p(); });
        co_await std::move(leitura);
        if (!self) co_return;
        // The company may be an empty optional when no record exists; the step accepts that. The
        // slot is shared because the reading runs on a worker.
        QCoro::Task<> pollers = lerEAplicar([p = passos_.iniciarPollersPedidos, empresa] { return p(*empresa); });
        co_await std::move(pollers);
        if (!self) co_return;
        QCoro::Task<> pollingDorvak = lerEAplicar(passos_.iniciarPollingDorvak);
        co_await std::move(pollingDorvak);
        if (!self) co_return;
        QCoro::Task<> versoes = verificarAtualizacoes();
        co_await std::move(versoes);
        if (!self) co_return;
        // Turns the callback into something that can be awaited. The value `true` only signals
        // completion and is not read, and the load stays in progress until the callback is called.
        AsyncResult<bool> contados;
        passos_.atualizarQuantidadeDeliveriesAguardando([contados] { contados.give(true); });
        co_await contados;
        if (!self) co_return;
        passos_.enviarLogsApi();
    } catch (...) {
        if (!primeiraFalha) primeiraFalha = std::current_exception();
    }
    if (self) {
        loading_ = false;
        emit changed();
    }
    if (primeiraFalha) std::rethrow_exception(primeiraFalha);
}

// Reads in three waits and emits `changed()` once at the end. The fiscal configuration is stored
// right after its own read, so it is kept even when a later read fails.
QCoro::Task<> DashboardController::lerConfiguracoes() {
    QPointer<DashboardController> self(this);
    struct Lidas {
        std::optional<NfeConfigDto> nfe;
        std::optional<AppConfigDto> app;
        std::optional<ContaDigitalConfigDto> contaDigital;
        std::optional<ConfigAutoatendimentoDto> autoatendimento;
    };
    auto lidas = std::make_shared<Lidas>();
    QCoro::Task<> nfe = noWorker([p = passos_.nfeConfig, lidas] { lidas->nfe = p(); });
    co_await std::move(nfe);
    if (!self) co_return;
    nfeConfigDto_ = lidas->nfe;
    QCoro::Task<> mesas = lerEAplicar(passos_.carregarConfigMesasComandas);
    co_await std::move(mesas);
    if (!self) co_return;
    // The three reads share one worker run. If one throws, none of the assignments below happen,
    // and the members keep what an earlier load gave them.
    QCoro::Task<> resto = noWorker([p = passos_, lidas] {
        lidas->app = p.appConfig();
        lidas->contaDigital = p.contaDigitalConfig();
        lidas->autoatendimento = p.configAutoatendimento();
    });
    co_await std::move(resto);
    if (!self) co_return;
    appConfig_ = lidas->app;
    // Without a settings row the card is hidden; with one, the stored flag decides. The mask below
    // is an optional so that "not decided yet" differs from "shown": a first load storing true,
    // then toggled to false, stays false at the next load.
    hideSincronizacaoDesabilitada_ = !appConfig_ || appConfig_->hideSincronizacaoDesabilitada;
    // Later loads keep the operator's own choice, also without a settings row to keep it in.
    if (!hideValoresDashboard_) hideValoresDashboard_ = appConfig_ && appConfig_->hideValoresDashboard;
    contaDigitalConfig_ = lidas->contaDigital;
    configAutoatendimento_ = lidas->autoatendimento;
    emit changed();
}

QCoro::Task<> DashboardController::verificarAtualizacoes() {
    QPointer<DashboardController> self(this);
    // Both start false and the worker sets them only on success. A lookup that fails therefore
    // also replaces a true left by an earlier load.
    auto disponivel = std::make_shared<bool>(false);
    auto obrigatoria = std::make_shared<bool>(false);
    // Each flag falls back to false on its own failure: a latest version that cannot be read
    // must not hide a minimum one that can.
    QCoro::Task<> leitura = noWorker([p = passos_, disponivel, obrigatoria] {
        try {
            *disponivel = p.needUpdate();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        try {
            *obrigatoria = p.hasToUpdate();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
    });
    co_await std::move(leitura);
    if (!self) co_return;
    updateAvailable_ = *disponivel;
    hasToUpdate_ = *obrigatoria;
    emit changed();
}

// False before the settings are read and when there is no row.
bool DashboardController::exibirContaDigitalSaldoCard() const {
    return contaDigitalConfig_ && (contaDigitalConfig_->habilitado || contaDigitalConfig_->habilitadoPixPdv);
}

// An undecided mask counts as shown, so the first toggle gives true. The screen changes before the
// save, and a failed save does not undo it.
void DashboardController::setHideValoresDashboard() {
    hideValoresDashboard_ = !hideValoresDashboard_.value_or(false);
    emit changed();
    gravarAppConfig([esconder = *hideValoresDashboard_](AppConfigDto& config) { config.hideValoresDashboard = esconder; });
}

// Nothing here shows the card again except a later load, which takes the stored flag. That is why
// the choice is saved; without a row the load hides the card anyway.
void DashboardController::setHideSincronizacaoDesabilitada() {
    hideSincronizacaoDesabilitada_ = true;
    emit changed();
    gravarAppConfig([](AppConfigDto& config) { config.hideSincronizacaoDesabilitada = true; });
}

// `appConfig_` serves as the gate: until a load has found a settings row, nothing is saved. The
// copy in memory is replaced only after the save succeeded, so it does not run ahead of the stored
// row.
void DashboardController::gravarAppConfig(const std::function<void(AppConfigDto&)>& mudar) {
    if (!appConfig_) return;
    try {
        // The record as stored now, not as the load read it: the NFC-e notice on this screen
        // saves its own flag meanwhile, and the load's copy would bring the notice back.
        std::optional<AppConfigDto> atual = passos_.appConfig();
        if (!atual) return;
        mudar(*atual);
        passos_.salvarAppConfig(*atual);
        appConfig_ = std::move(atual);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

QString DashboardController::porcentagemArmazenamento() const {
    return DoubleExtension::moneyWithoutSymbol(valorPorcentagemArmazenamento_);
}

// NaN is ruled out before the threshold is asked. The initial 0.0 keeps the notice off until a
// measurement arrives.
bool DashboardController::avisoVisivel() const {
    return avisoArmazenamentoVisivel_ && !std::isnan(valorPorcentagemArmazenamento_) &&
           AvisoArmazenamentoStatusCard::deveExibir(valorPorcentagemArmazenamento_);
}

// No method sets this flag back to true, so a closed notice stays closed for the controller's
// lifetime, whatever later loads measure. A repeated call emits nothing.
void DashboardController::fecharAvisoArmazenamento() {
    if (!avisoArmazenamentoVisivel_) return;
    avisoArmazenamentoVisivel_ = false;
    emit changed();
}

// A failure is logged and ends here, leaving the previous percentage in place, so callers need no
// handler for a failed measurement.
QCoro::Task<> DashboardController::calculaPorcentagemArmazenamento() {
    QPointer<DashboardController> self(this);
    auto valor = std::make_shared<double>(0.0);
    QCoro::Task<> medida = noWorker([p = passos_.porcentagemArmazenamento, valor] { *valor = p(); });
    std::exception_ptr falha;
    try {
        co_await std::move(medida);
    } catch (...) {
        falha = std::current_exception();
    }
    // A disk that cannot be measured only leaves the notice off.
    if (falha) {
        registrarFalha(falha);
        co_return;
    }
    if (!self) co_return;
    valorPorcentagemArmazenamento_ = *valor;
    emit changed();
}

// An unchanged value emits nothing, so a checkbox that writes its state back on `changed()` does
// not start a loop.
void DashboardController::setIsContingencia(bool contingencia) {
    if (isContingencia_ == contingencia) return;
    isContingencia_ = contingencia;
    emit changed();
}

// Works on a copy: saves it first, then puts it in memory and hands it to the application. If the
// save throws, both still hold the contingency configuration, in line with what is stored.
QCoro::Task<> DashboardController::removerNfeConfigEmContingencia() {
    QPointer<DashboardController> self(this);
    // Confirmed before the load has read the configuration: it is read now.
    if (!nfeConfigDto_) {
        auto lida = std::make_shared<std::optional<NfeConfigDto>>();
        QCoro::Task<> leitura = noWorker([p = passos_.nfeConfig, lida] { *lida = p(); });
        co_await std::move(leitura);
        if (!self) co_return;
        // Tested again after the wait, because a load running meanwhile may have filled it; that
        // value is kept.
        if (!nfeConfigDto_) nfeConfigDto_ = *lida;
    }
    if (!nfeConfigDto_) throw AppException(QStringLiteral("Configuração da NFC-e não encontrada."));
    NfeConfigDto normal = *nfeConfigDto_;
    normal.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    // A null date clears the moment of entry, so that no contingency start is left beside the
    // normal emission type.
    normal.dataHoraEntradaEmContingencia = QDateTime();
    QCoro::Task<> salvar = noWorker([p = passos_.salvarNfeConfig, normal] { p(normal); });
    co_await std::move(salvar);
    if (!self) co_return;
    nfeConfigDto_ = normal;
    passos_.aplicarNfeConfig(normal);
    emit changed();
}

// Uses no member after the wait, so unlike the other coroutines it needs no `QPointer` test.
QCoro::Task<bool> DashboardController::temNovoCertificadoDigitalDisponivel() {
    auto novo = std::make_shared<bool>(false);
    QCoro::Task<> consulta = noWorker([p = passos_.temNovoCertificado, novo] { *novo = p(); });
    co_await std::move(consulta);
    const bool resposta = *novo;
    co_return resposta;
}
