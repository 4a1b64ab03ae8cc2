#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class AppBarController;
class ConfiguracoesController;
class QVBoxLayout;
class SearchBarWidget;

// The settings menu under a search bar. Typing anywhere on the page searches; the page ends
// with the application version, which opens the release notes.
class ConfiguracoesPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfiguracoesPage(std::shared_ptr<ConfiguracoesController> controller, QWidget* parent = nullptr);

    AppBarController* appBarController() const { return appBarController_; }
    SearchBarWidget* searchBar() const { return searchBar_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key went to the search.
    bool handleKeyEvent(QKeyEvent* event);
    void menuChanged();
    void rebuildMenu();
    // An entry's action: it starts the entry's flow and returns (the menu may be rebuilt
    // while a screen it opened is up); a failure to start is shown here.
    std::function<void(QWidget*)> guarded(std::function<void(QWidget*)> onTap);
    void abrirHistoricoVersoes();

    std::shared_ptr<ConfiguracoesController> controller_;
    AppBarController* appBarController_;
    SearchBarWidget* searchBar_;
    QVBoxLayout* menuColumn_;
    QWidget* menu_ = nullptr;
};
