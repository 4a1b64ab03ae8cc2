/*
 * Shows the caller's model as a frameless list filling the page and re-emits the delegate's
 * presses as the page's own signals, leaving the response to whoever connects to them.
 */
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_small_page.h"

#include <QListView>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_lista_delegate.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"

GerenciaCustoSmallPage::GerenciaCustoSmallPage(GerenciaCustoModel* model, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GerenciaCustoSmallPage"));
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("ListaGerenciaCusto"));
    lista_->setModel(model);
    // Must follow setModel: QListView ignores a column that its current model does not have.
    lista_->setModelColumn(GerenciaCustoModel::produto);
    // The view reuses one item's size for the rest, so the delegate must give all rows the same
    // height.
    lista_->setUniformItemSizes(true);
    lista_->setMouseTracking(true);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setFrameShape(QFrame::NoFrame);
    delegate_ = new GerenciaCustoListaDelegate(model, lista_);
    // setItemDelegate takes no ownership; the delegate is deleted with the list, its parent.
    lista_->setItemDelegate(delegate_);
    connect(delegate_, &GerenciaCustoListaDelegate::linhaPressionada, this, &GerenciaCustoSmallPage::linhaPressionada);
    connect(delegate_, &GerenciaCustoListaDelegate::informacaoPressionada, this, &GerenciaCustoSmallPage::informacaoPressionada);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(lista_);
}
