/*
 * Builds the page where a sale's customer is found, edited and confirmed, then hands the choice
 * back to whoever opened it. The controller owns the customer data: the phone is written to it on
 * each change, while name, CPF/CNPJ and IE reach it only when the form is saved. A customer picked
 * by phone or by search replaces the controller's one, and the fields are then refilled from it.
 * Three flags steer leaving: alterado_ marks edits, preenchendo_ mutes that mark during a refill,
 * and saindo_ tells that a pop is already under way. Confirming validates, saves the form, writes
 * the record and only then pops.
 */
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/cliente/components/lista_cards_enderecos.h"
#include "app/modules/pdv/components/cliente_delivery/telefone_auto_complete_cliente_form_field.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace {

// Fourteen nines, the largest number that fits the field's 14-character limit. It lies below 2^53,
// so a double holds it exactly and the comparison does not round.
constexpr double kIeMaxima = 99999999999999.0;

}  // namespace

// Builds the whole page even when the controller fails to start. Order matters here: the
// controller is initialised before its values shape the widgets, the fields exist before they are
// filled, and the change mark is cleared last.
PdvClienteDeliveryWidget::PdvClienteDeliveryWidget(PdvClienteDeliveryController::Entrada entrada, QWidget* parent)
    : QWidget(parent), controller_(std::move(entrada)) {
    setObjectName(QStringLiteral("PdvClienteDeliveryWidget"));
    // Keeps a failure of init() until the page is built, so the user gets a page with an error
    // over it instead of an exception leaving the constructor.
    std::exception_ptr falhaAoAbrir;
    try {
        controller_.init();
    } catch (...) {
        falhaAoAbrir = std::current_exception();
    }

    QList<QWidget*> acoes;
    if (controller_.exibirBusca()) {
        busca_ = AppBarWidget::iconButton(AppIcons::search(24, Qt::black), QStringLiteral("Buscar cliente cadastrado"),
                                          QStringLiteral("Btn search"));
        connect(busca_, &QToolButton::clicked, this, [this] { buscarCliente(); });
        acoes << busca_;
    } else {
        // Holds the place of the missing search button with a 40 by 40 blank. busca_ stays null in
        // this branch, so any use of it must check first.
        auto* espaco = new QWidget;
        espaco->setFixedSize(40, 40);
        acoes << espaco;
    }
    QToolButton* selecionar =
        AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Selecionar"), QStringLiteral("Btn selecionar"));
    connect(selecionar, &QToolButton::clicked, this, [this] { salvar(); });
    acoes << selecionar;
    AppBarOptions barra;
    barra.actions = acoes;
    auto* appBar = new AppBarWidget(QStringLiteral("Cliente"), barra);

    auto* cartao = new QFrame;
    cartao->setObjectName(QStringLiteral("CardCliente"));
    cartao->setMaximumWidth(800);
    // The style rule below selects on this property, which keeps the background and rounded
    // corners off other frames inside the card; QLabel, for one, is a QFrame too.
    cartao->setProperty("cardCliente", true);
    cartao->setStyleSheet(QStringLiteral("QFrame[cardCliente=\"true\"] { background: %1; border-radius: 10px; }")
                              .arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(cartao);
    coluna->setContentsMargins(20, 12, 20, 20);
    coluna->setSpacing(10);

    auto* topo = new QHBoxLayout;
    salvarCliente_ = new QCheckBox(QStringLiteral("Salvar cliente"), cartao);
    salvarCliente_->setObjectName(QStringLiteral("Switch salvar cliente"));
    // Set before the signal is connected, so the starting state does not count as a change made by
    // the user.
    salvarCliente_->setChecked(controller_.salvarCliente());
    // In fiscal document mode the box is hidden, not removed: the controller's own value still
    // decides whether the customer is saved.
    salvarCliente_->setVisible(!controller_.entrada().modoNotaFiscal);
    connect(salvarCliente_, &QCheckBox::toggled, this, [this](bool ligado) {
        controller_.setSalvarCliente(ligado);
        alterado();
    });
    topo->addWidget(salvarCliente_);
    topo->addStretch();
    if (controller_.entrada().exibirPular) {
        auto* pularBotao = new QPushButton(QStringLiteral("PULAR"), cartao);
        pularBotao->setObjectName(QStringLiteral("Btn pular"));
        pularBotao->setFlat(true);
        connect(pularBotao, &QPushButton::clicked, this, [this] { pular(); });
        topo->addWidget(pularBotao);
    }
    coluna->addLayout(topo);

    form_ = new FormWidget(cartao);
    form_->setObjectName(QStringLiteral("FormCliente"));
    auto* campos = new QVBoxLayout(form_);
    campos->setContentsMargins(0, 0, 0, 0);
    campos->setSpacing(8);
    // The phone field delivers a pick through a zero timer that is not tied to this page, so the
    // callback can run after the page is gone. The guarded pointer turns null then and the
    // callbacks return early.
    QPointer<PdvClienteDeliveryWidget> self(this);
    telefone_ = new TelefoneAutoCompleteClienteFormField(
        controller_.entrada().clienteService,
        [self](const ClienteDto& cliente) {
            if (!self) return;
            // Marks the change before refilling, because atualizar() works with the mark muted.
            // The pick itself must count, as leaving now would lose it.
            self->controller_.substituirCliente(cliente);
            self->alterado();
            self->atualizar();
        },
        [self](const QString& texto) {
            if (!self) return;
            // The store follows the phone on each change, also during a refill; only the change
            // mark is held back then.
            self->controller_.cliente()->setFone(texto);
            if (!self->preenchendo_) self->alterado();
        },
        controller_.cliente()->fone(), form_);
    campos->addWidget(telefone_);
    // The callbacks ask the controller for the customer each time they run. Holding on to the
    // store from construction would write into the old customer after a pick has replaced it.
    nome_ = new TextFormFieldWidget({.label = QStringLiteral("Nome"),
                                     .required = true,
                                     .onSaved = [this](const QString& texto) { controller_.cliente()->setNome(texto.trimmed()); },
                                     .onChanged = [this](const QString&) { alterado(); },
                                     .capitalizeSentences = true,
                                     .key = QStringLiteral("TextForm nome")},
                                    form_);
    campos->addWidget(nome_);
    cpfCnpj_ = new TextFormFieldWidget(
        {.label = QStringLiteral("CPF/CNPJ"),
         .required = controller_.cpfCnpjRequerido(),
         .validators = {std::make_shared<CnpjCpfValidator>()},
         .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf(controller_.cliente()->cnpjOuCpf())),
         .onSaved = [this](const QString& texto) { controller_.cliente()->setCnpjOuCpf(texto.trimmed()); },
         .onChanged = [this](const QString&) { alterado(); },
         .key = QStringLiteral("TextForm CPF/CNPJ")},
        form_);
    cpfCnpj_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    campos->addWidget(cpfCnpj_);
    ie_ = new TextFormFieldWidget(
        {.label = QStringLiteral("IE"),
         .validators = {std::make_shared<ValorMaximoValidator>(kIeMaxima)},
         .onSaved = [this](const QString& texto) { controller_.cliente()->setInscricaoEstadual(texto.trimmed()); },
         .onChanged = [this](const QString&) { alterado(); },
         .maxLength = 14,
         .key = QStringLiteral("TextForm IE")},
        form_);
    // The pattern accepts digits only and also the empty text, so the field can be cleared. The
    // validator is a child of ie_ and is destroyed with it.
    ie_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ie_));
    ie_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    campos->addWidget(ie_);
    coluna->addWidget(form_);

    // Runs before the list below receives the customer, so the cards are built from the reduced
    // set of addresses.
    controller_.removerEnderecosDeletados();
    enderecos_ = new ListaCardsEnderecos(controller_.cliente(), controller_.entrada().cidadeService,
                                         controller_.entrada().cidadeEmpresa, true, false,
                                         [this](bool) { alterado(); }, cartao);
    coluna->addWidget(enderecos_);

    auto* corpo = new QWidget;
    corpo->setObjectName(QStringLiteral("CorpoCliente"));
    // The card grows with the window up to 800 wide, centred, at the top.
    auto* vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(16, 16, 16, 16);
    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    // The stretches share the width 1 to 100 to 1 until the card meets its maximum. With 612
    // pixels inside the margins the card gets about 600; with 1200 it stops at 800 and the sides
    // take about 200 each.
    centro->addWidget(cartao, 100);
    centro->addStretch(1);
    vertical->addLayout(centro);
    vertical->addStretch(1);
    cartao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QScrollArea* scroll = newScrollArea(corpo);
    scroll->setObjectName(QStringLiteral("ScrollCliente"));

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(scroll, 1);
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    // Attempts to leave arrive here, and sair() decides whether to pop at once, ask first or do
    // nothing.
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(guarda);

    // Needs all four fields in place, since each one is dereferenced without a check.
    preencherCampos();
    // Cleared after everything is built and filled, so that nothing fired during construction
    // makes an untouched page ask before closing.
    alterado_ = false;
    if (falhaAoAbrir) {
        // A zero timer puts the dialog off until control is back in the event loop, when the
        // constructor has finished and the caller has had the chance to push the page.
        QTimer::singleShot(0, this, [self, falhaAoAbrir] {
            if (self) ErrorDialog::show(self, falhaAoAbrir);
        });
    }
}

