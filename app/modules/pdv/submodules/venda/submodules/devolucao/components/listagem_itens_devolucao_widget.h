#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class PdvDevolucaoController;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class VendaItemDevolvidoStore;

// The returned items, each with its remove button; a tap on an item typed in by hand opens
// its price and quantity (a voucher's item keeps the voucher's). "Concluir" hands the list
// back; in the narrow layout "Adicionar produto" opens the adding panel as a dialog.
class ListagemItensDevolucaoWidget : public QWidget {
    Q_OBJECT
public:
    ListagemItensDevolucaoWidget(PdvDevolucaoController* controller, bool exibirAdicionar, std::function<void()> concluir,
                                 QWidget* parent = nullptr);

private:
    void montar();
    QCoro::Task<> editar(std::shared_ptr<VendaItemDevolvidoStore> item);
    QCoro::Task<> adicionar();

    QPointer<PdvDevolucaoController> controller_;
    QStackedWidget* corpo_;
    QWidget* lista_;
    QVBoxLayout* linhas_;
    bool ajustandoPosicao_ = false;
};
