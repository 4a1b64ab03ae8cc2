/*
 * Saves the customer through its service, then completes only the returned record, not the
 * database, with the cities that came back as bare ids.
 */
#include "app/modules/cliente/services/cliente_salvar_com_cidades.h"

#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/components/address/i_cidade_service.h"

ClienteDto salvarClienteComCidades(IClienteService& clientes, ICidadeService& cidades, const ClienteDto& cliente) {
    ClienteDto salvo = clientes.saveOrUpdate(cliente);
    for (ClienteEnderecoDto& endereco : salvo.clienteEnderecos) {
        std::optional<CidadeDto>& cidade = endereco.endereco.cidade;
        if (!cidade || !cidade->base || cidade->base->id.isEmpty() || !cidade->descricao.trimmed().isEmpty()) continue;
        // A city that is not found leaves its bare id in place.
        if (std::optional<CidadeDto> lida = cidades.getById(cidade->base->id)) cidade = std::move(lida);
    }
    return salvo;
}
