#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"

void PrimeiroCadastroStore::setCpfCnpj(const QString& cpfCnpj) {
    dadosEmpresa_.cpfCnpj = cpfCnpj;
    emit changed();
}

void PrimeiroCadastroStore::setNome(const QString& nome) {
    dadosEmpresa_.nome = nome;
    dadosEmpresa_.razaoSocial = nome;
    emit changed();
}

void PrimeiroCadastroStore::setTelefone(const QString& telefone) {
    dadosEmpresa_.fone = telefone;
    emit changed();
}

void PrimeiroCadastroStore::setEmail(const QString& email) {
    dadosEmpresa_.email = email;
    emit changed();
}

void PrimeiroCadastroStore::setCidade(const std::optional<CidadeDto>& cidade) {
    dadosEmpresa_.endereco.cidade = cidade;
    emit changed();
}
