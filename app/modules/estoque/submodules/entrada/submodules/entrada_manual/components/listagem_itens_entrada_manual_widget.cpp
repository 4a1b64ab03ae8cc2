/*
 * Shows the lines of a manual entry and keeps them in step with the controller by rebuilding
 * instead of patching. The constructor makes the fixed parts once, then montar() fills them, and
 * it runs again on each changed signal. Removing a line only tells the controller, whose signal is
 * what redraws the list. mostradas_ remembers the last line count, so that only growth makes
 * rolarAoFim() scroll. The controller is held by a QPointer and may be destroyed before this
 * widget.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/listagem_itens_entrada_manual_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/adicionar_item_entrada_manual_widget.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_cadastro_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/extensions/double_extension.h"

namespace listagem_itens_entrada_manual_widget {

// Returned without a parent, as are the other helpers' widgets: the layout they are added to gives
// them one, and with it an owner.
QLabel* titulo(const QString& texto) {
    auto* rotulo = new QLabel(texto);
    rotulo->setFont(AppTheme::current().font(16, QFont::DemiBold));
    return rotulo;
}

QLabel* texto(const QString& conteudo, bool fraco = false) {
    auto* rotulo = new QLabel(conteudo);
    rotulo->setWordWrap(true);
    if (fraco) rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    return rotulo;
}

QFrame* divisor() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

// One line: the product over its group and subgroup and "quantity x unit cost", its total at
// the right and "Remover" after it.
QWidget* linha(const EntradaItemStore& item, qsizetype i, QToolButton* remover) {
    auto* quadro = new QWidget;
    // The name carries the row's position, not an id of the item. When row 0 is removed, the
    // rebuild names the former row 1 "Item entrada 0", and its remove button is renumbered the
    // same way.
    quadro->setObjectName(QStringLiteral("Item entrada %1").arg(i));
    auto* layout = new QHBoxLayout(quadro);
    layout->setContentsMargins(0, 8, 0, 8);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* descricao = texto(item.descricaoProduto());
    descricao->setFont(AppTheme::current().font(14, QFont::DemiBold));
    textos->addWidget(descricao);
    const auto& produto = item.produto();
    // An item may have no product, and a product no group or subgroup. Each missing part becomes
    // an empty text instead of a null access.
    const QString grupo = produto && produto->prodGrupo() ? produto->prodGrupo()->descricao() : QString();
    const QString subgrupo = produto && produto->prodSubgrupo() ? produto->prodSubgrupo()->descricao() : QString();
    textos->addWidget(texto(grupo + QStringLiteral(" - ") + subgrupo, true));
    textos->addWidget(texto(item.quantidadeDisplay() + QStringLiteral(" x ") + DoubleExtension::money(item.precoCusto()), true));
    layout->addLayout(textos, 1);
    // The total is taken from the item and not multiplied here, so the row shows the same figure
    // that the item itself reports.
    auto* total = new QLabel(DoubleExtension::money(item.precoCustoTotal()));
    total->setFont(AppTheme::current().font(14, QFont::Medium));
    layout->addWidget(total);
    // Makes the button a child of the row, so deleting the row in montar() deletes the button and
    // its connection too.
    layout->addWidget(remover);
    return quadro;
}

}  // namespace listagem_itens_entrada_manual_widget

ListagemItensEntradaManualWidget::ListagemItensEntradaManualWidget(EntradaManualCadastroController* controller, bool small,
                                                                   std::function<void()> selecionarFornecedor,
                                                                   std::function<void()> gerenciaCustos, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    using namespace listagem_itens_entrada_manual_widget;
    setObjectName(QStringLiteral("ListagemItensEntradaManualWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(8);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(titulo(QStringLiteral("Fornecedor")), 1);
    ButtonWidgetOptions textual;
    textual.style = ButtonDefaultStyle::Transparent;
    textual.key = QStringLiteral("BtnSelecionarFornecedor");
    selecionar_ = new ButtonWidget(std::move(selecionarFornecedor), QStringLiteral("Selecionar"), textual);
    // Maximum stops the button at its preferred width, leaving the rest of the header to the
    // title.
    selecionar_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    cabecalho->addWidget(selecionar_);
    coluna->addLayout(cabecalho);
    fornecedor_ = texto(QString());
    fornecedor_->setObjectName(QStringLiteral("FornecedorEntradaManual"));
    coluna->addWidget(fornecedor_);
    coluna->addWidget(divisor());

    coluna->addWidget(titulo(QStringLiteral("Produtos")));
    corpo_ = new QStackedWidget;
    // The notice must be page 0 and the list page 1, since montar() chooses between them by
    // number.
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto adicionado.")));
    auto* lista = new QWidget;
    linhas_ = new QVBoxLayout(lista);
    linhas_->setContentsMargins(0, 0, 8, 0);
    linhas_->setSpacing(0);
    // Keeps a few rows together at the top; otherwise the spare height would be shared out between
    // them.
    linhas_->setAlignment(Qt::AlignTop);
    rolagem_ = newScrollArea(lista);
    rolagem_->setObjectName(QStringLiteral("lista itens entrada"));
    // The lines stand on the page's own background (a scroll area fills both by default).
    rolagem_->viewport()->setAutoFillBackground(false);
    lista->setAutoFillBackground(false);
    corpo_->addWidget(rolagem_);
    coluna->addWidget(corpo_, 1);

    if (small) {
        ButtonWidgetOptions secundario;
        secundario.style = ButtonDefaultStyle::Secondary;
        secundario.iconWidget = AppIcons::add(20, Qt::white);
        secundario.key = QStringLiteral("BtnAdicionarProduto");
        coluna->addWidget(new ButtonWidget(
            [this] {
                // The press can come long after construction, so the pointer is tested again at
                // that moment.
                if (controller_) AdicionarItemEntradaManualWidget::show(this, controller_.data());
            },
            QStringLiteral("Adicionar produto"), secundario));
    }
    auto* linhaTotal = new QHBoxLayout;
    linhaTotal->addWidget(titulo(QStringLiteral("Total")), 1);
    total_ = titulo(QString());
    total_->setObjectName(QStringLiteral("TotalEntradaManual"));
    linhaTotal->addWidget(total_);
    coluna->addLayout(linhaTotal);
    ButtonWidgetOptions principal;
    principal.key = QStringLiteral("BtnGerenciaCustos");
    gerenciaCustos_ = new ButtonWidget(std::move(gerenciaCustos), QStringLiteral("Gerência de custos"), principal);
    coluna->addWidget(gerenciaCustos_);

    // One signal covers supplier, lines and totals alike, so montar() redraws all of them whatever
    // has changed.
    if (controller_) connect(controller_, &EntradaManualCadastroController::changed, this, &ListagemItensEntradaManualWidget::montar);
    // Connecting does not deliver the present state, so the first fill is done by hand. It has to
    // stay last, since montar() uses the labels, buttons and layouts made above.
    montar();
}

// Redraws everything from the entry. Old rows are taken out before new ones are added, and the
// line count is compared before it is stored.
void ListagemItensEntradaManualWidget::montar() {
    using namespace listagem_itens_entrada_manual_widget;
    if (!controller_) return;
    const EntradaStore& entrada = *controller_->entrada();
    const bool comFornecedor = entrada.fornecedor() != nullptr;
    selecionar_->setText(comFornecedor ? QStringLiteral("Alterar") : QStringLiteral("Selecionar"));
    fornecedor_->setText(comFornecedor ? entrada.fornecedor()->nomeFantasia : QStringLiteral("Nenhum fornecedor informado"));
    // takeAt hands the layout item over to the caller and returns null once the layout is empty,
    // which ends the loop. Dividers and rows both leave this way.
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row's own remove button may be the one calling: it goes once that call is over.
            w->hide();
            w->deleteLater();
        }
        // Deletes only the layout's wrapper, not the widget inside it, which is why the widget is
        // dealt with separately above.
        delete item;
    }
    const EntradaItemStores& itens = entrada.itens();
    corpo_->setCurrentIndex(itens.isEmpty() ? 0 : 1);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        // A shared copy that the remove button's lambda keeps. The item passed to
        // removerEntradaItem therefore stays valid even after the entry has dropped it during that
        // same call.
        const std::shared_ptr<EntradaItemStore> item = itens.at(i);
        // Shown at once, not on the layout's next turn, so the page drawn next has them.
        if (i > 0) {
            QFrame* entre = divisor();
            linhas_->addWidget(entre);
            entre->show();
        }
        QToolButton* remover = AppBarWidget::iconButton(AppIcons::remove(22, AppTheme::error()), QStringLiteral("Remover"),
                                                        QStringLiteral("Btn remover %1").arg(i));
        // Captures the item and not its index, so the button always means the line it was drawn
        // for.
        connect(remover, &QToolButton::clicked, this, [this, item] {
            if (controller_) controller_->removerEntradaItem(*item);
        });
        QWidget* quadro = linha(*item, i, remover);
        linhas_->addWidget(quadro);
        quadro->show();
    }
    total_->setText(DoubleExtension::money(entrada.valorTotal()));
    // Follows the lines at each rebuild: removing the last one disables the button and adding one
    // enables it again.
    gerenciaCustos_->setEnabled(!itens.isEmpty());
    // Going from 2 lines to 3 scrolls; going from 3 to 2, or redrawing the same 3 after some other
    // change, leaves the position alone. As the count starts at 0, an entry that already has lines
    // is scrolled on the first fill as well.
    if (itens.size() > mostradas_) rolarAoFim();
    // Must follow the comparison, or the count would never appear to have grown.
    mostradas_ = itens.size();
}

void ListagemItensEntradaManualWidget::rolarAoFim() {
    // The new line is laid out first; then the list glides to its end.
    QTimer::singleShot(300, this, [this] {
        // Read inside the timer and not before it, because the bar's maximum covers the new row
        // only once the layout has run. The timer is dropped if the widget is destroyed within the
        // 300 ms.
        QScrollBar* barra = rolagem_->verticalScrollBar();
        // No start value is set, so the movement begins wherever the list stands at that moment.
        auto* animacao = new QPropertyAnimation(barra, "value", this);
        animacao->setDuration(500);
        animacao->setEasingCurve(QEasingCurve::InOutQuad);
        animacao->setEndValue(barra->maximum());
        // The animation deletes itself at the end, so repeated additions do not pile up finished
        // ones under this widget.
        animacao->start(QAbstractAnimation::DeleteWhenStopped);
    });
}
