/*
 * Lays out the sale summary pane and carries a tap on a line through to a change in the sale.
 * Store and model signals lead to refresh, which hands the current sale to the model and the
 * totals and decides which parts show. A tap goes from eventFilter, which notes where it landed,
 * to abrirMenuLinha, whose coroutine shows the menu and awaits the task for the chosen entry.
 * These tasks stay suspended while dialogs are open, so they hold the item by shared pointer and
 * use QPointer to notice a page or controller that has gone.
 */
#include "app/modules/pdv/pages/pdv_resumo_page.h"

#include <QLabel>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/desconto_dialog.h"
#include "app/modules/pdv/components/observacao_venda_dialog.h"
#include "app/modules/pdv/components/pdv_valores_widget.h"
#include "app/modules/pdv/components/resumo_venda_delegate.h"
#include "app/modules/pdv/components/resumo_venda_model.h"
#include "app/modules/pdv/components/ultima_venda_widget.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "app/shared/time/app_timer.h"

namespace {

// The sale's lines: a row whose content grows (a note, an add-on) is measured again.
class ResumoVendaListView : public QListView {
public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override {
        QListView::dataChanged(topLeft, bottomRight, roles);
        // The base class repaints the changed rows but keeps the positions it already computed, so
        // a taller row would overlap the next one. The delayed form merges several changes into
        // one layout pass.
        scheduleDelayedItemsLayout();
    }
};

}  // namespace

