#pragma once

#include <memory>

#include "app/modules/dashboard/components/expansion_tile_default.h"

class MenuItemHabilitadoWidget;
class ProdutoCadastroController;
class QCheckBox;
class QLabel;
class TextFormFieldWidget;

// "Balança etiquetadora": whether the product goes to the label-printing scale and under
// which code (up to 6 digits; none lets the save pick the next free one). The form shows it
// only while the scale is switched on in its settings.
class CodigoProdutoBalancaEtiquetadoraExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    explicit CodigoProdutoBalancaEtiquetadoraExpanded(std::shared_ptr<ProdutoCadastroController> controller,
                                                      QWidget* parent = nullptr);

    // The code field's rule: a code of zeros only is refused; an empty one is valid.
    static QString validarCodigo(const QString& texto);
    void atualizar();

private:
    void pintarIcone();

    std::shared_ptr<ProdutoCadastroController> controller_;
    MenuItemHabilitadoWidget* habilitado_;
    QCheckBox* switch_;
    TextFormFieldWidget* codigo_;
    QLabel* nota_;
};
