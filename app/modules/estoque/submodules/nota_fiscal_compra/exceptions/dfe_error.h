#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// SEFAZ answered a DF-e query with something other than documents: the screen shows the status
// line ("<cStat> - <xMotivo>") and offers the NSUs asked and answered as its details; the log and
// the error report keep both as "DFeError: <status>\n<details>".
class DFeError : public AppException {
public:
    DFeError(QString status, QString detalhes) : AppException(std::move(status)), detalhes_(std::move(detalhes)) {}

    const QString& detalhes() const { return detalhes_; }
    QString logText() const override { return QStringLiteral("DFeError: ") + message() + u'\n' + detalhes_; }

private:
    QString detalhes_;
};
