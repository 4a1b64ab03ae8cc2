/*
 * Builds the settings menu from a handful of state values and keeps them current. The stored
 * summary, the fiscal flags, the update flag and the search text feed menuGrupos(), which makes
 * the whole menu afresh at each call; menuGruposDisplay() then narrows it to the search. Whatever
 * changes one of those values after construction emits menuChanged, the cue to ask for the menu
 * again. Tapping an entry runs a handler made by abrir(), and for many entries depois() reloads
 * the state once the opened screen closes. Handlers and coroutines can outlive the controller, so
 * they hold a guarded pointer and test it.
 */
#include "app/modules/configuracoes/controllers/configuracoes_controller.h"

#include <QPointer>
#include <QTimer>

#include "app/app_controller.h"
#include "app/modules/configuracoes/services/configuracoes_service.h"
#include "app/configuration_manager.h"
#include "app/shared/components/dialogs/atualizacao_disponivel_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/logger.h"

// One menu entry as menuGrupos() writes it, before item() turns it into a MenuItem. The entries
// use designated initialisers, which C++20 accepts only in declaration order, so moving a field
// here means reordering the entries that name it.
struct ConfiguracoesController::Entrada {
    QString title;
    // Several short lines or one sentence; an empty list means the entry has no subtitle.
    QStringList subTitle{};
    QString key{};
    AppIcons::Icon icone = AppIcons::document;
    bool visible = true;
    // Receives the widget that the tap came from. Handlers made by abrir() ignore it; the update
    // and Fenmar entries use it as the context for their dialogs.
    std::function<void(QWidget*)> onTap{};
    // The feature behind the entry is enabled: the badge, and found by "habilitado".
    bool habilitado = false;
    // Only where the badge and the search disagree.
    std::optional<bool> badge{};
};

// Starts three loads that finish after construction: the update check off the user-interface
// thread, and two zero timers that fire once control is back in the event loop. By then the caller
// has had the chance to connect to menuChanged, so the results are not announced to nobody.
ConfiguracoesController::ConfiguracoesController(std::shared_ptr<IConfiguracoesService> service,
                                                 AppController& app, AutoUpdatePlugin& autoUpdate, Fenmar fenmar)
    : service_(std::move(service)), app_(app), autoUpdate_(autoUpdate), fenmar_(std::move(fenmar)) {
    // Started first and independent of the other two: its result may arrive before or after
    // theirs, and each touches its own member.
    checkUpdate();
    // Passing `this` as the timer's context cancels the call if the controller is destroyed before
    // the event loop gets to it. The same holds for the next timer.
    QTimer::singleShot(0, this, [this] { checkNfceConfigurada(); });
    QTimer::singleShot(0, this, [this] {
        // Nobody waits for this load: a failure only leaves the badges off.
        try {
            // Unlike checkNfceConfigurada(), this method lets exceptions out, and one leaving a
            // timer callback would pass through Qt's event loop, hence the catch around it.
            carregarConfiguracoesResumo();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
    });
    // With no company data the company counts as a legal entity, so the fiscal entries appear
    // rather than vanish. They are hidden when data is present and says otherwise.
    const std::optional<DadosEmpresaDto>& dadosEmpresa = app_.dadosEmpresa();
    isPessoaJuridica_ = !dadosEmpresa || dadosEmpresa->isPessoaJuridica();
    // Some pictures are tinted in the theme colour.
    connect(&app_, &AppController::customizacaoAppChanged, this, &ConfiguracoesController::menuChanged);
}

// The text is compared as an optional, so "no search" and an empty search are different values:
// going from one to the other emits menuChanged, while setting the same text twice does not.
void ConfiguracoesController::setSearch(const std::optional<QString>& text) {
    if (text == search_) return;
    search_ = text;
    emit menuChanged();
}

// The words of the same search_ that menuGruposDisplay() filters by, so both follow one text;
// setSearch() is what changes it.
QStringList ConfiguracoesController::matches() const { return MenuGrupo::palavras(search_); }

// Reads the summary, stores it and announces it, in that order: listeners of menuChanged rebuild
// the menu from the stored copy. If getResumo() throws, the assignment is never reached and the
// previous summary, with its badges, stays. The signal goes out even when the new summary equals
// the old one.
ConfiguracoesResumoDto ConfiguracoesController::carregarConfiguracoesResumo() {
    const ConfiguracoesResumoDto resumo = service_->getResumo();
    configuracoesResumoDto_ = resumo;
    emit menuChanged();
    return resumo;
}

// Tracks whether an NFC-e configuration exists, which decides if four of the fiscal entries are
// shown. This is separate from resumo.nfceHabilitada, which drives the badge of "Nota fiscal".
// Exceptions are logged here, so callers need no handling of their own.
void ConfiguracoesController::checkNfceConfigurada() {
    try {
        const ConfigurationManager* config = app_.config();
        // A configuration manager that isn't there yet counts as "not configured"; the && keeps
        // the null pointer from being followed.
        const bool configurada = config && config->nfeConfig().has_value();
        // Without a change there is nothing to redraw. If the flag is false and a configuration
        // now exists, true differs from false and the menu is announced once; a second call
        // returns here.
        if (configurada == nfceConfigurada_) return;
        nfceConfigurada_ = configurada;
        emit menuChanged();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e, QString(), true);
    }
}

