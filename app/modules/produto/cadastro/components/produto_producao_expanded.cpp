/*
 * Builds two text areas inside an expansion tile and passes their text both ways: typing reaches
 * the handlers given to the constructor, and setTextos() fills the fields from outside. The tile
 * keeps no copy of the texts, only the fields.
 */
#include "app/modules/produto/cadastro/components/produto_producao_expanded.h"

#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

ProdutoProducaoExpanded::ProdutoProducaoExpanded(std::function<void(const QString&)> onIngredientes,
                                                 std::function<void(const QString&)> onModoPreparo, QWidget* parent)
    : ExpansionTileDefault({.icon = AppIcons::meal(24, AppTheme::onSurface()),
                            .title = QStringLiteral("Produção"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Produção")},
                           parent) {
    TextFormFieldOptions ingredientes{.label = QStringLiteral("Ingredientes"), .key = QStringLiteral("TextForm ingredientes")};
    // The handler goes into the options before the field is built, because the field takes it from
    // them.
    ingredientes.onChanged = std::move(onIngredientes);
    ingredientes_ = new TextAreaFormFieldWidget(ingredientes, 4);
    TextFormFieldOptions modo{.label = QStringLiteral("Modo de preparo"), .key = QStringLiteral("TextForm modo preparo")};
    modo.onChanged = std::move(onModoPreparo);
    modoPreparo_ = new TextAreaFormFieldWidget(modo, 4);
    addChild(ingredientes_);
    addChild(modoPreparo_);
}

// Replaces both texts in one call, so an empty string clears its field instead of leaving the
// previous product's text there.
void ProdutoProducaoExpanded::setTextos(const QString& ingredientes, const QString& modoPreparo) {
    ingredientes_->setText(ingredientes);
    modoPreparo_->setText(modoPreparo);
}
