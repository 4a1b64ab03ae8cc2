/*
 * Builds the side menu of one selected sale and runs what the operator picks in it. The controller
 * holds the sale; whenever it signals a change, the rows are thrown away and made again from a
 * fresh list, so no row keeps state of its own. A click goes through a runner that lets one action
 * in at a time and turns an exception into an error dialog. Actions are coroutines that wait on
 * dialogs, during which the widget may be destroyed, so they keep a QPointer to it and usually
 * their own share of the controller, and test the pointer before touching the widget again.
 */
#include "app/modules/pdv/components/menu_lateral_resumo_venda/menu_lateral_resumo_venda_selecionada_widget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dados_incompletos_nfe_dialog.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_homologacao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_producao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_cliente_nota_dialog.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace menu_lateral_resumo_venda {

// A dialog with the given buttons, each answering its number; none when closed otherwise.
QCoro::Task<std::optional<int>> escolher(QWidget* context, QString titulo, QWidget* conteudo,
                                         QList<QPair<QString, int>> botoes) {
    auto* rota = new DialogRoute(context);
    // The buttons hold a guarded pointer, so a click that arrives after the route is gone does
    // nothing.
    QPointer<DialogRoute> aberta(rota);
    DefaultDialogOptions opcoes;
    opcoes.title = titulo;
    opcoes.showCancelButton = false;
    QList<DialogAction> acoes;
    // The number is copied into each button's closure, since the loop's binding is only a
    // reference into the list.
    for (const auto& [texto, valor] : botoes)
        acoes << DialogAction::textButton(texto, QStringLiteral("Btn ") + texto, [aberta, valor = valor] {
            if (aberta) aberta->closeRoute(valor);
        });
    opcoes.actions = acoes;
    rota->setCard(new DefaultDialog(conteudo, opcoes));
    const RouteAnswer resposta = co_await DialogRoute::launch(rota);
    // An empty answer, or one that cannot be read as an int, becomes nullopt. Callers can
    // therefore tell a dismissed dialog from a pressed button without reserving a number for it.
    if (!resposta || !resposta->canConvert<int>()) co_return std::nullopt;
    co_return resposta->toInt();
}

// Makes a label that breaks long text over several lines. It has no parent yet, so the caller must
// hand it to something that takes it over.
QLabel* texto(const QString& t) {
    auto* label = new QLabel(t);
    label->setWordWrap(true);
    return label;
}

}  // namespace menu_lateral_resumo_venda

