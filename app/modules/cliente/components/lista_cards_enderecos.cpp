/*
 * Shows a customer's addresses as cards and changes them in the shared ClienteStore. A tap selects
 * an address, the card's menu makes it the main one, edits or deletes it, and both the new-address
 * button and the edit entry go through editar(). Each completed change ends in alterado(), which
 * updates the store, rebuilds the cards and then calls the owner's callback. The menu and the
 * dialog are coroutines, so after each wait they check that the widgets they need still exist.
 */
#include "app/modules/cliente/components/lista_cards_enderecos.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/modules/cliente/stores/cliente_store.h"
#include "app/shared/api/consulta_cep_api.h"
#include "app/shared/components/address/endereco_controller.h"
#include "app/shared/components/address/endereco_widget.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/tappable_frame.h"

namespace lista_cards_enderecos {

// Leaving the address dialog with something typed asks first: saving confirms it as
// "ADICIONAR" does, discarding closes it with nothing, and cancelling the question keeps it.
QCoro::Task<> cancelar(QPointer<DialogRoute> rota, QPointer<EnderecoController> endereco, std::function<void()> adicionar) {
    // Either can be gone already, as both belong to the dialog; then there is nothing left to ask
    // about.
    if (!rota || !endereco) co_return;
    if (endereco->unchanged) {
        rota->closeRoute();
        co_return;
    }
    // Shared with the sheet's callback, which only records the answer; it is acted on below, after
    // the wait.
    auto querSalvar = std::make_shared<bool>(false);
    FormConfirmationWidget folha;
    folha.showSave = true;
    // The fields are checked on the user-interface thread once the sheet has closed.
    folha.onSave = [querSalvar] { *querSalvar = true; };
    QCoro::Task<bool> pergunta = folha.show(rota);
    const bool descartado = co_await std::move(pergunta);
    // The dialog may have been destroyed while the question was open. If neither saving nor
    // discarding was chosen, both branches below are skipped and the dialog stays open. Saving can
    // leave it open too, when adicionar() finds an invalid field.
    if (!rota) co_return;
    if (*querSalvar)
        adicionar();
    else if (descartado)
        rota->closeRoute();
}

}  // namespace lista_cards_enderecos

