/*
 * Draws the move of sale items and drives it through one shared controller. show opens the route,
 * starts the load and waits for the route's result; from then on the controller's changed signal
 * calls atualizar, which picks the spinner, item or card page, sets the buttons and refills the
 * page in view. Row buttons and card taps only call the controller, so the screen follows through
 * that same signal. avancar turns the page on the first step and runs the move on the second. The
 * coroutines hold a QPointer to the dialog, which can be destroyed while they wait, and test it
 * before using members again.
 */
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/components/transferir_produtos_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/components/grid_selecao_mesas_comandas.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Both limits must be met for the framed form: a 1366 × 768 window gets a frame, while an 800 ×
// 390 one is filled whole because of its height alone.
constexpr int kLarguraMinima = 450;
constexpr int kAlturaMinima = 400;

// Wrapping is on for every label made here, so long product names break instead of widening the
// row; the quantity label turns it off again.
QLabel* rotulo(const QString& texto, int tamanho, QWidget* parent = nullptr) {
    auto* label = new QLabel(texto, parent);
    label->setFont(AppTheme::current().font(tamanho));
    label->setWordWrap(true);
    return label;
}

// The button is also the context of its connection, so the action goes away with the row. A
// disabled button emits no click from the operator, and the controller checks the same limits
// again before it changes a quantity.
QPushButton* botaoPasso(const QString& texto, const QString& chave, bool habilitado, std::function<void()> acao) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(chave);
    botao->setFixedSize(36, 36);
    botao->setEnabled(habilitado);
    QObject::connect(botao, &QPushButton::clicked, botao, std::move(acao));
    return botao;
}

// A line of the list: the text at the left, then "−", the chosen quantity and "+".
QWidget* linhaComPassos(const QString& descricao, const QString& detalhe, const QString& escolhido, const QString& chave,
                        bool podeRemover, bool podeAdicionar, std::function<void()> remover,
                        std::function<void()> adicionar) {
    // The row starts without a parent; adding it to the list's layout gives it one, and
    // montarItens later removes it.
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(8, 4, 8, 4);
    auto* textos = new QVBoxLayout;
    textos->addWidget(rotulo(descricao, 16));
    textos->addWidget(rotulo(detalhe, 14));
    // Only the texts stretch, so the step buttons and the quantity stay aligned at the right edge
    // from row to row.
    h->addLayout(textos, 1);
    h->addWidget(botaoPasso(QStringLiteral("−"), QStringLiteral("BtnRemover") + chave, podeRemover, std::move(remover)));
    auto* qtd = rotulo(escolhido, 16);
    // The key ties the three parts of a row together: key 0 gives BtnRemover0, QtdTransferir0 and
    // BtnAdicionar0, names by which a test can find them.
    qtd->setObjectName(QStringLiteral("QtdTransferir") + chave);
    qtd->setAlignment(Qt::AlignCenter);
    qtd->setMinimumWidth(20);
    qtd->setMaximumWidth(40);
    // A quantity broken over two lines would be misread, so this label stays on one.
    qtd->setWordWrap(false);
    h->addWidget(qtd);
    h->addWidget(botaoPasso(QStringLiteral("+"), QStringLiteral("BtnAdicionar") + chave, podeAdicionar, std::move(adicionar)));
    return linha;
}

}  // namespace

// Ends only when the route closes. The answer is true only if the route was closed with a true
// value, as avancar does after a move; closing without a value gives false.
QCoro::Task<bool> TransferirProdutosDialog::show(QWidget* context, VendaDto venda,
                                                 std::shared_ptr<TransferirProdutosController> controller) {
    auto* dialogo = new TransferirProdutosDialog(context, std::move(controller));
    QPointer<TransferirProdutosDialog> aberto(dialogo);
    const RouteResult fim = DialogRoute::launch(dialogo);
    // Loading starts after the launch, so the spinner page can be on screen meanwhile. The
    // returned task is dropped on purpose of the flow: a QCoro task starts at once and runs on
    // without its handle.
    if (aberto) aberto->carregar(std::move(venda));
    const std::optional<QVariant> resposta = co_await fim;
    co_return resposta && resposta->toBool();
}