// Lays out the fixed frame, then fills the list once. `app` may be null, and the methods that use
// it test for that; the callbacks in `acoes` may be empty and are tested before they are called.
MenuLateraResumoVendaSelecionadaWidget::MenuLateraResumoVendaSelecionadaWidget(
    std::shared_ptr<PdvVendaResumoController> controller, AppController* app, bool gaveta, Acoes acoes, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app), gaveta_(gaveta), acoes_(std::move(acoes)) {
    setObjectName(QStringLiteral("MenuLateraResumoVendaSelecionadaWidget"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // By class, not by name: the drawer's copy carries a name of its own and must be as opaque.
    setStyleSheet(QStringLiteral("MenuLateraResumoVendaSelecionadaWidget { background: white; }"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(10, 10, 10, 10);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Menu"));
    titulo->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
    topo->addWidget(titulo, 1);
    // Only the drawer's copy gets a close button; the copy that is not in a drawer has nothing to
    // close.
    if (gaveta_) {
        auto* fechar = new QToolButton;
        fechar->setObjectName(QStringLiteral("BtnFecharMenu"));
        fechar->setIcon(AppIcons::close(24, Qt::black));
        fechar->setAutoRaise(true);
        connect(fechar, &QToolButton::clicked, this, [this] {
            if (acoes_.fechar) acoes_.fechar();
        });
        topo->addWidget(fechar);
    }
    coluna->addLayout(topo);
    // The entries live in a layout of their own, so atualizar() can empty it without touching the
    // title row or the stretch below.
    lista_ = new QVBoxLayout;
    lista_->setSpacing(0);
    coluna->addLayout(lista_);
    coluna->addStretch(1);
    connect(controller_.get(), &PdvVendaResumoController::changed, this, &MenuLateraResumoVendaSelecionadaWidget::atualizar);
    // The signal only reports later changes, so the first fill is made by hand. It must come after
    // lista_ is created, because atualizar() uses it at once.
    atualizar();
}

// Computes the whole menu anew from the controller, in display order. `visivel` decides whether a
// row exists and `habilitado` whether it can be clicked, so a row can stand there greyed out. The
// closures hold a bare pointer to this widget, which holds because they start from buttons that
// are its children.
QList<MenuLateraResumoVendaSelecionadaWidget::Entrada> MenuLateraResumoVendaSelecionadaWidget::entradas() {
    const PdvVendaResumoController& c = *controller_;
    const VendaDto& v = c.venda();
    // There is something to share or print when the sale has items, a payment or a return. A sale
    // with items at 0 and returns of 15.00 still counts, while one with all three empty does not.
    const bool conteudo = v.valorTotalLiquidoItens > 0 || !v.recebimentosPagamentos.isEmpty() || v.valorTotalLiquidoDevolucoes > 0;
    // The model the issue would give the sale's customer.
    std::optional<QString> documento;
    // The CPF wins when it is filled in; a blank one, spaces included, gives way to the CNPJ.
    if (c.clienteNFe())
        documento = c.clienteNFe()->cpfCliente.trimmed().isEmpty() ? c.clienteNFe()->cnpjCliente : c.clienteNFe()->cpfCliente;
    // With no recipient, or one whose two documents are blank, the document recorded on the sale
    // decides the model instead.
    if (!documento || documento->trimmed().isEmpty()) documento = c.cpfCnpjVenda();
    const EnumModelo modelo = EnumModeloHelper::getModeloByRegra(documento, app_ ? app_->nfeConfigDto() : std::nullopt);
    auto self = this;
    QList<Entrada> e;
    // A sale that does not say whether it may be shared counts as not shareable.
    e << Entrada{QStringLiteral("Compartilhar"), QStringLiteral("Compartilhar"), false, true,
                 conteudo && v.podeSerCompartilhada.value_or(false), [self] { return self->compartilhar(); }};
    // The default goes the other way here: a sale that does not say it was cancelled can still be
    // deleted.
    e << Entrada{QStringLiteral("Excluir"), QStringLiteral("Excluir"), true, true, !v.vendaCancelada.value_or(false),
                 [self] { return self->excluir(); }};
    // The title follows the model of the document, but the key stays "Cancelar nota fiscal", so
    // the button's object name does not change with the sale.
    e << Entrada{QStringLiteral("Cancelar ") + (c.temNotaFiscal() ? c.modeloNotaFiscalDisplay() : QStringLiteral("nota fiscal")),
                 QStringLiteral("Cancelar nota fiscal"), true, c.temNotaFiscal(), c.podeCancelarNotaFiscal(),
                 [self] { return self->cancelarNotaFiscal(); }};
    e << Entrada{QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), false, true, conteudo && c.podeImprimirVenda(),
                 [self] { return self->imprimir(); }};
    e << Entrada{QStringLiteral("Emitir ") + EnumModeloHelper::descricao(modelo), QStringLiteral("Emitir nota fiscal"), false,
                 c.mostraOpcaoNotaFiscal(), c.podeEmitirNotaFiscal(), [self] { return self->emitirNotaFiscal(); }};
    e << Entrada{QStringLiteral("Exportar DANFE"), QStringLiteral("Exportar DANFE"), false, c.mostrarImprimirDanfeNotaFiscal(),
                 c.podeImprimirDanfeNotaFiscal(), [self] { return self->controller_->exportarDanfeNotaFiscal(); }};
    // econf() is an ordinary function, so it is wrapped in a coroutine that ends at once and fits
    // the type the runner awaits.
    e << Entrada{QStringLiteral("ECONF"), QStringLiteral("ECONF"), false, true, c.podeEmitirEconfNotaFiscal(),
                 [self]() -> QCoro::Task<> {
                     self->econf();
                     co_return;
                 }};
    // One flag shows or hides the divider and the four entries after it together; each entry still
    // has its own condition for being enabled.
    const bool substituta = c.mostraOpcoesNotaFiscalSubstituta();
    // The empty title is what makes atualizar() draw a line instead of a button.
    e << Entrada{QString(), QStringLiteral("Divisor"), false, substituta, false, {}};
    e << Entrada{QStringLiteral("Emitir NF-e"), QStringLiteral("Emitir NF-e"), false, substituta, c.podeEmitirNotaFiscalSubstituta(),
                 [self] { return self->emitirNotaFiscalSubstituta(); }};
    e << Entrada{QStringLiteral("Consultar Lote NF-e"), QStringLiteral("Consultar Lote NF-e"), false, substituta,
                 c.notaFiscalSubstitutaLoteEmProcessamento(), [self] { return self->consultarLoteNotaFiscalSubstituta(); }};
    e << Entrada{QStringLiteral("Cancelar NF-e"), QStringLiteral("Cancelar NF-e"), false, substituta,
                 c.podeCancelarNotaFiscalSubstituta(), [self] { return self->cancelarNFe(); }};
    // The title repeats that of the earlier DANFE entry, so the key is what tells the two buttons
    // apart.
    e << Entrada{QStringLiteral("Exportar DANFE"), QStringLiteral("Exportar DANFE NF-e"), false, substituta,
                 c.podeImprimirDanfeNotaFiscalSubstituta(),
                 [self] { return self->controller_->exportarDanfeNotaFiscalSubstituta(); }};
    return e;
}

// Replaces all the rows. Nothing is compared with what was there, so a pointer to a row's button
// must not be kept across a change of the controller.
void MenuLateraResumoVendaSelecionadaWidget::atualizar() {
    // takeAt() gives up the layout item but does not delete the widget in it, so both are deleted
    // here. It returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = lista_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Entrada& entrada : entradas()) {
        if (!entrada.visivel) continue;
        if (entrada.titulo.isEmpty()) {
            auto* divisor = new QFrame;
            divisor->setFrameShape(QFrame::HLine);
            divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
            lista_->addWidget(divisor);
            continue;
        }
        auto* botao = new QPushButton(entrada.titulo);
        botao->setObjectName(QStringLiteral("Menu ") + entrada.chave);
        botao->setFlat(true);
        botao->setCursor(Qt::PointingHandCursor);
        // An entry without an action is disabled whatever its flag says, because calling an empty
        // std::function throws.
        botao->setEnabled(entrada.habilitado && entrada.acao);
        botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 12px 8px; font-size: 15px; border: none; "
                                            "color: %1; } QPushButton:disabled { color: %2; }")
                                 .arg((entrada.vermelho ? AppTheme::error() : AppTheme::onSurface()).name(),
                                      AppTheme::lightGrey().name()));
        // The action is copied into the connection, since the list being walked is a temporary
        // that ends with the loop.
        connect(botao, &QPushButton::clicked, this, [this, acao = entrada.acao] { executar(acao); });
        lista_->addWidget(botao);
    }
}

