#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/controllers/pdv_listagem_controller.h"
#include "app/shared/router/route_result.h"

class AppController;
class BuscarMesasComandasWidgetController;
class ClienteBuscaWidgetController;
class DispositivoBuscaWidgetController;
class DispositivoClienteRepositoryLocal;
class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroPeriodoController;
class IConfigMesasComandasService;
class ListagemFiltradaWidget;
class OperadorBuscaWidgetController;
class VendasListagemModel;

// "Negociações": the finished sales of the filters in the panel (beside the list on a wide
// screen, in a drawer otherwise), their total with the eye button, the PDF and CSV export, and
// the summary of a tapped sale, after which the list is searched again.
class PdvListagemPage : public QWidget {
    Q_OBJECT
public:
    struct Fontes {
        std::shared_ptr<DispositivoClienteRepositoryLocal> dispositivos;
        std::shared_ptr<IConfigMesasComandasService> configMesasComandas;
        // Opens a route on top and gives back what it closed with; the module router when not given.
        std::function<RouteResult(const QString&, const QVariantMap&)> abrirRota{};
    };

    PdvListagemPage(std::shared_ptr<PdvListagemController> controller, Fontes fontes, AppController* appController,
                    QWidget* parent = nullptr);

    PdvListagemController& controller() const { return *controller_; }
    // The search with the filters on screen; a failure goes to the error dialog.
    QCoro::Task<> filtrar();
    // The summary of the listed sale `linha`, then the search again.
    QCoro::Task<> abrirResumo(int linha);

    PdvListagemController::Filtros filtrosNaTela() const;
    OperadorBuscaWidgetController& operadorBusca() const { return *operadorBusca_; }
    FiltroOpcoesChipController& situacao() const { return *situacao_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The filter inputs, each with its controller made here.
    QList<QWidget*> filtros();
    QCoro::Task<> iniciar();
    void atualizar();
    QCoro::Task<> exportar(bool pdf);

    std::shared_ptr<PdvListagemController> controller_;
    Fontes fontes_;
    AppController* app_;
    bool carregado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    ClienteBuscaWidgetController* clienteBusca_ = nullptr;
    OperadorBuscaWidgetController* operadorBusca_ = nullptr;
    DispositivoBuscaWidgetController* dispositivoBusca_ = nullptr;
    BuscarMesasComandasWidgetController* mesasComandas_ = nullptr;
    FiltroOpcoesChipController* situacao_ = nullptr;
    ListagemFiltradaWidget* listagem_;
    VendasListagemModel* model_;
    ExportarButtonWidget* exportar_;
};
