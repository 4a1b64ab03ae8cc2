#pragma once

#include <QObject>
#include <atomic>

// The controller of a registration or settings page shown in ScaffoldForm.
//
// `load`, `save` and `deleteRecord` do the page's input and output, so the frame runs them
// off the user-interface thread: they reach services and the controller's own plain state,
// never a widget, while the page shows its loading state or is covered by the loading dialog.
// What the screen does once they succeeded (filling the fields, telling the list behind the
// page, closing the page) happens on the user-interface thread: the page's `onLoaded`, and
// `afterSave` and `afterDelete` here.
class IFormController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Reads the data the page shows; run once, when the page opens.
    virtual void load() = 0;
    // Stores the data, after the form validated and its fields handed over their values.
    virtual void save() = 0;
    // Deletes the record, after the operator confirmed.
    virtual void deleteRecord() = 0;
    // The delete button is offered only while true.
    virtual bool canDelete() const = 0;

    // On the user-interface thread once a save succeeded and its dialogs have closed: as a
    // rule, tells the list behind the page and closes the page. Nothing by default, and the
    // page stays open.
    virtual void afterSave() {}
    // The same after a successful deletion.
    virtual void afterDelete() {}

    // While true, and until the first load has ended, the page shows its loading indicator
    // instead of the form. The change signal may come from any thread; the page follows it on
    // its own.
    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool isLoading);

    // Set by the page at every change of a field; leaving asks about unsaved changes while true.
    bool formChanged() const { return formChanged_; }
    void setFormChanged(bool formChanged) { formChanged_ = formChanged; }

signals:
    void isLoadingChanged(bool isLoading);

private:
    std::atomic<bool> isLoading_{false};
    std::atomic<bool> formChanged_{false};
};
