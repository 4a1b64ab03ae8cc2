#pragma once

#include <QWidget>
#include <memory>

class DispositivosVinculadosWidget;
class OrdemPagamentoConfigController;
class QStackedLayout;

// "Ordem de Pagamento": the POS terminals linked to receive payment orders, each with its
// remove button, and the round "Vincular POS" button that links one by its code.
class OrdemPagamentoConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit OrdemPagamentoConfigPage(std::shared_ptr<OrdemPagamentoConfigController> controller,
                                      QWidget* parent = nullptr);

private:
    void atualizar();
    void remover(int indice);

    std::shared_ptr<OrdemPagamentoConfigController> controller_;
    QStackedLayout* corpo_;
    DispositivosVinculadosWidget* lista_;
};