// Takes the action by value: a change of the sale may delete the button that held it while it is
// still waiting, and a coroutine lambda reads its captures from the closure, which this copy keeps
// alive.
QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::executar(std::function<QCoro::Task<>()> acao) {
    // One action at a time: a second click while an issue reloads the summary would find the
    // sale still without its document and send another.
    if (ocupado_) co_return;
    ocupado_ = true;
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    // The exception is carried out of the handler because C++ does not allow co_await inside a
    // catch block.
    std::exception_ptr falha;
    try {
        co_await acao();
    } catch (...) {
        falha = std::current_exception();
    }
    // The flag is cleared on success and on failure alike, and before the error dialog, so a
    // failed action does not leave the menu locked.
    if (self) ocupado_ = false;
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

// Settles who receives the NF-e. No customer leads to an offer to insert one, an incomplete one to
// the warning, and a complete one already informed to a summary with the choice to edit; a
// complete one not yet informed is returned without a question. Backing out of the warning or the
// summary throws, so the runner shows "Operação cancelada.", while declining to insert returns
// nullopt.
QCoro::Task<std::optional<VendaClienteDto>> MenuLateraResumoVendaSelecionadaWidget::inserirOuEditarClienteNFe(
    std::optional<VendaClienteDto> cliente, bool jaInformado) {
    using namespace menu_lateral_resumo_venda;
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    // These are the numbers the buttons answer with through escolher().
    enum { inserir = 1, editar = 2, continuar = 3 };
    bool editarAgora = false;
    if (!cliente) {
        // Named before they are awaited: GCC 12 destroys a braced temporary of the awaited call twice.
        QList<QPair<QString, int>> botoes{{QStringLiteral("INSERIR"), inserir}};
        const std::optional<int> r = co_await escolher(
            this, QStringLiteral("Venda sem cliente"), texto(QStringLiteral("Para emitir uma NF-e é necessário inserir um cliente.")),
            std::move(botoes));
        // An empty optional also differs from `inserir`, so closing the dialog and declining end
        // here alike.
        if (r != inserir) co_return std::nullopt;
        editarAgora = true;
    } else if (cliente->incompletoParaNFe()) {
        if (!co_await DadosIncompletosNFeDialog::show(this)) throw AppException(QStringLiteral("Operação cancelada."));
        editarAgora = true;
    } else if (jaInformado) {
        // The label is shown as rich text, so the customer's data is escaped; a name with "<" or
        // "&" would otherwise be read as markup.
        QStringList linhas{QStringLiteral("<b>Nome: </b>") + cliente->nomeCliente.toHtmlEscaped()};
        const bool cpf = !cliente->cpfCliente.trimmed().isEmpty();
        linhas << (cpf ? QStringLiteral("<b>CPF: </b>") : QStringLiteral("<b>CNPJ: </b>")) +
                      (cpf ? cliente->cpfCliente : cliente->cnpjCliente).toHtmlEscaped();
        // State registration and phone get a line only when filled in, so the summary shows no
        // empty captions.
        if (!cliente->inscricaoEstadualCliente.trimmed().isEmpty())
            linhas << QStringLiteral("<b>IE: </b>") + cliente->inscricaoEstadualCliente.toHtmlEscaped();
        linhas << QStringLiteral("<b>Endereço: </b>") + cliente->endereco->enderecoCompleto().toHtmlEscaped();
        if (!cliente->foneCliente.trimmed().isEmpty()) linhas << QStringLiteral("<b>Fone: </b>") + cliente->foneCliente.toHtmlEscaped();
        auto* dados = texto(linhas.join(QStringLiteral("<br>")));
        dados->setTextFormat(Qt::RichText);
        QList<QPair<QString, int>> botoes{{QStringLiteral("EDITAR"), editar}, {QStringLiteral("CONTINUAR"), continuar}};
        const std::optional<int> r = co_await escolher(this, QStringLiteral("Cliente informado"), dados, std::move(botoes));
        // Closing the summary is not the same as CONTINUAR: it stops the issue instead of going on
        // with the customer shown.
        if (!r) throw AppException(QStringLiteral("Operação cancelada."));
        editarAgora = r == editar;
    }
    // Without a callback to edit with, or with the widget gone, the customer goes back as it came,
    // which may be none.
    if (!editarAgora || !self || !acoes_.editarCliente) co_return cliente;
    const std::optional<VendaClienteDto> editado = co_await acoes_.editarCliente(cliente);
    // Leaving the customer page without an answer keeps the customer that was there before.
    co_return editado ? editado : cliente;
}

QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::emitirNotaFiscal() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    // This share keeps the controller alive through the waits, even if the widget that owns the
    // other one is destroyed.
    auto c = controller_;
    // This is a reference into the controller's sale, so it is read at once and not used after the
    // first wait, when the customer may have been replaced.
    const std::optional<VendaClienteDto>& snapshot = c->venda().cliente;
    const bool temDocumento = snapshot && (!snapshot->cpfCliente.trimmed().isEmpty() || !snapshot->cnpjCliente.trimmed().isEmpty());
    if (c->solicitarCpf() && !temDocumento) {
        const std::optional<DocumentoClienteResponse> resposta = co_await InformarCpfCnpjClienteNotaDialog::show(this);
        if (!self) co_return;
        if (!resposta || resposta->cancelado) throw AppException(QStringLiteral("Operação cancelada."));
        c->setCliente(c->clienteComDocumento(resposta->documento));
    }
    // The model is asked for after the document has been put on the sale, because the document
    // takes part in choosing it.
    const EnumModelo modelo = c->modeloEmissao();
    if (modelo == EnumModelo::NFe) {
        c->carregarClienteDoCadastro();
        // Read after the customer was loaded from the register, so a recipient set by that load
        // already counts as informed.
        const bool jaInformado = c->clienteNFe().has_value();
        // Named before it is awaited, as GCC 12 wants of a call building its arguments.
        QCoro::Task<std::optional<VendaClienteDto>> escolha =
            inserirOuEditarClienteNFe(jaInformado ? c->clienteNFe() : c->venda().cliente, jaInformado);
        const std::optional<VendaClienteDto> destinatario = co_await std::move(escolha);
        // No recipient ends the issue without a message; the operator chose not to insert one.
        if (!self || !destinatario) co_return;
        // The check returns nothing, so it can only refuse by throwing. It comes before
        // setCliente() so that a refused recipient does not reach the sale.
        c->validarDestinatarioNFe(*destinatario);
        c->setCliente(destinatario);
    }
    ConfirmDialogOptions confirmacao;
    confirmacao.textConfirmButton = QStringLiteral("EMITIR");
    const QString pergunta = QStringLiteral("Emitir ") + EnumModeloHelper::descricao(modelo) + QStringLiteral("?");
    if (!co_await ConfirmDialog::confirm(this, QString(), pergunta, confirmacao) || !self) co_return;

    // Every attempt of this dialog works on one record, which keeps the document the last one built.
    auto emissao = std::make_shared<PdvVendaResumoController::EmissaoNotaFiscal>(c->novaEmissao());
    StepNotaFiscal::Opcoes opcoes;
    opcoes.modelo = modelo;
    // The second argument marks a retry and the third an offline issue: the normal path passes its
    // retry flag and false, the offline path false and true. Both closures share the record and
    // the controller rather than the widget.
    opcoes.emitir = [c, emissao](bool tentarNovamente) { c->trabalhoNotaFiscal(*emissao, tentarNovamente, false); };
    opcoes.emitirOffline = [c, emissao] { c->trabalhoNotaFiscal(*emissao, false, true); };
    opcoes.continuarAposErroOffline = true;
    // App, company and city may each be missing; the state is then left at its default.
    if (app_ && app_->dadosEmpresa() && app_->dadosEmpresa()->endereco.cidade)
        opcoes.ufEmitente = app_->dadosEmpresa()->endereco.cidade->siglaEstado;
    opcoes.trail.recarregarNfeConfig = [c] { return c->carregarNfeConfig(); };
    opcoes.trail.produtoService = c->servicos().produtoService;
    // The recipient edited here goes onto the sale the next attempt issues.
    opcoes.trail.editarCliente = [self, c, emissao](VendaDto) -> QCoro::Task<> {
        if (!self || !self->acoes_.editarCliente) co_return;
        QCoro::Task<std::optional<VendaClienteDto>> edicao = self->acoes_.editarCliente(c->venda().cliente);
        const std::optional<VendaClienteDto> editado = co_await std::move(edicao);
        if (!editado) co_return;
        c->setCliente(editado);
        // The record carries its own customer, so changing the sale alone would leave the next
        // attempt with the old recipient.
        emissao->registro.cliente = editado;
    };
    QList<std::shared_ptr<StepStore>> passos{std::make_shared<StepNotaFiscal>(std::move(opcoes))};
    co_await StepperLoadingDialog::show(this, std::move(passos), std::nullopt, false);
    // Concluding comes before the test of the widget, so it also happens when the menu was
    // destroyed while the stepper was open.
    c->concluirEmissao(*emissao);
    // What was issued, kept offline or refused is what the summary shows from now on.
    if (!self || !c->venda().base) co_return;
    QCoro::Task<> recarga = c->load(c->venda().base->id);
    co_await std::move(recarga);
}

