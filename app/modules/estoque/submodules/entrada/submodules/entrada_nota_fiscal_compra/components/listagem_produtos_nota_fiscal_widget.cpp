/*
 * Builds the list of invoice lines with the cost management button under it, and keeps both in
 * step with the controller. The model feeds the list and the delegate paints it; a tap goes to
 * `tocar`, which opens a dialog or changes the controller's selection. The button is recomputed
 * from the controller and its current entry whenever either announces a change.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/listagem_produtos_nota_fiscal_widget.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produto_nota_fiscal_item_delegate.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/produtos_nota_fiscal_model.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/theme/app_theme.h"

ListagemProdutosNotaFiscalWidget::ListagemProdutosNotaFiscalWidget(std::shared_ptr<ProdutosNotaFiscalController> controller,
                                                                   bool dialogo, AbrirDialogo abrirDialogo,
                                                                   std::function<void()> gerenciaCustos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), dialogo_(dialogo), abrirDialogo_(std::move(abrirDialogo)) {
    setObjectName(QStringLiteral("ListagemProdutosNotaFiscalWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ListagemProdutosNotaFiscalWidget { background: %1; }").arg(AppTheme::background().name()));
    auto* titulo = new QLabel(QStringLiteral("Produtos"));
    titulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: %1;").arg(AppTheme::onSurface().name()));
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("ListaProdutosNotaFiscal"));
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setResizeMode(QListView::Adjust);
    // Every row has the same height, so a long invoice is laid out without measuring each.
    lista_->setUniformItemSizes(true);
    lista_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    model_ = new ProdutosNotaFiscalModel(controller_.get(), lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new ProdutoNotaFiscalItemDelegate(lista_));
    // The task is not awaited: `tocar` runs on by itself after the signal returns, so it has to
    // check for itself that the widget still exists.
    connect(lista_, &QListView::clicked, this, [this](const QModelIndex& index) { tocar(index); });
    gerenciaCustos_ = new ButtonWidget(std::move(gerenciaCustos), QStringLiteral("Gerência de custos"),
                                       {.key = QStringLiteral("BtnGerenciaCustos")});
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 12, 0, 12);
    coluna->setSpacing(8);
    auto* cabecalho = new QVBoxLayout;
    cabecalho->setContentsMargins(14, 0, 14, 0);
    cabecalho->addWidget(titulo);
    coluna->addLayout(cabecalho);
    coluna->addWidget(lista_, 1);
    auto* rodape = new QVBoxLayout;
    rodape->setContentsMargins(14, 0, 14, 0);
    rodape->addWidget(gerenciaCustos_);
    coluna->addLayout(rodape);

    // The controller may swap its entry for another, so the connection is made again on each
    // `entradaChanged`. The unique connection keeps the same entry, announced twice, from calling
    // the slot twice; Qt supports that for member functions but not for lambdas. `atualizarBotao`
    // reads the controller's current entry, so a signal from a replaced entry still gives the
    // right state.
    const auto observarEntrada = [this] {
        connect(controller_->entrada().get(), &ObservableStore::changed, this, &ListagemProdutosNotaFiscalWidget::atualizarBotao,
                Qt::UniqueConnection);
        atualizarBotao();
    };
    connect(controller_.get(), &ProdutosNotaFiscalController::entradaChanged, this, observarEntrada);
    connect(controller_.get(), &ObservableStore::changed, this, &ListagemProdutosNotaFiscalWidget::atualizarBotao);
    // The entry already in place is not announced by a signal, so it is observed once by hand.
    observarEntrada();
}

void ListagemProdutosNotaFiscalWidget::atualizarBotao() {
    // The first condition depends on the entry and the second on the controller, which is why both
    // are observed.
    gerenciaCustos_->setEnabled(!controller_->entrada()->temProdutoNaoVinculado() && !controller_->editandoProduto());
}

QCoro::Task<> ListagemProdutosNotaFiscalWidget::tocar(const QModelIndex& index) {
    QPointer<ListagemProdutosNotaFiscalWidget> self(this);
    // The index is a reference to the signal's argument, so the row is read here, before the first
    // suspension; from then on only the item is used.
    const std::shared_ptr<EntradaItemStore> item = model_->item(index.row());
    if (!item) co_return;
    if (dialogo_) {
        // Nothing after this await touches the widget, so `self` needs no test on this path.
        QCoro::Task<> aberto = abrirDialogo_(item);
        co_await std::move(aberto);
        co_return;
    }
    // A tap on the line already selected must not ask to discard the changes being made to it.
    if (item == controller_->entradaItemSelected()) co_return;
    if (controller_->editandoProduto()) {
        const bool descartar = co_await DiscardConfirmationWidget::show(this);
        // The widget may be destroyed while the question is open, so `self` is tested before any
        // member is used again. A refusal leaves the selection and the edits as they were.
        if (!self || !descartar) co_return;
    }
    controller_->setEntradaItemSelected(item);
}
