#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

#include "app/shared/components/main_window/main_window.h"
#include "app/shared/router/module_router.h"
#include "app/shared/router/route_result.h"

class DialogRoute;
class QWidget;

// The route stack of the user-interface thread: the pages of the main window with the
// dialog routes open over them. Dialogs are always above the pages, so the top-most route
// is the newest dialog when one is open, else the current page. A route gives its value to
// whoever opened it when it closes.
class Navigator : public ModuleRouter {
public:
    static Navigator& instance();

    void setMainWindow(MainWindow* window);
    MainWindow* mainWindow() const { return mainWindow_; }

    // Pushes `page` (the navigator takes it) as the route `name`, above any open dialog; it
    // answers with the value it was closed with once it is gone.
    RouteResult push(QWidget* page, const QString& name);

    // Puts `page` (the navigator takes it) in place of the current page as the route `name`;
    // it answers once it is gone, as a pushed page does. The replaced page answers nothing.
    RouteResult replace(QWidget* page, const QString& name);

    // Closes the top-most route with `result`, whatever guards it carries.
    void popRoute(std::optional<QVariant> result = std::nullopt);

    // Closes every dialog and every page above the route `name` (a trailing "/" aside),
    // whatever guards they carry; nothing goes when no open route has it. A page opened over a
    // dialog is itself a dialog route, so the newest open dialog of that name counts first.
    // Whether an open route has it.
    bool popUntil(const QString& name);

    // The dialog on top, null when none is open.
    DialogRoute* topDialog() const;
    const QList<QPointer<DialogRoute>>& dialogs() const { return dialogs_; }
    // Told of every dialog route as it opens, before it shows: what the shell lays over each
    // window of the application (its corner ribbons) goes over the routes too. One at a time;
    // an empty one stops it.
    void setDialogWatcher(std::function<void(DialogRoute*)> watcher) { dialogWatcher_ = std::move(watcher); }

    // ModuleRouter: dialogs count as routes, the guards of the top route are asked.
    QString currentRouteName() const override;
    bool canPop() const override;
    void pop() override;

private:
    friend class DialogRoute;
    Navigator() = default;
    void dialogOpened(DialogRoute* route);
    void dialogClosed(DialogRoute* route);
    // The answer of `page` once it is popped, or nothing when it goes otherwise.
    RouteResult answerOf(QWidget* page);

    QPointer<MainWindow> mainWindow_;
    QList<QPointer<DialogRoute>> dialogs_;
    std::function<void(DialogRoute*)> dialogWatcher_;
};
