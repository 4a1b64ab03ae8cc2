/*
 * Builds the card-type dialog: a column of buttons, one per method offered, inside a DialogRoute
 * that the coroutine waits on. A click and a key press both go through the same `escolher` lambda,
 * which closes the route with the method's integer value. The coroutine then turns that integer
 * back into the enum, or answers none when the route closed without one. `tecla` serves both the
 * button captions and the key handler, so the letter shown and the letter accepted cannot drift
 * apart.
 */
#include "app/modules/pdv/components/credito_ou_debito_dialog.h"

#include "app/shared/components/shortcuts/shortcut_text.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/theme/app_theme.h"

Qt::Key CreditoOuDebitoDialog::tecla(EnumFormaPagamento forma) {
    switch (forma) {
        case EnumFormaPagamento::cartaoCredito: return Qt::Key_C;
        case EnumFormaPagamento::cartaoDebito: return Qt::Key_D;
        case EnumFormaPagamento::valeAlimentacao: return Qt::Key_A;
        case EnumFormaPagamento::valeRefeicao: return Qt::Key_R;
        default: return Qt::Key_unknown;
    }
}

AppIcons::Icon CreditoOuDebitoDialog::icone(EnumFormaPagamento forma) {
    switch (forma) {
        case EnumFormaPagamento::valeAlimentacao: return AppIcons::meal;
        case EnumFormaPagamento::valeRefeicao: return AppIcons::restaurant;
        default: return AppIcons::creditCard;
    }
}

QCoro::Task<std::optional<EnumFormaPagamento>> CreditoOuDebitoDialog::show(QWidget* context,
                                                                         QList<EnumFormaPagamento> formas) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("CreditoOuDebitoDialog"));
    // A click or key that arrives after the route is destroyed finds a null pointer and does
    // nothing.
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    const auto escolher = [self](EnumFormaPagamento forma) {
        if (self) self->closeRoute(EnumFormaPagamentoExtension::value(forma));
    };
    for (EnumFormaPagamento forma : formas) {
        const QString letra = QKeySequence(tecla(forma)).toString();
        // The kiosk's customers use no keys: the caption alone there.
        const ShortcutText legenda{EnumFormaPagamentoExtension::descricao(forma), letra};
        auto* botao = new QPushButton(legenda.value(), content);
        botao->setObjectName(QStringLiteral("Btn cartao ") + letra);
        botao->setMinimumHeight(44);
        // Drawn at 48 pixels and shown at 24, which leaves detail for scaled displays.
        botao->setIcon(QIcon(icone(forma)(48, AppTheme::onSurface())));
        botao->setIconSize(QSize(24, 24));
        // `forma` is captured by value, since the loop variable is gone when the click comes.
        QObject::connect(botao, &QPushButton::clicked, botao, [escolher, forma] { escolher(forma); });
        column->addWidget(botao);
    }
    DefaultDialogOptions options;
    options.title = QStringLiteral("Selecione o tipo do cartão");
    options.width = 360;
    options.requestFocus = true;
    // Tests the offered methods alone: with credit and debit offered, A returns false and stays
    // unhandled. Ctrl or Alt held rules a match out, so Ctrl+C does not choose credit.
    options.onKey = [formas, escolher](QKeyEvent* event) {
        for (EnumFormaPagamento forma : formas)
            if (event->key() == tecla(forma) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                escolher(forma);
                return true;
            }
        return false;
    };
    route->setCard(new DefaultDialog(content, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Closed without a choice: there is no value to convert.
    if (!answer) co_return std::nullopt;
    co_return EnumFormaPagamentoExtension::getByValue(answer->toInt());
}
