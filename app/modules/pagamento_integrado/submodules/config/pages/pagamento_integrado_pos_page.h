#pragma once

#include <QWidget>
#include <memory>

class DispositivosVinculadosWidget;
class PagamentoIntegradoPOSController;
class QStackedLayout;
class TextFormFieldWidget;

// "Pagamento Integrado": the name this device shows on the POS apps, with "EDITAR", and the POS
// apps linked through the payment hub, each with its remove button; the round "Vincular POS"
// button links one by the code its app shows.
class PagamentoIntegradoPOSPage : public QWidget {
    Q_OBJECT
public:
    explicit PagamentoIntegradoPOSPage(std::shared_ptr<PagamentoIntegradoPOSController> controller,
                                       QWidget* parent = nullptr);

private:
    void atualizar();
    void remover(int indice);
    void editarNome();

    std::shared_ptr<PagamentoIntegradoPOSController> controller_;
    QStackedLayout* corpo_;
    TextFormFieldWidget* nomeDispositivo_;
    DispositivosVinculadosWidget* lista_;
};
