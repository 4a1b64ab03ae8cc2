#pragma once

#include <QMainWindow>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>

class BlockedWindowClose;
class QStackedWidget;

// The application's one window: its pages on a stack, the newest shown. Dialog routes open
// over it (see Navigator).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window takes the page; `name` is its route's name.
    void pushPage(QWidget* page, const QString& name);
    // Puts `page` in place of the current one (the replaced page is deleted).
    void replacePage(QWidget* page, const QString& name);
    // Clears the whole stack and starts it again with `page`.
    void replaceAll(QWidget* page, const QString& name);
    // Removes the current page with `result`; the last page is never removed.
    bool popPage(std::optional<QVariant> result = std::nullopt);

    QWidget* currentPage() const;
    QString currentPageName() const;
    // The route name of the page at `index` of the stack (0 the oldest).
    QString pageName(int index) const;
    int pageCount() const;

    // Asked when the window's close button is pressed, with or without a dialog open: the
    // question the operator confirms before the window closes, or none to close at once.
    using CloseQuestion = std::function<std::optional<QString>()>;
    void setCloseQuestion(CloseQuestion question) { closeQuestion_ = std::move(question); }

signals:
    void pagePopped(QWidget* page, const std::optional<QVariant>& result);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QCoro::Task<> confirmClose(QString question);

    QStackedWidget* stack_;
    CloseQuestion closeQuestion_;
    // The close button still works while a dialog route blocks the window.
    std::unique_ptr<BlockedWindowClose> blockedClose_;
    bool asking_ = false;
    bool closeConfirmed_ = false;
};
