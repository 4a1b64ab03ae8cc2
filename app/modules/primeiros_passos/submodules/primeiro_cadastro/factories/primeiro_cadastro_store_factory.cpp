#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/factories/primeiro_cadastro_store_factory.h"

#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"

namespace PrimeiroCadastroStoreFactory {

PrimeiroCadastroStore* novo(QObject* parent) {
    DadosEmpresaDto dadosEmpresa;
    dadosEmpresa.base = BaseDtoFields();
    dadosEmpresa.endereco = EnderecoDto();
    return new PrimeiroCadastroStore(std::move(dadosEmpresa), parent);
}

}  // namespace PrimeiroCadastroStoreFactory
