/*
 * Shows one check box for the product's kiosk setting, plus a marker in the section's title while
 * it is on. The controller holds the value: a toggle writes to it, and `atualizar` reads it back
 * to set the section's visibility, the marker and the box. The same refresh runs when the
 * controller reports a new product or configuration.
 */
#include "app/modules/produto/cadastro/components/produto_autoatendimento_expanded.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/nota_pequena.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/theme/app_theme.h"

ProdutoAutoatendimentoExpanded::ProdutoAutoatendimentoExpanded(std::shared_ptr<ProdutoCadastroController> controller,
                                                               QWidget* parent)
    : ExpansionTileDefault({.icon = AppIcons::monitor(24, AppTheme::onSurface()),
                            .title = QStringLiteral("Autoatendimento"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Autoatendimento")},
                           parent),
      controller_(std::move(controller)) {
    habilitado_ = new MenuItemHabilitadoWidget;
    // The marker sits in the title, not in the content added below.
    setTitleTrailing(habilitado_);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(16, 0, 16, 8);
    coluna->addWidget(notaPequena(QStringLiteral("Mostre o produto no Autoatendimento.")));
    switch_ = new QCheckBox(QStringLiteral("Habilitar"));
    switch_->setObjectName(QStringLiteral("Switch autoatendimento"));
    coluna->addWidget(switch_);
    addChild(conteudo);
    connect(switch_, &QCheckBox::toggled, this, [this](bool v) {
        // The value must be stored before `atualizar` runs, since the refresh reads it from the
        // product and would otherwise undo the tick.
        controller_->setExibidoAutoatendimento(v);
        controller_->setFormChanged(true);
        atualizar();
    });
    connect(controller_.get(), &ProdutoCadastroController::produtoChanged, this, &ProdutoAutoatendimentoExpanded::atualizar);
    connect(controller_.get(), &ProdutoCadastroController::configuracaoChanged, this, &ProdutoAutoatendimentoExpanded::atualizar);
    atualizar();
}

void ProdutoAutoatendimentoExpanded::atualizar() {
    // This follows the configuration alone, while the marker and the box follow the product. A
    // product offered at the kiosk keeps that setting even while the section is hidden.
    setVisible(controller_->autoatendimentoHabilitado());
    const bool exibido = controller_->produto()->exibidoNoAutoatendimento();
    habilitado_->setVisible(exibido);
    // Without the blocker, loading a product with a different setting would fire toggled and mark
    // the form as changed though the user touched nothing.
    const QSignalBlocker bloqueio(switch_);
    switch_->setChecked(exibido);
}
