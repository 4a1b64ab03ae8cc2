#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"

class ProdutoCadastroSimplificadoController;
class QWidget;

// "Novo produto": a photo, the two descriptions, unit, group and subgroup pickers and the sale
// price of a product registered without leaving the flavour choice. It opens with the unit,
// group and subgroup of `produtoBase` (else the store's defaults); "SALVAR" validates, stores
// the product with its photo and closes with the record as stored; "CANCELAR" closes with
// nothing and stores nothing. A failed save is shown and the dialog keeps what was typed.
class ProdutoCadastroSimplificadoDialog {
public:
    static QCoro::Task<std::optional<ProdutoDto>> show(QWidget* contexto,
                                                       std::shared_ptr<ProdutoCadastroSimplificadoController> controller,
                                                       ProdutoDto produtoBase);
};
