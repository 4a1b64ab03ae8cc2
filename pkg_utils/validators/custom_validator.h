#pragma once

#include <functional>

#include "pkg_utils/validators/validator.h"

// A rule given by the field itself: `hasErrorTest` returns true when the text is wrong.
class CustomValidator : public Validator {
public:
    CustomValidator(std::function<bool(const QString&)> hasErrorTest, QString message);

    bool hasError(const QString& text) const override;
    QString getMessage() const override;

private:
    std::function<bool(const QString&)> hasErrorTest_;
    QString message_;
};
