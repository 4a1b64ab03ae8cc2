#pragma once

#include <QString>

// One rule of a form field. A null QString is an absent text.
class Validator {
public:
    virtual ~Validator() = default;
    virtual bool hasError(const QString& text) const = 0;
    virtual QString getMessage() const = 0;
};
