#pragma once

#include <exception>
#include <memory>

#include "app/shared/guards/i_navigation_state.h"
#include "app/shared/router/route_guard.h"

// Makes the navigation to a locked route fail while the self-service kiosk runs.
class BloqueioAutoatendimentoException : public std::exception {
public:
    const char* what() const noexcept override { return "BloqueioAutoatendimentoException"; }
};

// The kiosk lock of every root route but the sales counter: a route opens only while the
// kiosk mode is off. Reads the flag at the moment of each navigation.
class BloqueioAutoatendimentoGuard : public RouteGuard {
public:
    explicit BloqueioAutoatendimentoGuard(std::shared_ptr<const INavigationState> navigationState);

    bool canActivate(const QString& path) const override;
    void pre(const QString& path) const override;

private:
    std::shared_ptr<const INavigationState> navigationState_;
};