TransferirProdutosDialog::TransferirProdutosDialog(QWidget* context, std::shared_ptr<TransferirProdutosController> controller)
    : DialogRoute(context), controller_(std::move(controller)), paginas_(new QStackedWidget), carregando_(new QWidget),
      itens_(new QWidget), linhas_(nullptr), grade_(nullptr) {
    setObjectName(QStringLiteral("TransferirProdutosDialog"));
    auto* spinner = new QVBoxLayout(carregando_);
    spinner->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);

    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The background is cleared on the scroll area, its viewport and the content widget, since one
    // opaque layer among them would cover the card's colour.
    rolagem->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* conteudo = new QWidget;
    linhas_ = new QVBoxLayout(conteudo);
    linhas_->setContentsMargins(0, 0, 0, 0);
    // linhas_ is the layout of the scrolled widget, so rows added to it later scroll without
    // further setup.
    rolagem->setWidget(conteudo);
    auto* paginaItens = new QVBoxLayout(itens_);
    paginaItens->setContentsMargins(0, 0, 0, 0);
    paginaItens->addWidget(rolagem);

    // The grid's callback keeps a guarded pointer, so a tap delivered after the dialog is gone
    // does nothing.
    QPointer<TransferirProdutosDialog> self(this);
    grade_ = new GridSelecaoMesasComandas([self](const MesaComandaDto& card) {
        if (self) self->controller_->escolherDestino(card);
    });
    // Adding the pages gives the widgets, built without a parent, their owner. atualizar switches
    // by widget and not by index, so the order here does not have to match indexPage.
    paginas_->addWidget(carregando_);
    paginas_->addWidget(itens_);
    paginas_->addWidget(grade_);

    // Without a host window a size of 1366 × 768 is assumed, which leads to the framed form.
    const QSize janela = hostWindow() ? hostWindow()->size() : QSize(1366, 768);
    const bool emQuadro = janela.width() >= kLarguraMinima && janela.height() >= kAlturaMinima;
    auto* corpo = new QWidget;
    auto* corpoLayout = new QVBoxLayout(corpo);
    corpoLayout->setContentsMargins(0, 0, 0, 0);
    corpoLayout->addWidget(paginas_);
    // The fixed height keeps the frame from jumping when pages of different height are swapped; in
    // the full-window form the body follows the window.
    if (emQuadro) corpo->setFixedHeight(500);

    auto* selecionar = new QPushButton(QStringLiteral("Selecionar todos"));
    selecionar->setObjectName(QStringLiteral("BtnSelecionarTodosProdutosTransferencia"));
    selecionar->setFlat(true);
    connect(selecionar, &QPushButton::clicked, this, [this] { controller_->selecionarTodos(); });
    selecionarTodos_ = selecionar;

    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Transferir produtos");
    opcoes.titleActions = {selecionar};
    opcoes.showCancelButton = false;
    // The item page brings its own scroll area, so the surrounding dialog must not scroll as well.
    opcoes.scrollable = false;
    if (emQuadro) opcoes.width = 600;
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("BtnVoltarTransferirProdutos"),
                                 [this] {
                                     // On the card page this button only goes back, and the chosen
                                     // quantities stay. On the item page it closes without a
                                     // value, so show answers false.
                                     if (controller_->indexPage() == 1)
                                         controller_->setIndexPage(0);
                                     else
                                         closeRoute();
                                 },
                                 DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("TRANSFERIR"), QStringLiteral("BtnTransferirProdutos"),
                                 [this] { avancar(); })};
    auto* quadro = new DefaultDialog(corpo, opcoes);
    setCard(quadro);
    // The positions follow the order in opcoes.actions: 0 goes back or cancels, 1 transfers.
    // Reordering that list means changing these two lines.
    voltar_ = quadro->actions()[0].button();
    transferir_ = quadro->actions()[1].button();
    if (!emQuadro) setFullWindow(true);

    // Connected last, once every page and button that atualizar touches exists. The direct call
    // then draws the current state, because the signal reports only later changes.
    connect(controller_.get(), &ObservableStore::changed, this, &TransferirProdutosDialog::atualizar);
    atualizar();
}

