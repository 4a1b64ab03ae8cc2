/*
 * Frames a registration or settings page: it loads the controller's data, shows the fields, and
 * leads saving, deleting and leaving through their questions and error dialogs. A save starts with
 * beginSave() on the user-interface thread, goes through storeTask() on a worker and ends in
 * finishSave(), whether it comes from the bar, the bottom button or the sheet shown on leaving.
 * firstLoad_, busy_ and saved_ tie these paths together, and refresh() turns the first two into
 * what is shown and enabled. The page may be closed during any wait, so the coroutines check a
 * QPointer before they touch members again.
 */
#include "app/shared/components/scaffold_form/scaffold_form.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/confirmations/delete_confirmation_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/dtos/base_centralizada_state.h"

ScaffoldForm::ScaffoldForm(const QString& title, std::shared_ptr<IFormController> controller,
                           QList<QWidget*> children, ScaffoldFormOptions options, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), options_(std::move(options)) {
    setObjectName(options_.scaffoldKey.isEmpty() ? QStringLiteral("ScaffoldForm") : options_.scaffoldKey);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("ScaffoldForm { background: %1; }").arg(AppTheme::background().name()));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* guard = new PopScopeWidget(content, false, this);
    // Leaving is decided in leave(), which can refuse it or ask first.
    guard->setOnPopInvoked([this](bool didPop) { leave(didPop); });
    outer->addWidget(guard);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    delete_ = AppBarWidget::iconButton(AppIcons::deleteOutline(24, Qt::black), QStringLiteral("Deletar"),
                                       QStringLiteral("Excluir"));
    connect(delete_, &QToolButton::clicked, this, &ScaffoldForm::deleteRecord);
    AppBarOptions bar;
    // The page's own actions come first, then delete, then save where the bar has it.
    bar.actions = options_.actions;
    bar.actions.append(delete_);
    if (!options_.saveButtonText) {
        save_ = AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Salvar"),
                                         QStringLiteral("Salvar"));
        connect(save_, &QToolButton::clicked, this, &ScaffoldForm::saveFromAppBar);
        bar.actions.append(save_);
    }
    column->addWidget(new AppBarWidget(title, bar, content));

    // The order of the pages matters: refresh() picks the indicator as index 0 and the form as
    // index 1.
    body_ = new QStackedWidget(content);
    column->addWidget(body_, 1);
    body_->addWidget(new LoadWidget(true, nullptr, true));

    scroll_ = newScrollArea();
    scroll_->setObjectName(QStringLiteral("ScaffoldFormScroll"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form_ = new FormWidget;
    form_->setObjectName(QStringLiteral("ScaffoldFormForm"));
    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(options_.contentInsets);
    fields->setSpacing(0);
    for (QWidget* child : children) {
        if (options_.crossAxisAlignment) {
            fields->addWidget(child, 0, *options_.crossAxisAlignment);
        } else {
            fields->addWidget(child);
        }
    }
    // Takes up the spare height, so a short form stays at the top instead of spreading out.
    fields->addStretch(1);
    scroll_->setWidget(form_);
    body_->addWidget(scroll_);
    connect(form_, &FormWidget::changed, this, [this] { controller_->setFormChanged(true); });

    // Three cases: no text puts the save icon in the bar, a text such as \"Gravar\" gives the
    // bottom button, and a blank text gives neither. So refresh() has to check both pointers.
    if (options_.saveButtonText && !options_.saveButtonText->trimmed().isEmpty()) {
        ButtonWidgetOptions look;
        look.key = QStringLiteral("ScaffoldFormButton");
        button_ = new ButtonWidget([this] { saveFromButton(); }, *options_.saveButtonText, look, content);
        auto* bottom = new QVBoxLayout;
        bottom->setContentsMargins(15, 15, 15, 15);
        bottom->addWidget(button_);
        column->addLayout(bottom);
    }

    // A signal from a worker thread is queued to the page's thread, so refresh() may touch
    // widgets; it reads the current state rather than the value sent.
    connect(controller_.get(), &IFormController::isLoadingChanged, this, &ScaffoldForm::refresh);
    refresh();

    // The worker holds its own reference, so the controller lives until load() has ended even if
    // the page closes first.
    std::shared_ptr<IFormController> loading = controller_;
    OffUiThread::run(this, [loading] { loading->load(); }, [this](std::exception_ptr failure) {
        firstLoad_ = failure ? FirstLoad::failed : FirstLoad::succeeded;
        // A load that threw before clearing its loading state would keep the fields behind the
        // indicator for good; after its error they are the operator's again, as after any load.
        if (failure) controller_->setIsLoading(false);
        // Needed even after setIsLoading(false), which emits nothing when the flag was already
        // false; firstLoad_ has changed all the same.
        refresh();
        if (failure) {
            ErrorDialog::show(this, failure);
            return;
        }
        // Runs only after a successful load and with the form already showing.
        if (!options_.onLoaded) return;
        try {
            options_.onLoaded();
        } catch (...) {
            ErrorDialog::show(this, std::current_exception());
        }
    });
}

// A failed first load shows the fields but keeps saving and deleting off, so a record that was
// never read isn't overwritten or deleted from here.
bool ScaffoldForm::storable() const { return firstLoad_ == FirstLoad::succeeded && !controller_->isLoading(); }

void ScaffoldForm::refresh() {
    // With the first load failed and isLoading() false this gives index 1, the form, while
    // storable() below still keeps the buttons disabled.
    body_->setCurrentIndex(firstLoad_ == FirstLoad::running || controller_->isLoading() ? 0 : 1);
    delete_->setVisible(controller_->canDelete());
    delete_->setEnabled(storable());
    if (save_) save_->setEnabled(storable());
    // Only the bottom button looks at busy_, since saveFromButton() alone sets it; deleteRecord()
    // and leave() check it themselves.
    if (button_) button_->setEnabled(storable() && !busy_);
}

// Touches the fields, so it must run on the user-interface thread. A refused form validates itself
// from then on, and nothing is handed over or marked.
bool ScaffoldForm::beginSave() {
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        return false;
    }
    form_->save();
    // Set ahead of the store; confirmSave() and finishSave() take it back when the save is
    // declined or fails. While it is set, this page doesn't pop its route, which is left to
    // afterSave().
    saved_ = true;
    return true;
}

