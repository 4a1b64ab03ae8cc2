#include "app/modules/administrativo/operadores/submodules/login/stores/login_store.h"

LoginDto LoginStore::toDto() const {
    LoginDto dto;
    dto.base = base;
    dto.operador.base = baseOperador;
    dto.operador.nome = nome;
    dto.operador.login = login;
    dto.operador.senha = senha;
    dto.operador.funcao = funcao;
    dto.operador.comissaoPercentual = comissaoPercentual;
    return dto;
}
