#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A field of a fiscal XML group whose value breaks its rule. The operator sees what is
// wrong followed by the field's label, so a missing customer or company datum can be found.
class CampoInvalidoException : public AppException {
public:
    CampoInvalidoException(QString campo, QString mensagem);

    const QString& campo() const { return campo_; }
    const QString& mensagem() const { return mensagem_; }
    QString toString() const { return message(); }

private:
    QString campo_;
    QString mensagem_;
};
