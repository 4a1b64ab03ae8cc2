/*
 * Wraps a single search field in a collapsible section: the two callbacks given at construction go
 * straight to the field, and the caller sets the text it shows.
 */
#include "app/modules/produto/cadastro/components/ponto_impressao_expanded.h"

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

PontoImpressaoExpanded::PontoImpressaoExpanded(std::function<void()> escolher, std::function<void()> limpar, QWidget* parent)
    : ExpansionTileDefault({.icon = AppIcons::printer(24, AppTheme::onSurface()),
                            .title = QStringLiteral("Ponto de impressão"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Ponto de impressão")},
                           parent) {
    // Both callbacks are moved into the field, so the parameters are empty afterwards. The pointer
    // is kept because `setDescricao` and `busca` need it.
    busca_ = new BuscaWidget({.label = QStringLiteral("Ponto de impressão"),
                              .onTap = std::move(escolher),
                              .onClear = std::move(limpar),
                              .key = QStringLiteral("Busca widget ponto impressao")});
    addChild(busca_);
}

// Only the shown text changes here; neither callback is called by this code.
void PontoImpressaoExpanded::setDescricao(const QString& descricao) { busca_->setText(descricao); }
