#pragma once

#include "app/shared/router/module.h"

// The operators: the list "Usuários" ("/"), the same list as a picker that closes with the
// chosen operator ("buscar"), the form of a new operator ("adicionar", with
// "pode_salvar_somente_administrador"), of the first one during the set-up
// ("primeiros_passos") or of a given one ("atualizar", the OperadorDto under "operador"), the
// password reset ("recuperar_senha", the OperadorDto under "operador"), and below it the login
// ("login") and the permissions ("permissoes"). The list and the forms opened from it share
// the list's controller; every form gets a fresh one of its own.
class OperadorModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
