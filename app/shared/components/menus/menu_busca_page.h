#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shared/components/menus/menu_item.h"

class AppBarController;
class QVBoxLayout;
class SearchBarWidget;

// A menu under a search bar (the settings, the reports). Typing anywhere on the page searches
// without first clicking the field, and backspace edits the search while the field is not
// focused. The page draws what its owner's menu shows for the search and redraws it when
// told; an entry's failure is shown on the page.
class MenuBuscaPage : public QWidget {
    Q_OBJECT
public:
    struct Menu {
        std::function<void(const std::optional<QString>&)> setSearch;
        std::function<QStringList()> matches;
        std::function<QList<MenuGrupo>()> gruposDisplay;
    };

    // The menu of a controller that has setSearch, matches and menuGruposDisplay.
    template <typename Controller>
    static Menu menuDe(Controller* store) {
        return {.setSearch = [store](const std::optional<QString>& text) { store->setSearch(text); },
                .matches = [store] { return store->matches(); },
                .gruposDisplay = [store] { return store->menuGruposDisplay(); }};
    }

    // `nome` names the page's pieces: "<nome>Page", "<nome>Conteudo", "<nome>Menu" and
    // "scroll <nome in lower case>". `rodape` goes under the menu.
    MenuBuscaPage(const QString& nome, const QString& titulo, Menu menu, QWidget* rodape = nullptr,
                  QWidget* parent = nullptr);

    AppBarController* appBarController() const { return appBarController_; }
    SearchBarWidget* searchBar() const { return searchBar_; }

    // Draws the menu again from what its owner shows now.
    void rebuildMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key went to the search.
    bool handleKeyEvent(QKeyEvent* event);
    // An entry's action: it starts the entry's flow and returns (the menu may be rebuilt
    // while a screen it opened is up); a failure to start is shown here.
    std::function<void(QWidget*)> guarded(std::function<void(QWidget*)> onTap);

    QString nome_;
    Menu owner_;
    AppBarController* appBarController_;
    SearchBarWidget* searchBar_;
    QVBoxLayout* menuColumn_;
    QWidget* menu_ = nullptr;
};
