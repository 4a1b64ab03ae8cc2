#pragma once

#include <QString>
#include <functional>

// Builds the path of a route change: a module ("/produto/"), a page of it
// ("/produto/selecionar") or a page of the current module ("./opcoes_entrega").
class Routing {
public:
    // The path starts again at "/" + name.
    Routing& module(const QString& name);
    // "./" + name on an empty path, else name after one "/".
    Routing& page(const QString& name);
    // The path, completed with "/" after a module.
    QString to();

    // Matches the route whose name is this path as it stands (a route name ending with "/"
    // is compared with the path plus "/"); a route without a name (null) never matches.
    std::function<bool(const QString& routeName)> withRoute() const;

    const QString& path() const { return path_; }

private:
    QString path_;
    bool module_ = false;
};

// A new, empty path builder.
Routing route();
