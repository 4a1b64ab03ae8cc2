#pragma once

#include <functional>

#include "app/shared/components/dialogs/dialog_route.h"

// The print-failure dialog: what went wrong in plain words, the printer's own text behind
// "DETALHES", and "TENTAR NOVAMENTE" when the caller can print again.
class ImpressoraErroDialog : public DialogRoute {
    Q_OBJECT
public:
    ImpressoraErroDialog(QWidget* context, const QString& titulo, const QString& detalhes,
                         std::function<void()> retry = {});
};