// The pushed route is awaited until the page goes away. An answer without a value becomes a null
// pointer, which callers must check; a value of another type would also come out as null, because
// QVariant then returns a default.
QCoro::Task<std::shared_ptr<VendaClienteStore>> PdvClienteDeliveryWidget::abrir(PdvClienteDeliveryController::Entrada entrada) {
    auto* pagina = new PdvClienteDeliveryWidget(std::move(entrada));
    const RouteResult aberta = Navigator::instance().push(pagina, QStringLiteral("/pdv/cliente_delivery"));
    const RouteAnswer resposta = co_await aberta;
    if (!resposta) co_return std::shared_ptr<VendaClienteStore>();
    co_return resposta->value<std::shared_ptr<VendaClienteStore>>();
}

// Wraps abrir() for a caller that works with DTOs: the recipient is turned into a store on the way
// in and back into a DTO on the way out. A null answer becomes nullopt, so the caller can keep the
// recipient it had.
QCoro::Task<std::optional<VendaClienteDto>> PdvClienteDeliveryWidget::editarParaNotaFiscal(std::shared_ptr<ICidadeService> cidades,
                                                                                          std::shared_ptr<IClienteService> clientes,
                                                                                          std::optional<VendaClienteDto> cliente) {
    PdvClienteDeliveryController::Entrada entrada;
    entrada.cidadeService = std::move(cidades);
    entrada.clienteService = std::move(clientes);
    entrada.camposRequeridos = {CampoRequerido::cpfCnpj, CampoRequerido::endereco};
    entrada.cliente = VendaClienteStoreFactory::fromDto(cliente);
    entrada.modoNotaFiscal = true;
    QCoro::Task<std::shared_ptr<VendaClienteStore>> painel = abrir(std::move(entrada));
    const std::shared_ptr<VendaClienteStore> escolhido = co_await std::move(painel);
    if (!escolhido) co_return std::nullopt;
    co_return escolhido->toDto();
}

