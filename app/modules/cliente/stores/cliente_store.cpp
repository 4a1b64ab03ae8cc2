#include "app/modules/cliente/stores/cliente_store.h"

#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

std::shared_ptr<ClienteStore> ClienteStore::fromDto(const std::optional<ClienteDto>& cliente) {
    auto store = std::make_shared<ClienteStore>();
    if (!cliente) return store;
    store->base = cliente->base;
    store->nome = cliente->nome;
    store->email = cliente->email;
    store->cnpjOuCpf = cliente->cnpj.trimmed().isEmpty() ? cliente->cpf : cliente->cnpj;
    store->inscricaoEstadual = cliente->inscricaoEstadual;
    store->rg = cliente->rg;
    store->fone = cliente->fone;
    for (const ClienteEnderecoDto& endereco : cliente->clienteEnderecos)
        store->enderecos << ClienteEnderecoStore::fromDto(endereco);
    return store;
}

std::shared_ptr<ClienteStore> ClienteStore::fromNovoVendaClienteStore(const VendaClienteStore& cliente) {
    if (!cliente.idCliente.isEmpty()) throw AppException(QStringLiteral("Operação inválida para cliente já cadastrado."));
    auto store = std::make_shared<ClienteStore>();
    store->nome = cliente.nome();
    store->cnpjOuCpf = cliente.cnpj().trimmed().isEmpty() ? cliente.cpf() : cliente.cnpj();
    store->fone = cliente.fone();
    store->email = cliente.email();
    store->inscricaoEstadual = cliente.inscricaoEstadual();
    if (cliente.endereco()) {
        auto endereco = std::make_shared<EnderecoStore>();
        endereco->fromDto(cliente.endereco()->toDto());
        store->enderecos << std::make_shared<ClienteEnderecoStore>(BaseDtoFields{}, std::move(endereco), QString(),
                                                                   QStringLiteral("Principal"), true);
    }
    return store;
}

ClienteDto ClienteStore::toDto() const {
    ClienteDto dto;
    dto.base = base;
    dto.nome = nome;
    dto.email = email;
    // The mask makes a complete CNPJ 18 characters and a complete CPF 14: an incomplete
    // number is stored as no number at all.
    if (cnpjOuCpf.size() == 18) dto.cnpj = cnpjOuCpf;
    if (cnpjOuCpf.size() == 14) dto.cpf = cnpjOuCpf;
    dto.inscricaoEstadual = inscricaoEstadual;
    dto.rg = rg;
    dto.fone = fone;
    for (const auto& endereco : enderecos) dto.clienteEnderecos << endereco->toDto();
    return dto;
}

bool ClienteStore::isPessoaFisica() const { return StringExtension::removerMaskCpfCnpj(cnpjOuCpf).size() <= 11; }

std::shared_ptr<ClienteEnderecoStore> ClienteStore::enderecoClienteSelecionado() const {
    for (const auto& endereco : enderecos)
        if (endereco->selecionado && !endereco->deletado) return endereco;
    return nullptr;
}

QList<std::shared_ptr<ClienteEnderecoStore>> ClienteStore::enderecosVisiveis() const {
    QList<std::shared_ptr<ClienteEnderecoStore>> visiveis;
    for (const auto& endereco : enderecos)
        if (!endereco->deletado) visiveis << endereco;
    return visiveis;
}

void ClienteStore::deleteEndereco(const std::shared_ptr<ClienteEnderecoStore>& aExcluir) {
    // A copy of its own: the caller may hand the list's own entry, which the removal below frees.
    const std::shared_ptr<ClienteEnderecoStore> endereco = aExcluir;
    const bool novo = !endereco->base || endereco->base->dataHoraCriado.isNull();
    if (novo) {
        enderecos.removeAll(endereco);
    } else {
        endereco->deletado = true;
        endereco->base->dataHoraDeletado = BaseDtoTime::now();
    }
    const QList<std::shared_ptr<ClienteEnderecoStore>> visiveis = enderecosVisiveis();
    if (!visiveis.isEmpty() && endereco->principal) {
        visiveis.first()->principal = true;
        if (endereco->selecionado) visiveis.first()->setSelecionado(true);
    }
    endereco->principal = false;
    endereco->selecionado = false;
}
