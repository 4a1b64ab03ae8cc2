#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_filtro_widget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

GerenciaCustoFiltroWidget::GerenciaCustoFiltroWidget(bool valor, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GerenciaCustoFiltroWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    auto* titulo = new QLabel(QStringLiteral("Produtos"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(titulo);
    todos_ = new QRadioButton(QStringLiteral("Todos"));
    todos_->setObjectName(QStringLiteral("Todos"));
    somenteAlterados_ = new QRadioButton(QStringLiteral("Somente com preço de custo alterado"));
    somenteAlterados_->setObjectName(QStringLiteral("Somente com preço de custo alterado"));
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(todos_);
    grupo->addButton(somenteAlterados_);
    (valor ? somenteAlterados_ : todos_)->setChecked(true);
    coluna->addWidget(todos_);
    coluna->addWidget(somenteAlterados_);
}

bool GerenciaCustoFiltroWidget::valor() const { return somenteAlterados_->isChecked(); }
