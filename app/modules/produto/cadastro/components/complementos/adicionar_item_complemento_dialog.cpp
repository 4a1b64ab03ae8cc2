/*
 * Collects an item's description and price and returns them as plain values, leaving the item
 * passed in unchanged. The price lives in its field as masked text and becomes a number only on
 * confirmation, after both fields have passed. The two values then cross the route as a list and
 * are read back by position when the coroutine resumes.
 */
#include "app/modules/produto/cadastro/components/complementos/adicionar_item_complemento_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_item_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

QCoro::Task<std::optional<AdicionarItemComplementoDialog::Resultado>> AdicionarItemComplementoDialog::show(
    QWidget* context, std::shared_ptr<ProdComplementoItemStore> item) {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(15);
    auto* descricao = new TextFormFieldWidget({.label = QStringLiteral("Descrição"),
                                               .required = true,
                                               .validator = [](const QString& t) { return InputValidator::required(t); },
                                               .key = QStringLiteral("TextForm descricao")});
    descricao->setText(item ? item->descricao() : QString());
    descricao->setMinimumWidth(340);
    TextFormFieldOptions precoOpcoes{.label = QStringLiteral("Preço"), .required = true};
    precoOpcoes.validators = {std::make_shared<ValorMaximoValidator>(999999999999.0)};
    // The mask rewrites the text as it is typed, so what the field holds is formatted money and
    // not a plain number.
    precoOpcoes.formatter = std::make_shared<CurrencyInputFormatter>();
    precoOpcoes.prefix = QStringLiteral("R$");
    precoOpcoes.key = QStringLiteral("TextForm preco");
    auto* preco = new TextFormFieldWidget(precoOpcoes);
    // An item without a price is treated like a new one and starts at zero. The trim drops blanks
    // that the money format may leave around the digits.
    preco->setText(DoubleExtension::moneyWithoutSymbol(item && item->preco() ? *item->preco() : 0).trimmed());
    preco->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Only what the currency mask can read gets in: any other key would make the mask fail.
    preco->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), preco));
    coluna->addWidget(descricao);
    coluna->addWidget(preco);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarItemComplementoDialog"));
    auto confirmar = [r = QPointer<DialogRoute>(route), descricao, preco] {
        if (!r || r->isClosed()) return;
        // The description is validated into a variable first. Written directly after an || it
        // could be skipped when the price fails, and only one of two wrong fields would show its
        // message.
        const bool descricaoValida = descricao->validate();
        if (!preco->validate() || !descricaoValida) {
            descricao->setAutovalidate(true);
            preco->setAutovalidate(true);
            return;
        }
        // Dots in the mask only group thousands, so they are dropped before the conversion:
        // "1.234,50" is handed over as "1234,50".
        const double valor = StringExtension::convertToDouble(preco->text().remove(QLatin1Char('.')));
        r->closeRoute(QVariantList{descricao->text().trimmed(), valor});
    };
    // Enter confirms from either field, with the same checks as the button.
    for (TextFormFieldWidget* campo : {descricao, preco})
        QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, campo, confirmar);
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Item complemento");
    opcoes.actions =
        QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(conteudo, opcoes));
    descricao->lineEdit()->setFocus();

    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // Leaving without confirming gives no result, which differs from a confirmed price of zero.
    if (!resposta) co_return std::nullopt;
    const QVariantList valores = resposta->toList();
    // The positions mirror the list built on confirmation: description first, price second.
    co_return Resultado{valores.value(0).toString(), valores.value(1).toDouble()};
}
