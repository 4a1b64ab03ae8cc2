#pragma once

#include <QString>

#include "pkg_utils/exceptions/app_exception.h"

// The operator's message of what `write` threw; empty when it threw nothing. A table of cases
// then compares one text per case, the success ones included.
template <typename F>
QString mensagemDeFalha(F&& write) {
    try {
        write();
    } catch (const AppException& e) {
        return e.message();
    }
    return {};
}
