/*
 * Builds the page from two cards: prepayment entries that are rebuilt on every refresh, and check
 * boxes that are created once and only updated. User clicks go to the controller, whose changed()
 * signal leads back to refresh(), so the widgets hold no state of their own. Tapping an entry
 * starts a controller coroutine, with failures handed to ErrorDialog. The form calls refresh()
 * again once it has loaded.
 */
#include "app/modules/administrativo/catalogo_online/pages/formas_pagamento/formas_pagamento_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/menus/menu_item_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/cartao_configuracao.h"

namespace formas_pagamento_page {

// An entry of the prepayments: icon, title, subtitle and, while on, the "habilitado" badge.
MenuItemWidget* entrada(const QString& titulo, QPixmap (*icone)(int, const QColor&), const std::optional<QString>& subtitulo,
                        bool habilitado, std::function<void()> aoTocar) {
    MenuItem item;
    item.key = titulo;
    item.title = titulo;
    // A factory rather than a finished widget: each call makes a new label. The function pointer
    // is captured by value, since the factory can run after this function has returned.
    item.icon = [icone] {
        auto* imagem = new QLabel;
        imagem->setPixmap(icone(24, AppTheme::onSurface()));
        return imagem;
    };
    if (subtitulo) item.subTitle = QStringList{*subtitulo};
    // While the setting is off, trailing stays unset and the entry has no badge.
    if (habilitado) item.trailing = [] { return new MenuItemHabilitadoWidget; };
    item.habilitado = habilitado;
    item.onTap = [aoTocar = std::move(aoTocar)](QWidget*) { aoTocar(); };
    return new MenuItemWidget(item, {});
}

}  // namespace formas_pagamento_page

FormasPagamentoPage::FormasPagamentoPage(std::shared_ptr<FormasPagamentoController> controller,
                                         const ConfiguracaoCatalogoStore& config, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("FormasPagamentoPage"));
    // The controller takes its copy before anything below reads it: the refresh() at the end of
    // this constructor already asks it which methods are ticked.
    controller_->carregar(config);
    FormasPagamentoController* c = controller_.get();

    auto* antecipado = new QWidget;
    antecipado_ = new QVBoxLayout(antecipado);
    antecipado_->setContentsMargins(0, 0, 0, 0);
    antecipado_->setSpacing(0);

    QList<QWidget*> entregaRetirada{CartaoConfiguracao::texto(
        QStringLiteral("Informe os meios de pagamento aceitos no momento da entrega ou retirada."), 14)};
    for (const EnumCatalogoFormaPagamento forma :
         {EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::cartao, EnumCatalogoFormaPagamento::pix}) {
        QCheckBox* caixa = CartaoConfiguracao::opcao(EnumCatalogoFormaPagamentoExtension::label(forma));
        // Two "Pix" entries stand on the page: the box is named after its group.
        caixa->setObjectName(caixa->objectName() + QStringLiteral(" na entrega"));
        // clicked, unlike toggled, is not emitted by setChecked(), so refresh() can set the boxes
        // without feeding the value back into the controller and marking a change.
        connect(caixa, &QCheckBox::clicked, this, [c, forma](bool marcado) { c->setFormaPagamentoEntregaRetirada(forma, marcado); });
        // formas_ is still empty for the first box, so three boxes get two dividers, none of them
        // above the first.
        if (!formas_.isEmpty()) entregaRetirada << CartaoConfiguracao::divisor();
        entregaRetirada << caixa;
        formas_ << std::pair{forma, caixa};
    }

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("FormasPagamentoScaffold");
    options.saveMessage = QStringLiteral("Salvando formas de pagamento...");
    // The stored prepayment settings arrive with the load, after the page was first drawn.
    options.onLoaded = [this] { refresh(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScaffoldForm(
        QStringLiteral("Formas de pagamento"), controller_,
        {CenterBox::cartao(QStringLiteral("Pagamento antecipado"),
                           {CartaoConfiguracao::texto(
                                QStringLiteral("Habilite os meios de pagamento disponíveis na finalização do pedido."), 14),
                            antecipado}),
         CenterBox::cartao(QStringLiteral("Pagamento na entrega/retirada"), entregaRetirada)},
        options));
    connect(c, &FormasPagamentoController::changed, this, &FormasPagamentoPage::refresh);
    // Draws the entries and ticks from the controller's initial state, without waiting for a
    // signal.
    refresh();
}

void FormasPagamentoPage::refresh() {
    using namespace formas_pagamento_page;
    const FormasPagamentoController& c = *controller_;
    // The entries are drawn again: their badges follow settings that other pages replace.
    while (QLayoutItem* item = antecipado_->takeAt(0)) {
        // takeAt() only detaches the item from the layout, and deleting a layout item does not
        // delete its widget. Both are deleted here, the widget first because it is reached through
        // the item.
        delete item->widget();
        delete item;
    }
    // Each tap handler gets its own reference to the controller, apart from the page's member.
    std::shared_ptr<FormasPagamentoController> controller = controller_;
    // The two badges read different flags: habilitado() for the account as a whole,
    // catalogoHabilitado() for the PIX of the catalogue alone.
    antecipado_->addWidget(entrada(QStringLiteral("Conta Digital"), AppIcons::bank, std::nullopt,
                                   c.contaDigitalConfig().habilitado(), [this, controller] { ErrorDialog::showingFailure(this, controller->configContaDigital()); }));
    antecipado_->addWidget(CartaoConfiguracao::divisor());
    antecipado_->addWidget(entrada(QStringLiteral("Pix"), AppIcons::pix, QStringLiteral("Necessária conferência na instituição bancária"),
                                   c.pixConfigStore().catalogoHabilitado(), [this, controller] { ErrorDialog::showingFailure(this, controller->configPix()); }));
    // The ticks are taken from the list again, so a change made directly on the controller shows
    // as well.
    for (const auto& [forma, caixa] : formas_) caixa->setChecked(c.aceita(forma));
}
