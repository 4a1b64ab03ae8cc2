/*
 * Shows a supplier return and passes the user's actions on to the controller or to the callbacks
 * given by the caller. The constructor builds the widgets once; atualizar then refills them from
 * the controller, at the end of construction, on its changed signal, when the layout size changes
 * and after a line is ticked. Clicks on a line are read in eventFilter by their horizontal
 * position, which also watches the selection row's width to fold its actions. What may be edited
 * follows podeEditar, asked anew at each refresh and click.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/listagem_produtos_devolucao_widget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/default_popup_menu_item.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace listagem_produtos_devolucao_widget {

// The room at a row's start of its tick box.
constexpr int kMarca = 48;
// Below this width the link actions fold into a menu.
constexpr int kLarguraAcoes = 400;

using Linha = ListagemProdutosDevolucaoWidget::Linha;

QLabel* titulo(const QString& texto) {
    auto* rotulo = new QLabel(texto);
    rotulo->setFont(AppTheme::current().font(15, QFont::DemiBold));
    return rotulo;
}

// Uses the decimals of the product's unit; a unit without that setting shows no decimals.
QString quantidade(const DevolucaoFornecedorItemStore& item) {
    return DoubleExtension::numberFormat(item.quantidade(), item.produto().prodUnidade.numeroCasasDecimais.value_or(0));
}

}  // namespace listagem_produtos_devolucao_widget

// The acoes parameter is moved into acoes_, so the body must read the callbacks from the member.
// The controller is held by a QPointer, which turns null when it is destroyed; later callbacks
// test it for that reason.
ListagemProdutosDevolucaoWidget::ListagemProdutosDevolucaoWidget(DevolucaoFornecedorCadastroController* controller, Acoes acoes,
                                                                 QWidget* parent)
    : QWidget(parent), controller_(controller), acoes_(std::move(acoes)) {
    namespace l = listagem_produtos_devolucao_widget;
    setObjectName(QStringLiteral("ListagemProdutosDevolucaoWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 12, 16, 12);
    coluna->setSpacing(6);
    ButtonWidgetOptions texto;
    texto.style = ButtonDefaultStyle::Transparent;

    auto* linhaFornecedor = new QHBoxLayout;
    linhaFornecedor->addWidget(l::titulo(QStringLiteral("Fornecedor")));
    botaoFornecedor_ = new ButtonWidget(acoes_.selecionarFornecedor, QStringLiteral("Selecionar"), texto);
    botaoFornecedor_->setObjectName(QStringLiteral("BtnSelecionarFornecedor"));
    linhaFornecedor->addWidget(botaoFornecedor_);
    linhaFornecedor->addStretch(1);
    coluna->addLayout(linhaFornecedor);
    fornecedor_ = new QLabel;
    fornecedor_->setObjectName(QStringLiteral("FornecedorDevolucao"));
    coluna->addWidget(fornecedor_);

    auto* linhaInfCpl = new QHBoxLayout;
    linhaInfCpl->addWidget(l::titulo(QStringLiteral("Informações complementares")), 1);
    personalizar_ = new ButtonWidget(acoes_.personalizarInfCpl, QStringLiteral("Personalizar"), texto);
    personalizar_->setObjectName(QStringLiteral("BtnPersonalizarInfCpl"));
    linhaInfCpl->addWidget(personalizar_);
    coluna->addLayout(linhaInfCpl);
    infCpl_ = new QLabel;
    infCpl_->setObjectName(QStringLiteral("InfCplDevolucao"));
    infCpl_->setWordWrap(true);
    infCpl_->setMaximumHeight(100);
    infCpl_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(infCpl_);
    coluna->addSpacing(15);
    coluna->addWidget(l::titulo(QStringLiteral("Produtos")));

    selecao_ = new QWidget;
    auto* linhaSelecao = new QHBoxLayout(selecao_);
    linhaSelecao->setContentsMargins(0, 0, 0, 0);
    todos_ = new QCheckBox(QStringLiteral("Todos"));
    todos_->setObjectName(QStringLiteral("CheckTodos"));
    // clicked answers the user alone. atualizar calls setChecked, which emits toggled on a change;
    // listening to toggled would send each refresh back to the controller as a new choice.
    connect(todos_, &QCheckBox::clicked, this, [this](bool marcado) {
        if (controller_) controller_->setSelecionarTodos(marcado);
    });
    linhaSelecao->addWidget(todos_);
    linhaSelecao->addStretch(1);
    QList<DefaultPopupMenuItem> noMenu;
    // One pass builds both forms of each action, the button in the row and the entry in the menu,
    // so their label and callback stay the same.
    for (const auto& [rotulo, chave, acao] :
         {std::tuple{QStringLiteral("Vincular chave"), QStringLiteral("BtnVincularChave"), acoes_.vincularChave},
          std::tuple{QStringLiteral("Vincular NF-e"), QStringLiteral("BtnVincularNFe"), acoes_.vincularNFe},
          std::tuple{QStringLiteral("Desvincular NF-e"), QStringLiteral("BtnDesvincularNFe"), acoes_.desvincularNFe}}) {
        auto* botao = new ButtonWidget(acao, rotulo, texto);
        botao->setObjectName(chave);
        linhaSelecao->addWidget(botao);
        acoesLinha_ << botao;
        // The init capture copies the callback out of the temporary list, which is gone after the
        // loop, while the menu entry stays in use. An unset callback does nothing, and the entry
        // answers an empty QVariant.
        noMenu << DefaultPopupMenuItem::text(rotulo, [acao = acao] {
            if (acao) acao();
            return QVariant();
        });
    }
    // The same three actions folded into a menu where the row cannot show their whole names.
    maisAcoes_ = new QToolButton;
    maisAcoes_->setObjectName(QStringLiteral("BtnMaisAcoesItens"));
    maisAcoes_->setToolTip(QStringLiteral("Mais opções"));
    maisAcoes_->setIcon(AppIcons::moreVert(24, Qt::black));
    maisAcoes_->setAutoRaise(true);
    // noMenu is a local of the constructor, so the handler keeps its own copy. The menu opens at
    // the button's lower left corner.
    connect(maisAcoes_, &QToolButton::clicked, this, [this, noMenu] {
        showPopupMenu(maisAcoes_, noMenu, maisAcoes_->mapToGlobal(QPoint(0, maisAcoes_->height())));
    });
    linhaSelecao->addWidget(maisAcoes_);
    // Installed after the check box, the buttons and the menu button exist, because a resize of
    // this row runs dobrarAcoes, which uses all of them.
    selecao_->installEventFilter(this);
    coluna->addWidget(selecao_);

    corpo_ = new QStackedWidget;
    // The page order matters, since atualizar selects by index: 0 is this message, 1 the list and
    // 2 the blank page.
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto adicionado.")));
    lista_ = new DefaultListView(0);
    lista_->setObjectName(QStringLiteral("ListaItensDevolucao"));
    lista_->setFocusPolicy(Qt::NoFocus);
    // Turns one line into what the list draws. It reads the line's store when it runs, so a
    // changed quantity, price or tick shows after the rows are built again.
    model_ = new DefaultListModel<Linha>(
        [this](const Linha& item) {
            namespace l = listagem_produtos_devolucao_widget;
            DefaultListItem<Linha> linha;
            linha.record = item;
            linha.key = QStringLiteral("Item ") + item->produto().descricao;
            // Left unset when the return cannot be edited, so the row carries no tick state.
            if (controller_ && controller_->podeEditar()) linha.tile.checked = item->selecionado();
            linha.tile.title = item->produto().descricao;
            linha.tile.subtitle = item->produto().prodGrupo.descricao + QStringLiteral(" - ") + item->produto().prodSubgrupo.descricao;
            linha.tile.note = l::quantidade(*item) + QStringLiteral(" x ") + DoubleExtension::money(item->precoUnitario());
            linha.tile.noteLine = true;
            linha.tile.trailing = DoubleExtension::money(item->valorTotal());
            linha.tile.trailingSubtitle = item->notaFiscalReferenciadaItemDisplay();
            return linha;
        },
        lista_);
    lista_->setModel(model_);
    // The delegate gets a function, not a fixed value, so it can follow a change of podeEditar.
    // The captured QPointer makes it answer false once the controller is gone.
    lista_->setItemDelegate(new DefaultListDelegate([c = controller_] { return c && c->podeEditar(); }, lista_));
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // not see the clicks.
    lista_->viewport()->installEventFilter(this);
    corpo_->addWidget(lista_);
    // A return whose lines were all removed keeps the selection row over an empty list.
    corpo_->addWidget(new QWidget);
    coluna->addWidget(corpo_, 1);

    ButtonWidgetOptions secundario;
    secundario.style = ButtonDefaultStyle::Secondary;
    adicionar_ = new ButtonWidget(acoes_.adicionarProduto, QStringLiteral("Adicionar produto"), secundario);
    adicionar_->setObjectName(QStringLiteral("BtnAdicionarProduto"));
    coluna->addWidget(adicionar_);
    notas_ = new ButtonWidget(acoes_.notasFiscais, QStringLiteral("Notas fiscais"), secundario);
    notas_->setObjectName(QStringLiteral("BtnNotasFiscais"));
    coluna->addWidget(notas_);

    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->addWidget(new QLabel(QStringLiteral("Total")));
    linhaTotal->addStretch(1);
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("TotalDevolucao"));
    QFont negrito = total_->font();
    negrito.setBold(true);
    total_->setFont(negrito);
    linhaTotal->addWidget(total_);
    coluna->addLayout(linhaTotal);

    botoes_ = new QWidget;
    auto* linhaBotoes = new QHBoxLayout(botoes_);
    linhaBotoes->setContentsMargins(0, 0, 0, 0);
    ButtonWidgetOptions contorno;
    contorno.outline = AppTheme::current().colors().primary;
    auto* gerar = new ButtonWidget(acoes_.gerarNFe, QStringLiteral("Gerar NF-e"), contorno);
    gerar->setObjectName(QStringLiteral("BtnGerarNFe"));
    auto* salvar = new ButtonWidget(acoes_.salvar, QStringLiteral("Salvar"));
    salvar->setObjectName(QStringLiteral("BtnSalvarDevolucao"));
    linhaBotoes->addWidget(gerar, 1);
    linhaBotoes->addWidget(salvar, 1);
    coluna->addWidget(botoes_);

    connect(controller_, &DevolucaoFornecedorCadastroController::changed, this, &ListagemProdutosDevolucaoWidget::atualizar);
    // Has to come last: atualizar uses nearly every widget created above.
    atualizar();
}

void ListagemProdutosDevolucaoWidget::setPequena(bool pequena) {
    pequena_ = pequena;
    atualizar();
}

// Rewrites the whole panel from the controller's present state and keeps none of its own except
// pequena_, so it can be called at any time after construction. Without a controller the panel
// stays as it was.
void ListagemProdutosDevolucaoWidget::atualizar() {
    if (!controller_) return;
    const bool editar = controller_->podeEditar();
    const auto& devolucao = controller_->devolucao();
    const auto& fornecedor = devolucao->fornecedor();
    botaoFornecedor_->setText(fornecedor ? QStringLiteral("Alterar") : QStringLiteral("Selecionar"));
    botaoFornecedor_->setVisible(editar);
    fornecedor_->setText(fornecedor ? fornecedor->nomeFantasia : QStringLiteral("Nenhum fornecedor informado"));
    personalizar_->setVisible(editar);
    // A typed text wins over the automatic flag, and a text of spaces counts as none. The flag
    // then decides which of the two hints is shown.
    if (!devolucao->infCpl().trimmed().isEmpty())
        infCpl_->setText(devolucao->infCpl());
    else if (devolucao->gerarInfCplAuto())
        infCpl_->setText(QStringLiteral("As informações serão geradas automaticamente com base nos dados da devolução"));
    else
        infCpl_->setText(QStringLiteral("Nenhuma informação complementar adicionada"));
    // Counts deleted lines too, unlike itensNaoDeletados below. With two lines, both deleted, this
    // is true and itens is empty: the selection row stays and page 2 is shown. With no lines at
    // all, page 0 is shown.
    const bool temItens = !devolucao->itens().isEmpty();
    selecao_->setVisible(editar && temItens);
    todos_->setChecked(controller_->selecionarTodos());
    const QList<Linha> itens = devolucao->itensNaoDeletados();
    // The list shows the lines in their own order, so the positions are simply 0, 1, 2 for three
    // lines.
    QList<qsizetype> posicoes;
    for (qsizetype i = 0; i < itens.size(); ++i) posicoes << i;
    model_->show(itens, std::move(posicoes));
    lista_->viewport()->update();
    corpo_->setCurrentIndex(!temItens ? 0 : (itens.isEmpty() ? 2 : 1));
    // The small layout shows one of these two buttons, by whether the return can be edited; the
    // large layout shows neither.
    adicionar_->setVisible(pequena_ && editar);
    notas_->setVisible(pequena_ && !editar);
    total_->setText(DoubleExtension::money(controller_->valorTotal()));
    botoes_->setVisible(editar);
}

// Adds up the widths the check box and buttons ask for, with a spacing per button. With a box of
// 70, buttons of 110, 110 and 130 and a spacing of 6, the sum is 438: a row of 420 folds although
// it is above kLarguraAcoes. Size hints do not depend on the buttons being visible, so a folded
// row can unfold when it grows.
void ListagemProdutosDevolucaoWidget::dobrarAcoes() {
    namespace l = listagem_produtos_devolucao_widget;
    int largura = todos_->sizeHint().width();
    for (const ButtonWidget* botao : std::as_const(acoesLinha_)) largura += botao->sizeHint().width() + selecao_->layout()->spacing();
    const bool dobrar = selecao_->width() < l::kLarguraAcoes || selecao_->width() < largura;
    for (ButtonWidget* botao : std::as_const(acoesLinha_)) botao->setVisible(!dobrar);
    maisAcoes_->setVisible(dobrar);
}

bool ListagemProdutosDevolucaoWidget::eventFilter(QObject* watched, QEvent* event) {
    namespace l = listagem_produtos_devolucao_widget;
    // Must stay ahead of the list test: the filter is installed on this row before lista_ is
    // assigned, and this branch returns without reading lista_.
    if (watched == selecao_) {
        if (event->type() == QEvent::Resize) dobrarAcoes();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != lista_->viewport() || event->type() != QEvent::MouseButtonRelease || !controller_)
        return QWidget::eventFilter(watched, event);
    const QPoint ponto = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QModelIndex indice = lista_->indexAt(ponto);
    // A release below the last row hits no line and goes on as usual.
    if (!indice.isValid()) return QWidget::eventFilter(watched, event);
    // A shared pointer, copied into the timers below, keeps the line alive until the deferred
    // action runs, even if a refresh drops it from the model.
    const Linha item = model_->record(indice.row());
    // While editable, a row has three zones: the last kRemoveWidth pixels remove the line, x below
    // 48 ticks it, and the rest opens it. At x = 47 the tick changes, at x = 48 the line opens.
    // When not editable, the whole row opens the line.
    const bool editar = controller_->podeEditar();
    // Off this event: each action rebuilds the list under the pointer.
    if (editar && ponto.x() >= lista_->viewport()->width() - DefaultListDelegate::kRemoveWidth)
        QTimer::singleShot(0, this, [this, item] {
            // Tested again because the controller may have gone between the click and the timer.
            if (controller_) controller_->removerItem(item);
        });
    else if (editar && ponto.x() < l::kMarca)
        QTimer::singleShot(0, this, [this, item] {
            // The tick is set on the line itself, not through the controller, so the panel asks
            // for its own refresh next.
            item->setSelecionado(!item->selecionado());
            atualizar();
        });
    else if (acoes_.abrirItem)
        QTimer::singleShot(0, this, [abrir = acoes_.abrirItem, item] { abrir(item); });
    // Consumes the release, so the view does not handle it as well.
    return true;
}
