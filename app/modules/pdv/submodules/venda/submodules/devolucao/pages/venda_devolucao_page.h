#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"

class PdvDevolucaoController;
class QVBoxLayout;

// "Devolução": the returned items of the counter's sale. Wider than 720 the adding panel sits
// on the right third beside the list (VendaDevolucaoLargePage); narrower, the list alone with
// its "Adicionar produto" (VendaDevolucaoSmallPage). "Concluir" closes with the list; leaving
// after a change asks "Descartar alterações?" and closes without one.
class VendaDevolucaoPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLarguraMaximaEstreita = 720;

    VendaDevolucaoPage(std::shared_ptr<PdvDevolucaoController> controller, VendaItemDevolvidoStores itens,
                       QWidget* parent = nullptr);

    PdvDevolucaoController* controller() const { return controller_.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void dispor();
    void concluir();
    QCoro::Task<> sair(bool didPop);

    std::shared_ptr<PdvDevolucaoController> controller_;
    bool fechada_ = false;
    QWidget* corpo_;
    QVBoxLayout* corpoLayout_;
    QWidget* disposicao_ = nullptr;
    bool larga_ = false;
};