// Copies the controller's customer into the fields. The flag around the calls is what separates
// text set by the program from text typed by the user, so a new field belongs between the two
// assignments.
void PdvClienteDeliveryWidget::preencherCampos() {
    preenchendo_ = true;
    const ClienteStore& cliente = *controller_.cliente();
    telefone_->field()->setText(cliente.fone());
    nome_->setText(cliente.nome());
    cpfCnpj_->setText(cliente.cnpjOuCpf());
    ie_->setText(cliente.inscricaoEstadual());
    preenchendo_ = false;
}

// Brings the screen in line with a customer that may have been replaced: fields first, then an
// address is selected in the controller, then the card list gets the store with that selection
// already made. When the pick came from the phone field, the focus set here is soon moved on by
// that field.
void PdvClienteDeliveryWidget::atualizar() {
    preencherCampos();
    controller_.selecionarPrimeiroEndereco();
    enderecos_->setCliente(controller_.cliente());
    if (busca_) busca_->setFocus();
}

void PdvClienteDeliveryWidget::alterado() {
    // Calls made while preencherCampos() runs are ignored, so loading a customer is not itself an
    // edit.
    if (!preenchendo_) alterado_ = true;
}

// Started from a click with its task dropped, so nobody awaits it and no caller would see an
// exception. Errors are therefore caught and shown here.
QCoro::Task<> PdvClienteDeliveryWidget::buscarCliente() {
    QPointer<PdvClienteDeliveryWidget> self(this);
    try {
        const RouteResult busca = Modular::instance().pushNamed(QStringLiteral("/cliente/buscar"));
        const RouteAnswer resposta = co_await busca;
        // The page may have been destroyed while the search was open, so no member may be touched
        // before this check.
        if (!self) co_return;
        // Only an answer of exactly ClienteDto replaces the customer. An empty answer, as when the
        // search is left without a pick, keeps the current one and sets no change mark.
        if (resposta && resposta->metaType() == QMetaType::fromType<ClienteDto>()) {
            controller_.substituirCliente(resposta->value<ClienteDto>());
            alterado();
        }
        atualizar();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Confirms the page, either from the check mark or from sair(). It ends in one of two ways: the
// page pops with the sale's customer, or it stays open because validation or the write failed.
QCoro::Task<> PdvClienteDeliveryWidget::salvar() {
    QPointer<PdvClienteDeliveryWidget> self(this);
    // The check mark takes no focus: the phone's suggestions would stay over the messages.
    telefone_->closeSuggestions();
    if (!form_->validate()) {
        // Turned on only after a first failed attempt, so a fresh form does not complain while it
        // is still being filled in.
        form_->setAutovalidate(true);
        co_return;
    }
    // Runs the fields' onSaved callbacks, which move name, CPF/CNPJ and IE into the store. It must
    // come before registroParaConfirmar(), which would otherwise work from the old values.
    form_->save();
    const ClienteDto registro = controller_.registroParaConfirmar();
    const PdvClienteDeliveryController* controller = &controller_;
    std::shared_ptr<VendaClienteStore> resposta;
    try {
        // Read once up front and captured by value, as is the record, so the task works on the
        // state at the moment of confirming.
        const bool salvando = controller_.salvarCliente();
        auto gravar = [controller, registro, salvando](LoadingDialogController& carregando) {
            if (salvando) carregando.setMessage(QStringLiteral("Salvando cliente..."));
            ClienteDto gravado = controller->gravar(registro);
            carregando.setMessage(QStringLiteral("Selecionando cliente..."));
            return gravado;
        };
        QCoro::Task<ClienteDto> tarefa =
            LoadingDialog::inProgress(this, QStringLiteral("Selecionando cliente..."), std::move(gravar));
        const ClienteDto gravado = co_await std::move(tarefa);
        if (!self) co_return;
        // Built from what gravar() returned and not from the record sent, so whatever the write
        // changed in it reaches the sale.
        resposta = controller_.resposta(gravado);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
        co_return;
    }
    // If another path began to leave while the write was running, a second pop here could close
    // the page underneath.
    if (!self || saindo_) co_return;
    // Set before the pop, so that a leave attempt raised by it finds the flag and does not ask
    // about unsaved changes.
    saindo_ = true;
    // The QVariant must hold exactly this shared pointer type, because abrir() reads it back as
    // the same type.
    Navigator::instance().popRoute(QVariant::fromValue(resposta));
}

// Decides what an attempt to leave does. A pop that has already happened needs nothing, an
// unchanged page pops straight away, and a changed one asks whether to save, discard or stay.
QCoro::Task<> PdvClienteDeliveryWidget::sair(bool didPop) {
    if (didPop) co_return;
    if (saindo_) {
        // The attempt belongs to a departure already started, so it is swallowed. Clearing the
        // flag lets the next attempt be handled normally.
        saindo_ = false;
        co_return;
    }
    QPointer<PdvClienteDeliveryWidget> self(this);
    if (!alterado_) {
        saindo_ = true;
        Navigator::instance().popRoute();
        co_return;
    }
    // Shared between this coroutine and the sheet's callback, so the flag stays valid for
    // whichever of the two lives longer.
    auto querSalvar = std::make_shared<bool>(false);
    FormConfirmationWidget folha;
    folha.showSave = true;
    // The confirmation runs its own waiting dialog; the sheet only hands over the choice.
    folha.onSave = [querSalvar] { *querSalvar = true; };
    QCoro::Task<bool> pergunta = folha.show(this);
    const bool descartado = co_await std::move(pergunta);
    if (!self) co_return;
    // The save choice is looked at before the discard result. If neither is set, the page stays
    // open with its edits.
    if (*querSalvar) {
        // salvar() pops the page itself when it succeeds, and on a validation error leaves it
        // open. Nothing may touch the page after this await, since it may be gone.
        QCoro::Task<> confirmacao = salvar();
        co_await std::move(confirmacao);
    } else if (descartado) {
        saindo_ = true;
        Navigator::instance().popRoute();
    }
}

// Goes on to the sale without a customer by replacing this route. The flag is set first so that
// sair() does not ask about changes, and the sale type travels as an int in the route's arguments.
void PdvClienteDeliveryWidget::pular() {
    saindo_ = true;
    QVariantMap argumentos{{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::delivery)}};
    Modular::instance().pushReplacementNamed(QStringLiteral("/pdv/"), argumentos);
}
