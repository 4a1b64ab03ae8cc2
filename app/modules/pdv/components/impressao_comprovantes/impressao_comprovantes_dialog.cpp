/*
 * Decides which receipts a sale can print, offers them as entries to tick and prints the ticked
 * ones one after another. comprovantesDaVenda() holds the rules; entradas() wraps each receipt in
 * a store whose coroutine asks for permission, prints behind the loading dialog and reports a
 * failure. show() prints a single receipt at once and otherwise builds the check boxes. Estado is
 * shared by the entries and the dialog, so vouchers chosen after the entries were built still
 * reach the printing. A failure is thrown again after its error dialog, which ends the run.
 */
#include "app/modules/pdv/components/impressao_comprovantes/impressao_comprovantes_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/pdv/components/impressao_comprovantes/impressao_comprovante_store.h"
#include "app/modules/pdv/submodules/cupom_troca/components/selecionar_itens_cupom_de_troca_dialog.h"
#include "app/modules/pdv/submodules/cupom_troca/controllers/selecionar_itens_cupom_troca_controller.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

// What one opening of the dialog shares among its entries: the records it was given and the
// exchange vouchers chosen in it.
struct ImpressaoComprovantesDialog::Estado {
    Dados dados;
    // None until the operator has chosen. The entries read it when they print, not when they are
    // built.
    std::optional<QList<CupomTrocaDto>> cuponsDeTroca;
};

