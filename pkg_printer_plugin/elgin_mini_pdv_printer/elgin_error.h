#pragma once

#include <QString>

// A result code of the mini-PDV terminal's printer library, with its name and the operator's
// message; codes outside the library's table are "ERRO_DESCONHECIDO".
struct ElginError {
    int code = 0;
    QString type;
    QString message;

    static ElginError fromCode(int code);
};