// show drops this task, so nobody would receive an exception from it; a failed load is therefore
// caught and shown here.
QCoro::Task<> TransferirProdutosDialog::carregar(VendaDto venda) {
    QPointer<TransferirProdutosDialog> self(this);
    try {
        QCoro::Task<> leitura = controller_->load(std::move(venda));
        co_await std::move(leitura);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
    // Also runs after a failure: with no transfer store the call just empties the list.
    if (self) self->montarItens();
}

void TransferirProdutosDialog::montarItens() {
    // Rebuilt after every change, also from inside a row's own button: the old rows go later.
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Hidden at once, because the deferred deletion happens only back in the event loop
            // and the old row would otherwise remain visible under the new ones.
            w->hide();
            w->deleteLater();
        }
        // takeAt hands over the layout item, so it must be deleted here; spacers and the final
        // stretch have no widget and are only this item.
        delete item;
    }
    const std::shared_ptr<VendaTransferenciaStore> transferencia = controller_->transferencia();
    if (!transferencia) return;
    if (controller_->temItemTravado()) {
        linhas_->addWidget(new InfoWidget(QStringLiteral("Itens pagos não podem ser transferidos")));
        linhas_->addSpacing(15);
    }
    int n = 0;
    for (const auto& linha : transferencia->itens()) {
        const std::shared_ptr<VendaItemStore> item = linha->item();
        if (!item) continue;
        // The number advances before the composed-line check below, so keys can have gaps. With
        // beer, meat, two pizza flavours and water the rows are 0, 1, 2 and 4, as flavour 3 is
        // shown under row 2.
        const QString chave = QString::number(n++);
        // A plain pointer into the transfer store's list, captured by the row's buttons. It stays
        // valid while that store holds the line, so these rows must not be used with lines of
        // another load.
        auto* ptr = linha.get();
        if (!item->composicao) {
            linhas_->addWidget(linhaComPassos(
                item->descricao(),
                DoubleExtension::numberFormat(item->qtd(), item->casasDecimaisUnidade()) + QLatin1Char(' ') +
                    item->descricaoUnidade() + QLatin1Char(' ') + DoubleExtension::money(item->valorTotalBruto()),
                DoubleExtension::numberFormat(linha->qtd(), item->casasDecimaisUnidade()), chave,
                controller_->podeRemover(*linha), controller_->podeAdicionar(*linha),
                [this, ptr] { controller_->remover(*ptr); }, [this, ptr] { controller_->adicionar(*ptr); }));
            continue;
        }
        // A composed line gets one row, made at its first line; its other lines are skipped and
        // appear only as members below it.
        if (!controller_->primeiraDaComposicao(*linha)) continue;
        const VendaItemComposicaoStore& composicao = *item->composicao;
        // The first line speaks for the group: its limits enable the buttons, while the chosen
        // quantity is the sum over the group. Two flavours of 0.5 show 1 when chosen and 0 when
        // not.
        linhas_->addWidget(linhaComPassos(
            composicao.descricao,
            DoubleExtension::numberFormat(composicao.qtd(), composicao.casasDecimaisUnidade()) + QLatin1Char(' ') +
                composicao.descricaoUnidade() + QLatin1Char(' ') + DoubleExtension::money(composicao.valorTotalLiquido()),
            DoubleExtension::numberFormat(controller_->qtdComposicao(*linha), composicao.casasDecimaisUnidade()), chave,
            controller_->podeRemover(*linha), controller_->podeAdicionar(*linha),
            [this, ptr] { controller_->removerComposicao(*ptr); }, [this, ptr] { controller_->adicionarComposicao(*ptr); }));
        // Members come from the composed line itself and not from the transfer lines, so cancelled
        // ones, which have no transfer line, can still be listed, struck out in red.
        for (const auto& membro : composicao.itens()) {
            auto* marcado = new QFrame;
            marcado->setStyleSheet(QStringLiteral("QFrame { border-left: 2px solid #9e9e9e; margin-left: 16px; }"));
            auto* v = new QVBoxLayout(marcado);
            v->setContentsMargins(8, 2, 8, 2);
            auto* nome = rotulo(membro->descricao(), 15);
            auto* valores = rotulo(QString::number(membro->qtd(), 'f', 1) + QLatin1Char(' ') + membro->descricaoUnidade() +
                                       QLatin1Char(' ') + DoubleExtension::money(membro->valorUnitario()) + QLatin1Char(' ') +
                                       DoubleExtension::money(DoubleExtension::evenRound(membro->valorTotalBruto())),
                                   13);
            if (membro->cancelado()) {
                QFont riscado = nome->font();
                riscado.setStrikeOut(true);
                nome->setFont(riscado);
                nome->setStyleSheet(QStringLiteral("color: #d32f2f;"));
                valores->setStyleSheet(QStringLiteral("color: rgba(211, 47, 47, 128);"));
            }
            v->addWidget(nome);
            v->addWidget(valores);
            linhas_->addWidget(marcado);
        }
    }
    // The stretch takes the height left over, so a short list stays at the top.
    linhas_->addStretch();
}

