/*
 * Asks for a group's name and kind and returns them without touching the group itself, so applying
 * the answer is left to the caller. The route can carry only one QVariant, so the confirm step
 * packs the trimmed name and the number of the chosen kind into a list, and the coroutine unpacks
 * them in the same order once the route closes.
 */
#include "app/modules/produto/cadastro/components/complementos/adicionar_complemento_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

QCoro::Task<std::optional<AdicionarComplementoDialog::Resultado>> AdicionarComplementoDialog::show(
    QWidget* context, std::shared_ptr<ProdComplementoStore> grupo) {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* nome = new TextFormFieldWidget({.label = QStringLiteral("Descrição"),
                                          .required = true,
                                          .validator = [](const QString& t) { return InputValidator::required(t); },
                                          .key = QStringLiteral("TextForm nome complemento")});
    nome->setText(grupo ? grupo->nome() : QString());
    nome->setMinimumWidth(340);
    coluna->addWidget(nome);
    coluna->addWidget(new QLabel(QStringLiteral("Este complemento é um(a):")));
    auto* tipos = new QButtonGroup(conteudo);
    // A null group means a new one, so the kind starts at the general option instead of being read
    // from the group.
    const EnumTipoComplemento inicial = grupo ? grupo->tipoComplemento() : EnumTipoComplemento::outro;
    for (EnumTipoComplemento tipo : EnumTipoComplementoHelper::values()) {
        auto* opcao = new QRadioButton(EnumTipoComplementoHelper::displayName(tipo));
        opcao->setObjectName(QStringLiteral("Tipo ") + EnumTipoComplementoHelper::displayName(tipo));
        opcao->setChecked(tipo == inicial);
        // The button's id is the kind's numeric value, so checkedId() gives the kind directly,
        // whatever the order of the options on screen.
        tipos->addButton(opcao, EnumTipoComplementoHelper::value(tipo));
        coluna->addWidget(opcao);
    }

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarComplementoDialog"));
    // The guarded pointer and the closed test make a late Enter or second click harmless once the
    // route has finished.
    auto confirmar = [r = QPointer<DialogRoute>(route), nome, tipos] {
        if (!r || r->isClosed()) return;
        if (!nome->validate()) {
            // After a refused attempt the message is updated while the name is being typed.
            nome->setAutovalidate(true);
            return;
        }
        // The order matters: position 0 is the name and position 1 the kind, as read back below.
        r->closeRoute(QVariantList{nome->text().trimmed(), tipos->checkedId()});
    };
    QObject::connect(nome->lineEdit(), &QLineEdit::returnPressed, nome, confirmar);
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Complemento");
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirma"), confirmar)};
    route->setCard(new DefaultDialog(conteudo, opcoes));
    nome->lineEdit()->setFocus();

    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    if (!resposta) co_return std::nullopt;
    const QVariantList valores = resposta->toList();
    // A number that matches no kind, such as the -1 of a group with nothing checked, falls back to
    // the general kind.
    co_return Resultado{valores.value(0).toString(),
                        EnumTipoComplementoHelper::getByValue(valores.value(1).toInt()).value_or(EnumTipoComplemento::outro)};
}
