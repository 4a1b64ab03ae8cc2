#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

class QStackedWidget;
class QVBoxLayout;
class VendaStore;
class VendaTaxaServicoController;
class VendaTaxaServicoStore;

// "Taxas de serviço": a tick box per service-fee line of the sale, with its name, its value
// (a percentage or money) and its marks ("Taxa obrigatória", "Gorjeta"). The check mark
// writes the ticks into the sale and closes; leaving after a change asks "Suas alterações não
// foram salvas." first.
class VendaTaxaServicoPage : public QWidget {
    Q_OBJECT
public:
    VendaTaxaServicoPage(std::shared_ptr<VendaTaxaServicoController> controller, std::shared_ptr<VendaStore> venda,
                         bool possuiParcelasPagas, QWidget* parent = nullptr);

    VendaTaxaServicoController* controller() const { return controller_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void montarLinhas();
    QWidget* linha(int posicao, const std::shared_ptr<VendaTaxaServicoStore>& taxa);
    QCoro::Task<> alternar(std::shared_ptr<VendaTaxaServicoStore> taxa, bool marcada);
    void salvar();
    QCoro::Task<> sair(bool didPop);
    void fechar();

    std::shared_ptr<VendaTaxaServicoController> controller_;
    bool fechada_ = false;
    QStackedWidget* corpo_;
    QWidget* lista_;
    QVBoxLayout* linhas_;
};
