/*
 * Shows the controller's returned items as a scrolling column of rows above the buttons and turns
 * taps into controller calls. Data runs one way round: a row's button or the edit dialog changes
 * the controller, its changed signal runs montar, and montar drops the old rows and builds new
 * ones from itensDevolvidos. Rows therefore hold no state worth keeping, and the scroll position
 * lives in the controller. The two coroutines wait on dialogs, so editar checks again that widget
 * and controller still exist before it writes.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/listagem_itens_devolucao_widget.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLayoutItem>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/adicionar_itens_devolucao_widget.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/editar_venda_item_devolucao_dialog.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/resumo_item_devolucao_widget.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/components/widgets/tappable_frame.h"

ListagemItensDevolucaoWidget::ListagemItensDevolucaoWidget(PdvDevolucaoController* controller, bool exibirAdicionar,
                                                           std::function<void()> concluir, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("ListagemItensDevolucaoWidget"));
    corpo_ = new QStackedWidget;
    // montar chooses the page of this stack by number: 0 is this notice, 1 the scroll area added
    // further down. Swapping the two addWidget calls would show the notice over a filled list.
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto adicionado.")));
    lista_ = new QWidget;
    lista_->setObjectName(QStringLiteral("ListaItensDevolvidos"));
    linhas_ = new QVBoxLayout(lista_);
    linhas_->setContentsMargins(16, 8, 8, 8);
    linhas_->setSpacing(0);
    linhas_->setAlignment(Qt::AlignTop);
    QScrollArea* rolagem = newScrollArea(lista_);
    rolagem->setObjectName(QStringLiteral("RolagemItensDevolvidos"));
    corpo_->addWidget(rolagem);
    // The rows are rebuilt on every change and the list itself on every change of layout: the
    // controller keeps where the operator scrolled to, and each new extent of the list takes it
    // back as far as it reaches, without a shorter extent on the way taking it down for good.
    QScrollBar* barra = rolagem->verticalScrollBar();
    // Stores moves of the bar except those made by the handler below. Without the flag, a position
    // cut down to a shorter extent would overwrite the one the operator chose.
    connect(barra, &QScrollBar::valueChanged, this, [this](int posicao) {
        if (controller_ && !ajustandoPosicao_) controller_->setPosicaoLista(posicao);
    });
    // With 300 stored and an extent of 120 while rows are being rebuilt, the bar goes to 120 but
    // 300 stays stored; when the extent grows to 500, the bar returns to 300.
    connect(barra, &QScrollBar::rangeChanged, this, [this, barra](int, int maximo) {
        if (!controller_) return;
        // setValue emits valueChanged before it returns, so the flag has to be up around that one
        // call and down right after it, or later scrolling would go unrecorded.
        ajustandoPosicao_ = true;
        barra->setValue(std::min(controller_->posicaoLista(), maximo));
        ajustandoPosicao_ = false;
    });

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 16);
    coluna->setSpacing(12);
    coluna->addWidget(corpo_, 1);
    auto* botoes = new QVBoxLayout;
    botoes->setContentsMargins(16, 0, 16, 0);
    botoes->setSpacing(8);
    if (exibirAdicionar) {
        ButtonWidgetOptions secundario;
        secundario.style = ButtonDefaultStyle::Secondary;
        secundario.iconWidget = AppIcons::add(20, Qt::white);
        auto* adicionarBotao = new ButtonWidget([this] { adicionar(); }, QStringLiteral("Adicionar produto"), secundario);
        adicionarBotao->setObjectName(QStringLiteral("Btn adicionar produto"));
        botoes->addWidget(adicionarBotao);
    }
    auto* concluirBotao = new ButtonWidget(std::move(concluir), QStringLiteral("Concluir"));
    concluirBotao->setObjectName(QStringLiteral("Btn concluir"));
    botoes->addWidget(concluirBotao);
    coluna->addLayout(botoes);
    if (controller_) connect(controller_, &ObservableStore::changed, this, &ListagemItensDevolucaoWidget::montar);
    // The first build is called by hand: the page loads the controller before it makes this
    // widget, so the signal for those items has already gone by.
    montar();
}

// Replaces the rows as a whole; no row is matched to its former self, so the object names and the
// remove buttons are numbered afresh from 0 each time.
void ListagemItensDevolucaoWidget::montar() {
    while (QLayoutItem* item = linhas_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A row's own remove button may be the one calling: it goes once that call is over.
            w->hide();
            w->deleteLater();
        }
        // takeAt hands over the layout item, an object apart from the widget it held, so it can be
        // deleted here while the widget waits.
        delete item;
    }
    // A controller that is absent or already destroyed counts as an empty list and leads to the
    // notice.
    const qsizetype total = controller_ ? controller_->itensDevolvidos().size() : 0;
    corpo_->setCurrentIndex(total == 0 ? 0 : 1);
    for (qsizetype i = 0; i < total; ++i) {
        // This own pointer, copied into the row and its lambdas, keeps the item alive even after
        // the controller has removed or replaced it.
        const std::shared_ptr<VendaItemDevolvidoStore> item = controller_->itensDevolvidos().at(i);
        if (i > 0) {
            auto* divisor = new QFrame;
            divisor->setFrameShape(QFrame::HLine);
            divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
            linhas_->addWidget(divisor);
            divisor->show();
        }
        auto* linha = new TappableFrame;
        linha->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        linha->setObjectName(QStringLiteral("Item devolvido %1").arg(i));
        auto* layout = new QHBoxLayout(linha);
        layout->setContentsMargins(0, 8, 0, 8);
        layout->addWidget(new ResumoItemDevolucaoWidget(item), 1);
        QToolButton* remover = AppBarWidget::iconButton(AppIcons::remove(22, AppTheme::error()), QStringLiteral("Remover"),
                                                        QStringLiteral("Btn remover %1").arg(i));
        connect(remover, &QToolButton::clicked, this, [this, item] {
            if (controller_) controller_->removerItemDevolvido(*item);
        });
        layout->addWidget(remover);
        // A voucher's item gets no tap handler, so its price and quantity stay fixed, while its
        // remove button works like the others.
        if (!item->temCupom()) linha->aoTocar = [this, item] { editar(item); };
        linhas_->addWidget(linha);
        linha->show();
    }
}

// Takes the pointer by value: the coroutine goes on after the tap handler has returned, and its
// own copy keeps the item valid for the dialog.
QCoro::Task<> ListagemItensDevolucaoWidget::editar(std::shared_ptr<VendaItemDevolvidoStore> item) {
    QPointer<ListagemItensDevolucaoWidget> self(this);
    std::shared_ptr<VendaItemDevolvidoStore> editado = co_await EditarVendaItemDevolucaoDialog::show(this, *item);
    // Nothing is written when the dialog was closed without confirming, or when this widget went
    // away meanwhile, as it does when the page changes its layout. The test of self comes first
    // because controller_ is a member.
    if (!self || !editado || !controller_) co_return;
    controller_->editarItemDevolvido(std::move(editado));
    // The replacement above does not mark the list as changed; without this call the page would
    // close after an edit without asking whether to discard it.
    controller_->setAlterado();
}

QCoro::Task<> ListagemItensDevolucaoWidget::adicionar() {
    co_await AdicionarItensDevolucaoWidget::show(this, controller_.data());
}
