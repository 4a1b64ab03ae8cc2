/*
 * Asks for a payment amount and returns it in reais, or nothing when the dialog is cancelled. The
 * amount lives in one shared ValorDigitadoCentavos, changed by the keypad and the quick-value
 * buttons; redesenhar then copies it to the label and enables or disables CONFIRMAR. The confirm
 * button and Enter run the same check before the route closes with the amount. The frame must be
 * built before the first full redraw, since the button does not exist until then.
 */
#include "app/modules/pdv/components/informar_valor_forma_pagamento_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cmath>

#include "app/modules/pdv/utils/valor_digitado_centavos.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Whole reais, multiplied by 100 where they are added. The grid has three columns, so these six
// fill two rows.
const int kValoresRapidosDialogo[] = {2, 5, 10, 20, 50, 100};

// One error dialog at a time: a key held down must not stack them.
QCoro::Task<> exibirErroValorPagamento(QPointer<QWidget> contexto, std::shared_ptr<bool> aberto, QString texto) {
    if (!contexto || *aberto) co_return;
    *aberto = true;
    const RouteResult fechado = ErrorDialog::show(contexto, AppException(texto));
    co_await fechado;
    *aberto = false;
}

// Takes the text out of the exception before the coroutine starts, so nothing refers to the
// exception once its catch block has ended.
void mostrarErroValorPagamento(QPointer<QWidget> contexto, const std::shared_ptr<bool>& aberto, const std::exception& e) {
    exibirErroValorPagamento(contexto, aberto, ErrorDialog::textOf(e));
}

}  // namespace