// Each turn of the loop is one attempt. It ends when printing succeeds, when the operator declines
// another try or when the widget is gone.
QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::imprimir() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    while (self) {
        // Declared inside the loop, so a new attempt does not start with the failure of the last
        // one.
        std::exception_ptr falha;
        try {
            co_await c->imprimir(this);
        } catch (...) {
            falha = std::current_exception();
        }
        if (!falha || !self) co_return;
        if (!co_await PrinterErrorDialog::askToRetry(self, falha)) co_return;
    }
}

void MenuLateraResumoVendaSelecionadaWidget::econf() {
    const std::optional<NotaFiscalDto>& nota = controller_->notaFiscal();
    // Without a document there is no access key to open the page with, so nothing happens.
    if (!nota) return;
    Modular::instance().pushNamed(QStringLiteral("/econf/"), {{QStringLiteral("chaveAcesso"), nota->chaveAcesso}});
}

// Builds the editing step shared by the issue and the batch query of the substitute NF-e. It
// changes the controller's `clienteNFe`, unlike the editing in emitirNotaFiscal(), which changes
// the customer of the sale.
std::function<QCoro::Task<>()> MenuLateraResumoVendaSelecionadaWidget::editarClienteNFe() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    // The captures live in the returned closure, so whoever holds it must keep it until the task
    // it started has ended.
    return [self, c]() -> QCoro::Task<> {
        if (!self || !self->acoes_.editarCliente) co_return;
        QCoro::Task<std::optional<VendaClienteDto>> edicao = self->acoes_.editarCliente(c->clienteNFe());
        const std::optional<VendaClienteDto> editado = co_await std::move(edicao);
        if (editado) c->setClienteNFe(editado);
    };
}

QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::emitirNotaFiscalSubstituta() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EMITIR");
    if (!co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Emitir NF-e?"), opcoes) || !self) co_return;
    c->validarEmissaoNotaFiscalSubstituta();
    c->carregarClienteDoCadastro();
    // While a batch is being processed the recipient is not asked for again; the stepper goes on
    // with the one already set.
    if (!c->notaFiscalSubstitutaLoteEmProcessamento()) {
        const bool jaInformado = c->clienteNFe().has_value();
        // Named before it is awaited, as GCC 12 wants of a call building its arguments.
        QCoro::Task<std::optional<VendaClienteDto>> escolha =
            inserirOuEditarClienteNFe(jaInformado ? c->clienteNFe() : c->venda().cliente, jaInformado);
        std::optional<VendaClienteDto> cliente = co_await std::move(escolha);
        if (!self) co_return;
        c->setClienteNFe(std::move(cliente));
    }
    // The test of the mode comes first, so outside homologation the dialog is not opened at all;
    // when it is, declining ends the issue.
    if (app_ && app_->modoHomologacao() && !co_await DialogConfirmarHomologacao::show(this, EnumModelo::NFe)) co_return;
    if (!self) co_return;
    // The company marked for it confirms, with its countdown, that the NF-e goes to production.
    if (app_ && app_->dadosEmpresa() && app_->dadosEmpresa()->deveMostrarDialogProducao(app_->modoHomologacao())) {
        QCoro::Task<bool> producao = DialogConfirmarProducao::show(this, EnumModelo::NFe);
        if (!co_await std::move(producao) || !self) co_return;
    }
    // The step writes these and this method reads them once the stepper closes. They are shared so
    // that the closure does not depend on this frame.
    auto resultado = std::make_shared<std::optional<NotaFiscalDto>>();
    auto emProcessamento = std::make_shared<std::optional<NotaFiscalDto>>();
    // `resultado` is overwritten by each attempt, but the same `emProcessamento` is handed to all
    // of them, so a retry starts from what the previous attempt left there.
    auto passo = std::make_shared<StepNFe>(
        editarClienteNFe(), [c, resultado, emProcessamento](bool) { *resultado = c->trabalhoNotaFiscalSubstituta(*emProcessamento); });
    QList<std::shared_ptr<StepStore>> passos{passo};
    co_await StepperLoadingDialog::show(this, std::move(passos), std::nullopt, false);
    // A finished document wins over one still in processing. With neither, the controller keeps
    // the NF-e it had.
    if (*resultado)
        c->setNFe(*resultado);
    else if (*emProcessamento)
        c->setNFe(*emProcessamento);
}

QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::consultarLoteNotaFiscalSubstituta() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("CONSULTAR");
    opcoes.textCancelButton = QStringLiteral("VOLTAR");
    if (!co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Consultar NF-e?"), opcoes) || !self) co_return;
    c->validarConsultaLoteNotaFiscalSubstituta();
    auto resultado = std::make_shared<std::optional<NotaFiscalDto>>();
    // The closure ignores the retry flag, as a repeated attempt is the same query again. The
    // labels replace the step's own texts, which speak of issuing.
    auto passo = std::make_shared<StepNFe>(
        editarClienteNFe(), [c, resultado](bool) { *resultado = c->consultarLoteNotaFiscalSubstituta(); },
        StepNFe::Rotulos{QStringLiteral("Consultar lote NF-e"), QStringLiteral("Consultando lote NF-e..."),
                         QStringLiteral("Lote consultado")});
    QList<std::shared_ptr<StepStore>> passos{passo};
    co_await StepperLoadingDialog::show(this, std::move(passos), std::nullopt, false);
    // A query that brought no document leaves the current NF-e as it is.
    if (*resultado) c->setNFe(*resultado);
}

QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::cancelarNotaFiscal() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("CANCELAR");
    // Confirming already reads "CANCELAR" here, so the button that backs out says "VOLTAR" to keep
    // the two apart.
    opcoes.textCancelButton = QStringLiteral("VOLTAR");
    const QString modelo = c->temNotaFiscal() ? c->modeloNotaFiscalDisplay() : QStringLiteral("nota fiscal");
    if (!co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Cancelar ") + modelo + QStringLiteral("?"), opcoes) ||
        !self)
        co_return;
    // The widget is not used after this wait, so it needs no further test.
    co_await c->cancelarNotaFiscal();
}