namespace {

// The receipt each entry prints, run off the interface thread.
struct ComprovanteDaVenda {
    QString nome;
    // Holds copies of all it needs, since it runs on another thread and may run again from the
    // error dialog.
    std::function<void()> imprimir;
    // Asked before printing (the ticket's right); false prints nothing.
    std::function<QCoro::Task<bool>()> permitir{};
};

// Cancelled lines do not count: a sale with nothing else is empty here.
bool temItemQueContaImpressao(const VendaDto& venda) { return !venda.itensNaoCancelados().isEmpty(); }

// From ready for delivery onwards. An order without a status matches none of these and gives
// false.
bool statusPermiteEntregaImpressao(std::optional<EnumDeliveryPedidoStatus> status) {
    return status == EnumDeliveryPedidoStatus::prontoParaEntregar || status == EnumDeliveryPedidoStatus::saiuParaEntrega ||
           status == EnumDeliveryPedidoStatus::finalizado || status == EnumDeliveryPedidoStatus::entregue;
}

// The receipts of the sale, in the dialog's order. `cupons` gives the vouchers chosen when
// the exchange vouchers print.
QList<ComprovanteDaVenda> comprovantesDaVenda(const ImpressaoComprovantesDialog::Dados& d,
                                              std::function<QList<CupomTrocaDto>()> cupons, QWidget* context) {
    QList<ComprovanteDaVenda> lista;
    // Without a sale nothing is offered, not even the payment booklet for the contas given.
    if (!d.venda) return lista;
    const VendaDto venda = *d.venda;
    const bool logo = d.configComprovantes.habilitadoLogoEmpresa;
    const std::shared_ptr<IComprovanteService> s = d.comprovanteService;
    const QList<VendaFormaPagamentoDto> validos = venda.pagamento.formasPagamento();
    const bool delivery = venda.tipoVenda == EnumTipoVenda::delivery;
    const bool atendimento = venda.tipoVenda == EnumTipoVenda::atendimento;
    // Fees alone are enough for the checking receipt and the delivery order, while "Venda não
    // fiscal" below asks for a live line.
    const bool conteudo = temItemQueContaImpressao(venda) || !venda.taxasServico.isEmpty();
    const bool finalizada = venda.dataHoraFinalizada.isValid();

    if (!d.contas.isEmpty()) {
        const QList<ContaPagarReceberDto> contas = d.contas;
        lista << ComprovanteDaVenda{QStringLiteral("Carnê de pagamento"), [s, venda, contas, logo] {
                                        s->imprimirCrediario(venda, contas, logo);
                                    }};
    }
    // A removed PIX prints nothing on its receipt: only a live one offers it.
    bool temPix = false;
    // A payment without a base record counts as live. One live PIX is enough to offer the entry,
    // and the service then gets the whole payment list.
    for (const VendaFormaPagamentoDto& p : validos)
        temPix = temPix || (p.temFormaPagamentoPix() && !(p.base && p.base->isDeleted()));
    if (temPix)
        lista << ComprovanteDaVenda{QStringLiteral("Pix"),
                                    [s, venda, validos, logo] { s->imprimirComprovantePix(venda, validos, logo); }};
    const std::optional<NotaFiscalDto> nota = d.notaFiscal;
    // Does not ask for a finished sale, so the bill can be checked while it is still open. The
    // fiscal document is passed along even when there is none.
    if ((delivery || atendimento) && conteudo) {
        const QString observacao = d.configComprovantes.observacaoConferencia;
        lista << ComprovanteDaVenda{QStringLiteral("Conferência"), [s, venda, nota, logo, observacao] {
                                        s->imprimirConferencia(venda, nota, logo, observacao);
                                    }};
    }
    // Only for orders taken to an address, and only once the status allows it: a pickup order or
    // one still being prepared does not get this entry.
    if (delivery && conteudo && venda.delivery &&
        venda.delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco &&
        statusPermiteEntregaImpressao(venda.delivery->status))
        lista << ComprovanteDaVenda{QStringLiteral("Entrega"),
                                    [s, venda, nota, logo] { s->imprimirPedidoEntrega(venda, nota, logo); }};
    // A cancelled or denied document printed again would pass for a valid fiscal receipt.
    const bool notaSemValor = nota && (nota->situacao == EnumSituacaoNotaFiscal::cancelada ||
                                       nota->situacao == EnumSituacaoNotaFiscal::denegada);
    // Needs the document's id on the sale, the company data and the document itself. Unlike the
    // other entries it goes through the sale service, and its name follows the document's model.
    if (!venda.idNotaFiscal.isEmpty() && d.dadosEmpresa && nota && !notaSemValor) {
        const std::shared_ptr<IVendaService> vendas = d.vendaService;
        lista << ComprovanteDaVenda{nota->modelo == EnumModelo::NFCe ? QStringLiteral("NFC-e")
                                                                     : QStringLiteral("DANFE Simplificado NF-e"),
                                    [vendas, venda] { vendas->reimprimirVenda(venda); }};
    }
    if (!venda.recebimentosPagamentos.isEmpty())
        lista << ComprovanteDaVenda{QStringLiteral("Recebimento de crediário"),
                                    [s, venda, logo] { s->imprimirRecebimento(venda, logo); }};
    if (venda.numeroAtendimento)
        lista << ComprovanteDaVenda{QStringLiteral("Número de atendimento"),
                                    [s, venda, logo] { s->imprimirNumeroAtendimento(venda, logo); }};
    if (!delivery && temItemQueContaImpressao(venda) && finalizada)
        lista << ComprovanteDaVenda{QStringLiteral("Venda não fiscal"),
                                    [s, venda, nota, logo] { s->imprimirVendaNaoFiscal(venda, nota, logo); }};
    // One live line outside a composition is enough. A sale whose live lines all belong to
    // compositions offers no exchange voucher.
    bool temItemForaDeComposicao = false;
    for (const VendaItemDto& item : venda.itensNaoCancelados())
        temItemForaDeComposicao = temItemForaDeComposicao || item.idVendaItemComposicao.isEmpty();
    if (venda.tipoVenda == EnumTipoVenda::negociacao && temItemForaDeComposicao && finalizada)
        lista << ComprovanteDaVenda{QStringLiteral("Cupom de troca"), [s, venda, cupons, logo] {
                                        // cupons() is called at printing time. A list taken while
                                        // the entries are built would be empty, since the operator
                                        // chooses the vouchers later.
                                        s->imprimirCuponsTroca(venda, cupons(), logo);
                                    }};
    if (!delivery && !venda.itensDevolvidos.isEmpty() && finalizada)
        lista << ComprovanteDaVenda{QStringLiteral("Devolução"),
                                    [s, venda, logo] { s->imprimirItensDevolvidos(venda, logo); }};
    // One transaction with a device serial offers the entry, but then all transactions print: of
    // two payments with a transaction, one with a serial and one without, both come out.
    QList<VendaFormaPagamentoDto> comTransacao;
    bool temSerial = false;
    for (const VendaFormaPagamentoDto& p : validos)
        if (p.transacao) {
            comTransacao << p;
            temSerial = temSerial || !p.transacao->serialDispositivo.isEmpty();
        }
    if (temSerial)
        lista << ComprovanteDaVenda{QStringLiteral("Transação POS"), [s, comTransacao, logo] {
                                        for (const VendaFormaPagamentoDto& p : comTransacao)
                                            s->imprimirComprovanteTransacaoPOS(p, logo);
                                    }};
    if (d.configComprovantes.habilitadoTicket) {
        AppController* app = d.app;
        QPointer<QWidget> tela(context);
        ComprovanteDaVenda ticket{QStringLiteral("Ticket"), [s, venda, logo] { s->imprimirTicket(venda, logo); }};
        // The right is checked when the ticket is about to print, not when the list is built, so
        // the entry shows for every operator. Without an app there is no check and it prints.
        ticket.permitir = [app, tela]() -> QCoro::Task<bool> {
            std::optional<QString> recusa;
            try {
                if (app) app->verificaReimpressaoTicket();
            } catch (const OperadorNaoPodeReimprimirTicket& e) {
                // co_await is not allowed inside a catch block, so the message is copied out and
                // the permission dialog opens after it.
                recusa = e.message();
            }
            if (!recusa) co_return true;
            SolicitacaoPermissaoAdmin pedido;
            pedido.context = tela;
            pedido.mensagem = *recusa;
            pedido.textoPermissao = QStringLiteral("Permissão concedida para reimprimir o Ticket.");
            pedido.tipo = EnumTipoAutenticacao::reimpressaoTicket;
            QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
            const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
            // Any operator returned by the dialog counts as consent; closing it without one
            // refuses the ticket.
            co_return autorizado.has_value();
        };
        lista << ticket;
    }
    return lista;
}

}  // namespace