// Safe to repeat, as everything is derived from the controller's state and nothing from the
// previous drawing.
void TransferirProdutosDialog::atualizar() {
    const bool carregado = !controller_->isLoading() && controller_->transferencia();
    const int pagina = controller_->indexPage();
    paginas_->setCurrentWidget(!carregado ? carregando_ : pagina == 1 ? static_cast<QWidget*>(grade_) : itens_);
    const std::shared_ptr<VendaTransferenciaStore> transferencia = controller_->transferencia();
    const double escolhido = transferencia ? transferencia->qtdTotalSelecionada() : 0;
    if (voltar_) voltar_->setText(pagina == 1 ? QStringLiteral("VOLTAR") : QStringLiteral("CANCELAR"));
    // On the item page a quantity above 0 is enough, since the button only turns the page there.
    // On the card page a destination is needed too: 3 units chosen without a card leave it
    // disabled.
    if (transferir_) transferir_->setEnabled(escolhido > 0 && (pagina == 0 || (transferencia && transferencia->destino())));
    if (selecionarTodos_) selecionarTodos_->setEnabled(controller_->podeSelecionarTodos());
    // Only the page in view is refilled; turning the page changes the controller, which leads back
    // here and fills the other one.
    if (carregado && pagina == 0) montarItens();
    if (carregado && pagina == 1)
        grade_->setCards(controller_->mesasComandas(),
                         transferencia && transferencia->destino() ? transferencia->destino()->identificador() : QString());
}

// The click handler drops this task, so errors are caught inside and never reach a caller.
QCoro::Task<> TransferirProdutosDialog::avancar() {
    if (controller_->isLoading() || transferindo_) co_return;
    if (controller_->indexPage() == 0) {
        controller_->setIndexPage(1);
        co_return;
    }
    QPointer<TransferirProdutosDialog> self(this);
    // Set before the first wait, so a second click during the move returns at the top and cannot
    // start the same move twice.
    transferindo_ = true;
    try {
        // The move holds its own share of the controller, which therefore outlives the dialog if
        // that is closed while the service works.
        const auto controller = controller_;
        std::function<QCoro::Task<>(LoadingDialogController&)> mover = [controller](LoadingDialogController&) -> QCoro::Task<> {
            QCoro::Task<> movimento = controller->transferirProdutos();
            co_await std::move(movimento);
        };
        QCoro::Task<> espera = LoadingDialog::whileAwaiting(this, QStringLiteral("Transferindo produtos..."), std::move(mover));
        co_await std::move(espera);
        if (!self) co_return;
        const RouteResult sucesso = SuccessDialog::ok(this, QStringLiteral("Transferência realizada com sucesso!"));
        co_await sucesso;
        // Closing waits for the success message to be dismissed; the true value given here is what
        // show turns into its answer.
        if (self) self->closeRoute(QVariant(true));
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
    // After a failure the dialog is still open with its choices, and clearing the flag lets the
    // operator try again.
    if (self) self->transferindo_ = false;
}
