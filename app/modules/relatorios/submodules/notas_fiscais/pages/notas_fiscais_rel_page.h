#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/relatorios/submodules/notas_fiscais/controllers/notas_fiscais_rel_controller.h"

class AppController;
class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroOrdenacaoController;
class FiltroPeriodoController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class QStackedWidget;

// The fiscal documents report "Notas fiscais": the filter panel (period, situation, model and
// the sort) beside the list on a wide screen, as a drawer on a narrow one; each document with
// its issue time, its situation's badge, its model, number and series and its value; the count
// and total card and the export button under the list. Nothing is read until "Filtrar", unless
// the dashboard opened it with a period preset.
class NotasFiscaisRelPage : public QWidget {
    Q_OBJECT
public:
    // `filtroPeriodo`: the period preset to start with (0 today … 5 one year); none for today
    // with the panel opened.
    NotasFiscaisRelPage(std::shared_ptr<NotasFiscaisRelController> controller, AppController* app,
                        std::optional<int> filtroPeriodo, QWidget* parent = nullptr);

    NotasFiscaisRelController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    NotasFiscaisRelController::Filtros filtrosNaTela() const;
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<NotasFiscaisRelController> controller_;
    AppController* app_;
    std::optional<int> filtroPeriodo_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    FiltroOpcoesChipController* situacao_ = nullptr;
    FiltroOpcoesChipController* modelo_ = nullptr;
    FiltroOrdenacaoController* ordenacao_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};
