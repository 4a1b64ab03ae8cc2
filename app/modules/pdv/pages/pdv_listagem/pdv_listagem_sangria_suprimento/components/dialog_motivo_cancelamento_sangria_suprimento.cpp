/*
 * Builds a card with one multi-line text field and runs it as a dialog that a coroutine can await.
 * The button and a plain Enter both lead to salvar, which hands the text to the callback first and
 * closes the route only afterwards, so a callback that throws leaves the dialog open with the
 * typed text still in it.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/components/dialog_motivo_cancelamento_sangria_suprimento.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"

DialogMotivoCancelamentoSangriaSuprimento::DialogMotivoCancelamentoSangriaSuprimento(
    QWidget* context, std::function<void(const QString&)> onSaved)
    : DialogRoute(context), onSaved_(std::move(onSaved)) {
    setObjectName(QStringLiteral("DialogMotivoCancelamentoSangriaSuprimento"));
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(QStringLiteral("Motivo do cancelamento"), conteudo);
    rotulo->setStyleSheet(QStringLiteral("font-size: 12px;"));
    coluna->addWidget(rotulo);
    campo_ = new QPlainTextEdit(conteudo);
    campo_->setObjectName(QStringLiteral("TextForm Motivo do cancelamento"));
    // Room for four lines of text plus 16 pixels: a line spacing of 15 gives 76.
    campo_->setFixedHeight(campo_->fontMetrics().lineSpacing() * 4 + 16);
    // Lets eventFilter see the key presses first; without it Enter would only break the line.
    campo_->installEventFilter(this);
    coluna->addWidget(campo_);
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Motivo do cancelamento");
    opcoes.width = 400;
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), [this] { salvar(); })};
    setCard(new DefaultDialog(conteudo, opcoes));
    campo_->setFocus();
}

QCoro::Task<std::optional<bool>> DialogMotivoCancelamentoSangriaSuprimento::show(
    QWidget* context, std::function<void(const QString&)> onSaved) {
    const RouteAnswer resposta = co_await launch(new DialogMotivoCancelamentoSangriaSuprimento(context, std::move(onSaved)));
    // A route closed without an answer and one answered false both become an empty optional, so
    // callers never receive false.
    if (!resposta || !resposta->toBool()) co_return std::nullopt;
    co_return true;
}

void DialogMotivoCancelamentoSangriaSuprimento::salvar() {
    try {
        onSaved_(campo_->toPlainText());
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
        return;
    }
    closeRoute(true);
}

bool DialogMotivoCancelamentoSangriaSuprimento::eventFilter(QObject* watched, QEvent* event) {
    if (watched == campo_ && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // With Shift or another modifier held, the key goes on to the field instead of confirming.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier) {
            salvar();
            return true;
        }
    }
    return DialogRoute::eventFilter(watched, event);
}
