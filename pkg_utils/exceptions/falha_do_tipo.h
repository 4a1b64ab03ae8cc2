#pragma once

#include <exception>

// Whether `falha` holds a failure of type E (or of one derived from it): screens that got a
// flow's failure as a pointer tell the kinds that offer their own way out.
template <class E>
bool falhaDoTipo(const std::exception_ptr& falha) {
    try {
        if (falha) std::rethrow_exception(falha);
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}
