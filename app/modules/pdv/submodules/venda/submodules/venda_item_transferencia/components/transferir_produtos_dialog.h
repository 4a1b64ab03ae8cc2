#pragma once

#include <QCoroTask>
#include <QPointer>
#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/controllers/transferir_produtos_controller.h"
#include "app/shared/components/dialogs/dialog_route.h"

class GridSelecaoMesasComandas;
class QAbstractButton;
class QStackedWidget;
class QVBoxLayout;

// "Transferir produtos": first the source's items and the quantities to move, then the
// destination card. Framed from 450 × 400 up, the whole window below that.
class TransferirProdutosDialog : public DialogRoute {
    Q_OBJECT
public:
    // True once items were moved; nothing when the operator leaves.
    static QCoro::Task<bool> show(QWidget* context, VendaDto venda, std::shared_ptr<TransferirProdutosController> controller);

    TransferirProdutosDialog(QWidget* context, std::shared_ptr<TransferirProdutosController> controller);

    // Builds what the controller holds; after each of its changes too.
    void atualizar();
    QCoro::Task<> avancar();

private:
    QCoro::Task<> carregar(VendaDto venda);
    void montarItens();

    std::shared_ptr<TransferirProdutosController> controller_;
    QStackedWidget* paginas_;
    QWidget* carregando_;
    QWidget* itens_;
    QVBoxLayout* linhas_;
    GridSelecaoMesasComandas* grade_;
    QAbstractButton* voltar_ = nullptr;
    QAbstractButton* transferir_ = nullptr;
    QAbstractButton* selecionarTodos_ = nullptr;
    bool transferindo_ = false;
};
