#pragma once

#include <QMetaType>
#include <QString>

#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"
#include "app/shared/dtos/i_base_dto.h"

// A person who works at the device (shown as "Usuário").
class OperadorDto : public IBaseDto {
public:
    QString nome;
    QString login;
    // The password as stored and exchanged (OperadorSenha::armazenada of what was typed).
    // This device never turns it back into clear text: a typed password is put in this form
    // and compared as text.
    QString senha;
    EnumFuncaoOperador funcao = EnumFuncaoOperador::admin;
    double comissaoPercentual = 0;
    // Not stored: marks the copy that is the logged-in operator in the operator list.
    bool logado = false;

    // A new operator, with an id (version-1 UUID) and no times yet.
    static OperadorDto novo();
};

Q_DECLARE_METATYPE(OperadorDto)