std::function<bool(const std::function<void(const QString&)>&)> ScaffoldForm::storeTask() const {
    // Holds its own references: the worker may outlive a page closed meanwhile.
    return [controller = controller_, onSave = options_.onSave,
            comEtapas = options_.onSaveComEtapas](const std::function<void(const QString&)>& mensagem) {
        // The first one given wins: the store that reports its steps, then the plain one, then the
        // controller. The controller's save() answers nothing, so only an exception makes it fail.
        if (comEtapas) return comEtapas(mensagem);
        if (onSave) return onSave();
        controller->save();
        return true;
    };
}

// A store that answers false without throwing shows no error here: the page stays open and can be
// saved again.
void ScaffoldForm::finishSave(bool stored, std::exception_ptr failure) {
    if (failure || !stored) saved_ = false;
    refresh();
    if (failure) {
        // onSaveFailure may answer true to say that it dealt with the failure; otherwise the error
        // dialog shows it.
        if (!options_.onSaveFailure || !options_.onSaveFailure(failure)) ErrorDialog::show(this, failure);
        return;
    }
    // Comes last, because afterSave() may close the page.
    if (stored) controller_->afterSave();
}

QCoro::Task<bool> ScaffoldForm::confirmSave() {
    if (!options_.confirmSave) co_return true;
    QPointer<ScaffoldForm> self(this);
    // Copied out of options_, so the function being awaited stays alive if the page goes while the
    // question is open.
    std::function<QCoro::Task<bool>()> ask = options_.confirmSave;
    bool confirmed = false;
    try {
        confirmed = co_await ask();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
    // Must come before saved_ is touched: a page that is gone counts as a refusal. A question that
    // threw has left confirmed false and is treated as a refusal too.
    if (!self) co_return false;
    if (!confirmed) saved_ = false;
    co_return confirmed;
}

QCoro::Task<> ScaffoldForm::saveFromAppBar() {
    if (busy_ || !beginSave()) co_return;
    co_await confirmAndStore();
}

// Expects beginSave() to have succeeded already, in saveFromAppBar() or in the sheet of
// confirmLeave().
QCoro::Task<> ScaffoldForm::confirmAndStore() {
    QPointer<ScaffoldForm> self(this);
    QCoro::Task<bool> confirmacao = confirmSave();
    const bool confirmado = co_await std::move(confirmacao);
    if (!confirmado || !self) co_return;
    // The page's own message goes first; without one, the text depends on whether the centralised
    // state is active.
    const QString message = options_.saveMessage           ? *options_.saveMessage
                            : BaseCentralizadaState::ativada() ? QStringLiteral("Salvando na nuvem...")
                                                               : QStringLiteral("Salvando...");
    bool stored = false;
    std::exception_ptr failure;
    try {
        auto store = [task = storeTask()](LoadingDialogController& dialogo) {
            // Step texts from the store go to the dialog here; the button and the leave sheet pass
            // a function that drops them.
            return task([&dialogo](const QString& texto) { dialogo.setMessage(texto); });
        };
        stored = co_await LoadingDialog::inProgress(this, message, std::move(store));
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) finishSave(stored, failure);
}

QCoro::Task<> ScaffoldForm::saveFromButton() {
    if (busy_ || !beginSave()) co_return;
    // No dialog covers the page meanwhile, so the page itself refuses a second save or a leave.
    busy_ = true;
    refresh();
    QPointer<ScaffoldForm> self(this);
    const bool confirmed = co_await confirmSave();
    if (!self) co_return;
    // confirmSave() has already taken saved_ back, so only the busy state is left to undo.
    if (!confirmed) {
        busy_ = false;
        refresh();
        co_return;
    }
    // Shared with the worker's function, so the result it writes to lives as long as either side
    // needs it.
    auto stored = std::make_shared<bool>(false);
    std::function<void()> store = [task = storeTask(), stored] { *stored = task([](const QString&) {}); };
    const std::exception_ptr failure = co_await OffUiThread::outcomeOf(std::move(store));
    if (!self) co_return;
    // Cleared before finishSave(), whose refresh() would otherwise leave the button disabled.
    busy_ = false;
    finishSave(*stored, failure);
}

QCoro::Task<> ScaffoldForm::deleteRecord() {
    if (busy_) co_return;
    QPointer<ScaffoldForm> self(this);
    const bool confirmed = co_await DeleteConfirmationWidget::show(this);
    if (!self || !confirmed) co_return;
    // A second question, asked only after the standard one was accepted; either refusal ends the
    // deletion with nothing changed.
    if (options_.confirmDelete) {
        std::function<QCoro::Task<bool>()> ask = options_.confirmDelete;
        const bool again = co_await ask();
        if (!self || !again) co_return;
    }
    const QString message = BaseCentralizadaState::ativada() ? QStringLiteral("Deletando na nuvem...")
                                                             : QStringLiteral("Deletando...");
    std::exception_ptr failure;
    try {
        // Captures the controller and onDelete by value rather than the page; a given onDelete
        // replaces the controller's deletion instead of adding to it.
        auto apagar = [controller = controller_, onDelete = options_.onDelete](LoadingDialogController&) {
            if (onDelete) {
                onDelete();
            } else {
                controller->deleteRecord();
            }
        };
        co_await LoadingDialog::inProgress(this, message, std::move(apagar));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        // A progress dialog cancelled by the operator shows nothing.
        ErrorDialog::show(this, failure);
        co_return;
    }
    // Reads canDelete() again now that the record is gone, and comes before afterDelete(), which
    // may close the page.
    refresh();
    controller_->afterDelete();
}

void ScaffoldForm::leave(bool didPop) {
    // Runs at every attempt to leave, including one that has already popped and one refused
    // because a save is running.
    if (options_.onBack) options_.onBack();
    if (didPop || busy_) return;
    if (controller_->formChanged()) {
        confirmLeave();
        return;
    }
    if (!saved_) Navigator::instance().popRoute();
}

QCoro::Task<> ScaffoldForm::confirmLeave() {
    // The sheet stores off the user-interface thread under its own "Salvando..."; the fields
    // are checked on the user-interface thread meanwhile and the outcome is shown once the
    // sheet has closed.
    // A form with a question of its own before saving only takes its fields in the sheet; the
    // question and the store follow once the sheet has closed, as from the bar.
    QPointer<ScaffoldForm> self(this);
    // Read now, because the function below runs on a worker and shouldn't reach into the page's
    // options.
    const bool askFirst = static_cast<bool>(options_.confirmSave);
    bool started = false;
    bool stored = false;
    std::exception_ptr failure;
    FormConfirmationWidget sheet;
    sheet.showSave = storable();
    sheet.onSave = [self, task = storeTask(), askFirst, &started, &stored, &failure] {
        // Posted to the application object's thread, as the page may be gone; self is checked
        // there. The next line relies on the call returning only after beginSave() has run.
        OffUiThread::runOnThreadOf(QCoreApplication::instance(), [self, &started] { started = self && self->beginSave(); });
        // An invalid form stops here with started still false, so neither a store nor finishSave()
        // follows.
        if (!started || askFirst) return;
        try {
            stored = task([](const QString&) {});
        } catch (...) {
            // Kept instead of thrown into the sheet; finishSave() shows it once the sheet has
            // closed.
            failure = std::current_exception();
        }
    };
    const bool discarded = co_await sheet.show(this);
    if (!self) co_return;
    // The sheet has only taken over the fields; the page's question and the store run now, under
    // the loading dialog.
    if (started && askFirst) {
        co_await confirmAndStore();
        co_return;
    }
    if (started) finishSave(stored, failure);
    if (!discarded) co_return;
    if (!saved_) Navigator::instance().popRoute();
}
