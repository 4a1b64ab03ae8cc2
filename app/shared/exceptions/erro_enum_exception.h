#pragma once

#include <QString>

#include "pkg_utils/exceptions/app_exception.h"

// A stored value that no member of an enumeration has. The operator sees only that values
// could not be converted; the detail names the enumeration and the value for support.
class ErroEnumException : public AppException {
public:
    inline static const QString kMensagem = QStringLiteral("Erro ao converter valores.");

    explicit ErroEnumException(QString detalhe);

    const QString& detalhe() const { return detalhe_; }

    // The exception a getByValue look-up throws for `value` (its text, "null" when the stored
    // value was null), after writing message and detail to the day's message log, so that a
    // bad row can be traced even when the caller swallows the failure.
    static ErroEnumException registrada(const QString& enumName, const QString& value);

private:
    QString detalhe_;
};
