#pragma once

// What the route guards read at the moment of each navigation: whether somebody may use the
// screens and whether the self-service kiosk holds the window. The application controller
// answers it.
class INavigationState {
public:
    virtual ~INavigationState() = default;
    // False while operators are registered and nobody is logged in: the login must come first.
    virtual bool verificaOperadorLogado() const = 0;
    // True while the counter runs as a self-service kiosk.
    virtual bool autoatendimentoAtivo() const = 0;
};
