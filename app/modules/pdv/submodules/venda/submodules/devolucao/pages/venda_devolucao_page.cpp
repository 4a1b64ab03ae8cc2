/*
 * Hosts the returns list, arranges it for the width at hand and closes the route with or without a
 * result. The controller outlives each arrangement and carries items and scroll position from one
 * to the next, so dispor can throw the widgets away freely. The two ways out, concluir and sair,
 * share fechada_, which keeps one from popping the route after the other has done so.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/pages/venda_devolucao_page.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/adicionar_itens_devolucao_widget.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/listagem_itens_devolucao_widget.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

VendaDevolucaoPage::VendaDevolucaoPage(std::shared_ptr<PdvDevolucaoController> controller, VendaItemDevolvidoStores itens,
                                       QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("VendaDevolucaoPage"));
    // Comes before dispor, because the list widget reads the controller's items while it is being
    // constructed.
    controller_->load(std::move(itens));
    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Devolução")));
    corpo_ = new QWidget;
    corpoLayout_ = new QVBoxLayout(corpo_);
    corpoLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(corpo_, 1);
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(guarda);
    dispor();
}

void VendaDevolucaoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rebuilds only when the limit is crossed: going from 720 to 721 changes the arrangement,
    // going from 800 to 900 does not. A width of exactly 720 is narrow.
    if ((width() > kLarguraMaximaEstreita) != larga_) dispor();
}

void VendaDevolucaoPage::dispor() {
    larga_ = width() > kLarguraMaximaEstreita;
    // The former layout leaves at once (a flow of its panel may still hold it: it goes later).
    if (disposicao_) {
        // Taking the old arrangement out of the layout now keeps it from sharing the space with
        // the new one until its deletion.
        corpoLayout_->removeWidget(disposicao_);
        disposicao_->hide();
        disposicao_->deleteLater();
    }
    PdvDevolucaoController* c = controller_.get();
    auto concluirLista = [this] { concluir(); };
    disposicao_ = new QWidget(corpo_);
    if (larga_) {
        disposicao_->setObjectName(QStringLiteral("VendaDevolucaoLargePage"));
        auto* linha = new QHBoxLayout(disposicao_);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->setSpacing(0);
        // The stretches 2 and 1 split the width in thirds: at 900, about 600 for the list and 300
        // for the panel.
        linha->addWidget(new ListagemItensDevolucaoWidget(c, false, concluirLista), 2);
        auto* divisor = new QFrame;
        divisor->setFrameShape(QFrame::VLine);
        divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
        linha->addWidget(divisor);
        linha->addWidget(new AdicionarItensDevolucaoWidget(c, false), 1);
    } else {
        disposicao_->setObjectName(QStringLiteral("VendaDevolucaoSmallPage"));
        auto* coluna = new QVBoxLayout(disposicao_);
        coluna->setContentsMargins(0, 0, 0, 0);
        coluna->addWidget(new ListagemItensDevolucaoWidget(c, true, concluirLista));
    }
    corpoLayout_->addWidget(disposicao_);
}

void VendaDevolucaoPage::concluir() {
    if (fechada_) return;
    try {
        // Set before the pop so that a second tap, or a call to sair during it, finds the page
        // already closing. If the pop throws, the flag is taken back and the operator can try
        // again.
        fechada_ = true;
        Navigator::instance().popRoute(QVariant::fromValue(controller_->itensDevolvidos()));
    } catch (const std::exception& e) {
        fechada_ = false;
        ErrorDialog::show(this, e);
    }
}

// Receives the attempts to leave; didPop means the route has already gone and nothing is left to
// do. An unchanged list leaves without a question.
QCoro::Task<> VendaDevolucaoPage::sair(bool didPop) {
    if (didPop || fechada_) co_return;
    QPointer<VendaDevolucaoPage> self(this);
    if (controller_->alterado()) {
        const bool descartar = co_await DiscardConfirmationWidget::show(this);
        // While the question was open the page may have been destroyed or closed by concluir. self
        // is tested first, as reading fechada_ needs a living page.
        if (!self || fechada_ || !descartar) co_return;
    }
    fechada_ = true;
    // Pops without a value, unlike concluir, which passes a list even when that list is empty.
    Navigator::instance().popRoute();
}