// p_ takes over partes first and controller_ then reads p_.controller, because partes has been
// moved from by that time; this relies on p_ being declared before controller_. With a null
// controller the widgets are still built, but no signal is connected and refresh returns at once.
PdvResumoPage::PdvResumoPage(Partes partes, bool portrait, QWidget* parent)
    : QWidget(parent), p_(std::move(partes)), controller_(p_.controller), portrait_(portrait) {
    setObjectName(QStringLiteral("PdvResumoPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(portrait ? 8 : 0, 8, 8, 0);
    column->setSpacing(0);

    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("Card Resumo"));
    // The selector names the object because QLabel and the divider are QFrames too; a plain QFrame
    // rule would give them the white background and rounded corners as well.
    card_->setStyleSheet(QStringLiteral("QFrame[objectName=\"Card Resumo\"] { background: white; border-radius: 10px; }"));
    auto* cardLayout = new QVBoxLayout(card_);
    cardLayout->setContentsMargins(0, 6, 0, 6);
    cardLayout->setSpacing(0);

    modelo_ = new ResumoVendaModel(this);
    delegate_ = new ResumoVendaDelegate(this);
    lista_ = new ResumoVendaListView(card_);
    lista_->setObjectName(QStringLiteral("Lista Resumo"));
    lista_->setModel(modelo_);
    lista_->setItemDelegate(delegate_);
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setFocusPolicy(Qt::NoFocus);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-pixel scrolling makes the scroll bar's value a pixel count, so the step of 20 below is
    // 20 pixels and the animation on that value moves smoothly instead of jumping from row to row.
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->verticalScrollBar()->setSingleStep(20);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setMouseTracking(true);
    lista_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    cardLayout->addWidget(lista_, 1);
    // A scroll area gets its mouse events through the viewport, so the filter goes there and not
    // on the list. The press is noted before clicked is emitted on release, so abrirMenuLinha
    // finds the point ready.
    lista_->viewport()->installEventFilter(this);
    connect(lista_, &QListView::clicked, this, [this](const QModelIndex& index) { abrirMenuLinha(index.row()); });

    vazio_ = new QLabel(card_);
    vazio_->setObjectName(QStringLiteral("Resumo vazio"));
    vazio_->setAlignment(Qt::AlignCenter);
    vazio_->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(AppTheme::muted().name()));
    cardLayout->addWidget(vazio_, 1);

    divisor_ = new QFrame(card_);
    divisor_->setFixedHeight(1);
    divisor_->setStyleSheet(QStringLiteral("background: #e3e5e8;"));
    cardLayout->addWidget(divisor_);
    valores_ = new PdvValoresWidget(controller_ ? controller_->venda() : nullptr,
                                    controller_ && controller_->isAutoatendimento(), card_);
    cardLayout->addWidget(valores_);
    ultimaVenda_ = new UltimaVendaWidget(controller_, false, card_);
    ultimaVenda_->hide();
    // With no lines the card keeps its own height at the foot, instead of spreading its rows
    // over the whole pane.
    ultimaVenda_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // With stretch 0 this spacer yields to the list or the empty text, which have stretch 1. When
    // both are hidden it takes the spare height and pushes the last-sale card to the foot.
    cardLayout->addStretch(0);
    cardLayout->addWidget(ultimaVenda_);
    column->addWidget(card_, 1);

    PdvBottomWidget::Options o;
    // In portrait the shortcuts work only while page 1 of the page view is active; in landscape
    // they need only a live controller. The lambda holds a QPointer copy, so it answers false once
    // the controller is destroyed.
    o.atalhosHabilitados = [c = controller_, portrait] { return c && (!portrait || c->pageViewItemActive() == 1); };
    rodape_ = new PdvBottomWidget(controller_, p_.app, p_.acoes, o, this);
    column->addWidget(rodape_);

    if (controller_) {
        connect(controller_, &ObservableStore::changed, this, &PdvResumoPage::refresh);
        // The list follows the sale by itself, often after the counter told of its change: the
        // empty text and the list swap whenever its rows come or go.
        for (auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(modelo_, sinal, this, &PdvResumoPage::refresh);
        connect(modelo_, &QAbstractItemModel::modelReset, this, &PdvResumoPage::refresh);
        // A new line scrolls the list to its end once it is laid out, over 500 ms.
        rolagem_ = new QPropertyAnimation(lista_->verticalScrollBar(), "value", this);
        rolagem_->setDuration(500);
        rolagem_->setEasingCurve(QEasingCurve::OutCubic);
        connect(controller_, &PdvController::rolarAteUltimoItem, this, [this] {
            AppTimer::singleShot(200, lista_, [this] {
                // Forces the pending layout now, so that maximum() below already counts the new
                // line.
                lista_->doItemsLayout();
                QScrollBar* barra = lista_->verticalScrollBar();
                // A second line may arrive while the list is still moving. Stopping first keeps
                // the old run from driving the bar, and the new run starts from wherever the bar
                // is now.
                rolagem_->stop();
                // Nothing to animate when the list is already at its end, which includes a list
                // that fits whole, where value and maximum are equal.
                if (barra->value() == barra->maximum()) return;
                rolagem_->setStartValue(barra->value());
                rolagem_->setEndValue(barra->maximum());
                rolagem_->start();
            });
        });
    }
    refresh();
}

// Brings the pane in line with the controller and can be called at any time. If setVenda changes
// rows, the model's signals call this method again from inside that call, so setVenda must stay
// silent when given a sale it already shows, or the calls would never end.
void PdvResumoPage::refresh() {
    if (!controller_) return;
    PdvController& c = *controller_;
    delegate_->setExibirAtendente(c.isAtendimento());
    delegate_->setModoAutoatendimento(c.isAutoatendimento());
    modelo_->setVenda(c.venda(), c.isAutoatendimento());
    valores_->setVenda(c.venda());
    // Read only after setVenda, since the row count decides between the list and the empty text.
    const bool vazia = modelo_->rowCount() == 0;
    lista_->setVisible(!vazia);
    vazio_->setText(c.isAutoatendimento() ? QStringLiteral("Adicione um produto") : QStringLiteral("Nenhum item adicionado"));
    // With rows only the list shows. Without rows the text shows, except in landscape while the
    // last-sale card is visible, when the card has the pane to itself.
    vazio_->setVisible(vazia && (portrait_ || !c.ultimaVendaVisible()));
    const bool totais = c.botaoConcluirVisible();
    divisor_->setVisible(totais);
    valores_->setVisible(totais);
    ultimaVenda_->setVisible(c.ultimaVendaVisible());
    // The bar outlives the totals in one case: when temCaixaAberto is false it shows even though
    // the conclude button does not.
    rodape_->setVisible(c.botaoConcluirVisible() || !c.temCaixaAberto());
}

// Only takes note of the press and then passes it on, so the list still handles the click. The
// point is kept in screen coordinates, the same system as the fallback in abrirMenuLinha.
bool PdvResumoPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lista_->viewport() && event->type() == QEvent::MouseButtonPress)
        ultimoToque_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    return QWidget::eventFilter(watched, event);
}

