#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/shared/components/menus/menu_item.h"

// The reports menu: the groups of the built reports' entries, each opening its report's
// module, and the search that narrows them. Lives as long as the reports module.
class RelatoriosController : public QObject {
    Q_OBJECT
public:
    // An entry's action hands its path to `abrir`; by default it is pushed on the router
    // ("./" and the report's segment, resolved under the reports module).
    using Abrir = std::function<void(const QString& caminho)>;

    // `pessoaJuridica`: the company is a legal entity; only then are the fiscal reports offered.
    explicit RelatoriosController(Abrir abrir = {}, bool pessoaJuridica = false);

    const std::optional<QString>& search() const { return search_; }
    // Sets the search and gives it back.
    std::optional<QString> setSearch(const std::optional<QString>& text);
    // The search split at every single space (empty words included); empty without a search.
    QStringList matches() const;

    // Every group with its entries sorted by title (accents dropped, case kept).
    const QList<MenuGrupo>& menuGrupos() const { return menuGrupos_; }
    // What the menu shows for the search: the entries that match every word; a group none of
    // whose entries match stays whole when its title holds one of the words.
    QList<MenuGrupo> menuGruposDisplay() const;

signals:
    // The search has changed.
    void menuChanged();

private:
    void construirMenu();

    Abrir abrir_;
    bool pessoaJuridica_;
    std::optional<QString> search_;
    QList<MenuGrupo> menuGrupos_;
};
