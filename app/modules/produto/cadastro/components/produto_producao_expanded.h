#pragma once

#include <functional>

#include "app/modules/dashboard/components/expansion_tile_default.h"

class TextAreaFormFieldWidget;

// "Produção": the product's ingredients and preparation method, each handed whole to its
// handler on every change.
class ProdutoProducaoExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    ProdutoProducaoExpanded(std::function<void(const QString&)> onIngredientes, std::function<void(const QString&)> onModoPreparo,
                            QWidget* parent = nullptr);

    void setTextos(const QString& ingredientes, const QString& modoPreparo);

private:
    TextAreaFormFieldWidget* ingredientes_;
    TextAreaFormFieldWidget* modoPreparo_;
};
