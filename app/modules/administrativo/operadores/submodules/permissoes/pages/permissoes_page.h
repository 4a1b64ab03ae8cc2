#pragma once

#include <QHash>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/operadores/submodules/permissoes/controllers/permissoes_controller.h"

class QCheckBox;
class ScaffoldForm;
class TextFormFieldWidget;

// The page "Restrições de acesso": one box per restriction and the discount limit, saved
// whole; the page then closes. The unsaved-items box is offered only while cancellations are
// restricted, and the limit only while discounts are; both keep their values meanwhile.
class PermissoesPage : public QWidget {
    Q_OBJECT
public:
    explicit PermissoesPage(std::shared_ptr<PermissoesController> controller, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    QCheckBox* caixa(const QString& titulo, bool PermissoesDto::*flag, const QString& key = QString());
    void atualizar();

    std::shared_ptr<PermissoesController> controller_;
    ScaffoldForm* scaffold_;
    QHash<QCheckBox*, bool PermissoesDto::*> caixas_;
    QCheckBox* itensNaoSalvos_ = nullptr;
    TextFormFieldWidget* limite_ = nullptr;
};
