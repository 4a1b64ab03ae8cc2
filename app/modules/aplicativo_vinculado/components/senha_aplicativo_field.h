#pragma once

#include <functional>

#include "app/shared/components/form_fields/senha_form_field_widget.h"

// The four-digit access password of a companion app: "Senha", required, digits only, at most
// four, hidden until the eye button shows it. `invalida` is the screen's message for anything
// but exactly four digits.
SenhaFormFieldWidget* novoSenhaAplicativoField(const QString& invalida, std::function<void(const QString&)> onChanged,
                                               std::function<bool()> alternarMostrar);
