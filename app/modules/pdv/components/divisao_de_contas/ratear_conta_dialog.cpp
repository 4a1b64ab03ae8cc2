/*
 * Splits an amount evenly among a number of people and shows the result while the operator changes
 * that number. Amounts are worked out in whole centavos: each person gets the rounded-down share
 * and the last one also takes the remainder, so the shares add up to the amount exactly. The
 * dialog returns only the number of people, not the amounts.
 */
#include "app/modules/pdv/components/divisao_de_contas/ratear_conta_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

// Rounds to centavos first, then divides as integers, which drops the fraction: 100,00 among 3 is
// 10000 / 3 = 3333, or 33,33. At least one person is assumed, so there is no division by zero.
qint64 RatearContaDialog::centavosPorPessoa(double valor, int pessoas) {
    return std::llround(valor * 100) / std::max(pessoas, 1);
}

// What the others leave: 100,00 among 3 gives 10000 - 3333 * 2 = 3334, or 33,34. With one person
// it is the whole amount.
qint64 RatearContaDialog::centavosUltimaPessoa(double valor, int pessoas) {
    const int n = std::max(pessoas, 1);
    return std::llround(valor * 100) - centavosPorPessoa(valor, n) * (n - 1);
}

QCoro::Task<std::optional<int>> RatearContaDialog::show(QWidget* context, int quantidadePessoas, double valor) {
    // Shared by the field, the redraw and the button; a start not above 0 becomes 1.
    auto pessoas = std::make_shared<int>(quantidadePessoas > 0 ? quantidadePessoas : 1);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("RatearContaDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);

    auto* resumo = new QFrame(content);
    resumo->setFrameShape(QFrame::StyledPanel);
    auto* linhas = new QGridLayout(resumo);
    linhas->addWidget(new QLabel(QStringLiteral("Valor a pagar"), resumo), 0, 0);
    auto* pagar = new QLabel(DoubleExtension::money(valor), resumo);
    pagar->setObjectName(QStringLiteral("Valor a pagar"));
    linhas->addWidget(pagar, 0, 1, Qt::AlignRight);
    auto* divisor = new QFrame(resumo);
    divisor->setFrameShape(QFrame::HLine);
    linhas->addWidget(divisor, 1, 0, 1, 2);
    auto* rotulo = new QLabel(QStringLiteral("Por pessoa"), resumo);
    rotulo->setFont(AppTheme::current().font(15, QFont::DemiBold));
    linhas->addWidget(rotulo, 2, 0);
    auto* porPessoa = new QLabel(resumo);
    porPessoa->setObjectName(QStringLiteral("Valor por pessoa"));
    porPessoa->setFont(AppTheme::current().font(15, QFont::DemiBold));
    linhas->addWidget(porPessoa, 2, 1, Qt::AlignRight);
    auto* ultima = new QLabel(resumo);
    ultima->setObjectName(QStringLiteral("Valor ultima pessoa"));
    ultima->setProperty("role", QStringLiteral("small"));
    linhas->addWidget(ultima, 3, 0, 1, 2, Qt::AlignRight);
    column->addWidget(resumo);

    // Recomputes both amounts from the current number of people. The labels are captured as plain
    // pointers and belong to the same content as the field that triggers the redraw.
    const auto redesenhar = [porPessoa, ultima, pessoas, valor] {
        const qint64 parte = centavosPorPessoa(valor, *pessoas);
        const qint64 ultimaParte = centavosUltimaPessoa(valor, *pessoas);
        porPessoa->setText(DoubleExtension::money(static_cast<double>(parte) / 100));
        // The extra line appears only when the division leaves a remainder: 90,00 among 3 hides
        // it, 100,00 among 3 shows it.
        ultima->setVisible(ultimaParte != parte);
        ultima->setText(QStringLiteral("Última pessoa: ") + DoubleExtension::money(static_cast<double>(ultimaParte) / 100));
    };
    // Fills the labels for the starting number, before any change in the field.
    redesenhar();

    NumericUpDownFormFieldWidget::Options o;
    o.label = QStringLiteral("Nº Pessoas");
    o.key = QStringLiteral("Numero pessoas");
    o.min = 1;
    o.max = 999999999;
    o.step = 1;
    o.decimals = 0;
    o.initialValue = *pessoas;
    o.onChanged = [pessoas, redesenhar](double v) {
        // The limit is applied while the value is still a double, since converting one too large
        // for an int is undefined. 2.7 becomes 2, and anything below 1 becomes 1.
        const double inteiro = std::trunc(v);
        *pessoas = inteiro >= 1 ? static_cast<int>(std::min(inteiro, 999999999.0)) : 1;
        redesenhar();
    };
    column->addSpacing(10);
    column->addWidget(new NumericUpDownFormFieldWidget(o, content));
    auto* nota = new QLabel(QStringLiteral("* Informe a quantidade de pessoas para calcular o valor por pessoa"), content);
    nota->setFont(AppTheme::current().font(12));
    nota->setWordWrap(true);
    column->addWidget(nota);

    DefaultDialogOptions options;
    options.title = QStringLiteral("Ratear conta");
    options.width = 380;
    options.canBeFullScreen = true;
    // The answer is the number last accepted by the field's handler, sent only if the route still
    // exists.
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"),
                                                                   [self, pessoas] { if (self) self->closeRoute(*pessoas); })};
    route->setCard(new DefaultDialog(content, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Closing without an answer, or with one that is not a number, counts as cancelled.
    if (!answer || !answer->canConvert<int>()) co_return std::nullopt;
    co_return answer->toInt();
}
