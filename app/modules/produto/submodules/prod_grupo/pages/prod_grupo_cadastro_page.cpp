/*
 * Builds the group form from a description field and the subgroup list, both working on the
 * controller's group, and hands them to the scaffold that drives the form. Typed text stays in the
 * field until the form saves it into the group.
 */
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_cadastro_page.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/produto/submodules/prod_grupo/components/lista_subgrupo_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

ProdGrupoCadastroPage::ProdGrupoCadastroPage(const QString& titulo, std::shared_ptr<ProdGrupoCadastroController> controller,
                                             const std::optional<ProdGrupoDto>& grupo, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ProdGrupoCadastroPage"));
    // Must come before the fields are built, since they are filled from the controller's group.
    if (grupo) controller_->setGrupo(ProdGrupoStoreFactory::fromDto(*grupo));

    TextFormFieldOptions descricao;
    descricao.label = QStringLiteral("Descrição");
    descricao.required = true;
    descricao.capitalizeSentences = true;
    descricao.key = QStringLiteral("Descrição");
    // The group is looked up when the field is saved, not captured here, so the text goes to
    // whichever group the controller then holds.
    descricao.onSaved = [c = controller_](const QString& texto) { c->grupo()->setDescricao(texto); };
    descricao_ = new TextFormFieldWidget(descricao);
    descricao_->setText(controller_->grupo()->descricao());

    scaffold_ = new ScaffoldForm(titulo, controller_, {descricao_, new ListaSubgrupoWidget(controller_)});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}

void ProdGrupoCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Focus is set on the next turn of the event loop, after the show event has been handled. The
    // line edit is also the timer's context, so nothing runs if it is destroyed first.
    QTimer::singleShot(0, descricao_->lineEdit(), [edit = descricao_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
