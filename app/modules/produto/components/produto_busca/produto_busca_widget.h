#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/modules/produto/components/produto_busca/produto_busca_widget_controller.h"

class BuscaWidget;
class QVBoxLayout;

// The product filter of a report panel: "Produto" over a group box ("Grupo") and a subgroup
// box ("Subgrupo"), which takes taps only while a group is chosen. Each box shows its choice
// and follows every change of it; a failure of a picker or of the group lookup is shown in
// the error dialog and leaves the choice as the failed step left it.
class ProdutoBuscaWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProdutoBuscaWidget(ProdutoBuscaWidgetController* controller, QWidget* parent = nullptr);

    BuscaWidget* grupo() const { return grupo_; }
    BuscaWidget* subgrupo() const { return subgrupo_; }

private:
    void atualizar();
    void montarSubgrupo(bool habilitado);
    // Runs one of the boxes' actions, showing its failure.
    QCoro::Task<> guardar(std::function<QCoro::Task<>()> acao);

    QPointer<ProdutoBuscaWidgetController> controller_;
    QVBoxLayout* coluna_;
    BuscaWidget* grupo_;
    BuscaWidget* subgrupo_ = nullptr;
    bool subgrupoHabilitado_ = false;
};