void ConfiguracoesController::checkUpdate() {
    // The version service is asked over the network, so never on the user-interface thread.
    auto needUpdate = std::make_shared<bool>(false);
    // The worker gets a plain pointer to the plugin and the shared flag, and does not touch the
    // controller, whose members belong to the user-interface thread. The plugin must therefore
    // outlive the check.
    AutoUpdatePlugin* autoUpdate = &autoUpdate_;
    OffUiThread::run(
        this, [autoUpdate, needUpdate] { *needUpdate = autoUpdate->needUpdate(); },
        [this, needUpdate](std::exception_ptr failure) {
            // A failed check is logged and leaves updateAvailable_ as it was. The flag in
            // needUpdate is not read in that case, since the worker may have thrown before writing
            // it.
            if (failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& e) {
                    Logger::saveLogFile(e, QString(), true);
                } catch (...) {
                    Logger::saveLogFile(QStringLiteral("Falha desconhecida ao verificar atualização."), QString(), true);
                }
                return;
            }
            if (*needUpdate == updateAvailable_) return;
            updateAvailable_ = *needUpdate;
            emit menuChanged();
        });
}

// Makes a tap handler for a route. Nothing is opened here: the push happens at each tap, with the
// path stored in the handler. The guarded pointer lets the handler survive the controller, since
// menu items are copies that may be held elsewhere.
std::function<void(QWidget*)> ConfiguracoesController::abrir(const QString& rota, Apos apos) const {
    return [self = self_, rota, apos](QWidget*) {
        // A refused route throws here, to the page that shows it.
        RouteResult fechada = Modular::instance().pushNamed(rota);
        // With Apos::nada the result is dropped and the menu stays as it is. Otherwise depois()
        // starts at once, and QCoro lets it run on although its Task is discarded.
        if (apos != Apos::nada) depois(self, std::move(fechada), apos);
    };
}

// Waits for the opened screen to close, then refreshes what that screen may have changed. It is
// called without an object and takes its arguments by value: the coroutine keeps its own copies,
// so it still works if the handler that started it is destroyed while the screen is open.
QCoro::Task<> ConfiguracoesController::depois(QPointer<ConfiguracoesController> self, RouteResult fechada,
                                              Apos apos) {
    co_await fechada;
    // The settings page may have been replaced meanwhile; then nobody shows the menu.
    if (!self) co_return;
    // Apos::nfeResumo refreshes both the NFC-e flag and the summary, Apos::resumo the summary
    // alone. After the fiscal screen the menu can thus be announced twice: once if the flag
    // changed, and once for the summary.
    try {
        if (apos == Apos::nfeResumo) self->checkNfceConfigurada();
        self->carregarConfiguracoesResumo();
    } catch (...) {
        // A reload after a user's action reports its failure in a dialog, whereas the one at
        // start-up is merely logged. No page is held here, so the dialog is given no parent.
        ErrorDialog::show(nullptr, std::current_exception());
    }
}

// The release notes are mounted with the other screens but have no entry in menuGrupos(); this is
// their way in. The route's result is ignored because closing it changes nothing in the menu.
void ConfiguracoesController::historicoVersoes() {
    Modular::instance().pushNamed(route().page(QStringLiteral("release_notes")).to());
}

