/*
 * Builds the iFood settings screen once, in the constructor, and from then on only repaints it
 * from the controller through refresh(), which runs on the controller's changed signal, after a
 * load and after an edit. Check boxes and the device list write into the controller's state and
 * mark the form as changed, so those edits wait for the form's save. The main switch differs:
 * turning it on or off takes effect at once. Activation, synchronising and clean-up are coroutines
 * that may outlive the page, so they watch it through a QPointer and test that before touching
 * widgets again.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/pages/configuracao_ifood_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/components/list_devices_widget.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/components/ifood_ativacao_dialog.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/components/merchant_detail_widget.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/ifood_helper.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"
#include "app/shared/router/modular.h"

namespace configuracao_ifood_page {

const QString kCardapio = QStringLiteral("/configuracoes/configuracao_ifood/cardapio_ifood/");

QLabel* textoPequeno(const QString& texto) { return CartaoConfiguracao::texto(texto, 13); }

// A check box with its explanation under the title.
QWidget* opcaoComTexto(QCheckBox* caixa, QLabel* texto) {
    auto* bloco = new QWidget;
    auto* coluna = new QVBoxLayout(bloco);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(caixa);
    // The left indent sets the explanation under the caption of the check box instead of under its
    // tick mark.
    texto->setContentsMargins(28, 0, 0, 0);
    coluna->addWidget(texto);
    return bloco;
}

// The icon is pinned to the top so that it stays beside the first line when the text takes
// several; the stretch gives the text all the remaining width.
QWidget* linhaComIcone(const QPixmap& icone, QLabel* texto) {
    auto* linha = new QWidget;
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* imagem = new QLabel;
    imagem->setPixmap(icone);
    layout->addWidget(imagem, 0, Qt::AlignTop);
    layout->addWidget(texto, 1);
    return linha;
}

}  // namespace configuracao_ifood_page

// Lambdas below capture the raw pointer c, which stays valid for them because controller_ shares
// ownership for the life of the page. No configuration need be loaded yet at this point, so every
// slot that edits one tests configuracao() first.
ConfiguracaoIFoodPage::ConfiguracaoIFoodPage(std::shared_ptr<ConfiguracaoIFoodController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace configuracao_ifood_page;
    setObjectName(QStringLiteral("ConfiguracaoIFoodPage"));
    ConfiguracaoIFoodController* c = controller_.get();
    QPointer<ConfiguracaoIFoodPage> self(this);
    // The controller keeps this callback and can outlive the page, since running coroutines hold
    // their own shared pointer to it. That is why it captures a QPointer instead of this, and why
    // escolherRestaurante is static: with the page gone it still runs, with a null context.
    c->setEscolhaRestaurante([self](QList<MerchantIFood> restaurantes) {
        return escolherRestaurante(QPointer<QWidget>(self.data()), std::move(restaurantes));
    });

    homologacao_ = new QLabel(QStringLiteral("USANDO CREDENCIAIS DE HOMOLOGAÇÃO"));
    homologacao_->setObjectName(QStringLiteral("Banner homologacao iFood"));
    homologacao_->setAlignment(Qt::AlignCenter);
    homologacao_->setFont(AppTheme::current().font(14, QFont::Bold));
    homologacao_->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 8px;")
                                    .arg(AppTheme::error().name(), AppTheme::background().name()));

    habilitar_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar integração com o iFood"), 16);
    // Listens to clicked, not toggled: setChecked() in refresh() emits toggled but never clicked,
    // so a repaint can't start an activation or a switch-off by itself.
    connect(habilitar_, &QCheckBox::clicked, this, [this](bool marcado) { mudarHabilitado(marcado); });

    carregando_ = new QWidget;
    auto* linhaCarregando = new QHBoxLayout(carregando_);
    linhaCarregando->setContentsMargins(8, 4, 8, 4);
    auto* progresso = new QProgressBar;
    // An equal minimum and maximum of 0 turns the bar into a busy indicator with no percentage.
    progresso->setRange(0, 0);
    progresso->setTextVisible(false);
    progresso->setFixedSize(24, 6);
    QLabel* textoCarregando = textoPequeno(QStringLiteral("Carregando informações do restaurante..."));
    // Caps the label at two lines of its font plus 4 pixels, so the loading row can't grow taller
    // than that.
    textoCarregando->setMaximumHeight(textoCarregando->fontMetrics().lineSpacing() * 2 + 4);
    linhaCarregando->addWidget(progresso);
    linhaCarregando->addWidget(textoCarregando, 1);
    restaurante_ = new MerchantDetailWidget;
    erroRestaurante_ = new QPushButton;
    erroRestaurante_->setObjectName(QStringLiteral("Erro informacoes loja iFood"));
    erroRestaurante_->setFlat(true);
    erroRestaurante_->setMinimumHeight(48);
    erroRestaurante_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; }"));
    auto* erroLayout = new QVBoxLayout(erroRestaurante_);
    QLabel* textoErro = CartaoConfiguracao::texto(QStringLiteral("Não foi possível buscar as informações da loja."), 14);
    textoErro->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
    reautorizar_ = textoPequeno(QStringLiteral("Clique aqui para autorizar o aplicativo novamente."));
    QWidget* linhaErro = linhaComIcone(AppIcons::errorOutline(22, AppTheme::error()), textoErro);
    erroLayout->setContentsMargins(0, 0, 0, 0);
    erroLayout->addWidget(linhaErro);
    reautorizar_->setContentsMargins(38, 0, 0, 4);
    erroLayout->addWidget(reautorizar_);
    // The labels lie on top of the button and would otherwise take the mouse; being transparent to
    // it, they let a click anywhere on the text reach erroRestaurante_.
    for (QWidget* w : {linhaErro, static_cast<QWidget*>(reautorizar_)}) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The whole error row is a button, but a click acts only under the condition that also makes
    // refresh() show the "autorizar novamente" line. For other loading errors the click does
    // nothing.
    connect(erroRestaurante_, &QPushButton::clicked, this, [this] {
        if (controller_->erroAoReconectarApi()) reautorizar();
    });
    QLabel* textoDesabilitado =
        CartaoConfiguracao::texto(QStringLiteral("Habilite a integração com o iFood para buscar as informações do restaurante."), 14);
    textoDesabilitado->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    desabilitado_ = linhaComIcone(AppIcons::lock(22, AppTheme::muted()), textoDesabilitado);

    aceitar_ = CartaoConfiguracao::opcao(QStringLiteral("Aceitar pedidos automaticamente"), 15);
    textoAceitar_ = textoPequeno(QStringLiteral("Quando ativo, todos os pedidos não agendados serão confirmados automaticamente."));
    // Inverts the stored value instead of reading the box, then lets refresh() set the box from
    // the store. With false stored, a click stores true and the box ends up ticked.
    connect(aceitar_, &QCheckBox::clicked, this, [this, c] {
        if (!c->configuracao()) return;
        c->configuracao()->setAceitarPedidoAutomaticamente(!c->configuracao()->aceitarPedidoAutomaticamente());
        c->setFormChanged(true);
        refresh();
    });

    // Makes one menu row and appends it to menu_. The text doubles as the object name, by which
    // the tests find the button, so changing a caption changes that key too.
    const auto entrada = [this](const QString& texto, AppIcons::Icon icone, auto acao) {
        auto* botao = new QPushButton(texto);
        botao->setObjectName(texto);
        botao->setFlat(true);
        botao->setMinimumHeight(44);
        botao->setIconSize(QSize(22, 22));
        botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; }"));
        auto* seta = new QLabel(QStringLiteral("›"));
        seta->setFont(AppTheme::current().font(20));
        // Without this the arrow would swallow clicks made on the right end of the row.
        seta->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* linha = new QHBoxLayout(botao);
        linha->setContentsMargins(8, 0, 12, 0);
        linha->addStretch(1);
        linha->addWidget(seta);
        connect(botao, &QPushButton::clicked, this, acao);
        // Keeps the function that draws the icon, not a finished pixmap, because refresh() redraws
        // it in another colour when the entry is enabled or disabled.
        menu_ << EntradaMenu{botao, icone};
        return botao;
    };
    // The order of these three calls fixes the positions in menu_, which the scaffold below reads
    // by index: 0 opens the menu, 1 synchronises, 2 clears. A new entry also has to be placed
    // there by hand to appear in the card.
    entrada(QStringLiteral("Cardápio"), AppIcons::restaurant,
            [] { Modular::instance().pushNamed(configuracao_ifood_page::kCardapio); });
    entrada(QStringLiteral("Sincronizar cardápio"), AppIcons::sync, [this] { sincronizarCardapio(); });
    entrada(QStringLiteral("Limpar cardápio no iFood"), AppIcons::deleteOutline, [this] { limparCardapio(); });

    notificacao_ = CartaoConfiguracao::opcao(QStringLiteral("Notificação"), 15);
    avisoSonoro_ = CartaoConfiguracao::opcao(QStringLiteral("Habilitar aviso sonoro"), 15);
    avisoContinuo_ = CartaoConfiguracao::opcao(QStringLiteral("Aviso sonoro contínuo"), 15);
    QLabel* textoNotificacao = textoPequeno(QStringLiteral("Receberá uma notificação quando um novo pedido for recebido do iFood."));
    QLabel* textoAviso = textoPequeno(QStringLiteral("Será emitido um aviso sonoro quando um novo pedido for recebido do iFood."));
    textoContinuo_ = textoPequeno(
        QStringLiteral("O aviso sonoro será contínuo até que o pedido seja alterado para \"Aberto\" ou excluído."));
    // These labels are enabled together with the integration. textoContinuo_ is left out on
    // purpose of this list, as it also depends on the sound alert being on.
    textosOpcoes_ = {textoAceitar_, textoNotificacao, textoAviso};
    // Turns a setter of the store into a click slot, so the three alert options share the same
    // steps. The refresh() at the end matters most for avisoSonoro_, whose value decides whether
    // the continuous option can be used.
    const auto marcar = [this, c](void (ConfiguracaoIFoodStore::*setter)(std::optional<bool>)) {
        return [this, c, setter](bool marcado) {
            if (!c->configuracao()) return;
            (c->configuracao()->*setter)(marcado);
            c->setFormChanged(true);
            refresh();
        };
    };
    connect(notificacao_, &QCheckBox::clicked, this, marcar(&ConfiguracaoIFoodStore::setNotificacaoHabilitada));
    connect(avisoSonoro_, &QCheckBox::clicked, this, marcar(&ConfiguracaoIFoodStore::setAvisoSonoro));
    connect(avisoContinuo_, &QCheckBox::clicked, this, marcar(&ConfiguracaoIFoodStore::setAvisoSonoroContinuo));
    // The sub-option stands indented, behind a grey line.
    auto* continuo = new QWidget;
    auto* linhaContinuo = new QHBoxLayout(continuo);
    linhaContinuo->setContentsMargins(24, 0, 0, 0);
    linhaContinuo->setSpacing(8);
    auto* traco = new QFrame;
    traco->setFrameShape(QFrame::VLine);
    traco->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    linhaContinuo->addWidget(traco);
    linhaContinuo->addWidget(opcaoComTexto(avisoContinuo_, textoContinuo_), 1);

    // The divider lives in the same container as the list, so hiding dispositivos_ takes both away
    // and leaves no stray line.
    dispositivos_ = new QWidget;
    auto* colunaDispositivos = new QVBoxLayout(dispositivos_);
    colunaDispositivos->setContentsMargins(0, 0, 0, 0);
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    colunaDispositivos->addWidget(divisor);
    colunaDispositivos->addSpacing(8);
    // Stays empty here; montarDispositivos() fills it once the form has loaded.
    listaDispositivos_ = new QVBoxLayout;
    colunaDispositivos->addLayout(listaDispositivos_);

    QLabel* opcoes = CartaoConfiguracao::texto(QStringLiteral("Opções"), 16, QFont::DemiBold);
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ConfiguracaoIFoodScaffold");
    options.saveMessage = QStringLiteral("Salvando configuração...");
    // Answers true whenever salvar() returns, so a failed save can reach the scaffold only as an
    // exception. The callback is handed on so that salvar() can report its steps as messages.
    options.onSaveComEtapas = [c](const std::function<void(const QString&)>& mensagem) {
        c->salvar(mensagem);
        return true;
    };
    // Runs when the scaffold has finished loading. Freshly loaded values are not an edit, hence
    // the flag is cleared first; the device list is built here because refresh() only shows or
    // hides it.
    options.onLoaded = [this] {
        controller_->setFormChanged(false);
        montarDispositivos();
        refresh();
    };
    scaffold_ = new ScaffoldForm(
        QStringLiteral("iFood"), controller_,
        {homologacao_,
         CenterBox::cartao(QString(), {habilitar_, carregando_, restaurante_, erroRestaurante_, desabilitado_,
                                       opcaoComTexto(aceitar_, textoAceitar_)}),
         CenterBox::cartao(QString(), {opcoes, menu_[0].botao, menu_[1].botao, menu_[2].botao,
                                       opcaoComTexto(notificacao_, textoNotificacao),
                                       opcaoComTexto(avisoSonoro_, textoAviso), continuo, dispositivos_})},
        options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    connect(c, &ConfiguracaoIFoodController::changed, this, &ConfiguracaoIFoodPage::refresh);
    // Paints a first state before the load has finished. With no configuration the main switch
    // shows as off.
    refresh();
}

// Rebuilds the device list from the controller's present devices and selection. The old widget is
// deleted at once, not later, so this must not be called from within that widget's own callback.
void ConfiguracaoIFoodPage::montarDispositivos() {
    // takeAt() only detaches the item from the layout, which leaves both the widget and the item
    // to be deleted here; skipping the first would leave the old list on screen beside the new
    // one.
    while (QLayoutItem* item = listaDispositivos_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    ConfiguracaoIFoodController* c = controller_.get();
    ListDevicesWidget::Options opcoes;
    opcoes.dispositivos = c->dispositivos();
    if (c->configuracao()) opcoes.idDispositivoSelecionado = c->configuracao()->idDispositivoPolling();
    opcoes.onChanged = [c](const QString& id) {
        // Only a null id is ignored; an empty but non-null string is passed on as a selection.
        if (id.isNull()) return;
        c->setIdDispositivoPolling(id);
        c->setFormChanged(true);
    };
    listaDispositivos_->addWidget(new ListDevicesWidget(opcoes));
}

// Copies state one way, from the controller to the widgets, and may be called at any time, even
// before a configuration exists. The main switch follows habilitado, while the options and menu
// entries follow configurado, so the switch can be on while the rest is still disabled.
void ConfiguracaoIFoodPage::refresh() {
    const ConfiguracaoIFoodController& c = *controller_;
    const ConfiguracaoIFoodStore* config = c.configuracao();
    const bool habilitado = config && config->habilitado();
    const bool configurado = c.configurado();
    // producao() may hold no value. Comparing with an engaged false shows the banner only when the
    // credentials are known to be the test ones; an empty value hides it.
    homologacao_->setVisible(ApiIFoodCredenciais::producao() == std::optional<bool>(false));
    habilitar_->setChecked(habilitado);
    // The loading, shop, error and disabled rows exclude one another, so at most one shows. While
    // loading only the first does; otherwise an unconfigured link shows the disabled row, and a
    // configured one shows the shop if its data is there, or the error if fetching it failed.
    // Configured with neither data nor error shows none.
    const bool carregando = c.carregandoInformacoesRestaurante();
    carregando_->setVisible(carregando);
    restaurante_->setStore(c.restauranteInfo());
    restaurante_->setVisible(!carregando && configurado && c.restauranteInfo());
    erroRestaurante_->setVisible(!carregando && configurado && !c.restauranteInfo() && c.erroAoCarregarInformacoesRestaurante());
    reautorizar_->setVisible(c.erroAoReconectarApi());
    desabilitado_->setVisible(!carregando && !configurado);

    aceitar_->setEnabled(configurado);
    aceitar_->setChecked(config && config->aceitarPedidoAutomaticamente());
    for (QLabel* texto : textosOpcoes_) texto->setEnabled(configurado);
    for (const EntradaMenu& entrada : menu_) {
        entrada.botao->setEnabled(configurado);
        entrada.botao->setIcon(QIcon(entrada.icone(22, configurado ? AppTheme::onSurface() : AppTheme::lightGrey())));
    }
    notificacao_->setEnabled(configurado);
    notificacao_->setChecked(config && config->notificacaoHabilitada());
    avisoSonoro_->setEnabled(configurado);
    avisoSonoro_->setChecked(config && config->avisoSonoro());
    // Relies on configurado being true only with a configuration loaded, as config is read here
    // without a test of its own. With the integration configured and the sound off, the continuous
    // option is greyed but still shows its stored tick.
    avisoContinuo_->setEnabled(configurado && config->avisoSonoro());
    textoContinuo_->setEnabled(avisoContinuo_->isEnabled());
    avisoContinuo_->setChecked(config && config->avisoSonoroContinuo());
    // Choosing a polling device needs all three: the integration on, the centralised base active
    // and at least one device to choose from.
    dispositivos_->setVisible(habilitado && c.baseCentralizadaAtiva() && !c.dispositivos().isEmpty());
}

// Applies a click on the main switch at once: turning on opens the activation dialog and then
// saves, turning off calls desligar(). The final refresh() shows whatever state the controller
// ended up with, so a failed change isn't left looking as if it had worked.
QCoro::Task<> ConfiguracaoIFoodPage::mudarHabilitado(bool valor) {
    QPointer<ConfiguracaoIFoodPage> self(this);
    // This copy keeps the controller alive across the waits, even if the page and its controller_
    // are destroyed meanwhile.
    std::shared_ptr<ConfiguracaoIFoodController> c = controller_;
    // The switch shows the settings until they change.
    refresh();
    // mudando_ drops a second click made while a change is still running. The refresh() above has
    // already put the box back, so returning here leaves nothing out of step.
    if (mudando_ || !c->configuracao()) co_return;
    mudando_ = true;
    c->setFormChanged(true);
    if (valor) {
        try {
            QCoro::Task<> ativacao = IFoodAtivacaoDialog::show(this, *c);
            co_await std::move(ativacao);
        } catch (...) {
            if (self) ErrorDialog::show(this, std::current_exception());
        }
        // The page was destroyed during the wait, and mudando_ with it, so there is no flag to
        // reset and no widget to update.
        if (!self) co_return;
        try {
            // The work captures its own copy of c, so it doesn't depend on the page; the progress
            // texts of salvar() go to the open dialog.
            QCoro::Task<void> salvamento =
                LoadingDialog::inProgress(this, QStringLiteral("Salvando configuração..."), [c](LoadingDialogController& dialogo) {
                    c->salvar([&dialogo](const QString& texto) { dialogo.setMessage(texto); });
                });
            co_await std::move(salvamento);
        } catch (...) {
            if (self) ErrorDialog::show(this, std::current_exception());
        }
        if (!self) co_return;
        c->setFormChanged(false);
    } else {
        std::function<void()> desligar = [c] { c->desligar(); };
        // The failure comes back as a value instead of being thrown: a null pointer means
        // desligar() succeeded. After an error the code still runs on to the end, so the switch
        // can be used again.
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(desligar));
        if (!self) co_return;
        if (falha) ErrorDialog::show(this, falha);
    }
    mudando_ = false;
    // The device list is rebuilt too, since refresh() alone would keep the widget made with the
    // previous devices and selection.
    montarDispositivos();
    refresh();
}

// Opens the same activation dialog as the main switch, but neither saves through salvar() nor
// marks the form as changed. The closing refresh() removes the error row if the controller no
// longer reports the error.
QCoro::Task<> ConfiguracaoIFoodPage::reautorizar() {
    QPointer<ConfiguracaoIFoodPage> self(this);
    try {
        QCoro::Task<> ativacao = IFoodAtivacaoDialog::show(this, *controller_);
        co_await std::move(ativacao);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
    if (self) refresh();
}

// Every run of this screen starts uncancelled, however the last one ended.
QCoro::Task<> ConfiguracaoIFoodPage::sincronizarCardapio() {
    QPointer<ConfiguracaoIFoodPage> self(this);
    const std::shared_ptr<ConfiguracaoIFoodController> c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("SINCRONIZAR");
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(this, QStringLiteral("iFood"),
                                                        QStringLiteral("Sincronizar todas as informações com o iFood"), opcoes);
    // The answer is awaited before self is tested, so this also catches a page closed while the
    // question was open.
    if (!co_await std::move(pergunta) || !self) co_return;
    std::function<bool()> cancelar = [c] { return c->setCancel(true); };
    // Handed over as a function, not as a started task, so the helper decides when the run begins.
    std::function<QCoro::Task<>()> sincronizar = [c] { return c->sincronizar(); };
    try {
        QCoro::Task<> execucao =
            IFoodHelper::executarSincronizacaoIFood(this, std::move(cancelar), c->sincronizacaoIFoodContext(), std::move(sincronizar));
        co_await std::move(execucao);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
    // The catch above swallows every exception, so this line is reached after success,
    // cancellation and failure alike. It stands outside any test of self because the flag belongs
    // to the controller, which c keeps alive.
    c->setCancel(false);
}

// Asks first, then empties the marketplace's menu behind a loading dialog. Success is announced
// only if limparBaseApi() returned without throwing.
QCoro::Task<> ConfiguracaoIFoodPage::limparCardapio() {
    QPointer<ConfiguracaoIFoodPage> self(this);
    const std::shared_ptr<ConfiguracaoIFoodController> c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("LIMPAR");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(this, QStringLiteral("iFood"), QStringLiteral("Limpar todos os dados no iFood?"), opcoes);
    if (!co_await std::move(pergunta) || !self) co_return;
    try {
        QCoro::Task<void> limpeza = LoadingDialog::inProgress(this, QStringLiteral("Limpando cardápio no iFood..."),
                                                              [c](LoadingDialogController&) { c->limparBaseApi(); });
        co_await std::move(limpeza);
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
        // Leaves here so that an error is never followed by the success message.
        co_return;
    }
    if (self) co_await SuccessDialog::ok(this, QStringLiteral("Cardápio excluído."));
}

// Returns the chosen merchant's id, or nullopt when the dialog closes without one. The list is
// taken by value, so it lives in the coroutine for as long as the dialog is open.
QCoro::Task<std::optional<QString>> ConfiguracaoIFoodPage::escolherRestaurante(QPointer<QWidget> context,
                                                                              QList<MerchantIFood> restaurantes) {
    auto* lista = new QWidget;
    auto* coluna = new QVBoxLayout(lista);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("EscolhaRestauranteDialog"));
    // The buttons hold a guarded pointer because the route may already be gone when a click
    // arrives.
    QPointer<DialogRoute> rota(route);
    for (const MerchantIFood& restaurante : restaurantes) {
        auto* botao = new QPushButton(restaurante.name.value_or(QString()));
        // Named by id, not by the visible name, so two merchants with the same name can still be
        // told apart.
        botao->setObjectName(QStringLiteral("Restaurante ") + restaurante.id.value_or(QString()));
        botao->setFlat(true);
        botao->setMinimumHeight(44);
        botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; }"));
        const std::optional<QString> id = restaurante.id;
        // A merchant without an id closes the route with no answer, which the caller sees exactly
        // as a cancellation.
        QObject::connect(botao, &QPushButton::clicked, botao, [rota, id] {
            if (!rota) return;
            if (id)
                rota->closeRoute(QVariant(*id));
            else
                rota->closeRoute();
        });
        coluna->addWidget(botao);
    }
    DefaultDialogOptions options;
    options.title = QStringLiteral("Escolha o restaurante");
    options.width = 450;
    options.textCancelButton = QStringLiteral("CANCELAR");
    route->setCard(new DefaultDialog(lista, options));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // Covers both a route closed without an answer and an answer that isn't text. A button for id
    // "abc" closes with that string and passes this test, so "abc" is returned.
    if (!resposta || !resposta->canConvert<QString>()) co_return std::nullopt;
    co_return resposta->toString();
}