// Ignores rows out of range, headings and other lines that are not items, and cancelled lines. For
// a composed line the state of the composition counts, not that of the single member the row
// holds.
void PdvResumoPage::abrirMenuLinha(int row) {
    if (!controller_ || row < 0 || row >= modelo_->rowCount()) return;
    const ResumoVendaModel::Linha& linha = modelo_->linha(row);
    if (linha.tipo != ResumoVendaModel::Linha::Tipo::item) return;
    // A copy of the shared pointer, because linha refers into the model and its rows may change
    // while the menu is open.
    std::shared_ptr<VendaItemStore> item = linha.item;
    const bool cancelado = item->composicao ? item->composicao->cancelado() : item->cancelado();
    if (cancelado) return;
    // Without any earlier tap, as when called directly, the menu opens at the row's top left
    // corner. The noted point is not cleared, so a direct call after a tap uses that tap's
    // position.
    const QPoint posicao = ultimoToque_.value_or(lista_->viewport()->mapToGlobal(lista_->visualRect(modelo_->index(row)).topLeft()));
    QPointer<PdvResumoPage> self(this);
    AcaoPdv::executar(this, [self, item, posicao]() -> QCoro::Task<> {
        if (!self || !self->controller_) co_return;
        // Runs before the menu is built: if it throws, the coroutine ends here and no menu
        // appears.
        self->controller_->validarAlteracaoVenda();
        enum Entrada { desconto = 1, quantidade, complementos, observacao, deletar };
        QList<DefaultPopupMenuItem> entradas;
        const auto entrada = [](const QString& texto, int valor, bool vermelho = false) {
            DefaultPopupMenuItem e = DefaultPopupMenuItem::text(texto, [valor] { return QVariant(valor); });
            if (vermelho)
                e.content = [texto] {
                    auto* label = new QLabel(texto);
                    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
                    return static_cast<QWidget*>(label);
                };
            return e;
        };
        // The entries depend on mode and line. A composed line at a staffed till gets Desconto,
        // Complementos, Observação and Deletar item; a simple line in self-service gets Quantidade
        // in place of Desconto.
        if (!self->controller_->isAutoatendimento()) entradas << entrada(QStringLiteral("Desconto"), desconto);
        if (!item->composicao) entradas << entrada(QStringLiteral("Quantidade"), quantidade);
        entradas << entrada(QStringLiteral("Complementos"), complementos);
        entradas << entrada(QStringLiteral("Observação"), observacao);
        entradas << entrada(QStringLiteral("Deletar item"), deletar, true);
        QCoro::Task<std::optional<QVariant>> menu = showPopupMenu(self, entradas, posicao);
        const std::optional<QVariant> escolha = co_await std::move(menu);
        // A menu closed without a choice gives no value, and the page may have been destroyed
        // while it was open.
        if (!self || !escolha) co_return;
        // This lambda is not a coroutine: it only picks and returns the task, so its reference
        // captures are used just while it runs. Deleting is the default branch, so a new entry
        // needs a case of its own or choosing it would delete the line.
        QCoro::Task<> acao = [&]() -> QCoro::Task<> {
            switch (escolha->toInt()) {
                case desconto:
                    return self->descontoItem(item);
                case quantidade:
                    return self->quantidadeItem(item);
                case complementos:
                    return self->complementosItem(item);
                case observacao:
                    return self->observacaoItem(item);
                default:
                    return self->deletarItem(item);
            }
        }();
        co_await std::move(acao);
    });
}

QCoro::Task<> PdvResumoPage::descontoItem(std::shared_ptr<VendaItemStore> item) {
    QPointer<PdvResumoPage> self(this);
    QPointer<PdvController> c = controller_;
    const auto& composicao = item->composicao;
    // The discount is worked out on the gross value plus surcharges, before any discount: gross 20
    // and surcharges 2 hand 22 to the dialog. A composed line uses the composition's figures, so
    // the discount covers all its members together.
    DescontoDto registro = composicao
                               ? DescontoDto(composicao->preco.valorTotalBruto() + composicao->preco.valorTotalAcrescimos(),
                                             composicao->descontoReais(), composicao->descontoPercentual())
                               : DescontoDto(item->preco.valorTotalBruto() + item->preco.valorTotalAcrescimos(),
                                             item->descontoReais(), item->descontoPercentual());
    QCoro::Task<std::optional<DescontoDto>> dialogo = DescontoDialog::show(this, registro);
    const std::optional<DescontoDto> resposta = co_await std::move(dialogo);
    if (!self || !c || !resposta) co_return;
    // A discount over the limit is not lowered: it needs an authorisation, and without one the
    // line keeps the discount it had. With one, the value typed is applied in full.
    if (!c->verificaDescontoItem(*item, *resposta)) {
        SolicitacaoPermissaoAdmin pedido;
        pedido.context = self;
        pedido.mensagem = QStringLiteral("Desconto máximo excedido.");
        pedido.textoPermissao = QStringLiteral("Desconto máximo excedido.");
        pedido.tipo = EnumTipoAutenticacao::descontoItem;
        QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
        const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
        if (!self || !c || !autorizado) co_return;
    }
    c->setDescontoItem(*resposta, *item);
}