// Uses the same rules as the dialog, so both agree on names and order. The empty voucher function
// and the null context do no harm because none of the print functions is run here.
QStringList ImpressaoComprovantesDialog::nomesComprovantes(const Dados& dados) {
    QStringList nomes;
    for (const ComprovanteDaVenda& c : comprovantesDaVenda(dados, {}, nullptr)) nomes << c.nome;
    return nomes;
}

QList<std::shared_ptr<ImpressaoComprovanteStore>> ImpressaoComprovantesDialog::entradas(QWidget* context,
                                                                                       std::shared_ptr<Estado> estado) {
    QList<std::shared_ptr<ImpressaoComprovanteStore>> lista;
    // Holds the shared state rather than a copy of the list, so it sees a choice made after the
    // entries exist; before that it gives an empty list.
    const auto cupons = [estado] { return estado->cuponsDeTroca.value_or(QList<CupomTrocaDto>()); };
    QPointer<QWidget> tela(context);
    for (const ComprovanteDaVenda& c : comprovantesDaVenda(estado->dados, cupons, context)) {
        ComprovanteDaVenda comprovante = c;
        // A coroutine lambda reads its captures from the lambda object, not from its own frame.
        // That object lives in the store's imprimir, so the store must outlive the printing; the
        // lists held by the callers see to that.
        lista << std::make_shared<ImpressaoComprovanteStore>(c.nome, [comprovante, tela]() -> QCoro::Task<> {
            if (comprovante.permitir) {
                QCoro::Task<bool> permissao = comprovante.permitir();
                const bool permitido = co_await std::move(permissao);
                // A refusal is not an error: nothing is thrown, and the receipts ticked after this
                // one still print.
                if (!permitido) co_return;
            }
            const std::function<void()> trabalho = comprovante.imprimir;
            QCoro::Task<bool> impresso = LoadingDialog::inProgress(tela, QStringLiteral("Imprimindo..."),
                                                                   [trabalho](LoadingDialogController&) {
                                                                       trabalho();
                                                                       return true;
                                                                   });
            // The error dialog is created inside the catch, where e still exists, but can only be
            // awaited after it. falha keeps the exception alive until then.
            std::exception_ptr falha;
            std::optional<RouteResult> erro;
            try {
                co_await std::move(impresso);
            } catch (const std::exception& e) {
                // The retry prints this receipt alone again.
                falha = std::current_exception();
                erro = PrinterErrorDialog::show(tela, e, trabalho);
            }
            if (!erro) co_return;
            co_await *erro;
            // Thrown whatever came of the error dialog, a successful retry included, so the caller
            // stops at this receipt.
            std::rethrow_exception(falha);
        });
    }
    return lista;
}

