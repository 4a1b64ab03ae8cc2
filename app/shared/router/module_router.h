#pragma once

#include <QString>

// What the application-wide keyboard shortcuts and the route observer need of the module
// router, which the application shell provides.
class ModuleRouter {
public:
    virtual ~ModuleRouter() = default;

    // The name of the route on top, "" when it has none.
    virtual QString currentRouteName() const = 0;
    // Whether there is a route under the top one to go back to.
    virtual bool canPop() const = 0;
    // Asks the top route to close; it may refuse, as with the back button.
    virtual void pop() = 0;
};