ListaCardsEnderecos::ListaCardsEnderecos(std::shared_ptr<ClienteStore> cliente, std::shared_ptr<ICidadeService> cidadeService,
                                         std::optional<CidadeDto> cidadeNovoEndereco, bool selecao, bool podeExcluir, std::function<void(bool)> aoAlterar, QWidget* parent)
    : QWidget(parent),
      cliente_(std::move(cliente)),
      cidadeService_(std::move(cidadeService)),
      cidadeNovoEndereco_(std::move(cidadeNovoEndereco)),
      selecao_(selecao),
      podeExcluir_(podeExcluir),
      aoAlterar_(std::move(aoAlterar)) {
    setObjectName(QStringLiteral("ListaCardsEnderecos"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 8, 0, 0);
    coluna->setSpacing(8);
    auto* cabecalho = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Endereço"), this);
    titulo->setFont(AppTheme::current().font(16, QFont::DemiBold));
    cabecalho->addWidget(titulo, 1);
    auto* novo = new QPushButton(QIcon(AppIcons::add(18, AppTheme::current().colors().primary)),
                                 QStringLiteral("NOVO ENDEREÇO"), this);
    novo->setObjectName(QStringLiteral("Btn criarEndereco"));
    novo->setFlat(true);
    // The task editar() returns is dropped on purpose: a QCoro task starts at once and runs on
    // without an owner. The address joins the customer only if the dialog is confirmed. A customer
    // without a base record gives it an empty customer id.
    connect(novo, &QPushButton::clicked, this, [this] {
        // The first visible address of a customer is its main one.
        auto endereco = std::make_shared<ClienteEnderecoStore>(BaseDtoFields{}, nullptr,
                                                               cliente_->base ? cliente_->base->id : QString(), QString(),
                                                               cliente_->enderecosVisiveis().isEmpty());
        EnderecoDto inicial;
        inicial.cidade = cidadeNovoEndereco_;
        endereco->endereco->fromDto(inicial);
        editar(endereco, true);
    });
    cabecalho->addWidget(novo);
    coluna->addLayout(cabecalho);
    cards_ = new QVBoxLayout;
    cards_->setSpacing(8);
    coluna->addLayout(cards_);
    redesenhar();
}

// Redraws without calling aoAlterar_, since showing another customer is no edit by the operator.
void ListaCardsEnderecos::setCliente(std::shared_ptr<ClienteStore> cliente) {
    cliente_ = std::move(cliente);
    redesenhar();
}

void ListaCardsEnderecos::redesenhar() {
    // takeAt() passes the layout item to the caller but not its widget, so both are disposed of
    // here. The widget goes through deleteLater() because a redraw can start inside a card's own
    // tap handler, by way of alterado(), and deleting the card at once would destroy the handler
    // while it runs.
    while (QLayoutItem* item = cards_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    bool algum = false;
    for (const auto& endereco : cliente_->enderecosVisiveis()) {
        cards_->addWidget(card(endereco));
        algum = true;
    }
    if (!algum) {
        auto* vazio = new QLabel(QStringLiteral("Nenhum endereço cadastrado"), this);
        vazio->setObjectName(QStringLiteral("SemEndereco"));
        vazio->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
        cards_->addWidget(vazio);
    }
}

// Builds a card for the address's present state. Nothing updates it afterwards: a changed name,
// tag or border appears only when redesenhar() builds a new one. The card gets its parent when
// redesenhar() adds it to the layout.
QWidget* ListaCardsEnderecos::card(const std::shared_ptr<ClienteEnderecoStore>& endereco) {
    auto* card = new TappableFrame;
    const QString nome = endereco->nome.isEmpty() ? QStringLiteral("Endereço") : endereco->nome;
    card->setObjectName(QStringLiteral("Card endereco ") + nome);
    card->setProperty("selecionado", endereco->selecionado);
    const QColor borda = endereco->selecionado ? AppTheme::current().colors().primary : AppTheme::lightGrey();
    // The style rule selects on this property because QLabel is itself a QFrame: a plain QFrame
    // rule would draw the border around the labels in the card too.
    card->setProperty("cardEndereco", true);
    card->setStyleSheet(QStringLiteral("QFrame[cardEndereco=\"true\"] { border: %1px solid %2; border-radius: 8px; background: %3; }")
                            .arg(endereco->selecionado ? 2 : 1)
                            .arg(borda.name(), AppTheme::surface().name()));
    auto* linha = new QHBoxLayout(card);
    linha->setContentsMargins(14, 10, 6, 10);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(4);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->setSpacing(8);
    auto* titulo = new QLabel(nome, card);
    titulo->setFont(AppTheme::current().font(14, QFont::DemiBold));
    // The labels let mouse events through, so that a tap on the text reaches the card beneath. The
    // menu button does not, and so keeps its own clicks.
    titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    cabecalho->addWidget(titulo);
    if (endereco->principal && !endereco->deletado) {
        auto* tag = new QLabel(QStringLiteral("Principal"), card);
        tag->setObjectName(QStringLiteral("Tag principal"));
        tag->setAttribute(Qt::WA_TransparentForMouseEvents);
        tag->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 1px 8px; font-size: 11px;")
                               .arg(AppTheme::current().colors().fontInPrimary.name(), AppTheme::current().colors().primary.name()));
        cabecalho->addWidget(tag);
    }
    cabecalho->addStretch(1);
    // Blank lines between the parts of the address are closed up to keep the card low: "Rua
    // A\n\nCentro" becomes "Rua A\nCentro".
    auto* texto = new QLabel(endereco->endereco->enderecoCompleto().replace(QStringLiteral("\n\n"), QStringLiteral("\n")).trimmed(), card);
    texto->setWordWrap(true);
    texto->setAttribute(Qt::WA_TransparentForMouseEvents);
    textos->addLayout(cabecalho);
    textos->addWidget(texto);
    linha->addLayout(textos, 1);
    auto* mais = new QToolButton(card);
    mais->setObjectName(QStringLiteral("Btn menu endereco ") + nome);
    mais->setIcon(QIcon(AppIcons::moreVert(22, AppTheme::onSurface())));
    mais->setAutoRaise(true);
    linha->addWidget(mais, 0, Qt::AlignTop);
    // The menu opens at the button's lower left corner: for a button 30 pixels high, the point (0,
    // 30) turned into screen coordinates.
    QPointer<QToolButton> botao(mais);
    connect(mais, &QToolButton::clicked, this, [this, endereco, botao] {
        if (botao) menu(endereco, botao->mapToGlobal(QPoint(0, botao->height())));
    });
    card->aoTocar = [this, endereco] {
        // The address already chosen tapped again is no change the operator would be asked about.
        if (!selecao_ || endereco->selecionado) return;
        // One pass sets the tapped address and clears the other visible ones, so at most one of
        // them is selected. The comparison is of pointers, not contents: two addresses with the
        // same text remain distinct.
        for (const auto& e : cliente_->enderecosVisiveis()) e->selecionado = e == endereco;
        alterado();
    };
    return card;
}

// Shows the menu and carries out the choice. The address is taken as a shared pointer by value, so
// it stays alive through the waits even if its card is rebuilt meanwhile.
QCoro::Task<> ListaCardsEnderecos::menu(std::shared_ptr<ClienteEnderecoStore> endereco, QPoint posicao) {
    QPointer<ListaCardsEnderecos> self(this);
    // The numbers the entries return are the cases of the switch below; change them together.
    DefaultPopupMenuItem principal = DefaultPopupMenuItem::text(QStringLiteral("Usar como principal"), [] { return QVariant(0); });
    DefaultPopupMenuItem editarItem = DefaultPopupMenuItem::text(QStringLiteral("Editar endereço"), [] { return QVariant(1); });
    DefaultPopupMenuItem excluir = DefaultPopupMenuItem::text(QStringLiteral("Excluir endereço"), [] { return QVariant(2); });
    principal.enabled = !endereco->principal && !endereco->deletado;
    excluir.enabled = podeExcluir_;
    QCoro::Task<std::optional<QVariant>> aberto = showPopupMenu(this, {principal, editarItem, excluir}, posicao);
    const std::optional<QVariant> escolha = co_await std::move(aberto);
    // The list may be gone by now, or the menu closed without a choice. The members are used only
    // after this check.
    if (!self || !escolha) co_return;
    switch (escolha->toInt()) {
        case 0:
            // As with the selection, marking one address as main clears the mark on the other
            // visible ones.
            for (const auto& e : cliente_->enderecosVisiveis()) e->principal = e == endereco;
            alterado();
            break;
        case 1: {
            // editar() calls alterado() itself when the dialog is confirmed, so this case does
            // not.
            QCoro::Task<> edicao = editar(endereco, false);
            co_await std::move(edicao);
            break;
        }
        case 2:
            cliente_->deleteEndereco(endereco);
            alterado();
            break;
        default: break;
    }
}

// Edits an existing address or fills in a new one, and writes to it only after the dialog was
// confirmed. With `novo` the address is not yet in the customer's list.
QCoro::Task<> ListaCardsEnderecos::editar(std::shared_ptr<ClienteEnderecoStore> endereco, bool novo) {
    QPointer<ListaCardsEnderecos> self(this);
    // The dialog edits copies: a cancel leaves the card as it was.
    auto copia = std::make_shared<EnderecoStore>();
    copia->fromDto(endereco->endereco->toDto());
    auto* route = new DialogRoute(this);
    route->setObjectName(QStringLiteral("EnderecoClienteDialog"));
    QPointer<DialogRoute> rota(route);
    auto* form = new FormWidget;
    auto* coluna = new QVBoxLayout(form);
    coluna->setContentsMargins(0, 0, 0, 0);
    // The controller gets a bare pointer to the copy; the shared pointer in this coroutine keeps
    // the copy alive while the dialog is awaited. The form owns the controller.
    auto* controller = new EnderecoController(
        cidadeService_, std::make_shared<ConsultaCepApi>(), copia.get(),
        EnderecoRequired{.cidadeRequired = true}, form);
    QPointer<EnderecoController> painel(controller);
    // The name is not part of the address the controller edits, so typing in it has to clear
    // `unchanged` here. Otherwise cancelling after a change of name alone would close without
    // asking.
    auto* nome = new TextFormFieldWidget({.label = QStringLiteral("Nome do Endereço"),
                                          .required = true,
                                          .onChanged = [painel](const QString&) { if (painel) painel->unchanged = false; },
                                          .capitalizeSentences = true,
                                          .key = QStringLiteral("Nome Endereço")},
                                         form);
    // A new, still unnamed address is offered "Principal" when it is the main one and an empty
    // field otherwise. An existing one shows its own name, even if that is empty.
    nome->setText(endereco->nome.isEmpty() && novo ? (endereco->principal ? QStringLiteral("Principal") : QString())
                                                   : endereco->nome);
    coluna->addWidget(nome);
    auto* cidades = new CidadeBuscaController({}, form);
    EnderecoWidgetOptions opcoes;
    opcoes.showPontoReferencia = true;
    opcoes.selecionarCidade = [cidades](QWidget*) -> QCoro::Task<std::optional<CidadeDto>> {
        // The form owns the search controller and can be destroyed while the city search is open,
        // hence the second look at the pointer after the wait. No city then counts as no choice.
        QPointer<CidadeBuscaController> busca(cidades);
        QCoro::Task<> escolha = busca->select();
        co_await std::move(escolha);
        if (!busca || !busca->cidade()) co_return std::nullopt;
        co_return busca->cidade()->toDto();
    };
    coluna->addWidget(new EnderecoWidget(controller, opcoes, form));
    DefaultDialogOptions o;
    o.title = QStringLiteral("Dados do endereço");
    o.width = 600;
    o.canBeFullScreen = true;
    o.showCancelButton = false;
    // Carries the name out of the dialog, since the text field belongs to the form and must not be
    // read after the route has closed.
    auto nomeDigitado = std::make_shared<QString>();
    // Used by "ADICIONAR" and by the save answer in cancelar(). An invalid field stops it before
    // anything is saved, and the dialog stays open. The check on `rota` comes first because it
    // also stands for the form and field inside the dialog, which are held as bare pointers.
    const std::function<void()> adicionar = [rota, form, nome, nomeDigitado] {
        if (!rota || !form->validate()) return;
        form->save();
        *nomeDigitado = nome->text().trimmed();
        rota->closeRoute(true);
    };
    o.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QString(),
                                 [rota, painel, adicionar] { lista_cards_enderecos::cancelar(rota, painel, adicionar); },
                                 DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("ADICIONAR"), QStringLiteral("Btn adicionar"), adicionar)};
    route->setCard(new DefaultDialog(new PopScopeWidget(form, false), o));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Only an answer of true, as adicionar() gives, goes on; any other way of closing leaves the
    // address untouched.
    if (!self || !answer || !answer->toBool()) co_return;
    endereco->nome = *nomeDigitado;
    // The edited copy takes the place of the old address store, so a pointer to the old one no
    // longer follows this address.
    endereco->endereco = copia;
    if (novo) {
        // A selectable list selects the first address added while none is selected.
        endereco->selecionado = selecao_ && !cliente_->enderecoClienteSelecionado();
        cliente_->adicionarEndereco(endereco);
    }
    alterado();
}

// The order matters: the store is told and the cards rebuilt before the owner's callback runs, so
// the callback finds both up to date. An empty callback is allowed.
void ListaCardsEnderecos::alterado() {
    cliente_->enderecosAlterados();
    redesenhar();
    if (aoAlterar_) aoAlterar_(true);
}
