#include "app/modules/pdv/components/teclado_valor_caixa/teclado_valor_caixa_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/plugins/toast.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/double_extension.h"

TecladoValorCaixaDialog::TecladoValorCaixaDialog(QWidget* context, const QString& titulo,
                                                 const QString& textoConfirmar, const QString& chave)
    : DialogRoute(context),
      confirm_(DialogAction::textButton(textoConfirmar, QStringLiteral("Btn Confirmar"), [this] { confirmar(); })),
      titulo_(titulo) {
    setObjectName(chave);
    const QWidget* janela = context ? context->window() : QApplication::activeWindow();
    retrato_ = janela && janela->height() > janela->width();
}

double TecladoValorCaixaDialog::valor() const {
    if (digitos_.isEmpty()) return 0;
    return DoubleExtension::toRound(digitos_.toDouble() * 0.01, 2);
}

void TecladoValorCaixaDialog::teclar(const std::optional<QString>& tecla) {
    if (!tecla) {
        if (!digitos_.isEmpty()) digitos_.chop(1);
    } else {
        const QString candidato = digitos_ + *tecla;
        if (DoubleExtension::toRound(candidato.toDouble() * 0.01, 2) > kValorMaximo)
            throw ValorMaximoException(kValorMaximo);
        digitos_ = candidato;
    }
    atualizar();
    atualizarBotoes();
}

QCoro::Task<> TecladoValorCaixaDialog::aoTeclar(std::optional<QString> tecla) {
    std::exception_ptr falha;
    try {
        teclar(tecla);
    } catch (...) {
        falha = std::current_exception();
    }
    // One keypad error at a time: the keys pressed while it is open are not shown again.
    if (!falha || erroExibido_) co_return;
    erroExibido_ = true;
    QPointer<TecladoValorCaixaDialog> self(this);
    co_await ErrorDialog::show(this, falha);
    if (self) self->erroExibido_ = false;
}

void TecladoValorCaixaDialog::montar(QWidget* painel) {
    auto* conteudo = new QWidget;
    const bool retrato = retrato_;
    QBoxLayout* layout = retrato ? static_cast<QBoxLayout*>(new QVBoxLayout(conteudo))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(conteudo));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    teclado_ = new NumericKeyboardWidget([this](const std::optional<QString>& tecla) { aoTeclar(tecla); },
                                         {.keySize = 25, .grabFocus = true}, conteudo);
    teclado_->setObjectName(QStringLiteral("Teclado"));
    teclado_->setMinimumWidth(300);
    painel->setParent(conteudo);
    painel->setMinimumWidth(300);
    if (retrato) {
        layout->addWidget(painel);
        layout->addWidget(teclado_);
    } else {
        layout->addWidget(teclado_, 1, Qt::AlignTop);
        layout->addWidget(painel, 1, Qt::AlignTop);
    }
    enter_ = new ShortcutButton({.text = QString(),
                                 .activators = {{Qt::Key_Return}, {Qt::Key_Enter}},
                                 .onPressed = [this] { confirmar(); },
                                 .isActive = [this] { return std::optional<bool>(podeConfirmar()); },
                                 .debounce = true},
                                conteudo);
    enter_->setFixedSize(0, 0);
    DefaultDialog* frame = DefaultDialog::orientation({confirm_}, conteudo, titulo_, true);
    frame->setObjectName(objectName() + QStringLiteral("Card"));
    // Only "CANCELAR" or a confirmation closes it.
    setCard(new PopScopeWidget(frame, false));
    atualizar();
    atualizarBotoes();
}

void TecladoValorCaixaDialog::atualizarBotoes() {
    if (QAbstractButton* botao = confirm_.button()) botao->setEnabled(podeConfirmar());
}

QCoro::Task<> TecladoValorCaixaDialog::executarPassos(QList<std::shared_ptr<StepStore>> passos) {
    QPointer<TecladoValorCaixaDialog> self(this);
    const QPointer<QWidget> janela = hostWindow();
    co_await StepperLoadingDialog::show(this, passos);
    const bool concluidos = !passos.isEmpty() && std::all_of(passos.cbegin(), passos.cend(), [](const auto& passo) {
        return passo->statusSuccess();
    });
    if (self) self->closeRoute();
    if (concluidos) Toast::show(passos.front()->labelSuccess(), Toast::kDefaultBackground, Toast::kDefaultDurationMs, janela);
}

QCoro::Task<> TecladoValorCaixaDialog::confirmar() {
    if (processando_ || !podeConfirmar()) co_return;
    processando_ = true;
    QPointer<TecladoValorCaixaDialog> self(this);
    co_await salvar();
    if (self) self->processando_ = false;
}