QCoro::Task<> PdvResumoPage::quantidadeItem(std::shared_ptr<VendaItemStore> item) {
    QPointer<PdvController> c = controller_;
    QCoro::Task<std::optional<double>> dialogo = c->showDialogInformarQuantidade(item);
    const std::optional<double> quantidade = co_await std::move(dialogo);
    // After the dialog only the item is touched, and the parameter keeps it alive, so the page
    // need not be checked. A cancelled dialog leaves the quantity as it was.
    if (quantidade) item->setQtd(*quantidade);
}

QCoro::Task<> PdvResumoPage::complementosItem(std::shared_ptr<VendaItemStore> item) {
    QPointer<PdvController> c = controller_;
    VendaItemComplementoItemStores oferecidos = c->carregarComplementos(*item);
    // Checked before the payments, so a product without add-ons gets this message even when its
    // line has a payment. Both exceptions leave the task and reach the coroutine started in
    // abrirMenuLinha.
    if (oferecidos.isEmpty()) throw AppException(QStringLiteral("Este produto não possui complementos."));
    if (item->temPagamentoVinculado()) throw PagamentoItemException::editarOuRemoverComplementoComPagamento();
    QCoro::Task<bool> dialogo = c->showDialogInformarComplementos(item, std::move(oferecidos));
    co_await std::move(dialogo);
}

QCoro::Task<> PdvResumoPage::observacaoItem(std::shared_ptr<VendaItemStore> item) {
    const QString atual = item->composicao ? item->composicao->observacao() : item->observacao();
    QCoro::Task<> dialogo = ObservacaoVendaDialog::show(this, QStringLiteral("Observação do item"), atual,
                                                        [item](const QString& texto) {
                                                            // A text of blanks alone becomes an empty note. On a
                                                            // composed line the note belongs to the composition,
                                                            // which is also where the dialog's starting text was
                                                            // read.
                                                            const QString limpo = texto.trimmed();
                                                            if (item->composicao) item->composicao->setObservacao(limpo);
                                                            else item->setObservacao(limpo);
                                                        });
    co_await std::move(dialogo);
}

// Goes through confirmation, payments, permission and, where refused, an authorisation, and
// cancels the item only at the end; leaving at an earlier step changes nothing in the sale.
QCoro::Task<> PdvResumoPage::deletarItem(std::shared_ptr<VendaItemStore> item) {
    QPointer<PdvResumoPage> self(this);
    QPointer<PdvController> c = controller_;
    ConfirmDialogOptions o;
    o.textCancelButton = QStringLiteral("CANCELAR");
    o.textConfirmButton = QStringLiteral("DELETAR ITEM");
    QCoro::Task<bool> confirmacao = ConfirmDialog::confirm(this, QStringLiteral("Deletar item?"), QString(), o);
    const bool confirmado = co_await std::move(confirmacao);
    if (!self || !c || !confirmado) co_return;
    if (item->temPagamentoVinculado()) throw PagamentoItemException::excluirComPagamento();
    // C++ does not allow co_await inside a catch block, so the refusal's message is kept here and
    // the authorisation dialog opens after it. Exceptions other than AppException are not caught.
    std::optional<QString> recusa;
    try {
        if (p_.app) {
            p_.app->loadPermissoes();
            // The argument is true for a line whose creation time is not valid.
            p_.app->verificaOperadorPodeCancelarItem(!item->base().dataHoraCriado.isValid());
        }
    } catch (const AppException& e) {
        recusa = e.message();
    }
    if (recusa && !c->isAutoatendimento()) {
        QString descricao = item->descricao();
        double valor = item->valorTotalLiquido();
        // For a composed line the request names the whole: "Pizza grande" with members X and Y
        // reads "Pizza grande(X, Y)", with the composition's net total and not the value of one
        // member.
        if (const auto& composicao = item->composicao) {
            QStringList membros;
            for (const auto& membro : composicao->itens()) membros << membro->descricao();
            descricao = composicao->descricao + QLatin1Char('(') + membros.join(QStringLiteral(", ")) + QLatin1Char(')');
            valor = composicao->valorTotalLiquido();
        }
        SolicitacaoPermissaoAdmin pedido;
        pedido.context = self;
        pedido.mensagem = *recusa;
        pedido.textoPermissao = QStringLiteral("Permissão concedida para excluir o item ") + descricao +
                                QStringLiteral(" com valor ") + DoubleExtension::money(valor);
        pedido.tipo = EnumTipoAutenticacao::cancelamentoItem;
        QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
        const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
        if (!self || !c || !autorizado) co_return;
    }
    c->cancelarItem(*item);
}