// Asks the user, then downloads. Both waits can last long enough for the page or the controller to
// go away, so each is held by a guarded pointer and looked at again after resuming.
QCoro::Task<> ConfiguracoesController::onUpdate(QWidget* context) {
    const QString versao = autoUpdate_.latestVersionAvailable();
    QPointer<ConfiguracoesController> self = self_;
    QPointer<QWidget> page(context);
    QCoro::Task<bool> pergunta = AtualizacaoDisponivelDialog::show(context, versao);
    const bool atualizar = co_await std::move(pergunta);
    // The download needs the controller for its plugin and the page for its dialog, so losing
    // either ends the update quietly, even after a "yes". A null `context` ends here too.
    if (!atualizar || !self || !page) co_return;
    std::exception_ptr failure;
    try {
        QCoro::Task<> download = AtualizacaoDisponivelDialog::baixar(page, self->autoUpdate_);
        co_await std::move(download);
    } catch (...) {
        // The exception is kept and shown after the try block, when the page is checked once more:
        // it may have closed during the download, and then the failure is dropped.
        failure = std::current_exception();
    }
    if (failure && page) ErrorDialog::show(page, failure);
}

// Turns an Entrada into a MenuItem. Everything is copied, because the Entrada objects are
// temporaries of the list in menuGrupos() and are gone once the group is built.
MenuItem ConfiguracoesController::item(const Entrada& entrada) const {
    MenuItem item;
    item.key = entrada.key;
    const AppIcons::Icon icone = entrada.icone;
    // The theme colour is read when the picture is made, not when the item is. The constructor
    // ties customizacaoAppChanged to menuChanged so that views ask again after a colour change.
    item.icon = [icone] { return AppIcons::tile(icone, AppTheme::current().colors().primary); };
    item.title = entrada.title;
    if (!entrada.subTitle.isEmpty()) item.subTitle = entrada.subTitle;
    item.visible = entrada.visible;
    item.onTap = entrada.onTap;
    // An explicit badge wins over `habilitado`. With no badge set and habilitado true the mark
    // appears; for Fenmar, with habilitado true and a badge of false, it doesn't, yet
    // item.habilitado below stays true for the search. The item holds a factory and not a widget,
    // so each view gets a mark of its own.
    if (entrada.badge.value_or(entrada.habilitado)) item.trailing = [] { return new MenuItemHabilitadoWidget; };
    item.habilitado = entrada.habilitado;
    return item;
}

