#pragma once

#include "pkg_utils/masked/text_editing_value.h"

// Called by a text field on every edit with what it showed before and what the edit made
// of it; the field shows what the formatter returns.
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                              const TextEditingValue& newValue) = 0;
};
