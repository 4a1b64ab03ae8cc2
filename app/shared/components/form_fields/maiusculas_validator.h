#pragma once

#include <QRegularExpressionValidator>

// A pattern validator that turns letters to capitals as they are typed or pasted, before the
// pattern judges them: a code printed in capitals (a tax benefit code, say) is typed as it reads.
class MaiusculasValidator : public QRegularExpressionValidator {
public:
    explicit MaiusculasValidator(const QRegularExpression& pattern, QObject* parent = nullptr)
        : QRegularExpressionValidator(pattern, parent) {}

    State validate(QString& input, int& pos) const override;
};
