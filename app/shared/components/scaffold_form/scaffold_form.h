#pragma once

#include <QCoroTask>

#include <QMargins>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/components/scaffold_form/i_form_controller.h"

class ButtonWidget;
class FormWidget;
class QScrollArea;
class QStackedWidget;
class QToolButton;

struct ScaffoldFormOptions {
    // Extra app-bar actions, before the delete and save buttons.
    QList<QWidget*> actions{};
    // The page's object name; "ScaffoldForm" when empty.
    QString scaffoldKey{};
    // Every leave notification of the page: each attempt to leave, kept or not, and its closing.
    std::function<void()> onBack{};
    // On the user-interface thread once `load` completed without error.
    std::function<void()> onLoaded{};
    // Replace the controller's delete and save; they run off the user-interface thread as the
    // controller's do. `onSave` answers false when nothing was saved.
    std::function<void()> onDelete{};
    // Asked on the user-interface thread after the frame's own delete confirmation; the
    // record is deleted only when it answers true.
    std::function<QCoro::Task<bool>()> confirmDelete{};
    std::function<bool()> onSave{};
    // The same for a save made of steps, each told to the loading dialog through `mensagem`
    // (a save from the unsaved-changes sheet keeps the sheet's own text).
    std::function<bool(const std::function<void(const QString&)>& mensagem)> onSaveComEtapas{};
    // Given a failed save on the user-interface thread; answers true when it showed the
    // failure itself, false to leave it to the frame's error dialog.
    std::function<bool(std::exception_ptr)> onSaveFailure{};
    // Asked on the user-interface thread once the form validated and its fields handed over
    // their values; the record is saved only when it answers true.
    std::function<QCoro::Task<bool>()> confirmSave{};
    // Given: the app bar has no save button and a button with this text under the form saves
    // (none when blank).
    std::optional<QString> saveButtonText{};
    // The progress text while saving, for a page whose save is more than storing the form;
    // the frame's own "Salvando..." when absent.
    std::optional<QString> saveMessage{};
    // How the fields stand in their column; stretched to the full width when absent.
    std::optional<Qt::Alignment> crossAxisAlignment{};
    QMargins contentInsets{16, 16, 16, 16};
};

// The frame of every registration and settings page: the app bar with the title, a delete and
// a save button, the page's fields in a scrolling form, the loading state while the page's
// data is read, and a guard that asks before leaving with unsaved changes. It validates and
// saves the fields and calls its controller; it never touches the record itself.
class ScaffoldForm : public QWidget {
    Q_OBJECT
public:
    // The frame takes `children`, the form's fields top to bottom.
    ScaffoldForm(const QString& title, std::shared_ptr<IFormController> controller,
                 QList<QWidget*> children, ScaffoldFormOptions options = {},
                 QWidget* parent = nullptr);

    FormWidget* form() const { return form_; }
    QScrollArea* scrollArea() const { return scroll_; }
    IFormController& controller() const { return *controller_; }

private:
    // The save sequence, split by thread: the fields are checked and saved on the
    // user-interface thread, stored off it, and the outcome is shown back on it.
    bool beginSave();
    // The page's own question before a save; true when there is none.
    QCoro::Task<bool> confirmSave();
    std::function<bool(const std::function<void(const QString&)>&)> storeTask() const;
    void finishSave(bool stored, std::exception_ptr failure);

    QCoro::Task<> saveFromAppBar();
    // The page's question, then the store under the loading dialog; the fields are taken.
    QCoro::Task<> confirmAndStore();
    QCoro::Task<> saveFromButton();
    QCoro::Task<> deleteRecord();
    // The guard's notice of an attempt to leave.
    void leave(bool didPop);
    QCoro::Task<> confirmLeave();
    // The fields hold what a successful load read and are on screen: only then may they be
    // stored or the record deleted, or a save would put the unfilled fields over it.
    bool storable() const;
    void refresh();

    std::shared_ptr<IFormController> controller_;
    ScaffoldFormOptions options_;
    QStackedWidget* body_;
    QScrollArea* scroll_;
    FormWidget* form_;
    QToolButton* delete_;
    // The app bar's save; null when a button under the form saves instead.
    QToolButton* save_ = nullptr;
    ButtonWidget* button_ = nullptr;
    // A save passed validation and was handed on; until it fails, leaving is left to whoever
    // saved.
    bool saved_ = false;
    // A save or delete without the modal dialog is running.
    bool busy_ = false;
    // Until the first load has ended the fields stay hidden: its read starts on another thread,
    // and what is typed before it fills them would be overwritten.
    enum class FirstLoad { running, failed, succeeded };
    FirstLoad firstLoad_ = FirstLoad::running;
};
