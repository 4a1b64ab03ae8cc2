/*
 * Asks how much the customer handed over and shows the change as the amount is typed. The field's
 * text is the single source: the validator, the change label and the returned value all read it
 * through `valorRecebido`, and amounts are compared in whole cents. `show` builds the card,
 * launches the route and waits for it; confirming closes the route with the amount, provided the
 * field is valid.
 */
#include "app/modules/pdv/components/calcular_troco_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cmath>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/currency_input_formatter.h"

// Text that cannot be converted counts as 0, like an empty field, so half-typed input never throws
// into the text handler. The validator then refuses it, unless the amount to pay is 0 as well.
double CalcularTrocoDialog::valorRecebido(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    try {
        return StringExtension::convertToDouble(texto.trimmed());
    } catch (...) {
        return 0;
    }
}

// Both amounts are rounded to cents before subtracting, so the change has no floating-point
// residue: 50,00 over 37.90 is 5000 - 3790 = 1210, which gives 12.10. An exact or insufficient
// amount gives 0, never a negative change.
double CalcularTrocoDialog::troco(const QString& texto, double valor) {
    const qint64 centavos = std::llround(valorRecebido(texto) * 100) - std::llround(valor * 100);
    return centavos > 0 ? static_cast<double>(centavos) / 100 : 0;
}

QCoro::Task<std::optional<double>> CalcularTrocoDialog::show(QWidget* context, double valor) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("CalcularTrocoDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;

    auto* resumo = new QFrame(content);
    resumo->setObjectName(QStringLiteral("Resumo troco"));
    resumo->setFrameShape(QFrame::StyledPanel);
    auto* linhas = new QGridLayout(resumo);
    auto* rotuloPagar = new QLabel(QStringLiteral("Valor a pagar"), resumo);
    rotuloPagar->setFont(AppTheme::current().font(14, QFont::Medium));
    auto* pagar = new QLabel(DoubleExtension::money(valor), resumo);
    pagar->setObjectName(QStringLiteral("Valor a pagar"));
    pagar->setFont(AppTheme::current().font(14, QFont::Medium));
    auto* divisor = new QFrame(resumo);
    divisor->setFrameShape(QFrame::HLine);
    auto* rotuloTroco = new QLabel(QStringLiteral("Troco"), resumo);
    rotuloTroco->setFont(AppTheme::current().font(14, QFont::DemiBold));
    auto* trocoLabel = new QLabel(DoubleExtension::money(0), resumo);
    trocoLabel->setObjectName(QStringLiteral("Valor troco"));
    trocoLabel->setFont(AppTheme::current().font(14, QFont::DemiBold));
    linhas->addWidget(rotuloPagar, 0, 0);
    linhas->addWidget(pagar, 0, 1, Qt::AlignRight);
    linhas->addWidget(divisor, 1, 0, 1, 2);
    linhas->addWidget(rotuloTroco, 2, 0);
    linhas->addWidget(trocoLabel, 2, 1, Qt::AlignRight);

    auto* entrada = new QWidget(content);
    auto* colunaEntrada = new QVBoxLayout(entrada);
    colunaEntrada->setContentsMargins(0, 0, 0, 0);
    TextFormFieldOptions o;
    o.label = QStringLiteral("Valor recebido *");
    o.prefix = QStringLiteral("R$ ");
    o.key = QStringLiteral("Valor recebido");
    o.formatter = std::make_shared<CurrencyInputFormatter>();
    // An empty string means the text is accepted. For 37.90, "37,89" is refused (3789 < 3790) and
    // "37,90" passes; comparing doubles directly could refuse an equal amount.
    o.validator = [valor](const QString& texto) {
        if (std::llround(valorRecebido(texto) * 100) < std::llround(valor * 100))
            return QStringLiteral("O valor recebido deve ser maior ou igual a ") + DoubleExtension::money(valor);
        return QString();
    };
    auto* campo = new TextFormFieldWidget(o, entrada);
    // Starts at the exact amount, which is valid and matches the change of 0 already in the label.
    // It is set before the signal is connected, so opening the dialog does not trigger validation.
    campo->setText(DoubleExtension::moneyWithoutSymbol(valor));
    // `campo` is also the context object, so the connection ends with the field. The label is
    // updated even when the amount is refused, and then shows 0.
    QObject::connect(campo->lineEdit(), &QLineEdit::textChanged, campo, [campo, trocoLabel, valor] {
        campo->validate();
        trocoLabel->setText(DoubleExtension::money(troco(campo->text(), valor)));
    });
    colunaEntrada->addWidget(campo);
    auto* nota = new QLabel(QStringLiteral("* Informe o valor recebido para calcular o troco automaticamente"), entrada);
    nota->setObjectName(QStringLiteral("Nota troco"));
    nota->setFont(AppTheme::current().font(12));
    nota->setWordWrap(true);
    colunaEntrada->addWidget(nota);
    colunaEntrada->addStretch();

    // Decided once, on opening: a 1366x768 window puts the summary beside the field in a card 620
    // wide. A square window, or no context at all, stacks them in 400.
    const QWidget* janela = context ? context->window() : nullptr;
    const bool paisagem = janela && janela->width() > janela->height();
    // The casts give both branches one type; QHBoxLayout* and QVBoxLayout* have no common type for
    // the conditional operator.
    QBoxLayout* layout = paisagem ? static_cast<QBoxLayout*>(new QHBoxLayout(content))
                                  : static_cast<QBoxLayout*>(new QVBoxLayout(content));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    layout->addWidget(resumo, 1, Qt::AlignTop);
    layout->addWidget(entrada, 1, Qt::AlignTop);

    // `self` is tested first because the field lives inside the route and is gone once the route
    // is. An invalid amount leaves the dialog open with the field's message.
    const auto confirmar = [self, campo] {
        if (!self || !campo->validate()) return;
        self->closeRoute(valorRecebido(campo->text()));
    };
    DefaultDialogOptions options;
    options.title = QStringLiteral("Calcular troco");
    options.width = paisagem ? 620 : 400;
    options.canBeFullScreen = true;
    options.actions =
        QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), confirmar)};
    // Enter takes the same path as CONFIRMAR, validation included.
    QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, campo, confirmar);
    route->setCard(new DefaultDialog(content, options));
    campo->lineEdit()->setFocus();
    // With the preset selected, typing replaces it instead of adding to it.
    campo->lineEdit()->selectAll();
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // No answer, or one that is not a number, means cancelled. A confirmed 0 is still a value, so
    // callers must test the optional and not the amount.
    if (!answer || !answer->canConvert<double>()) co_return std::nullopt;
    co_return answer->toDouble();
}