QCoro::Task<std::optional<double>> InformarValorFormaPagamentoDialog::show(QWidget* context, double faltaPagar,
                                                                           double valorInicial, bool valoresRapidos) {
    // Rounding matters here: 19.99 * 100 is slightly below 1999 in a double, and plain truncation
    // would start the dialog at 19,98.
    auto valor = std::make_shared<ValorDigitadoCentavos>(std::llround(valorInicial * 100));
    auto erroAberto = std::make_shared<bool>(false);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarValorFormaPagamentoDialog"));
    QPointer<DialogRoute> self(route);

    auto* content = new QWidget;
    auto* valores = new QWidget(content);
    auto* colunaValores = new QVBoxLayout(valores);
    colunaValores->setContentsMargins(0, 0, 0, 0);
    auto* falta = new QLabel(QStringLiteral("Falta pagar: ") + DoubleExtension::money(faltaPagar), valores);
    falta->setObjectName(QStringLiteral("Falta pagar"));
    falta->setProperty("role", QStringLiteral("small"));
    colunaValores->addWidget(falta);
    auto* atual = new QLabel(DoubleExtension::money(valor->valor()), valores);
    atual->setObjectName(QStringLiteral("Valor forma pagamento"));
    atual->setFont(AppTheme::current().font(30, QFont::Bold));
    // An explicit minimum replaces the one derived from the text, so a long amount in this large
    // font cannot force the dialog wider.
    atual->setMinimumWidth(1);
    colunaValores->addWidget(atual);

    // Holds the confirm handler, which is assigned further down; the button's click looks it up
    // only when it happens. The handler must not capture this pointer itself, or the two would
    // keep each other alive.
    auto confirmarFn = std::make_shared<std::function<void()>>();
    const DialogAction confirmarAcao([confirmarFn](QWidget* parent) -> QAbstractButton* {
        auto* b = new DialogTextButton(QStringLiteral("CONFIRMAR"), DialogTextButton::Tone::Primary, parent);
        b->setObjectName(QStringLiteral("Btn Confirmar"));
        QObject::connect(b, &QPushButton::clicked, b, [confirmarFn] {
            if (*confirmarFn) (*confirmarFn)();
        });
        return b;
    });
    // Run after each accepted change. The button is null until the frame has built it, hence the
    // test. The lambda keeps its own copy of the action and the options get another, so this
    // relies on copies answering with the same button.
    const auto redesenhar = [atual, valor, confirmarAcao] {
        atual->setText(DoubleExtension::money(valor->valor()));
        if (QAbstractButton* b = confirmarAcao.button()) b->setEnabled(valor->centavos() > 0);
    };

    if (valoresRapidos) {
        auto* rapidos = new QWidget(valores);
        rapidos->setObjectName(QStringLiteral("Valores rapidos"));
        auto* grade = new QGridLayout(rapidos);
        grade->setContentsMargins(0, 10, 0, 0);
        int i = 0;
        for (int v : kValoresRapidosDialogo) {
            auto* botao = new QPushButton(QStringLiteral("+ ") + DoubleExtension::moneyWithoutSymbol(v), rapidos);
            botao->setObjectName(QStringLiteral("Btn valor rapido %1").arg(v));
            // Keeps the focus on the keypad, so typing can go on right after a click.
            botao->setFocusPolicy(Qt::NoFocus);
            botao->setStyleSheet(outlinedButtonStyleSheet());
            QObject::connect(botao, &QPushButton::clicked, botao, [valor, v, redesenhar] {
                // Button 20 adds 2000 centavos. The result is checked by validar() when the user
                // confirms.
                valor->somar(qint64(v) * 100);
                redesenhar();
            });
            grade->addWidget(botao, i / 3, i % 3);
            ++i;
        }
        colunaValores->addWidget(rapidos);
    }
    colunaValores->addStretch();

    NumericKeyboardOptions teclado;
    teclado.showDoubleZero = true;
    teclado.grabFocus = true;
    teclado.keySize = 25;
    auto* keypad = new NumericKeyboardWidget(
        [valor, redesenhar, self, erroAberto](const std::optional<QString>& tecla) {
            try {
                // A key without text is backspace.
                if (tecla)
                    valor->adicionar(*tecla);
                else
                    valor->apagar();
            } catch (const std::exception& e) {
                mostrarErroValorPagamento(QPointer<QWidget>(self.data()), erroAberto, e);
                // A refused key skips the redraw, so the label keeps the last accepted amount.
                return;
            }
            redesenhar();
        },
        teclado, content);
    keypad->setObjectName(QStringLiteral("Teclado valor forma pagamento"));

    // The orientation is read once, from the top-level window around the caller. Without a
    // context, or with a square window, the portrait arrangement is used.
    const QWidget* janela = context ? context->window() : nullptr;
    const bool paisagem = janela && janela->width() > janela->height();
    // The casts give both branches one pointer type, which the conditional operator needs.
    QBoxLayout* layout = paisagem ? static_cast<QBoxLayout*>(new QHBoxLayout(content))
                                  : static_cast<QBoxLayout*>(new QVBoxLayout(content));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    // Side by side the two halves share the width equally, keypad on the left; stacked, the amount
    // comes first.
    if (paisagem) {
        layout->addWidget(keypad, 1);
        layout->addWidget(valores, 1);
    } else {
        layout->addWidget(valores);
        layout->addWidget(keypad);
    }

    const auto confirmar = [self, valor, erroAberto] {
        // Repeats the button's enabling rule because Enter arrives here without going through the
        // button.
        if (!self || valor->centavos() <= 0) return;
        try {
            valor->validar();
        } catch (const std::exception& e) {
            mostrarErroValorPagamento(QPointer<QWidget>(self.data()), erroAberto, e);
            return;
        }
        self->closeRoute(valor->valor());
    };
    *confirmarFn = confirmar;
    DefaultDialogOptions options;
    options.width = paisagem ? 640 : 400;
    options.canBeFullScreen = true;
    options.actions = QList<DialogAction>{confirmarAcao};
    options.onKey = [confirmar](QKeyEvent* event) {
        // Return is the main key and Enter the one on the numeric pad. Other keys are reported as
        // not handled.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        confirmar();
        return true;
    };
    route->setCard(new DefaultDialog(content, options));
    redesenhar();  // the button exists once the frame is built
    keypad->setFocus();
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Only a close that carries a number is a confirmation; anything else becomes an empty
    // optional.
    if (!answer || !answer->canConvert<double>()) co_return std::nullopt;
    co_return answer->toDouble();
}