QCoro::Task<> ImpressaoComprovantesDialog::imprimir(QWidget* context,
                                                    QList<std::shared_ptr<ImpressaoComprovanteStore>> marcados) {
    (void)context;
    // Each receipt ends before the next begins, in the order given, and an exception leaves the
    // loop: of three receipts with the second failing, the first has printed and the third is not
    // started.
    for (const auto& entrada : marcados) {
        QCoro::Task<> impressao = entrada->imprimir();
        co_await std::move(impressao);
    }
}

QCoro::Task<> ImpressaoComprovantesDialog::show(QWidget* context, Dados dados) {
    auto estado = std::make_shared<Estado>();
    estado->dados = std::move(dados);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ImpressaoComprovantesDialog"));
    // The route can be destroyed during any await below; this pointer turns null then, and it is
    // tested before the route is used again.
    QPointer<DialogRoute> self(route);
    const QList<std::shared_ptr<ImpressaoComprovanteStore>> lista = entradas(route, estado);

    // An empty list does not come in here: it gets the normal dialog, with no check boxes and a
    // disabled print button.
    if (lista.size() == 1) {
        // One receipt: printed at once, the dialog a small box the operator cannot close.
        auto* caixa = new QWidget;
        auto* linha = new QHBoxLayout(caixa);
        linha->addWidget(new CircularProgressIndicator());
        linha->addWidget(new QLabel(QStringLiteral("Imprimindo..."), caixa), 1);
        DefaultDialogOptions options;
        options.showCancelButton = false;
        options.actions = QList<DialogAction>{};
        route->setCard(new DefaultDialog(new PopScopeWidget(caixa, false), options));
        // Launched before the printing so the box is on screen meanwhile. The result is awaited
        // only at the end, after closeRoute(), so show() returns once the box has closed.
        const RouteResult fechado = DialogRoute::launch(route);
        lista.first()->setSelecionado(true);
        try {
            QCoro::Task<> impressao = imprimir(self, lista);
            co_await std::move(impressao);
        } catch (const std::exception&) {
            // Shown by the printer error dialog already.
        }
        if (self) self->closeRoute();
        co_await fechado;
        co_return;
    }

    auto* content = new QWidget;
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    QCheckBox* todos = nullptr;
    if (lista.size() >= 2) {
        todos = new QCheckBox(QStringLiteral("Selecionar todos"), content);
        todos->setObjectName(QStringLiteral("CheckSelecionarTodos"));
        coluna->addWidget(todos, 0, Qt::AlignLeft);
    }
    // Asks the stores, not the check boxes, and answers false for an empty list.
    const auto todosMarcados = [lista] {
        for (const auto& e : lista)
            if (!e->selecionado()) return false;
        return !lista.isEmpty();
    };
    for (const auto& entrada : lista) {
        auto* check = new QCheckBox(entrada->nomeComprovante, content);
        check->setObjectName(QStringLiteral("Check ") + entrada->nomeComprovante);
        coluna->addWidget(check, 0, Qt::AlignLeft);
        QObject::connect(check, &QCheckBox::toggled, check, [entrada](bool v) { entrada->setSelecionado(v); });
        QObject::connect(entrada.get(), &ObservableStore::changed, check, [check, entrada, todos, todosMarcados] {
            // Without the blocker, writing the store's value into the box would raise toggled and
            // write to the store again.
            const QSignalBlocker bloqueio(check);
            check->setChecked(entrada->selecionado());
            if (todos) {
                const QSignalBlocker b(todos);
                todos->setChecked(todosMarcados());
            }
        });
    }
    if (todos)
        QObject::connect(todos, &QCheckBox::clicked, todos, [lista, todosMarcados] {
            // Worked out before the loop, because each setSelecionado() changes the answer. With
            // two of three ticked a click ticks the third; with all three ticked it clears them
            // all. Using clicked keeps the updates made by the entries from coming in here.
            const bool marcar = !todosMarcados();
            for (const auto& e : lista) e->setSelecionado(marcar);
        });
    coluna->addStretch();

    // Shared with the coroutine, which goes on after the press handler has returned. It makes a
    // second press during the voucher choice or the printing do nothing.
    auto emCurso = std::make_shared<bool>(false);
    const auto pressionarImprimir = [self, lista, estado, emCurso] {
        if (!self || *emCurso) return;
        *emCurso = true;
        // The lambda captures nothing and takes all it needs as parameters by value: these are
        // copied into the coroutine's frame, while captures would be gone with the temporary
        // lambda at the first suspension.
        [](QPointer<DialogRoute> dialogo, QList<std::shared_ptr<ImpressaoComprovanteStore>> entradas,
           std::shared_ptr<Estado> e, std::shared_ptr<bool> ocupado) -> QCoro::Task<> {
            // Taken once per press: a box changed while the vouchers are being chosen does not
            // alter this run.
            QList<std::shared_ptr<ImpressaoComprovanteStore>> marcados;
            for (const auto& entrada : entradas)
                if (entrada->selecionado()) marcados << entrada;
            bool cupomMarcado = false;
            // The entry is recognised by its displayed name, so this text must stay equal to the
            // one in comprovantesDaVenda().
            for (const auto& entrada : marcados) cupomMarcado = cupomMarcado || entrada->nomeComprovante == "Cupom de troca";
            if (cupomMarcado && !e->cuponsDeTroca && e->dados.cupomTrocaService && e->dados.venda) {
                auto selecao = std::make_shared<SelecionarItensCupomTrocaController>(e->dados.cupomTrocaService,
                                                                                    BaseCentralizadaState::idDispositivo());
                QCoro::Task<std::optional<QList<CupomTrocaDto>>> escolha =
                    SelecionarItensCupomDeTrocaDialog::show(dialogo, *e->dados.venda, selecao);
                const std::optional<QList<CupomTrocaDto>> cupons = co_await std::move(escolha);
                if (!dialogo) co_return;
                // Cancelling the choice, or choosing nothing, prints none of the ticked receipts,
                // not just the voucher. The dialog stays open with its ticks, and clearing the
                // flag lets the operator press again.
                if (!cupons || cupons->isEmpty()) {
                    *ocupado = false;
                    co_return;
                }
                // Must be stored before imprimir(), because the voucher entry reads it from the
                // shared state while printing.
                e->cuponsDeTroca = *cupons;
            }
            if (marcados.isEmpty()) {
                *ocupado = false;
                co_return;
            }
            try {
                QCoro::Task<> impressao = imprimir(dialogo, marcados);
                co_await std::move(impressao);
            } catch (const std::exception&) {
                // Shown by the printer error dialog; the dialog closes after it.
            }
            // Closes after success and failure alike, so the busy flag is left set on this path.
            if (dialogo) dialogo->closeRoute(true);
        }(self, lista, estado, emCurso);
    };
    DefaultDialogOptions options;
    options.title = QStringLiteral("Impressão de comprovantes");
    options.width = 420;
    options.textCancelButton = QStringLiteral("CANCELAR");
    const DialogAction imprimirAcao =
        DialogAction::textButton(QStringLiteral("IMPRIMIR"), QStringLiteral("Btn imprimir"), pressionarImprimir);
    options.actions = QList<DialogAction>{imprimirAcao};
    route->setCard(new DefaultDialog(new PopScopeWidget(content, false), options));
    // With nothing ticked a press prints nothing: the button says so by taking none, instead of
    // looking pressed while the cashier waits for a receipt that never comes.
    if (QPointer<QAbstractButton> imprimir = imprimirAcao.button()) {
        const auto algumMarcado = [lista, imprimir] {
            if (!imprimir) return;
            bool marcado = false;
            for (const auto& e : lista) marcado = marcado || e->selecionado();
            imprimir->setEnabled(marcado);
        };
        for (const auto& entrada : lista) QObject::connect(entrada.get(), &ObservableStore::changed, imprimir, algumMarcado);
        // The entries start unticked and have raised no change yet, so this first call is what
        // disables the button on opening.
        algumMarcado();
    }
    // show() ends when the dialog closes, whether by printing or by cancelling; the result is not
    // told apart.
    const RouteResult fechado = DialogRoute::launch(route);
    co_await fechado;
}
