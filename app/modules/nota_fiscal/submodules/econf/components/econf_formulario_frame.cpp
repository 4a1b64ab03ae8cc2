/*
 * Nests the given form in a card, a scroll area and a pop guard, and keeps one flag, `alterado_`,
 * that decides how leaving goes. The form's change signal, or the caller through the header's
 * setter, raises the flag. A pop that the guard reports as not done reaches `sair`, which may ask
 * first and then pops the route itself.
 */
#include "app/modules/nota_fiscal/submodules/econf/components/econf_formulario_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

EconfFormularioFrame::EconfFormularioFrame(const QString& titulo, const AppBarOptions& barra, FormWidget* form,
                                           QWidget* parent)
    : QWidget(parent) {
    auto* cartao = new QFrame;
    cartao->setMaximumWidth(800);
    auto* dentro = new QVBoxLayout(cartao);
    dentro->setContentsMargins(0, 0, 0, 0);
    dentro->addWidget(form);
    auto* centro = new QWidget;
    auto* centroLayout = new QHBoxLayout(centro);
    centroLayout->setContentsMargins(16, 16, 16, 16);
    centroLayout->addStretch();
    // Its stretch of 800 beats the spacers' 0, so the card grows first and the spacers share what
    // its maximum leaves: of 1000 wide, 968 remain inside the margins, which gives 84 on each side
    // of the card.
    centroLayout->addWidget(cartao, 800);
    centroLayout->addStretch();
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(centro);

    auto* conteudo = new QWidget;
    auto* layoutConteudo = new QVBoxLayout(conteudo);
    layoutConteudo->setContentsMargins(0, 0, 0, 0);
    layoutConteudo->setSpacing(0);
    layoutConteudo->addWidget(new AppBarWidget(titulo, barra));
    layoutConteudo->addWidget(rolagem, 1);
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    guarda->setOnPopInvoked([this](bool didPop) {
        if (!didPop) sair();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(guarda);
    connect(form, &FormWidget::changed, this, [this] { alterado_ = true; });
}

QCoro::Task<> EconfFormularioFrame::sair() {
    QPointer<EconfFormularioFrame> self(this);
    if (alterado_) {
        auto aguardaShow = DiscardConfirmationWidget::show(this);
        const bool descartar = co_await std::move(aguardaShow);
        // The frame may be destroyed while the question waits, so `self` is tested before anything
        // else runs.
        if (!self || !descartar) co_return;
    }
    Navigator::instance().popRoute();
}
