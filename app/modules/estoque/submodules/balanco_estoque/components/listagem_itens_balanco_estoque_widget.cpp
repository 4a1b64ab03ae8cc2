/*
 * Shows the lines of the count and keeps them in step with the controller, whose changed signal
 * leads to atualizar, where the whole view is rebuilt from the controller's current state. Buttons
 * call the actions handed in by the screen. Removing a line has no widget of its own: the delegate
 * draws the rows and the event filter on the list's viewport turns a click in the right-hand strip
 * into a removal. The controller is held as a plain pointer and used untested, so it has to
 * outlive this widget.
 */
#include "app/modules/estoque/submodules/balanco_estoque/components/listagem_itens_balanco_estoque_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/balanco_estoque/components/balanco_estoque_textos.h"
#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_cadastro_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"

namespace listagem_itens_balanco_estoque_widget {

using Linha = std::shared_ptr<BalancoEstoqueItemStore>;

QLabel* titulo(const QString& texto) {
    auto* rotulo = new QLabel(texto);
    rotulo->setFont(AppTheme::current().font(16, QFont::DemiBold));
    return rotulo;
}

}  // namespace listagem_itens_balanco_estoque_widget

ListagemItensBalancoEstoqueWidget::ListagemItensBalancoEstoqueWidget(BalancoEstoqueCadastroController* controller, Acoes acoes,
                                                                     QWidget* parent)
    : QWidget(parent), controller_(controller) {
    namespace l = listagem_itens_balanco_estoque_widget;
    setObjectName(QStringLiteral("ListagemItensBalancoEstoqueWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 12, 16, 12);
    coluna->setSpacing(6);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(l::titulo(QStringLiteral("Grupos")));
    ButtonWidgetOptions texto;
    texto.style = ButtonDefaultStyle::Transparent;
    auto* alterar = new ButtonWidget(acoes.alterarGrupos, QStringLiteral("Alterar"), texto);
    alterar->setObjectName(QStringLiteral("BtnAlterarGrupos"));
    alterar_ = alterar;
    cabecalho->addWidget(alterar);
    cabecalho->addStretch(1);
    coluna->addLayout(cabecalho);
    grupos_ = new QLabel;
    grupos_->setObjectName(QStringLiteral("GruposBalancoEstoque"));
    grupos_->setWordWrap(true);
    grupos_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(grupos_);
    coluna->addSpacing(8);
    coluna->addWidget(l::titulo(QStringLiteral("Produtos")));

    corpo_ = new QStackedWidget;
    // The order of the pages counts: atualizar selects 0 for the empty note and 1 for the list.
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto adicionado.")));
    lista_ = new DefaultListView(0);
    lista_->setObjectName(QStringLiteral("ListaItensBalancoEstoque"));
    // Its rows are only touched; the focus stays where a reader's keys reach the add panel.
    lista_->setFocusPolicy(Qt::NoFocus);
    model_ = new DefaultListModel<l::Linha>(
        [](const l::Linha& item) {
            DefaultListItem<l::Linha> linha;
            linha.record = item;
            linha.key = QStringLiteral("Item ") + (item->produto() ? item->produto()->descricao() : QString());
            // A line without a product still gets a row, with an empty tile and the bare key "Item
            // ".
            if (const auto& p = item->produto()) {
                linha.tile.title = p->descricao();
                linha.tile.subtitle = BalancoEstoqueTextos::grupoSubgrupo(*p);
                linha.tile.trailing = BalancoEstoqueTextos::quantidade(item->qtdEstoque(), *p);
            }
            return linha;
        },
        lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(
        new DefaultListDelegate([c = controller_] { return c->balancoAguardandoFinalizacao(); }, lista_));
    // Mouse events of an item view are delivered to its viewport, so a filter on the list itself
    // would miss the clicks.
    lista_->viewport()->installEventFilter(this);
    corpo_->addWidget(lista_);
    coluna->addWidget(corpo_, 1);

    auto* botoes = new QVBoxLayout;
    botoes->setSpacing(8);
    ButtonWidgetOptions secundario;
    secundario.style = ButtonDefaultStyle::Secondary;
    auto* adicionar = new ButtonWidget(acoes.adicionarProduto, QStringLiteral("Adicionar produto"), secundario);
    adicionar->setObjectName(QStringLiteral("BtnAdicionarProdutoBalanco"));
    adicionar_ = adicionar;
    botoes->addWidget(adicionar);
    auto* continuar = new ButtonWidget(acoes.continuar, QStringLiteral("Continuar"));
    continuar->setObjectName(QStringLiteral("BtnContinuarBalanco"));
    continuar_ = continuar;
    botoes->addWidget(continuar);
    coluna->addLayout(botoes);

    connect(controller_, &BalancoEstoqueCadastroController::changed, this, &ListagemItensBalancoEstoqueWidget::atualizar);
    // The first fill is done by hand, since the signal comes only with a later change.
    atualizar();
}

void ListagemItensBalancoEstoqueWidget::setPequena(bool pequena) {
    pequena_ = pequena;
    atualizar();
}

BalancoEstoqueItemStores ListagemItensBalancoEstoqueWidget::linhas() const { return model_->shown(); }

// Safe to call at any moment, as it reads the state afresh: setPequena and the signal both use it.
// Once the count is no longer pending, changing groups and adding disappear, while "Continuar"
// depends on the lines alone.
void ListagemItensBalancoEstoqueWidget::atualizar() {
    const bool pendente = controller_->balancoAguardandoFinalizacao();
    grupos_->setText(controller_->gruposDisplay());
    alterar_->setVisible(pendente);
    const BalancoEstoqueItemStores itens = controller_->itensAdicionados();
    // Read before the model takes the new lines; afterwards the comparison below could not tell
    // growth.
    const qsizetype antes = model_->rowCount();
    QList<qsizetype> posicoes;
    posicoes.reserve(itens.size());
    // The lines are shown in the controller's own order, so the positions are simply 0, 1, 2 and
    // so on.
    for (qsizetype i = 0; i < itens.size(); ++i) posicoes << i;
    model_->show(itens, std::move(posicoes));
    corpo_->setCurrentIndex(itens.isEmpty() ? 0 : 1);
    adicionar_->setVisible(pequena_ && pendente);
    continuar_->setEnabled(!itens.isEmpty());
    // A line added shows itself: the list goes to its end.
    if (itens.size() > antes)
        QTimer::singleShot(0, lista_, [lista = lista_] { lista->scrollTo(lista->model()->index(lista->model()->rowCount() - 1, 0)); });
}

// Consumes press and release inside the strip, so the list does not also treat them as a click on
// the row; everything else goes to the base class.
bool ListagemItensBalancoEstoqueWidget::eventFilter(QObject* watched, QEvent* event) {
    namespace l = listagem_itens_balanco_estoque_widget;
    const bool clique = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (watched != lista_->viewport() || !clique || !controller_->balancoAguardandoFinalizacao()) return QWidget::eventFilter(watched, event);
    const QPoint ponto = static_cast<QMouseEvent*>(event)->position().toPoint();
    // The strip is measured from the right edge: were it 40 wide in a viewport of 400, clicks from
    // x = 360 on would count.
    if (ponto.x() < lista_->viewport()->width() - DefaultListDelegate::kRemoveWidth) return QWidget::eventFilter(watched, event);
    const QModelIndex linha = lista_->indexAt(ponto);
    if (!linha.isValid()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease) {
        // The line itself is held, not its row number, so it stays alive and is still the one
        // clicked if the rows shift before the timer fires.
        const l::Linha item = model_->record(linha.row());
        // Off this event: removing the line rebuilds the list under the pointer.
        QTimer::singleShot(0, this, [this, item] { controller_->removerProduto(*item); });
    }
    return true;
}