// Cancels the NF-e issued in place of the sale's document; cancelarNotaFiscal() deals with the
// sale's own.
QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::cancelarNFe() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("CANCELAR");
    opcoes.textCancelButton = QStringLiteral("VOLTAR");
    if (!co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Cancelar NF-e?"), opcoes) || !self) co_return;
    co_await c->cancelarNFe();
}

QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::compartilhar() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    const std::optional<SharePluginResponse> resposta = co_await controller_->compartilhar();
    if (!self) co_return;
    // Saved to a folder of this computer: the snack bar offers to open it.
    if (resposta && resposta->mode == EnumSharingMode::SO && !resposta->text.trimmed().isEmpty())
        SnackBarOpenFile::show(this, resposta->text);
    // The drawer closes after sharing even when no answer came back; the fixed menu stays.
    if (gaveta_ && acoes_.fechar) acoes_.fechar();
}

QCoro::Task<> MenuLateraResumoVendaSelecionadaWidget::excluir() {
    QPointer<MenuLateraResumoVendaSelecionadaWidget> self(this);
    auto c = controller_;
    const VendaDto venda = co_await c->excluir(this);
    // The listing is shown only if the returned sale says it was cancelled, so an operator who
    // backs out stays on the summary.
    if (self && venda.vendaCancelada.value_or(false) && acoes_.voltarParaListagem) acoes_.voltarParaListagem();
}
