/*
 * Builds a dialog around a multi-line note field and suspends the caller until its route closes.
 * The confirm button and the Enter key share one save closure, which hands the text to the
 * caller's callback and then closes the route with true. An exception from the callback leaves the
 * route open, so the typed text is kept.
 */
#include "app/shared/components/dialogs/observation_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"

namespace observation_dialog {

// Four lines of note; Enter submits, Shift+Enter starts a new line.
class NoteField : public QPlainTextEdit {
public:
    std::function<void()> onSubmitted;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
            // Accepted even for auto-repeat, so holding Enter neither submits again nor adds a
            // line.
            event->accept();
            if (onSubmitted && !event->isAutoRepeat()) onSubmitted();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

}  // namespace observation_dialog

// The strings and the callback are taken by value, so the coroutine keeps its own copies while
// suspended.
QCoro::Task<std::optional<bool>> ObservationDialog::show(QWidget* context, QString message,
                                                         std::function<void(const QString&)> onSaved,
                                                         QString title) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(DialogTexts::message(message, false, content));
    auto* label = new QLabel(QStringLiteral("Observação"), content);
    label->setProperty("role", QStringLiteral("small"));
    column->addWidget(label);
    auto* field = new observation_dialog::NoteField;
    field->setObjectName(QStringLiteral("Observação"));
    // Tab moves on to the button instead of being typed into the note.
    field->setTabChangesFocus(true);
    const int lineHeight = field->fontMetrics().lineSpacing();
    // Four text lines plus 24 pixels: a line spacing of 18 gives 96.
    field->setFixedHeight(4 * lineHeight + 24);
    column->addWidget(field);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ObservationDialog"));
    // Turns null when the route is deleted, which the save closure can test, unlike a raw pointer.
    QPointer<DialogRoute> self(route);
    auto save = [self, field, onSaved] {
        // Checked before the field is touched, and it stops a second submit from saving again
        // after the route has closed.
        if (!self || self->isClosed()) return;
        try {
            // Saving comes before closing, so a throw skips the close. An empty note is passed on
            // like any other.
            if (onSaved) onSaved(field->toPlainText());
            self->closeRoute(true);
        } catch (const std::exception& error) {
            ErrorDialog::show(self, error);
        }
    };
    field->onSubmitted = save;

    DefaultDialogOptions options;
    options.key = QStringLiteral("ObservationDialog");
    options.title = title;
    options.width = 400;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), save)};
    route->setCard(new DefaultDialog(content, options));
    field->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    // A route closed without an answer gives nothing, which keeps cancelling distinct from the
    // true sent after saving.
    if (!result) co_return std::nullopt;
    co_return result->toBool();
}
