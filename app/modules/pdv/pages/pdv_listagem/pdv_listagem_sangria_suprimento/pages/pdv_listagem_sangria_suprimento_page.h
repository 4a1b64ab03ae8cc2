#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/controllers/pdv_listagem_sangria_suprimento_controller.h"

class AppController;
class DispositivoBuscaWidgetController;
class OperadorBuscaWidgetController;
class DispositivoClienteRepositoryLocal;
class ListagemFiltradaWidget;
class OperacoesSangriaSuprimentoModel;
class FiltroOpcoesChipController;
class FiltroPeriodoController;
class QPushButton;

// "Sangrias e suprimentos": the withdrawals and deposits of the period, operator, device,
// status and kind chosen in the filter panel (beside the list on a wide screen, in a drawer
// otherwise), their balance with the eye button, the PDF and CSV export, and the details of
// one operation, from which it is cancelled.
class PdvListagemSangriaSuprimentoPage : public QWidget {
    Q_OBJECT
public:
    struct Fontes {
        std::shared_ptr<DispositivoClienteRepositoryLocal> dispositivos;
    };

    PdvListagemSangriaSuprimentoPage(std::shared_ptr<PdvListagemSangriaSuprimentoController> controller, Fontes fontes,
                                     AppController* appController, QWidget* parent = nullptr);

    PdvListagemSangriaSuprimentoController& controller() const { return *controller_; }
    // The search with the filters on screen; a failure goes to the error dialog.
    QCoro::Task<> filtrar();
    // The details of the listed operation `linha`, then the search again.
    QCoro::Task<> abrirDetalhes(int linha);
    // The cancellation from the details dialog `detalhes`; true when the details close.
    QCoro::Task<bool> cancelar(QWidget* detalhes, OperacaoSangriaSuprimento operacao);

    PdvListagemSangriaSuprimentoController::Filtros filtrosNaTela() const;
    DispositivoBuscaWidgetController& dispositivoBusca() const { return *dispositivoBusca_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The filter inputs, each with its controller made here.
    QList<QWidget*> filtros();
    void atualizar();
    QCoro::Task<> exportar(bool pdf);

    std::shared_ptr<PdvListagemSangriaSuprimentoController> controller_;
    Fontes fontes_;
    AppController* app_;
    bool carregado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    OperadorBuscaWidgetController* operadorBusca_ = nullptr;
    DispositivoBuscaWidgetController* dispositivoBusca_ = nullptr;
    FiltroOpcoesChipController* status_ = nullptr;
    FiltroOpcoesChipController* tipo_ = nullptr;
    ListagemFiltradaWidget* listagem_;
    OperacoesSangriaSuprimentoModel* model_;
    QPushButton* exportarPdf_;
    QPushButton* exportarCsv_;
};