// Describes the full menu, hidden entries included, from the current state. Nothing is cached, so
// a returned list does not follow later changes; callers ask again on menuChanged.
QList<MenuGrupo> ConfiguracoesController::menuGrupos() const {
    // Until the first load succeeds there is no summary, and a default one stands in so the menu
    // can be shown at once.
    const ConfiguracoesResumoDto resumo = configuracoesResumoDto_.value_or(ConfiguracoesResumoDto{});
    // Names for pagina and subPagina are screens mounted by ConfiguracoesModule::routes(), while
    // modulo leads to modules that are not mounted there. All three resolve against route() now,
    // as the menu is built, and the handlers keep the finished path.
    const auto pagina = [](const QString& nome) { return route().page(nome).to(); };
    const auto subPagina = [](const QString& nome, const QString& filho) { return route().page(nome).page(filho).to(); };
    const auto modulo = [](const QString& nome) { return route().module(nome).to(); };
    const bool fiscal = isPessoaJuridica_;
    // Gives the fiscal group three states. Not a legal entity: all its entries are hidden. A legal
    // entity without an NFC-e configuration: "Nota fiscal", where it can be set up, and Fenmar.
    // With the configuration: all six.
    const bool fiscalConfigurado = isPessoaJuridica_ && nfceConfigurada_;
    // The handler may be tapped after the controller is gone, so the pointer is tested before the
    // coroutine starts.
    const auto atualizar = [self = self_](QWidget* context) {
        if (self) self->onUpdate(context);
    };

    // Capturing `this` is fine for this helper because it is used and discarded within
    // menuGrupos(); the handlers that leave the method capture self_ instead.
    const auto grupo = [this](std::initializer_list<Entrada> entradas) {
        MenuGrupo menuGrupo;
        for (const Entrada& entrada : entradas) menuGrupo.items.append(item(entrada));
        return menuGrupo;
    };
    // The second argument of abrir() must match what the opened screen can change. Every entry
    // whose badge comes from the summary uses Apos::resumo or, for "Nota fiscal", Apos::nfeResumo;
    // with Apos::nada its badge would stay stale after the screen closes. A new entry with a badge
    // needs the same.
    return {
        grupo({
            {.title = QStringLiteral("Dados da empresa"), .icone = AppIcons::building,
             .onTap = abrir(modulo(QStringLiteral("dados_empresa")), Apos::nada)},
            {.title = QStringLiteral("Sincronização"),
             .subTitle = {QStringLiteral("Habilitar sincronização entre dispositivos")},
             .key = QStringLiteral("btn sincronizacao"), .icone = AppIcons::sync,
             .onTap = abrir(pagina(QStringLiteral("base_centralizada")), Apos::resumo),
             .habilitado = resumo.sincronizacaoHabilitada},
        }),
        grupo({
            {.title = QStringLiteral("Usuários"), .key = QStringLiteral("btn operadores"), .icone = AppIcons::people,
             .onTap = abrir(modulo(QStringLiteral("operador")), Apos::nada)},
            {.title = QStringLiteral("Restrições de acesso"),
             .subTitle = {QStringLiteral("Configurar restrições de acesso a recursos")},
             .key = QStringLiteral("BtnRestricoesAcesso"), .icone = AppIcons::lock,
             .onTap = abrir(modulo(QStringLiteral("permissoes")), Apos::nada)},
            {.title = QStringLiteral("Registro de autorizações"),
             .subTitle = {QStringLiteral("Visualizar registro de autorizações e tentativas de acesso a recursos restritos")},
             .icone = AppIcons::history, .onTap = abrir(modulo(QStringLiteral("log_autenticacao")), Apos::nada)},
        }),
        grupo({
            {.title = QStringLiteral("Nota fiscal"),
             .subTitle = {QStringLiteral("NFC-e"), QStringLiteral("NF-e"), QStringLiteral("Certificado"),
                          QStringLiteral("Série e número")},
             .icone = AppIcons::document, .visible = fiscal,
             .onTap = abrir(modulo(QStringLiteral("nfe_config")), Apos::nfeResumo),
             .habilitado = resumo.nfceHabilitada},
            {.title = QStringLiteral("Configuração fiscal padrão"),
             .subTitle = {QStringLiteral("CSOSN ICMS"), QStringLiteral("CST PIS/COFINS")},
             .icone = AppIcons::receipt, .visible = fiscalConfigurado,
             .onTap = abrir(subPagina(QStringLiteral("fiscal"), QStringLiteral("fiscal_saida")), Apos::nada)},
            {.title = QStringLiteral("Inutilização de nota fiscal"),
             .subTitle = {QStringLiteral("Justificar numerações não utilizadas")},
             .icone = AppIcons::documentCancelled, .visible = fiscalConfigurado,
             .onTap = abrir(pagina(QStringLiteral("nota_fiscal_inutilizacao")), Apos::nada)},
            {.title = QStringLiteral("Notas fiscais pendentes"),
             .subTitle = {QStringLiteral("Gerenciar notas emitidas em contingência offline")},
             .icone = AppIcons::cloudPending, .visible = fiscalConfigurado,
             .onTap = abrir(pagina(QStringLiteral("nota_fiscal_pendente")), Apos::nada)},
            // Always found by "habilitado"; the badge shows whether the service is on.
            {.title = QStringLiteral("Fenmar"), .icone = AppIcons::tag, .visible = fiscal,
             .onTap = [tela = abrir(pagina(QStringLiteral("dorvak")), Apos::resumo), fenmar = fenmar_](QWidget* context) {
                 // Decided at tap time. With both callbacks set and vinculavel() answering false,
                 // the quote dialog opens and no summary is reloaded; in the other cases, empty
                 // callbacks included, the page opens and the badge is refreshed when it closes.
                 if (fenmar.vinculavel && fenmar.solicitarOrcamento && !fenmar.vinculavel())
                     fenmar.solicitarOrcamento(context);
                 else
                     tela(context);
             },
             .habilitado = true, .badge = resumo.configDorvakHabilitado},
            {.title = QStringLiteral("Verificação de NCM"),
             .subTitle = {QStringLiteral("Lista de produtos com NCM inválido")},
             .icone = AppIcons::search, .visible = fiscalConfigurado,
             .onTap = abrir(pagina(QStringLiteral("ncm_produtos_invalidos")), Apos::nada)},
        }),
        grupo({
            {.title = QStringLiteral("Pagamento Integrado"),
             .subTitle = {QStringLiteral("Integração com maquininhas smart POS no caixa")},
             .icone = AppIcons::cardMachine,
             .onTap = abrir(pagina(QStringLiteral("pagamento_integrado_config")), Apos::resumo),
             .habilitado = resumo.pagamentoIntegradoHabilitado},
            {.title = QStringLiteral("Ordem de Pagamento"),
             .subTitle = {QStringLiteral("Integração com maquininhas smart POS separadas do caixa")},
             .icone = AppIcons::send,
             .onTap = abrir(pagina(QStringLiteral("ordem_pagamento_config")), Apos::resumo),
             .habilitado = resumo.ordemPagamentoHabilitado},
            {.title = QStringLiteral("Conta Digital"),
             .subTitle = {QStringLiteral("Receba pagamentos do Catálogo Online.")},
             .icone = AppIcons::bank,
             .onTap = abrir(pagina(QStringLiteral("conta_digital_config")), Apos::resumo),
             .habilitado = resumo.contaDigitalHabilitado},
            {.title = QStringLiteral("Pix PDV"), .subTitle = {QStringLiteral("Receba Pix com aprovação instantânea.")},
             .icone = AppIcons::pix, .onTap = abrir(pagina(QStringLiteral("pix_pdv_config")), Apos::resumo),
             .habilitado = resumo.habilitadoPixPdv},
            {.title = QStringLiteral("Pix"), .subTitle = {QStringLiteral("Pagamentos via QR Code")},
             .icone = AppIcons::qrCode, .onTap = abrir(pagina(QStringLiteral("pix_config")), Apos::resumo),
             .habilitado = resumo.pixHabilitado},
            {.title = QStringLiteral("Crediário"),
             .subTitle = {QStringLiteral("Juros"), QStringLiteral("Multa"), QStringLiteral("Carência")},
             .icone = AppIcons::calendar, .onTap = abrir(pagina(QStringLiteral("financeiro_config")), Apos::nada)},
        }),
        grupo({
            {.title = QStringLiteral("Catálogo Online"), .subTitle = {QStringLiteral("Para delivery")},
             .icone = AppIcons::store,
             .onTap = abrir(subPagina(QStringLiteral("catalogo_online_menu_digital"), QStringLiteral("catalogo_online")),
                            Apos::resumo),
             .habilitado = resumo.catalogoOnlineHabilitado},
            {.title = QStringLiteral("Rovix"), .subTitle = {QStringLiteral("Localização do entregador em tempo real")},
             .icone = AppIcons::mapPin, .onTap = abrir(pagina(QStringLiteral("entregador_config_route")), Apos::resumo),
             .habilitado = resumo.rovixHabilitado},
            {.title = QStringLiteral("Entregadores"), .icone = AppIcons::person,
             .onTap = abrir(pagina(QStringLiteral("entregador")), Apos::nada)},
            {.title = QStringLiteral("iFood"), .icone = AppIcons::shoppingBag,
             .onTap = abrir(pagina(QStringLiteral("configuracao_ifood")), Apos::resumo),
             .habilitado = resumo.ifoodHabilitado},
            {.title = QStringLiteral("Taxas de entrega"), .icone = AppIcons::route,
             .onTap = abrir(pagina(QStringLiteral("taxa_delivery")), Apos::nada)},
        }),
        grupo({
            {.title = QStringLiteral("Varozove Rodez"),
             .subTitle = {QStringLiteral("Integração com o aplicativo Varozove Rodez.")},
             .icone = AppIcons::tag, .onTap = abrir(pagina(QStringLiteral("busca_preco_config")), Apos::resumo)},
            {.title = QStringLiteral("Vavaved Avavadived"),
             .subTitle = {QStringLiteral("Integração com aplicativo de pesagem de produtos para restaurantes.")},
             .icone = AppIcons::scale,
             .onTap = abrir(pagina(QStringLiteral("pesagem_automatica_config")), Apos::resumo)},
            {.title = QStringLiteral("Menu Digital"), .subTitle = {QStringLiteral("Para mesas ou comandas")},
             .icone = AppIcons::qrCode,
             .onTap = abrir(subPagina(QStringLiteral("catalogo_online_menu_digital"), QStringLiteral("menu_digital")),
                            Apos::resumo),
             .habilitado = resumo.menuDigitalHabilitado},
            {.title = QStringLiteral("Mesas e comandas"),
             .subTitle = {QStringLiteral("Taxas de serviço"), QStringLiteral("Limite de consumo")},
             .icone = AppIcons::table, .onTap = abrir(pagina(QStringLiteral("mesas_comandas_config")), Apos::resumo),
             .habilitado = resumo.mesasComandasHabilitado},
            {.title = QStringLiteral("Autoatendimento"),
             .subTitle = {QStringLiteral("Configure produtos e pagamentos para Autoatendimento dos clientes.")},
             .icone = AppIcons::kiosk, .onTap = abrir(pagina(QStringLiteral("autoatendimento_config")), Apos::resumo),
             .habilitado = resumo.autoatendimentoHabilitado},
        }),
        grupo({
            {.title = QStringLiteral("Grupos e subgrupos"), .icone = AppIcons::folder,
             .onTap = abrir(modulo(QStringLiteral("prod_grupo")), Apos::nada)},
            {.title = QStringLiteral("Unidades"), .icone = AppIcons::ruler,
             .onTap = abrir(modulo(QStringLiteral("prod_unidade")), Apos::nada)},
            {.title = QStringLiteral("Fornecedores"), .icone = AppIcons::truck,
             .onTap = abrir(pagina(QStringLiteral("fornecedor")), Apos::nada)},
            {.title = QStringLiteral("Cidades"), .icone = AppIcons::mapPin,
             .onTap = abrir(pagina(QStringLiteral("cidade")), Apos::nada)},
        }),
        grupo({
            {.title = QStringLiteral("Impressora"),
             .subTitle = {QStringLiteral("Tamanho da bobina"), QStringLiteral("Aumentar fonte"),
                          QStringLiteral("Gaveta de dinheiro")},
             .icone = AppIcons::printer, .onTap = abrir(pagina(QStringLiteral("impressora_config")), Apos::resumo),
             .habilitado = resumo.impressoraHabilitada},
            {.title = QStringLiteral("Pontos de impressão"),
             .subTitle = {QStringLiteral("Zevedar od Uzoduva"), QStringLiteral("Tamanho da bobina"),
                          QStringLiteral("Aumentar fonte"), QStringLiteral("Produtos do ponto de impressão")},
             .icone = AppIcons::printer, .onTap = abrir(pagina(QStringLiteral("ponto_impressao_config")), Apos::nada)},
            {.title = QStringLiteral("Comprovantes"),
             .subTitle = {QStringLiteral("Habilitar impressão de comprovantes"), QStringLiteral("Carnê"),
                          QStringLiteral("Recibo"), QStringLiteral("Ticket"), QStringLiteral("NFC-e")},
             .icone = AppIcons::receipt, .onTap = abrir(pagina(QStringLiteral("config_comprovantes")), Apos::nada)},
        }),
        grupo({
            {.title = QStringLiteral("Balança de checkout"), .subTitle = {QStringLiteral("Pesagem de produtos")},
             .icone = AppIcons::scale, .onTap = abrir(pagina(QStringLiteral("balanca_checkout_config")), Apos::resumo),
             .habilitado = resumo.balancaCheckoutConfigHabilitado},
            {.title = QStringLiteral("Balança etiquetadora"),
             .subTitle = {QStringLiteral("Configuração da balança etiquetadora"),
                          QStringLiteral("Exportar produtos para balança etiquetadora")},
             .icone = AppIcons::tag,
             .onTap = abrir(pagina(QStringLiteral("config_balanca_etiquetadora")), Apos::resumo),
             .habilitado = resumo.configBalancaEtiquetadoraHabilitado},
        }),
        grupo({
            {.title = QStringLiteral("Configurações do dispositivo"),
             .subTitle = {QStringLiteral("Ajustes e preferências do sistema")},
             .icone = AppIcons::monitor,
             .onTap = abrir(pagina(QStringLiteral("configuracao_dispositivo")), Apos::resumo)},
            {.title = QStringLiteral("Backup"), .icone = AppIcons::backup,
             .onTap = abrir(pagina(QStringLiteral("backup")), Apos::nada)},
            {.title = QStringLiteral("Atualização disponível"), .icone = AppIcons::download,
             .visible = updateAvailable_, .onTap = atualizar},
        }),
    };
}

// Filters a freshly built menu, so the result reflects both the latest state and the latest
// search. The stored state is not altered: clearing the search brings the full menu back without a
// reload.
QList<MenuGrupo> ConfiguracoesController::menuGruposDisplay() const {
    return MenuGrupo::filtrar(menuGrupos(), search_);
}
