#pragma once

#include <QCoroTask>

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_selecionar_controller.h"
#include "app/modules/produto/submodules/prod_grupo/dtos/grupo_selecionar_callbacks.h"

class GrupoSelecionarModel;
class QListView;
class QStackedWidget;

// "Grupos": the operator ticks several groups, with a search and "Selecionar todos", and
// confirms. The caller's `onSave` sees the shown rows first and keeps the page open by
// answering false; `onValidate` may replace the chosen rows (ticked now or at the start)
// before the page closes with them. A failure of either is shown and the page stays.
class ProdGrupoSelecionarPage : public QWidget {
    Q_OBJECT
public:
    using OnSave = GrupoSelecionarOnSave;
    using OnValidate = GrupoSelecionarOnValidate;

    ProdGrupoSelecionarPage(std::shared_ptr<ProdGrupoSelecionarController> controller, const GrupoSelecionarDto& dto,
                            OnSave onSave, OnValidate onValidate = {}, QWidget* parent = nullptr);

    QListView* view() const { return view_; }
    GrupoSelecionarModel* model() const { return model_; }

private:
    void mostrar();
    QCoro::Task<> confirmar();

    std::shared_ptr<ProdGrupoSelecionarController> controller_;
    OnSave onSave_;
    OnValidate onValidate_;
    GrupoSelecionarModel* model_;
    QStackedWidget* corpo_;
    QListView* view_;
};
