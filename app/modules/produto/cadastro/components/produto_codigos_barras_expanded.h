#pragma once

#include <QCoroTask>

#include <memory>

#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

class QVBoxLayout;

// "Códigos de barras", a section closed at first: one row per live barcode of the product. "Adicionar código de barras"
// and a tap on a row open the barcode dialog (to add one, or to change the row's); a row's
// "Remover" takes its code out once the operator confirms "Deletar código de barras '...'?".
class ProdutoCodigosBarrasExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    explicit ProdutoCodigosBarrasExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    void atualizar();
    // The rows shown, one per live barcode, in the product's order.
    QList<QWidget*> linhas() const;

private:
    QWidget* linha(const std::shared_ptr<ProdCodBarrasStore>& codigo);
    // Adds a barcode when `codigo` is none, else changes it.
    QCoro::Task<> editar(std::shared_ptr<ProdCodBarrasStore> codigo);
    QCoro::Task<> remover(std::shared_ptr<ProdCodBarrasStore> codigo);

    std::shared_ptr<ProdutoCadastroController> controller_;
    QVBoxLayout* lista_;
};
