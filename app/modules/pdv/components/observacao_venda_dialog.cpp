/*
 * Builds a card with one text box and suspends the caller until it closes. The button and the
 * Enter key share one callback, which passes the box's text to `salvar` and closes the route only
 * if that returns without throwing. The caller gets no result back, so it learns of a saved note
 * through `salvar` alone.
 */
#include "app/modules/pdv/components/observacao_venda_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"

namespace {

// The note's box: Enter submits (Shift+Enter breaks the line), as a text field's submit does.
class CampoObservacaoVenda : public QPlainTextEdit {
public:
    std::function<void()> enviar;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Return and the keypad's Enter are separate keys in Qt. With `enviar` unset, Enter falls
        // through and breaks the line.
        if (enter && !(event->modifiers() & Qt::ShiftModifier) && enviar) {
            enviar();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

}  // namespace

QCoro::Task<> ObservacaoVendaDialog::show(QWidget* context, QString titulo, QString texto,
                                          std::function<void(const QString&)> salvar) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(QStringLiteral("Observação"), content);
    rotulo->setProperty("role", QStringLiteral("small"));
    column->addWidget(rotulo);
    auto* campo = new CampoObservacaoVenda;
    campo->setParent(content);
    campo->setObjectName(QStringLiteral("TextForm observação"));
    campo->setPlainText(texto);
    const int linha = campo->fontMetrics().lineSpacing();
    // Room for four lines plus 16 px: a line spacing of 18 gives 18 * 4 + 16 = 88.
    campo->setFixedHeight(linha * 4 + 16);
    column->addWidget(campo);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ObservacaoVendaDialog"));
    QPointer<DialogRoute> self(route);
    const auto confirmar = [self, campo, salvar] {
        if (!self) return;
        try {
            salvar(campo->toPlainText());
        } catch (const std::exception& e) {
            // Leaving before `closeRoute` keeps the typed text on screen for another try.
            ErrorDialog::show(self, e);
            return;
        }
        self->closeRoute(true);
    };
    campo->enviar = confirmar;
    DefaultDialogOptions options;
    options.title = titulo;
    options.width = 400;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(content, options));
    // Runs on the next turn of the event loop, once `launch` has been called. With `campo` as
    // context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, campo, [campo] {
        campo->setFocus();
        campo->moveCursor(QTextCursor::End);
    });
    const RouteResult fechado = DialogRoute::launch(route);
    co_await fechado;
}
