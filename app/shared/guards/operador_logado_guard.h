#pragma once

#include <memory>

#include "app/shared/guards/i_navigation_state.h"
#include "app/shared/router/route_guard.h"
#include "pkg_utils/exceptions/app_exception.h"

// The navigation to a route that needs a logged-in operator failed.
class OperadorNaoLogadoException : public AppException {
public:
    OperadorNaoLogadoException()
        : AppException(QStringLiteral("É necessário fazer login para acessar esta tela.")) {}
};

// While no operator is registered the application runs single-user and every route opens;
// once one exists, only the login and password recovery open before somebody logs in.
// Reads the operators at the moment of each navigation.
class OperadorLogadoGuard : public RouteGuard {
public:
    explicit OperadorLogadoGuard(std::shared_ptr<const INavigationState> navigationState);

    bool canActivate(const QString& path) const override;
    void pre(const QString& path) const override;

private:
    std::shared_ptr<const INavigationState> navigationState_;
};
